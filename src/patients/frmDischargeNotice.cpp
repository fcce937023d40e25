#include "patients/frmDischargeNotice.h"

#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "patients/DischargeText.h"
#include "shared/frmUserValidation.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace patients {

QPixmap noticeStatusPicture(bool cleared)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(cleared ? QColor(0x20, 0xA0, 0x40) : QColor(0xE0, 0x30, 0x30));
    g.drawEllipse(2, 2, 12, 12);
    return p;
}

namespace {

QString field(const db::Recordset& rs, const char* name)
{
    const QString n = QString::fromLatin1(name);
    return rs.isNull(n) ? QString() : rs.text(n);
}

} // namespace

// --- frmDischargeNotice -------------------------------------------------------

frmDischargeNotice::frmDischargeNotice(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmDischargeNotice"));
    setWindowTitle(QStringLiteral("Discharge Notice"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    lvwRequest = new QTreeWidget(this);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setAllColumnsShowFocus(true);
    lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwRequest->setMinimumSize(720, 300);
    layout->addWidget(lvwRequest);

    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("Legend:"), this));
    imgCleared = new QLabel(this);
    foot->addWidget(imgCleared);
    foot->addWidget(new QLabel(QStringLiteral("Cleared"), this));
    imgOpen = new QLabel(this);
    foot->addWidget(imgOpen);
    foot->addWidget(new QLabel(QStringLiteral("Not Cleared"), this));
    foot->addStretch(1);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->hide();
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    for (QPushButton* b : {cmdPrint, cmdSelect, cmdClose}) {
        b->setAutoDefault(false);
        foot->addWidget(b);
    }
    layout->addLayout(foot);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(lvwRequest, &QTreeWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });
}

void frmDischargeNotice::Load()
{
    if (silenceAnnouncer)
        silenceAnnouncer();
    idNum_.clear();
    valid_ = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;

    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spkidney_LoadDischargeNotice"));
    lvwRequest->clear();
    lvwRequest->setColumnCount(5);
    lvwRequest->setHeaderLabels({QStringLiteral("Patient"), QStringLiteral("Room"), QStringLiteral("Adm. #"),
                                 QStringLiteral("Discharge Nurse"), QStringLiteral("Notice Time")});
    lvwRequest->header()->resizeSection(0, 3000 / 15);
    lvwRequest->header()->resizeSection(4, 2100 / 15);
    const QIcon clear(noticeStatusPicture(true));
    const QIcon open(noticeStatusPicture(false));
    for (const QVariantList& row : rs.rows()) {
        auto value = [&](const char* name) {
            const int i = rs.fieldIndex(QString::fromLatin1(name));
            return i < 0 ? QVariant() : row.value(i);
        };
        auto text = [&](const char* name) {
            const QVariant v = value(name);
            return v.isNull() ? QString() : v.toString();
        };
        auto* item = new QTreeWidgetItem(lvwRequest);
        item->setText(0, text("PatientName"));
        item->setText(1, text("RoomID"));
        item->setText(2, text("IdNum"));
        item->setText(3, text("DischargeNurse"));
        item->setText(4, generalDateText(value("noticedate")));
        item->setIcon(0, value("ClearDate").isNull() ? open : clear);
    }
    imgCleared->setPixmap(noticeStatusPicture(true));
    imgOpen->setPixmap(noticeStatusPicture(false));
}

void frmDischargeNotice::cmdSelect_Click()
{
    QTreeWidgetItem* item = lvwRequest->currentItem();
    if (!item || !item->isSelected())
        return;
    idNum_ = item->text(2);
    valid_ = true;
    accept();
}

void frmDischargeNotice::cmdClose_Click()
{
    idNum_.clear();
    valid_ = false;
    QDialog::reject();
}

void frmDischargeNotice::reject()
{
    cmdClose_Click(); // Escape and the close box
}

void frmDischargeNotice::done(int result)
{
    QDialog::done(result);
    if (!unloaded_) {
        unloaded_ = true;
        if (enableNoticeTimer)
            enableNoticeTimer();
    }
}

// --- frmClearPatient ----------------------------------------------------------

frmClearPatient::frmClearPatient(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmClearPatient"));
    setWindowTitle(QStringLiteral("Clear Patient"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* banner = new QLabel(QStringLiteral("Clear Patient for Discharge"), this);
    banner->setStyleSheet(QStringLiteral("background-color: #000080; color: white; font-weight: bold; "
                                         "font-size: 13pt; padding: 4px;"));
    layout->addWidget(banner);

    auto box = [this](const char* name) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setReadOnly(true);
        return b;
    };
    auto* names = new QGroupBox(QStringLiteral("Patient's Name"), this);
    auto* namesRow = new QHBoxLayout(names);
    txtSname = box("txtSname");
    txtSname->setReadOnly(false);
    txtFname = box("txtFname");
    txtMname = box("txtMname");
    for (QLineEdit* b : {txtSname, txtFname, txtMname})
        namesRow->addWidget(b);
    layout->addWidget(names);

    auto* form = new QFormLayout;
    txtHospNo = box("txtHospNo");
    txtAdmNo = box("txtAdmNo");
    txtAdmDate = box("txtAdmDate");
    txtRoomNo = box("txtRoomNo");
    txtDoctor = box("txtDoctor");
    txtNoticeDate = box("txtNoticeDate");
    txtOrderDate = box("txtOrderDate");
    txtDischargeNurse = box("txtDischargeNurse");
    txtRemarks = box("txtRemarks");
    txtClearedBy = box("txtClearedBy");
    txtClearDate = box("txtClearDate");
    txtClearRemarks = box("txtClearRemarks");
    txtClearRemarks->setReadOnly(false);
    form->addRow(QStringLiteral("Hospital No."), txtHospNo);
    form->addRow(QStringLiteral("Admission No."), txtAdmNo);
    form->addRow(QStringLiteral("Admission Date"), txtAdmDate);
    form->addRow(QStringLiteral("Room No."), txtRoomNo);
    form->addRow(QStringLiteral("Attending Doctor"), txtDoctor);
    form->addRow(QStringLiteral("Notice Date/Time "), txtNoticeDate);
    form->addRow(QStringLiteral("Order Date/Time "), txtOrderDate);
    form->addRow(QStringLiteral("Discharge Nurse"), txtDischargeNurse);
    form->addRow(QStringLiteral("Remarks"), txtRemarks);
    layout->addLayout(form);

    auto* clearing = new QGroupBox(this);
    auto* clearForm = new QFormLayout(clearing);
    clearForm->addRow(QStringLiteral("Cleared by:"), txtClearedBy);
    clearForm->addRow(QStringLiteral("Cleared Date:"), txtClearDate);
    clearForm->addRow(QStringLiteral("Remarks"), txtClearRemarks);
    layout->addWidget(clearing);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdIgnore = new QPushButton(QStringLiteral("&Ignore"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    for (QPushButton* b : {cmdSave, cmdIgnore}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    setMinimumWidth(520);

    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("clear the patient for discharge"),
                       [this] { cmdSave_Click(); });
    connect(cmdIgnore, &QPushButton::clicked, this, [this] { cmdIgnore_Click(); });
}

void frmClearPatient::Load()
{
    const db::Recordset rs = ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"),
                                                     QStringLiteral("spkidney_LoadDischargeNoticePatient"), {IdNum});
    if (rs.isEmpty()) {
        // Nothing to clear: a Save would record no clearance.
        cmdSave->setEnabled(false);
        return;
    }
    txtSname->setText(field(rs, "LastName"));
    txtFname->setText(field(rs, "FirstName"));
    txtMname->setText(field(rs, "MiddleName"));
    txtHospNo->setText(field(rs, "HospNum"));
    txtAdmNo->setText(field(rs, "IdNum"));
    txtAdmDate->setText(generalDateText(rs.value(QStringLiteral("AdmDate"))));
    txtRoomNo->setText(field(rs, "RoomID"));
    txtDoctor->setText(field(rs, "Doctor"));
    txtNoticeDate->setText(generalDateText(rs.value(QStringLiteral("noticedate"))));
    txtOrderDate->setText(generalDateText(rs.value(QStringLiteral("OrderedDate"))));
    txtDischargeNurse->setText(field(rs, "DischargeNurse"));
    txtRemarks->setText(field(rs, "Remarks"));
    if (!rs.isNull(QStringLiteral("UserId"))) {
        txtClearedBy->setText(rs.text(QStringLiteral("UserId")));
    } else {
        const components::ActiveUser* user = ctx_.session.gActiveUser;
        const QString code = user ? user->EmployeeCode() : ctx_.session.gLoginEmployeeCode;
        const QString name = user ? user->EmployeeName() : QString();
        txtClearedBy->setText(QStringLiteral("(") + code + QStringLiteral(") ") + name);
    }
    if (rs.isNull(QStringLiteral("ClearDate"))) {
        txtClearDate->setText(QStringLiteral("For clearing"));
        return;
    }
    txtClearDate->setText(generalDateText(rs.value(QStringLiteral("ClearDate"))));
    txtClearRemarks->setText(field(rs, "ClearRemarks"));
    txtClearRemarks->setReadOnly(true);
    cmdSave->setEnabled(false);
    cmdIgnore->setText(QStringLiteral("&Close"));
}

void frmClearPatient::cmdSave_Click()
{
    if (!cmdSave->isEnabled())
        return;
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return;
    {
        setCursor(Qt::WaitCursor);
        struct Restore {
            QWidget* w;
            ~Restore() { w->unsetCursor(); }
        } restore{this};
        ctx_.db().callProcedure(
            QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_ClearPatientForDischarge"),
            {txtAdmNo->text(), ctx_.validated.gValidatedUserId.trimmed(), backQuoted(txtClearRemarks->text())});
    }
    ctx_.messages->information(this, QStringLiteral("Patient has been cleared for discharge."), QString());
    accept();
}

void frmClearPatient::cmdIgnore_Click()
{
    reject();
}

} // namespace patients

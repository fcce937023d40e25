#include "assessment/frmCashWalkIn.h"

#include "assessment/CashPickTarget.h"
#include "assessment/frmCashWalkInPatient.h"
#include "components/finder/FinderDialog.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/PatientLookups.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace assessment {

namespace {

constexpr int kHospNumColumn = 1;
constexpr int kIdNumColumn = 2;
constexpr int kNameColumn = 3;
const QStringList kHeadings = {QString(), QStringLiteral("HOSP. #"), QStringLiteral("ADM. #"),
                               QStringLiteral("PATIENT NAME"), QStringLiteral("ADM. DATE")};

const QString kNotCashBasisText = QStringLiteral("Patient is not Under Cash Basis. Use Post Charges Option.");

// The list kind of a patient type; empty for any other type.
QString listKind(const QString& patientType)
{
    if (patientType == QStringLiteral("I"))
        return QStringLiteral("1");
    if (patientType == QStringLiteral("O"))
        return QStringLiteral("2");
    if (patientType == QStringLiteral("W"))
        return QStringLiteral("3");
    return {};
}

bool cashMode(core::AppContext& ctx)
{
    return components::SessionContext::instance(ctx).blnCash();
}

components::FinderDialog& finder(core::AppContext& ctx)
{
    if (!ctx.gFinderDialog)
        throw std::runtime_error("the patient finder is not available");
    return *ctx.gFinderDialog;
}

bool isEnter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

bool IsSeniorCitizen(core::AppContext& ctx, const QString& hospNum)
{
    const db::Recordset rs = shared::UserConnection(ctx).firstRows(
        QStringLiteral("SELECT * FROM PATIENT_DATA..tbMaster Where HospNum = ?"), 1, {hospNum});
    return !rs.isEmpty() && db::toBool(rs.value(QStringLiteral("SeniorCitizen")));
}

frmCashWalkIn::frmCashWalkIn(core::AppContext& ctx, const CashPickTarget* target, QWidget* parent)
    : QDialog(parent), ctx_(ctx), target_(target)
{
    // A fixed dialog without title text.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(ui::twipsToPixels(7200), ui::twipsToPixels(5400));

    lblBanner = new QLabel(QStringLiteral("PATIENT'S LIST "), this);
    QFont banner(QStringLiteral("Verdana"));
    banner.setPointSizeF(14.25);
    banner.setBold(true);
    lblBanner->setFont(banner);
    lblBanner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    txtCash = new QLineEdit(this);
    cmdSearch = new QToolButton(this);
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(txtCash, 1);
    searchRow->addWidget(cmdSearch);

    MSHFlexCash = new QTableWidget(this);
    MSHFlexCash->verticalHeader()->hide();
    MSHFlexCash->verticalHeader()->setDefaultSectionSize(20);
    MSHFlexCash->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MSHFlexCash->horizontalHeader()->setStretchLastSection(true);
    MSHFlexCash->setWordWrap(false);
    MSHFlexCash->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexCash->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexCash->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexCash->installEventFilter(this);

    cmdRegister = new QPushButton(QStringLiteral("&Register"), this);
    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdRegister);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    for (QPushButton* b : {cmdRegister, Command1})
        b->setAutoDefault(false); // Enter belongs to the search box and the grid

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblBanner);
    layout->addLayout(searchRow);
    layout->addWidget(MSHFlexCash, 1);
    layout->addLayout(buttons);

    connect(txtCash, &QLineEdit::textEdited, this, [this](const QString& text) { ctx_.flow.gCashSearchText = text; });
    ui::connectGuarded(ctx_, txtCash, &QLineEdit::returnPressed, this, QStringLiteral("search the cash patients"),
                       [this] { Search(); });
    ui::connectGuarded(ctx_, cmdSearch, &QToolButton::clicked, this, QStringLiteral("search the cash patients"),
                       [this] { cmdSearch_Click(); });
    ui::connectGuarded(ctx_, MSHFlexCash, &QTableWidget::cellDoubleClicked, this,
                       QStringLiteral("pick the cash patient"), [this] { MSHFlexCash_Pick(); });
    connect(cmdRegister, &QPushButton::clicked, this, [this] { cmdRegister_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // Load: the grid enabled and cleared, its layout set, then the search.
    MSHFlexCash->setEnabled(true);
    setGridLayout();
    ui::guarded(ctx_, this, QStringLiteral("search the cash patients"), [this] { Search(); });
}

void frmCashWalkIn::setGridLayout()
{
    ui::setEmptyLayout(MSHFlexCash, kHeadings, int(kHeadings.size()));
    MSHFlexCash->setColumnHidden(0, true); // the fixed column, 1 twip wide
    MSHFlexCash->setColumnWidth(kHospNumColumn, ui::twipsToPixels(1200));
    MSHFlexCash->setColumnWidth(kIdNumColumn, ui::twipsToPixels(1000));
    MSHFlexCash->setColumnWidth(kNameColumn, ui::twipsToPixels(3000));
}

void frmCashWalkIn::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmCashWalkIn::Search()
{
    ctx_.flow.gCashSearchName = ctx_.flow.gCashSearchText;
    if (!cashMode(ctx_) && target_ && target_->optInPatient && target_->optInPatient->isChecked())
        ctx_.patient.gPatientType = QStringLiteral("I");
    const QString kind = listKind(ctx_.patient.gPatientType);
    if (kind.isEmpty())
        return;
    const db::Recordset rs = shared::UserConnection(ctx_).callProcedure(QStringLiteral("CLINICAL_AREA"),
                                                                        QStringLiteral("sp_Get_PTCashPatient"),
                                                                        {ctx_.flow.gCashSearchName.trimmed(), kind});
    if (rs.isEmpty()) {
        setGridLayout();
        MSHFlexCash->setEnabled(false);
    } else {
        ui::bindRecordset(MSHFlexCash, rs, 1);
        // The picker's own headings over the first four result columns.
        for (int c = 1; c < std::min(int(kHeadings.size()), MSHFlexCash->columnCount()); ++c)
            MSHFlexCash->setHorizontalHeaderItem(c, new QTableWidgetItem(kHeadings[c]));
        MSHFlexCash->setEnabled(true);
        MSHFlexCash->setCurrentCell(0, kHospNumColumn);
    }
    cmdRegister->setEnabled(kind == QStringLiteral("3"));
}

void frmCashWalkIn::cmdSearch_Click()
{
    Search();
}

void frmCashWalkIn::cmdRegister_Click()
{
    outcome_ = Outcome::Register;
    done(QDialog::Rejected);
}

void frmCashWalkIn::Command1_Click()
{
    outcome_ = Outcome::Closed;
    done(QDialog::Rejected);
}

void frmCashWalkIn::MSHFlexCash_Pick()
{
    const int row = MSHFlexCash->currentRow();
    if (!MSHFlexCash->isEnabled() || row < 0)
        return;
    const QString hospNum = ui::cellText(MSHFlexCash, row, kHospNumColumn);
    const QString idNum = ui::cellText(MSHFlexCash, row, kIdNumColumn);
    ctx_.patient.gSelectedHospNum = hospNum;
    ctx_.patient.gSelectedIdNum = idNum;

    // Cash basis: an in-patient admission marked false in billing's clearances
    // is refused; a Null mark, or no row at all, passes.
    if (shared::IsNumericText(idNum)) {
        const db::Recordset rs = shared::UserConnection(ctx_).firstRows(
            QStringLiteral("Select * from patient_data..tbPatient2 where Idnum = ?"), 1, {idNum});
        const QVariant okey = rs.isEmpty() ? QVariant() : rs.value(QStringLiteral("OkeyDI"));
        if (!okey.isNull() && !db::toBool(okey)) {
            ctx_.messages->information(this, kNotCashBasisText, QStringLiteral("Message Alert"));
            return;
        }
    }

    if (cashMode(ctx_)) {
        outcome_ = Outcome::CashPick;
        done(QDialog::Accepted);
        return;
    }
    handOver(hospNum, idNum, ui::cellText(MSHFlexCash, row, kNameColumn));
    outcome_ = Outcome::Picked;
    done(QDialog::Accepted);
}

void frmCashWalkIn::handOver(const QString& hospNum, const QString& idNum, const QString& name)
{
    const CashPickTarget none;
    const CashPickTarget& t = target_ ? *target_ : none;
    if (t.fraExams)
        t.fraExams->setEnabled(true);
    if (t.txtSname)
        t.txtSname->setText(name);
    if (t.txtHospNum)
        t.txtHospNum->setText(hospNum);
    if (t.txtIdnum)
        t.txtIdnum->setText(idNum);
    if (t.cmdSave)
        t.cmdSave->setEnabled(true);
    if (t.cmdPrint)
        t.cmdPrint->setEnabled(true);
    if (t.txtSname)
        t.txtSname->setReadOnly(true);

    // The box is ticked for a senior citizen and never cleared here.
    if (shared::IsNumericText(hospNum) && IsSeniorCitizen(ctx_, hospNum.trimmed()) && t.chkSenior)
        t.chkSenior->setChecked(true);

    // The room class of an in-patient admission; "A" for an outpatient, a
    // walk-in or a hospital number that is not numeric. An admission the
    // finder does not know leaves the class as it was, and no room.
    QString room;
    const QString id = idNum.trimmed();
    if (id.isEmpty() || id.endsWith(u'B', Qt::CaseInsensitive) ||
        !shared::IsNumericText(ctx_.patient.gSelectedHospNum)) {
        ctx_.patient.gRoomClassID = QStringLiteral("A");
    } else {
        components::FinderDialog& f = finder(ctx_);
        if (f.ValidateAdmission(idNum)) {
            ctx_.patient.gRoomClassID = f.Admission().Room.RoomClassID;
            room = f.Admission().Room.text;
        }
    }
    if (t.txtRoomID)
        t.txtRoomID->setText(room);
}

bool frmCashWalkIn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MSHFlexCash && event->type() == QEvent::KeyPress) {
        // Any key that types something (Enter included) picks; moving keys,
        // Tab and Escape keep their ordinary work.
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool moves = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape;
        if (!moves && (isEnter(k) || !k->text().isEmpty())) {
            ui::guarded(ctx_, this, QStringLiteral("pick the cash patient"), [this] { MSHFlexCash_Pick(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OpenCashPicker(core::AppContext& ctx, QWidget* parent, const CashPickTarget* target)
{
    for (;;) {
        frmCashWalkIn::Outcome outcome;
        {
            frmCashWalkIn picker(ctx, target, parent);
            ui::runModal(ctx, picker);
            outcome = picker.outcome();
        }
        switch (outcome) {
        case frmCashWalkIn::Outcome::Register: {
            frmCashWalkInPatient registration(ctx, parent);
            if (ui::runModal(ctx, registration) == QDialog::Accepted)
                continue; // a new picker on the registered patient
            return;
        }
        case frmCashWalkIn::Outcome::CashPick:
            ui::guarded(ctx, parent, QStringLiteral("show the cash patient form"), [&ctx, parent] {
                if (ctx.flow.closeCashList)
                    ctx.flow.closeCashList();
                if (ctx.flow.openCashForm)
                    ctx.flow.openCashForm(parent);
            });
            components::SessionContext::instance(ctx).blnCash(false);
            return;
        case frmCashWalkIn::Outcome::Picked:
        case frmCashWalkIn::Outcome::Closed:
            return;
        }
    }
}

} // namespace assessment

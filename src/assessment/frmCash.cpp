#include "assessment/frmCash.h"

#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ProcedureBuilders.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace assessment {

namespace {

const QStringList kExamHeadings = {QString(),
                                   QStringLiteral("CODE  "),
                                   QStringLiteral("EXAMINATION               "),
                                   QStringLiteral("QTY"),
                                   QStringLiteral("PRICE   "),
                                   QStringLiteral("AMOUNT ")};
constexpr int kExamWidths[] = {1, 700, 5000, 900, 1200, 1200};
const QString kBlankText = QStringLiteral("Can't Save Blank transactions !");
const QString kNoPatientText =
    QStringLiteral("There is no patient to save: the hospital or admission number is empty.");

QGroupBox* frame(const QString& caption, QWidget* parent)
{
    auto* box = new QGroupBox(caption, parent);
    box->setStyleSheet(QStringLiteral("QGroupBox { color: palette(highlight); }"));
    return box;
}

QLineEdit* box(QWidget* parent, bool editable)
{
    auto* b = new QLineEdit(parent);
    b->setReadOnly(!editable);
    return b;
}

} // namespace

frmCash::frmCash(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmCash"));
    setWindowTitle(QStringLiteral("Cash Patient"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* names = frame(QStringLiteral("Patient Name"), this);
    auto* namesLayout = new QGridLayout(names);
    const char* nameLabels[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        txtName[i] = box(names, i == 0);
        namesLayout->addWidget(new QLabel(QString::fromLatin1(nameLabels[i]), names), 0, i);
        namesLayout->addWidget(txtName[i], 1, i);
    }

    auto* sex = frame(QStringLiteral("Sex"), this);
    auto* sexLayout = new QHBoxLayout(sex);
    optSex[0] = new QRadioButton(QStringLiteral("Male"), sex);
    optSex[1] = new QRadioButton(QStringLiteral("Female"), sex);
    sexLayout->addWidget(optSex[0]);
    sexLayout->addWidget(optSex[1]);
    auto* info = new QWidget(this);
    auto* infoLayout = new QGridLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    const char* infoLabels[] = {"Status", "Age"};
    for (int i = 0; i < 2; ++i) {
        txtInfo[i] = box(info, false);
        infoLayout->addWidget(new QLabel(QString::fromLatin1(infoLabels[i]), info), 0, i);
        infoLayout->addWidget(txtInfo[i], 1, i);
    }

    auto* hospital = frame(QStringLiteral("Hospital Information"), this);
    auto* hospitalLayout = new QGridLayout(hospital);
    const char* hospitalLabels[] = {"Hospital No.", "Admission No.", "Doctor", "Room", "OR. No."};
    for (int i = 0; i < 5; ++i) {
        txtHospital[i] = box(hospital, i == 2);
        hospitalLayout->addWidget(new QLabel(QString::fromLatin1(hospitalLabels[i]), hospital), i, 0);
        hospitalLayout->addWidget(txtHospital[i], i, 1);
    }
    cmdDoctor = new QPushButton(QStringLiteral(".."), hospital);
    cmdDoctor->setFixedWidth(28);
    hospitalLayout->addWidget(cmdDoctor, 2, 2);
    components::KeyPressFilter::install(txtHospital[2], [](int key) { return components::KeyFilter().AllUppers(key); });

    auto* exams = new QGroupBox(QStringLiteral("Examination Posted"), this);
    QFont ef(QStringLiteral("Arial"));
    ef.setPointSize(9);
    ef.setBold(true);
    exams->setFont(ef);
    exams->setStyleSheet(QStringLiteral("QGroupBox { color: palette(highlight); }"));
    auto* examsLayout = new QVBoxLayout(exams);
    MSHFlexPosted = new QTableWidget(exams);
    MSHFlexPosted->setObjectName(QStringLiteral("MSHFlexPosted"));
    MSHFlexPosted->setFont(font());
    MSHFlexPosted->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexPosted->verticalHeader()->hide();
    examsLayout->addWidget(MSHFlexPosted);

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdOptions = new QPushButton(QStringLiteral("&Exit"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(names);
    auto* sexRow = new QHBoxLayout;
    sexRow->addWidget(sex);
    sexRow->addWidget(info, 1);
    left->addLayout(sexRow);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(hospital, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdOptions);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(exams, 1);
    layout->addLayout(buttons);

    connect(cmdDoctor, &QPushButton::clicked, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("choose the doctor"), [this] { cmdDoctor_Click(); }); });
    connect(txtHospital[2], &QLineEdit::returnPressed, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("choose the doctor"), [this] { txtDoctor_Enter(); }); });
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("save the cash patient"), [this] { cmdSave_Click(); }); });
    connect(cmdOptions, &QPushButton::clicked, this, [this] { cmdOptions_Click(); });

    // A new form belongs to a new patient: no doctor chosen for it yet.
    components::SessionContext::instance(ctx_).strDoctorID(QString());
    SetUpExamGrid();
    ui::fitToScreen(*this, QSize(ui::twipsToPixels(9690), ui::twipsToPixels(5565)));
}

frmCash::~frmCash() = default;

void frmCash::SetUpExamGrid()
{
    MSHFlexPosted->setEnabled(true);
    ui::setEmptyLayout(MSHFlexPosted, kExamHeadings, 6);
    for (int c = 0; c < 6; ++c)
        MSHFlexPosted->setColumnWidth(c, ui::twipsToPixels(kExamWidths[c]));
}

void frmCash::LoadExams(const QString& reference)
{
    SetUpExamGrid();
    const db::Recordset rs = ctx_.db().callProcedure(
        QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_GetHemodCashExams"), {reference.trimmed()});
    ui::bindRecordset(MSHFlexPosted, rs, 1);
    for (int c = 0; c < 6; ++c)
        MSHFlexPosted->setColumnWidth(c, ui::twipsToPixels(kExamWidths[c]));
}

void frmCash::ShowSex(const QString& sex)
{
    const int match = sex == QStringLiteral("M") ? 0 : 1;
    optSex[match]->setEnabled(true);
    optSex[match]->setChecked(true);
    optSex[1 - match]->setEnabled(false);
}

QString frmCash::DoctorName(const QString& last, const QString& first, const QString& middle)
{
    return last + QStringLiteral(" ,") + first + QStringLiteral(" ") + middle;
}

void frmCash::chooseDoctor(const QString& searchText)
{
    if (!ctx_.gCodeDialog || !ctx_.gCodeDialog->SearchListing(searchText, 1))
        return;
    const auto& d = ctx_.gCodeDialog->DoctorRecord();
    txtHospital[2]->setText(DoctorName(d.LastName, d.FirstName, d.MiddleName));
    components::SessionContext::instance(ctx_).strDoctorID(d.ResultCode);
}

void frmCash::cmdDoctor_Click()
{
    chooseDoctor(QString());
}

void frmCash::txtDoctor_Enter()
{
    chooseDoctor(txtHospital[2]->text());
}

void frmCash::cmdSave_Click()
{
    const int rows = MSHFlexPosted->rowCount();
    if (rows == 0 || (rows == 1 && ui::cellText(MSHFlexPosted, 0, 1).isEmpty())) {
        ctx_.messages->show(this, kBlankText, QStringLiteral("Message"), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    if (txtHospital[0]->text().trimmed().isEmpty() ||
        (requiresAdmission && txtHospital[1]->text().trimmed().isEmpty())) {
        ctx_.messages->show(this, kNoPatientText, QStringLiteral("Message"), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    auto& session = components::SessionContext::instance(ctx_);
    const QString employee = shared::SignedInEmployeeCode(ctx_);
    db::Connection& c = ctx_.db();
    {
        // One request number for every row, and every row or none.
        auto tx = c.transaction(db::TransactionMode::Immediate);
        session.strHemoRequesNum();
        for (int r = 0; r < rows; ++r)
            c.callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_SaveHemoCashPatient"),
                            {txtHospital[0]->text(), txtHospital[1]->text(), ui::cellText(MSHFlexPosted, r, 1),
                             ui::cellText(MSHFlexPosted, r, 5), ui::cellText(MSHFlexPosted, r, 3), employee,
                             QStringLiteral("C"), txtHospital[3]->text(), session.strDoctorID().toString(),
                             txtHospital[4]->text(), QStringLiteral("KS"), session.strHnumber()});
        tx.commit();
    }
    close();
}

void frmCash::cmdOptions_Click()
{
    if (ctx_.messages->show(this, QStringLiteral("Are you sure to close this program?"), QString(), ui::Icon::Question,
                            ui::Buttons::OkCancel) != ui::Answer::Cancel)
        close();
}

void frmCash::endCashMode()
{
    components::SessionContext::instance(ctx_).blnCash(false);
}

void frmCash::done(int r)
{
    endCashMode();
    QDialog::done(r);
}

void frmCash::closeEvent(QCloseEvent* event)
{
    endCashMode();
    QDialog::closeEvent(event);
}

void frmCash::hideEvent(QHideEvent* event)
{
    endCashMode();
    QDialog::hideEvent(event);
}

void OpenCashForm(core::AppContext& ctx, QWidget* parent)
{
    frmCash form(ctx, parent);
    ui::runModal(ctx, form);
    components::SessionContext::instance(ctx).blnCash(false);
}

} // namespace assessment

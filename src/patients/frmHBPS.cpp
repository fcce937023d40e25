#include "patients/frmHBPS.h"

#include "components/audit/DepartmentAudit.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/DateHelpers.h"
#include "shared/StartupReadings.h"
#include "shared/frmUserValidation.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "workbench/frmFinal.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace patients {

namespace {

const QString kBlankDate = QStringLiteral("__/__/____");
const QString kExample = QStringLiteral("e.g (01/18/2002)");
const QString kNotification = QStringLiteral("Notification");

QString bannerText(QLineEdit* box)
{
    return box ? box->text() : QString();
}

// A time typed as "hh:mm", "hh:mm AM/PM" or "hh:mm:ss AM/PM"; invalid otherwise.
QTime parseTimeText(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    for (const char* f : {"hh:mm:ss AP", "h:mm:ss AP", "hh:mm AP", "h:mm AP", "hh:mm:ss", "hh:mm", "h:mm"}) {
        const QTime v = QTime::fromString(t, QString::fromLatin1(f));
        if (v.isValid())
            return v;
    }
    return {};
}

// A date box and its time box as one value; Null when the date is not a date.
QVariant dateTimeValue(const QLineEdit* date, const QLineEdit* time)
{
    const QDate d = shared::parseDateText(date->text());
    if (!d.isValid())
        return QVariant(QMetaType(QMetaType::QDateTime));
    const QTime t = time ? parseTimeText(time->text()) : QTime();
    return QDateTime(d, t.isValid() ? t : QTime(0, 0));
}

QPlainTextEdit* upperBox(QWidget* parent)
{
    auto* b = new QPlainTextEdit(parent);
    components::KeyPressFilter::install(b, [](int key) { return components::KeyFilter().AllUppers(key); });
    return b;
}

QLineEdit* dateBox(QWidget* parent)
{
    auto* b = new QLineEdit(parent);
    b->setInputMask(QStringLiteral("99/99/9999;_"));
    b->setMinimumWidth(1755 / 15);
    return b;
}

} // namespace

frmHBPS::frmHBPS(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmHBPS"));
    setWindowTitle(QStringLiteral("Discharge Order"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet(QStringLiteral("QDialog { background-color: white; }"));
    auto* grid = new QGridLayout(this);

    auto* info = new QGroupBox(QStringLiteral("Discharge Information"), this);
    auto* infoGrid = new QGridLayout(info);
    dtpOrder = dateBox(info);
    dtpOrderTime = new QLineEdit(info);
    dtpOrderTime->setMaxLength(64);
    dtpBill = dateBox(info);
    infoGrid->addWidget(new QLabel(QStringLiteral("Ordered Date"), info), 0, 0);
    infoGrid->addWidget(dtpOrder, 0, 1);
    infoGrid->addWidget(new QLabel(QStringLiteral("Ordered Time "), info), 1, 0);
    infoGrid->addWidget(dtpOrderTime, 1, 1);
    infoGrid->addWidget(new QLabel(QStringLiteral("Bill Up To"), info), 2, 0);
    infoGrid->addWidget(dtpBill, 2, 1);
    grid->addWidget(info, 0, 0);

    auto* oper = new QGroupBox(QStringLiteral("Operation Information"), this);
    auto* operGrid = new QGridLayout(oper);
    dtpOperation = dateBox(oper);
    dtpOperTime = new QLineEdit(oper);
    dtpOperTime->setMaxLength(64);
    dtpOperTime->setMinimumWidth(2115 / 15);
    txtOperation = upperBox(oper);
    operGrid->addWidget(new QLabel(QStringLiteral("Operation Date"), oper), 0, 0);
    operGrid->addWidget(dtpOperation, 0, 1);
    operGrid->addWidget(new QLabel(QStringLiteral("Operation Time"), oper), 0, 2);
    operGrid->addWidget(dtpOperTime, 0, 3);
    operGrid->addWidget(new QLabel(QStringLiteral("Operation Procedure "), oper), 1, 0);
    operGrid->addWidget(txtOperation, 1, 1, 1, 3);
    grid->addWidget(oper, 0, 1);

    auto* fees = new QGroupBox(QStringLiteral("Medical Fees"), this);
    auto* feesBox = new QVBoxLayout(fees);
    feesBox->addWidget(new QLabel(QStringLiteral("Doctor' Name                                   Amount"), fees));
    txtMedicalFees = upperBox(fees);
    feesBox->addWidget(txtMedicalFees);
    grid->addWidget(fees, 1, 0, 2, 1);

    auto* diagnosis = new QGroupBox(QStringLiteral("Medical Diagnosis"), this);
    auto* diagnosisBox = new QVBoxLayout(diagnosis);
    txtMedDiagnosis = upperBox(diagnosis);
    diagnosisBox->addWidget(txtMedDiagnosis);
    grid->addWidget(diagnosis, 1, 1);

    auto* remarks = new QGroupBox(QStringLiteral("Remarks"), this);
    auto* remarksBox = new QVBoxLayout(remarks);
    txtRemarks = upperBox(remarks);
    remarksBox->addWidget(txtRemarks);
    grid->addWidget(remarks, 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Command1[0] = new QPushButton(QStringLiteral("Save"), this);
    Command1[1] = new QPushButton(QStringLiteral("Final Printing"), this);
    Command1[2] = new QPushButton(QStringLiteral("Close"), this);
    for (int i = 0; i < 3; ++i) {
        Command1[i]->setAutoDefault(false);
        Command1[i]->setMinimumSize(1395 / 15, 615 / 15);
        buttons->addWidget(Command1[i]);
        ui::connectGuarded(ctx_, Command1[i], &QPushButton::clicked, this, QStringLiteral("send the discharge notice"),
                           [this, i] { Command1_Click(i); });
    }
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(1, 2);
    // The designed width, or what the texts need where the station's font is wider.
    setMinimumWidth(std::max(11595 / 15, minimumSizeHint().width()));

    for (QLineEdit* b : {dtpOrder, dtpOperation, dtpOrderTime, dtpOperTime})
        b->installEventFilter(this);
}

bool frmHBPS::isBlankDate(const QLineEdit* box)
{
    return box->displayText() == kBlankDate || box->text() == QStringLiteral("//") || box->text().isEmpty();
}

void frmHBPS::Load()
{
    shared::LoadServerDate(ctx_);
    loadReportDataAtOpening();
    const QDateTime now = ctx_.session.gServerDateTime;
    for (QLineEdit* b : {dtpOrder, dtpOperation, dtpBill})
        b->setText(now.toString(QStringLiteral("MM/dd/yyyy")));
    for (QLineEdit* b : {dtpOrderTime, dtpOperTime})
        b->setText(now.toString(QStringLiteral("hh:mm AP")));
    Check_Notice();
    const bool final = NoticeStatus == u"F";
    Command1[0]->setEnabled(!final);
    Command1[1]->setEnabled(!final);
    NoticeStatus.clear();
}

bool frmHBPS::Check_Notice()
{
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_CheckDcrNotice"),
                                {bannerText(workbench::frmFinal::BannerId(ctx_))});
    if (rs.isEmpty())
        return false;
    auto dt = [&rs](const char* name) { return rs.value(QString::fromLatin1(name)).toDateTime(); };
    auto text = [&rs](const char* name) {
        const QString n = QString::fromLatin1(name);
        return rs.isNull(n) ? QString() : rs.text(n);
    };
    dtpBill->setText(dt("billupto").toString(QStringLiteral("MM/dd/yyyy")));
    const QDateTime ordered = dt("OrderedDate");
    dtpOrder->setText(ordered.isValid() ? ordered.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    dtpOrderTime->setText(ordered.isValid() ? ordered.toString(QStringLiteral("hh:mm:ss AP")) : QString());
    const QDateTime operation = dt("OperationDate");
    dtpOperation->setText(operation.isValid() ? operation.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    if (operation.isValid())
        dtpOperTime->setText(operation.toString(QStringLiteral("hh:mm:ss AP")));
    txtMedicalFees->setPlainText(text("MedicalFees"));
    txtRemarks->setPlainText(text("Remarks"));
    txtMedDiagnosis->setPlainText(text("FinalDiagnosis"));
    txtOperation->setPlainText(text("Procedures"));
    NoticeStatus = text("Recordstatus");
    return true;
}

void frmHBPS::orderDateMessage()
{
    ctx_.messages->show(
        this, QStringLiteral("Invalid ORDER DATE -> ") + dtpOrder->displayText() + QStringLiteral(" ") + kExample,
        kNotification, ui::Icon::None, ui::Buttons::Ok);
}

bool frmHBPS::datesValid()
{
    const bool orderValid = shared::parseDateText(dtpOrder->text()).isValid();
    if (!orderValid && !isBlankDate(dtpOrder)) {
        orderDateMessage();
        dtpOrder->setFocus();
        return false;
    }
    // An operation date that is no date is refused behind a blank order date too:
    // the server could not read it.
    if (!shared::parseDateText(dtpOperation->text()).isValid() && !isBlankDate(dtpOperation)) {
        ctx_.messages->show(this,
                            QStringLiteral("Invalid OPERATION DATE") + dtpOperation->displayText() +
                                QStringLiteral(" e.g (01/18/2002)"),
                            kNotification, ui::Icon::None, ui::Buttons::Ok);
        dtpOperation->setFocus();
        return false;
    }
    return true;
}

void frmHBPS::Command1_Click(int index)
{
    if (!datesValid())
        return;
    if (index == 2) {
        if (ctx_.messages->askOkCancel(this, QStringLiteral("Are you sure to close this program?"), QString()))
            QDialog::reject();
        return;
    }
    if (index == 1 && isBlankDate(dtpBill)) {
        ctx_.messages->show(this, QStringLiteral("You Must fill up 'Bill Up To' textbox first..."), QString(),
                            ui::Icon::None, ui::Buttons::Ok);
        dtpBill->setFocus();
        return;
    }
    // Both sends answer for a validated user; the final one records who made it final.
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return;
    send(index == 0 ? QStringLiteral("S") : QStringLiteral("F"));
    if (index == 1)
        LoadDischargeReportData();
    accept();
}

void frmHBPS::send(const QString& status)
{
    const QString idNum = bannerText(workbench::frmFinal::BannerId(ctx_));
    const QString name = bannerText(workbench::frmFinal::BannerPatient(ctx_));
    const bool withDates = status == u"S" && !(isBlankDate(dtpOrder) && isBlankDate(dtpOperation));
    const QVariant noDate(QMetaType(QMetaType::QDateTime));
    const QVariant ordered = withDates ? dateTimeValue(dtpOrder, dtpOrderTime) : noDate;
    const QVariant operation = withDates ? dateTimeValue(dtpOperation, dtpOperTime) : noDate;
    const QVariant billUpTo = dateTimeValue(dtpBill, nullptr);
    const QString user = ctx_.validated.gValidatedUserId;

    auto tx = ctx_.db().transaction();
    ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_SendDcrNotice"),
                            {idNum, name, user, QVariant(ctx_.session.gServerDateTime), ordered, billUpTo, operation,
                             txtMedDiagnosis->toPlainText(), txtOperation->toPlainText(), txtMedicalFees->toPlainText(),
                             txtRemarks->toPlainText(), status});
    components::SaveAuditTrail_UserLogFile(ctx_, QStringLiteral("HD"), user,
                                           QStringLiteral("Send Discharge Notice / Order to Patient : ") + name);
    tx.commit();
}

bool frmHBPS::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a date box that holds no date tells so and lets the focus go
    // (a blank order date too); the message itself takes the focus, so one at a time.
    if (event->type() == QEvent::FocusOut && !checking_ && (watched == dtpOrder || watched == dtpOperation) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (!shared::parseDateText(box->text()).isValid()) {
            checking_ = true;
            if (box == dtpOrder)
                orderDateMessage();
            else
                ctx_.messages->show(this, QStringLiteral("Invalid OPERATION DATE"), kNotification, ui::Icon::None,
                                    ui::Buttons::Ok);
            checking_ = false;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == dtpOrderTime || watched == dtpOperTime) {
            const QString t = key->text();
            if (key->key() == Qt::Key_Backspace || t.isEmpty() || (!enter && t.size() == 1 && t.at(0).unicode() < 32))
                return false;
            if (enter || !QStringLiteral("1234567890: AMPMampm").contains(t)) {
                ctx_.messages->show(this, QStringLiteral("Invalid Time..."),
                                    ctx_.session.gServerDateTime.toString(QStringLiteral("hh:mm AP")),
                                    ui::Icon::Critical, ui::Buttons::Ok);
                return true;
            }
            return false;
        }
        if (enter && watched == dtpOrder && !shared::parseDateText(dtpOrder->text()).isValid()) {
            orderDateMessage();
            dtpOrder->setFocus();
            return true;
        }
        if (enter && watched == dtpOperation && !shared::parseDateText(dtpOperation->text()).isValid()) {
            ctx_.messages->show(this, QStringLiteral("Invalid OPERATION DATE"), kNotification, ui::Icon::None,
                                ui::Buttons::Ok);
            dtpOperation->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace patients

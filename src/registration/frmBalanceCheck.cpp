#include "registration/frmBalanceCheck.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "registration/NoticePanel.h"
#include "shared/TextHelpers.h"
#include "shared/frmUserValidation.h"
#include "shared/reports/Report.h"
#include "shared/reports/ReportFrame.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace registration {

frmBalanceCheck::frmBalanceCheck(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Unpaid Bill Detected"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(607, 191);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    auto* outer = new QVBoxLayout(this);
    auto* band = noticePanel(this);
    auto* bl = new QVBoxLayout(band);
    lblPatientname = new QLabel(band);
    lblPatientname->setObjectName(QStringLiteral("lblPatientname"));
    lblPatientname->setFont(noticeFont(14.25));
    lblPatientname->setAlignment(Qt::AlignCenter);
    bl->addWidget(lblPatientname);
    auto* text = new QLabel(
        QStringLiteral("Computer record shows that the patient has an unpaid bill, Do you wish to continue?."), band);
    text->setFont(noticeFont(14.25));
    text->setWordWrap(true);
    bl->addWidget(text);
    outer->addWidget(band, 1);
    auto* buttons = new QHBoxLayout;
    Command3 = new QPushButton(QStringLiteral("&Print Balance"), this);
    Command1 = new QPushButton(QStringLiteral("&Yes"), this);
    Command2 = new QPushButton(QStringLiteral("&No"), this);
    for (QPushButton* b : {Command3, Command1, Command2}) {
        b->setFont(noticeFont(12));
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    ui::connectGuarded(ctx_, Command1, &QPushButton::clicked, this, QStringLiteral("allow the registration"),
                       [this] { Command1_Click(); });
    ui::connectGuarded(ctx_, Command2, &QPushButton::clicked, this, QStringLiteral("refuse the registration"),
                       [this] { Command2_Click(); });
    ui::connectGuarded(ctx_, Command3, &QPushButton::clicked, this, QStringLiteral("print the balance"),
                       [this] { Command3_Click(); });
}

void frmBalanceCheck::Load()
{
    const QString hospNum = ctx_.patient.gSelectedHospNum;
    const db::Recordset rs = ctx_.db().query(QStringLiteral("Select Patient_data.dbo.fn_GetPatientName(?) as PxName, "
                                                            "Patient_Data.dbo.fn_GetCompleteAddress(?) as PxAddress"),
                                             {hospNum, hospNum});
    if (rs.isEmpty())
        return;
    name_ = rs.at(0, QStringLiteral("PxName")).toString();
    address_ = rs.at(0, QStringLiteral("PxAddress")).toString();
    lblPatientname->setText(name_);
}

void frmBalanceCheck::Command1_Click()
{
    if (!ctx_.messages->askYesNo(this, QStringLiteral("Are you sure you want to allowed this patient to Register?"),
                                 QString()))
        return;
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return;
    ctx_.db().callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_SaveAdmitWithBalanceLogs"),
                            {ctx_.patient.gSelectedHospNum, ctx_.validated.gValidatedUserId});
    ctx_.flow.gNewRegistration = true;
    done(QDialog::Accepted);
}

void frmBalanceCheck::Command2_Click()
{
    ctx_.flow.gNewRegistration = false;
    done(QDialog::Rejected);
}

void frmBalanceCheck::Command3_Click()
{
    const QStringList parameters = {
        name_, address_, QStringLiteral("false"), ctx_.hospital.gAddress1, ctx_.patient.gSelectedHospNum, QString()};
    OpenMainFinancialReport(shared::ReportPath(ctx_, QStringLiteral("\\REPORTS\\ConfinementBalances.rpt")), parameters);
    QApplication::restoreOverrideCursor();
    shared::ShowReportViewer(ctx_, false, QStringLiteral("Balance Check Report"), false, this);
}

void frmBalanceCheck::OpenMainFinancialReport(const QString& strReportFileName, const QStringList& strParameters)
{
    ctx_.report.gCurrentReport.reset();
    shared::reports::Report& report = shared::OpenReport(ctx_, strReportFileName);
    report.ReportTitle = shared::ProperCase(ctx_.hospital.gCompany);
    for (shared::reports::ReportTable& table : report.Tables) {
        shared::SetReportTableLogon(ctx_, table, QStringLiteral("Billing"));
    }
    for (int i = 0; i < report.ParameterFields.size() && i < strParameters.size(); ++i) {
        report.ParameterFields[i].value = strParameters[i];
        report.ParameterFields[i].hasValue = true;
    }
}

} // namespace registration

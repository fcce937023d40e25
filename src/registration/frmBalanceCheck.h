#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace core {
class AppContext;
}

namespace registration {

// "Unpaid Bill Detected": the person's earlier accounts carry an unpaid
// balance. Yes (with a validated user) allows the registration and logs the
// allowance; No refuses it; Print Balance shows the confinement balances.
// The answer is ctx.flow.gNewRegistration.
class frmBalanceCheck : public QDialog {
    Q_OBJECT
public:
    explicit frmBalanceCheck(core::AppContext& ctx, QWidget* parent = nullptr);

    // Reads the name and address of gSelectedHospNum.
    void Load();
    void Command1_Click(); // Yes
    void Command2_Click(); // No
    void Command3_Click(); // Print Balance
    void OpenMainFinancialReport(const QString& strReportFileName, const QStringList& strParameters);

    QString patientName() const { return name_; }
    QString patientAddress() const { return address_; }

    QLabel* lblPatientname = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void reject() override {}

private:
    core::AppContext& ctx_;
    QString name_;
    QString address_;
};

} // namespace registration

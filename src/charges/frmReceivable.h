#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace packages {
class frmListPackage;
}
namespace core {
class AppContext;
}

namespace charges {

class frmARPatients;

// The older receivable window: the patient is found by name through "Search
// Patient" and the late-charge check; "List of Charges" lists the patient's
// receivable charges and revokes them one at a time. Its line entry and save
// are not part of it: the grid only shows the rows a package copies in.
// While the window is loaded the package picker serves its grid layout
// (gPackageForReceivable).
class frmReceivable : public QDialog {
    Q_OBJECT
public:
    explicit frmReceivable(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmReceivable() override;

    void Form_Load();
    // The name box's key (Qt key code); Enter searches the patient.
    void txtSname_KeyPress(int key);
    void cmdListCharges_Click();
    void cmdPackage_Click();
    // Totals the Amount column (6) of the grid into txtGross, "0.00".
    void ComputeGrandTotal();

    std::array<QRadioButton*, 2> optType{}; // 0 "Out Patient", 1 "In Patient"
    QLineEdit* txtSname;
    QLineEdit* txtIDNum;
    QLineEdit* txtHospNum;
    QLineEdit* txtRoom;
    QTableWidget* grdTable;
    QLineEdit* txtGross;
    QPushButton* cmdPackage;
    QPushButton* cmdListCharges;

    frmARPatients& picker();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AppContext& ctx_;
    std::unique_ptr<frmARPatients> picker_;
    std::unique_ptr<packages::frmListPackage> listPackage_;
};

} // namespace charges

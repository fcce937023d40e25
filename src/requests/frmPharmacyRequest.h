#pragma once

// The pharmacy and supplies menu of the nurse workbench: Request Entry opens the
// request entry of its kind after the right and account checks, Post Returned
// the returns window, Close closes the menu. frmCSRRequest is its supplies-only
// variant, which nothing opens. Each is one shared instance of the run.

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace requests {

class frmPharmacyRequest : public QDialog {
    Q_OBJECT
public:
    explicit frmPharmacyRequest(core::AppContext& ctx, QWidget* parent = nullptr);
    static frmPharmacyRequest& instance(core::AppContext& ctx);

    // Set by the opener before showing.
    QString SetRevenue; // "PH": the pharmacy menu; any other: supplies
    QString IdNum;
    QString HospNum; // kept; the patient comes from the banner
    // The workbench banner's admission and hospital numbers, read at every click.
    QLineEdit* txtId = nullptr;
    QLineEdit* txtPno = nullptr;

    void Form_Load();
    void LoadMenuRights(const QString& employeeCode);
    QString GetAdmissionRoomClass(const QString& id);
    void cmdRequest_Click(int index);

    QLabel* lblPharmacy;
    std::array<QPushButton*, 3> cmdRequest{};

    // The rights read by the last loading, and the clearance read by the last Request Entry.
    bool mayPostReturned() const { return postReturned_; }
    bool mayRequestMedicines() const { return medicines_; }
    bool mayRequestSupplies() const { return supplies_; }
    bool cleared() const { return cleared_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RequestEntry();
    void PostReturned();

    core::AppContext& ctx_;
    bool postReturned_ = false;
    bool medicines_ = false;
    bool supplies_ = false;
    bool cleared_ = false;
};

// "CSR Menu": the supplies half of the menu. Its rights are never read, so its
// Request Entry and Post Returned Medicines stay disabled.
class frmCSRRequest : public QDialog {
    Q_OBJECT
public:
    explicit frmCSRRequest(core::AppContext& ctx, QWidget* parent = nullptr);
    static frmCSRRequest& instance(core::AppContext& ctx);

    QLineEdit* txtId = nullptr;
    QLineEdit* txtPno = nullptr;

    void cmdRequest_Click(int index);

    QLabel* lblPharmacy;
    std::array<QPushButton*, 3> cmdRequest{};

private:
    core::AppContext& ctx_;
    bool supplies_ = false; // nothing sets it
    bool cleared_ = false;
};

// Opens the menu of the kind ("PH" or "CS") for the workbench banner's patient.
void OpenPharmacyMenu(core::AppContext& ctx, const QString& kind, QLineEdit* bannerId, QLineEdit* bannerHospNum);

} // namespace requests

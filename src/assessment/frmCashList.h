#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace assessment {

class frmCash;

// The cash list: finds the paying patient by name among the in-patients,
// outpatients or walk-in cash patients; a pick fills a new cash patient form
// with the patient, a doctor and the exams of the reference, closes the list
// and shows the form.
class frmCashList : public QDialog {
    Q_OBJECT
public:
    explicit frmCashList(core::AppContext& ctx, QWidget* parent = nullptr);

    void cmdSearch_Click();
    void cmdRegister_Click();
    void MSHFlexCash_DblClick();

    QLineEdit* txtCash = nullptr;
    QRadioButton* optType[3] = {nullptr, nullptr, nullptr}; // "In Patient", "Out Patient", "Cash Patient"
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdRegister = nullptr;
    QTableWidget* MSHFlexCash = nullptr;

private:
    void setUpGrid();
    // The list's doctor choice: "295" in the doctor list.
    void chooseDoctor(frmCash& form);

    core::AppContext& ctx_;
};

// The cash-mode hooks of the cash patient picker: closes the cash list when
// one is open.
void CloseCashList();

} // namespace assessment

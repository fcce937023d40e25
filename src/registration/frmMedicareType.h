#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace registration {

// "    MedicareType": the stand-alone medicare type picker, a borderless window
// over the same list as the registration window's medicare panel. Its Select
// button does nothing; Close (also Escape) unloads it. Nothing opens it.
class frmMedicareType : public QDialog {
    Q_OBJECT
public:
    explicit frmMedicareType(core::AppContext& ctx, QWidget* parent = nullptr);

    // The registration window's medicare type list, on this window's grid.
    void LoadMedicareType(const QString& searchText);

    QLabel* lblTitle = nullptr;
    QTableWidget* grdTable = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    core::AppContext& ctx_;
};

} // namespace registration

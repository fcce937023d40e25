#pragma once

// The admission package pickers: the user clicks one admission package of the
// nursing-station system, looks at its items, keeps or drops single items, and
// Accept copies the kept items into the grid of the window that opened the
// picker. Two twins share this class: frmListPackage ("HEMODIALYSIS
// PACKAGES") for the charge entry grids, frmOPDPackage ("GENERIC PACKAGE")
// for the cash assessment entry; Twin tells every point where they differ.

#include "packages/AdmissionPackages.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}
namespace ui {
class EntryGridModel;
}

namespace packages {

class AdmissionPackagePicker : public QDialog {
    Q_OBJECT
public:
    enum class Twin { ListPackage, OPDPackage };

    // The grid that receives the copied items; set by every caller before showing.
    ui::EntryGridModel* SourceGrid = nullptr;
    // The grid of the unused items in the "Post Charges" layout; no caller sets it.
    ui::EntryGridModel* PackageGrid = nullptr;
    // frmOPDPackage: "Assessment", or "Post Charges" for the second layout.
    QString ChargesType;

    // True when the quantity is above the stock on hand of the item at the
    // location (frmListPackage), or at or above it (frmOPDPackage).
    bool ValidateStockOnhand(const QString& location, const QString& itemCode, const QString& quantity);
    // The stock on hand of the item at the location; "0" when there is no row.
    QString GetStockOnHand(const QString& location, const QString& itemCode);
    // Fills the item list with the items of the package.
    void LoadPackageItems(const QString& packageCode);
    bool NoPackageItemSelected() const;

    // Runs the opening step and shows the picker modally.
    int ShowPicker();

    // Steps of the picker (the handlers run them through the error boundary).
    void Form_Load();
    void mshflexPackage_Click(int row);
    void mshflexPackageItems_Click(int row);
    void cmdOption_Click(int index); // 0 Exit, 1 Accept
    void imgLegend_Click(int index);

    // The lists as the picker holds them, row for row (data rows from 0).
    QList<QStringList> packages; // 0 hidden, 1 code, 2 description, 3 gross total
    QList<ItemRow> items;
    QString chosenCode() const { return chosenCode_; }
    Twin twin() const { return twin_; }

    QLabel* lblPSI;
    QTableWidget* mshflexPackage;
    QTableWidget* mshflexPackageItems;
    std::array<QLabel*, 3> lblInfo{};
    std::array<QPushButton*, 2> cmdOption{};
    std::array<QLabel*, 3> imgLegend{};
    std::array<QLabel*, 5> lblMessage{};

protected:
    AdmissionPackagePicker(core::AppContext& ctx, Twin twin, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showPackages();
    void showItems();
    void markPackageRow(int row);
    void paintItemRow(int row, bool colours);
    // The stock refusal of the items, empty when every item passes.
    QString stockRefusal();
    void copyItems();
    bool listPicker() const { return twin_ == Twin::ListPackage; }

    core::AppContext& ctx_;
    Twin twin_;
    QString chosenCode_;
};

// "HEMODIALYSIS PACKAGES": the "HEMO Package" buttons of the charge entry
// grids and the package button of the older receivable form.
class frmListPackage : public AdmissionPackagePicker {
    Q_OBJECT
public:
    explicit frmListPackage(core::AppContext& ctx, QWidget* parent = nullptr);
};

// "GENERIC PACKAGE": the "View Packages" button of the cash assessment entry.
class frmOPDPackage : public AdmissionPackagePicker {
    Q_OBJECT
public:
    explicit frmOPDPackage(core::AppContext& ctx, QWidget* parent = nullptr);
};

} // namespace packages

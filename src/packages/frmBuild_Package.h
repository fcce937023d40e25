#pragma once

// "Build Package": the hemodialysis packages are made here ("Add Package"),
// and loaded, replaced and deleted ("Edit Package"). Each tab has its package
// header (code, name, type, amount) and an item grid (PackageGrid). Modal;
// opened by Maintenance > "Build Package".

#include "packages/PackageGrid.h"

#include <QDialog>
#include <array>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace core {
class AppContext;
}
namespace ui {
class EntryGrid;
}

namespace packages {

class frmBuild_Package : public QDialog {
    Q_OBJECT
public:
    explicit frmBuild_Package(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmBuild_Package() override;

    void Form_Load();
    void SSTab1_Click();
    // The package department's items (code search list 21): a pick fills the
    // tab's code, name and amount boxes.
    bool SearchPackageItem(int tab, const QString& searchText);
    void txtPackageCode_Enter();
    void txtPackagename_Change();
    void txtPackagename_Enter();
    void optPackageType_Click(int index);
    void cmdPackage_Click(int index);
    void txtEditPack_Enter();
    void optEditPackType_Click(int index);
    void cmdEditPack_Click(int index);
    void InitPackageGrid();
    void InitEditPackageGrid();
    bool Check_Code(const QString& code) const;
    bool Check_CodeEdit(const QString& code) const;

    // Routines of the window that no control or caller uses.
    // The closing question; OK closes the window.
    void closePrompt();
    // Upper-cases the key; Enter gives the focus to grdTable.
    void keyPressToGrid(int& KeyAscii);
    // Upper-cases the key; Enter shows the cash patient picker, then gives
    // the focus to grdTable when it is enabled.
    void keyPressToCashPicker(int& KeyAscii);
    // Patient type "I", "O" or "W" for options 0, 1 and 2.
    void optPatientType_Click(int index);

    QTabWidget* SSTab1;
    // "Add Package"
    QLineEdit* txtPackageCode;
    QLineEdit* txtPackagename;
    std::array<QRadioButton*, 2> optPackageType{};
    QLineEdit* txtPackageAmount;
    QGroupBox* fraExams;
    ui::EntryGrid* entryGrid; // grdTable with its box txtEntry
    QTableWidget* grdTable;
    QLineEdit* txtEntry;
    std::array<QPushButton*, 2> cmdPackage{};
    // "Edit Package"
    QLineEdit* txtEditPack;
    QLineEdit* txtEditPackName;
    std::array<QRadioButton*, 2> optEditPackType{};
    QLineEdit* txtEditPackAmount;
    QGroupBox* Frame1;
    ui::EntryGrid* editGrid; // mshFgEditPackage with its box txtEdit
    QTableWidget* mshFgEditPackage;
    QLineEdit* txtEdit;
    std::array<QPushButton*, 5> cmdEditPack{};

    PackageEntryState state;
    std::unique_ptr<PackageGrid> newPackage;  // the rules of grdTable
    std::unique_ptr<PackageGrid> editPackage; // the rules of mshFgEditPackage

public slots:
    void reject() override; // Escape closes by the closing rule

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void guard(const QString& action, const std::function<void()>& op);
    void storePackageHeader(const std::array<QRadioButton*, 2>& types, const QLineEdit* name, const QLineEdit* amount);
    void chooseType(const std::array<QRadioButton*, 2>& types, QLineEdit* amount, int index);
    void setUpGrid(ui::EntryGrid* grid, PackageGrid& rules);
    core::AppContext& ctx_;
};

// Opens the window modally.
void OpenBuildPackage(core::AppContext& ctx, QWidget* parent);

} // namespace packages

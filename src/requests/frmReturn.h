#pragma once

// The returns window: medicines or supplies issued to the workbench's patient
// listed line by line with the quantity given back, and sent to the pharmacy or
// the central supply as one credit memo (a return request, a bill adjustment
// and the reason on the stock card per line). One shared instance, opened by
// the pharmacy and supplies menu.

#include "core/Money.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace core {
class AppContext;
}

namespace requests {

// The spin control beside the quantity box: Up rounds the box's number to the
// nearest whole number (halves to even), adds one and shows a whole number;
// Down shows the number less one (a fraction stays) when the rounded number is
// above 0, else the text as it stands. The rounded number stops at 32767.
QString SpinUp(const QString& box);
QString SpinDown(const QString& box);

// One line of a send, as the work list holds it.
struct ReturnLine {
    QString chargeSlip;
    QString code;
    QString description;
    QString qtyIssued;
    QString qtyReturned;
    QString stock;
    QString amount;
};

class frmReturn : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLines = 30;
    static constexpr int kColumns = 12;
    enum Column {
        kSlip = 0,
        kCode = 1,
        kDescription = 2,
        kIssued = 3,
        kReturned = 4,
        kStock = 5,
        kAmount = 6,
        kRemarks = 7,
        kUnitAmount = 10
    };

    explicit frmReturn(core::AppContext& ctx, QWidget* parent = nullptr);
    static frmReturn& instance(core::AppContext& ctx);

    // Set by the opener before showing.
    void setIsCSRMode(bool value) { isCSRMode_ = value; }
    QString PatientID;
    int ReturnOrAdjustment = 1;

    void Form_Load();

    // Cells of the entry grid; lines 1 to 30.
    QString cell(int line, int column) const;
    void setCell(int line, int column, const QString& text);
    int currentLine() const;
    int currentColumn() const;
    void setCurrent(int line, int column);

    // The editor of the current cell.
    void ShowCellEditor(int line, int column);
    static bool IsSkippedColumn(int column);
    void EnterAction();
    void ItemPick();
    void SpinUpClicked();
    void SpinDownClicked();
    // The grid receiving the focus: carries out the pending move.
    void GridGotFocus();
    // Scrolling the grid while a quantity is typed keeps the typed text.
    void GridScrolled();

    bool IsLineComplete(int line) const;
    bool HasCompleteLine() const;
    bool IsLineEmpty(int line) const;
    int FindItemLine(const QString& itemCode, const QString& chargeSlip) const;
    QString TotalAmount() const;
    QString GetActualAmount(const QString& chargeSlip, const QString& itemCode);
    bool HasPendingReturn(const QString& admission, const QString& chargeSlip, const QString& itemCode);

    // Buttons.
    void cmdPrintSave_Click(); // Send
    void cmdSave_Click();      // hidden; runs Send
    void cmdClearRow_Click();
    void cmdClose_Click();
    void cmdPosted_Click();
    void cmdRevoke_Click();

    void CopyEntriesToReturnGrid();
    QList<ReturnLine> workLines() const;
    // Writes the work list under one credit-memo number in one transaction;
    // answers the number used.
    QString SendReturnRequests();

    std::array<QLabel*, 10> lblPatInfo{};
    QTableWidget* flexMSEntry;
    QLineEdit* txtEntry;
    QToolButton* cmdEntry; // "..."
    QWidget* UpDown;
    QToolButton* cmdSpinUp;
    QToolButton* cmdSpinDown;
    QPushButton* cmdPrintSave;
    QPushButton* cmdClearRow;
    QPushButton* cmdClose;
    QPushButton* cmdPosted;
    QPushButton* cmdRevoke;
    QPushButton* cmdSave;
    QTableWidget* mshflexReturnDrugs; // the work list, never shown

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCreditMemoBox(const QString& text);
    void hideEditor();
    void clickRule();
    void enterCell();
    void emptyLine(int line, bool keepCode = false, bool keepSlip = false);
    void enableButtons();
    bool queryUnload();
    bool recheckLines();
    QString location() const { return isCSRMode_ ? QStringLiteral("21") : QStringLiteral("20"); }
    QString kind() const { return isCSRMode_ ? QStringLiteral("CC") : QStringLiteral("PC"); }
    QString box(int index) const;

    core::AppContext& ctx_;
    bool isCSRMode_ = false;
    bool moveNext_ = false, movePrevious_ = false, moveUp_ = false, moveDown_ = false;
    bool pageUp_ = false, pageDown_ = false;
    bool placeUp_ = false, placeDown_ = false;
    bool firstFocus_ = true;
    bool syncing_ = false;
    bool closing_ = false;
};

} // namespace requests

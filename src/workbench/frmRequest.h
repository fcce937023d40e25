#pragma once

// "... Request Entry": the nurse types the exams of one department by code or
// by the first letters of a name into an entry grid; Accept copies the found
// exams into the workbench's order grid. The window writes nothing to the
// database.

#include "ui/EntryGrid.h"

#include <QDialog>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace workbench {

class frmFinal;

class frmRequest : public QDialog {
    Q_OBJECT
public:
    // Grid columns.
    enum Column { colCode = 1, colDescription, colQty, colAmount, colSection, colStat, colRemarks, colSpecimen };
    static constexpr int kColumns = 17;

    frmRequest(core::AppContext& ctx, frmFinal& workbench, QWidget* parent = nullptr);

    QString Department() const { return department_; }
    void setDepartment(const QString& value) { department_ = value; }

    QGroupBox* fraReq = nullptr;
    ui::EntryGrid* grid = nullptr; // mshflexEntry and its entry box txtEntry
    QTableWidget* mshflexEntry = nullptr;
    QLineEdit* txtEntry = nullptr;
    QGroupBox* fraMessage = nullptr;
    QLabel* lblMessage = nullptr;
    std::array<QPushButton*, 3> cmdOption{}; // 0 "&Accept", 1 close, 2 "&Delete"
    QLineEdit* txtDept = nullptr;            // hidden: the department code
    QTableWidget* mshflexProfileList = nullptr;

    ui::EntryGridModel& model() { return grid->model; }

    void Form_Load();
    void PutTextBox(int intCol, int introw);
    bool ExcemptCol(int intCol) const;
    bool CompleteRow(int introw) const;
    void AddRow(int introw);
    void DeleteRow(int introw);
    bool Check_Code(const QString& strCode) const;
    bool Check_Code_Exist(const QString& strCode) const;
    bool QualifiedRow(int introw) const;
    void CopyProfileToFinal();
    void cmdOption_Click(int index);

    // The entry box's key-down (GridKey codes): true when the key was acted on.
    bool txtEntry_KeyDown(int keyCode);
    int txtEntry_KeyPress(int keyAscii);
    // A change of the current cell (key or mouse).
    void mshflexEntry_CellChanged(int row, int col);
    // F3 anywhere in the window.
    void F3();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void enterCell();
    void leaveCell();
    void moveTo(int row, int col);
    void enter();
    // The CODE lookup; false stops the Enter.
    bool lookup();
    void askRemarks(int row, const QString& code);
    QString department() const;

    core::AppContext& ctx_;
    frmFinal& workbench_;
    QString department_;
};

// The exam's rate for a rate letter, as the AMOUNT cell keeps it ("350",
// "412.5"); empty when the letter is not among the letters priced.
QString ExamRateText(const QString& letter, const QString& lettersPriced, const QList<core::Money>& rates);

} // namespace workbench

#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

class QLineEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace workbench {

class ExamCheckList;
class frmFinal;

// What one department's exam picker differs in.
struct PickerSetup {
    QString caption;
    QString department; // "AU", "HS", "NU", "PT", "PA", "CT"
    QString listName;   // the LIST cell of its order rows
    QSize twips;        // width x height
    bool centred = true;
    bool movable = false;
    bool logBookPending = false; // the physical-therapy check reads the ward log book
    bool lookUpAmount = true;    // audiometry rows have no amount
    bool specimenChoice = false; // nuclear medicine: no department given, the specimen button left enabled
};

// A department's exam picker: a sorted check list of the department's active
// exams above "&Exit". Ticking an exam orders it into the workbench's order
// grid (pending check, remarks dialog, amount); unticking withdraws it. Exit
// unticks the department in the workbench's Other Departments list and hides
// the picker, which lives as long as the workbench and keeps its ticks.
class frmExamPicker : public QDialog {
    Q_OBJECT
public:
    frmExamPicker(core::AppContext& ctx, frmFinal& workbench, PickerSetup setup);

    const PickerSetup& setup() const { return setup_; }

    ExamCheckList* list = nullptr;
    QLineEdit* txtDept = nullptr; // hidden: the Other Departments line that opened it
    QPushButton* cmdExit = nullptr;

    // The exam step of a click on a line.
    void list_Click(int index);
    void cmdExit_Click();

    QString pickedLine;
    bool alreadyOrdered = false;
    void IsExamOrdered();
    void RemoveExamOrder();

protected:
    void reject() override; // only Exit closes it
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    core::AppContext& ctx_;
    frmFinal& workbench_;
    PickerSetup setup_;
};

// The six pickers, with their own names for the list, the hidden box and Exit.
class frmAudio : public frmExamPicker {
public:
    frmAudio(core::AppContext& ctx, frmFinal& workbench);
    ExamCheckList* const lstListAudio;
    QLineEdit* const txtAUDept;
    QPushButton* const cmdAUexit;
};
class frmHeart : public frmExamPicker {
public:
    frmHeart(core::AppContext& ctx, frmFinal& workbench);
    ExamCheckList* const lstListHS;
    QLineEdit* const txtHSDept;
    QPushButton* const cmdHSexit;
};
class frmNuclear : public frmExamPicker {
public:
    frmNuclear(core::AppContext& ctx, frmFinal& workbench);
    ExamCheckList* const lstListNuclear;
    QLineEdit* const txtNUDept;
    QPushButton* const cmdNUexit;
};
class frmPTFile : public frmExamPicker {
public:
    frmPTFile(core::AppContext& ctx, frmFinal& workbench);
    ExamCheckList* const lstListPT;
    QLineEdit* const txtPtDept;
    QPushButton* const cmdPTExit;
};
class frmRTfile : public frmExamPicker {
public:
    frmRTfile(core::AppContext& ctx, frmFinal& workbench);
    ExamCheckList* const lstListRTS;
    QLineEdit* const txtRTdept;
    QPushButton* const cmdRTExit;
};
class frmCTfile : public frmExamPicker {
public:
    frmCTfile(core::AppContext& ctx, frmFinal& workbench);
    ExamCheckList* const lstListCT;
    QLineEdit* const txtCtdept;
    QPushButton* const cmdCtexit;
};

} // namespace workbench

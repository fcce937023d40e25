#pragma once

#include <QDialog>
#include <array>

class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace core {
class AppContext;
}

namespace workbench {

// "Remarks Entry": routine or stat, remarks and, for a laboratory exam, the
// specimen of an exam being ordered. Enter is the only way out; the answers
// go to gRequestStat, gRequestRemarks and gRequestSpecimen. The window is made
// afresh at every showing, while its properties ExamID and DeptID belong to
// the one dialog object of the run and keep their values between showings.
class frmRemarks : public QDialog {
    Q_OBJECT
public:
    frmRemarks(core::AppContext& ctx, QWidget* parent = nullptr);

    QString ExamID() const;
    void setExamID(const QString& examId);
    QString DeptID() const;
    void setDeptID(const QString& deptId);

    QLabel* lblExam = nullptr;
    std::array<QRadioButton*, 2> Option1{}; // 0 "Routine", 1 "Stat"
    std::array<QLabel*, 2> lblSpecimen{};   // 0 the caption, 1 the chosen specimen
    QPushButton* cmdSpecimen = nullptr;
    std::array<QLabel*, 3> lblRemarks{}; // 1 the reason's caption, 2 the remarks' caption
    QPlainTextEdit* txtRemarks = nullptr;
    QPlainTextEdit* txtReason = nullptr;
    QPushButton* Command1 = nullptr;
    QWidget* picSpecimen = nullptr;
    QLabel* lblHeading = nullptr;
    QTableWidget* mshflexSpecimen = nullptr;
    QDateTimeEdit* DTPicker1 = nullptr;
    QDateTimeEdit* DTPicker2 = nullptr;

    void Form_Load();
    void cmdSpecimen_Click();
    void mshflexSpecimen_Click(int row);
    void Command1_Click();

    static constexpr int kMaxRemarks = 100;

protected:
    void reject() override; // Escape does not close it
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetSpecimenList();

    core::AppContext& ctx_;
};

} // namespace workbench

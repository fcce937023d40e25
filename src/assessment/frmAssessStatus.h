#pragma once

// "Assessment Status": the cash assessment lines of the patients found by last
// name, the reprint of an assessment's slip, and the revocation of one the
// cashier has not processed. Opened modally from the main window and the
// nurse workbench; takes nothing and hands nothing back.

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace core {
class AppContext;
}

namespace assessment {

// The grid columns of a status line (result column n in grid column n).
enum StatusColumn {
    kStatusTransNum = 1,
    kStatusPatientName = 2,
    kStatusCode = 3,
    kStatusDescription = 4,
    kStatusNumber = 5,
    kStatusAmount = 6,
    kStatusStatus = 7,
    kStatusEighth = 8,
    kStatusIdNum = 9
};

// The reprinted slip's title: "OR NUMBER :" and the receipt for a paid line,
// else " Assessment Slip :" and the number.
QString ReprintTitle(const QString& status, const QString& number);

// Revokes an assessment for the validated user, with its audit line, in one
// transaction. Answers the refusal when the assessment is paid or cannot be
// revoked after all (nothing written), empty when it was revoked.
QString RevokeAssessment(core::AppContext& ctx, const QString& transNum, const QString& number, const QString& eighth,
                         const QString& validatedUser);

inline const QString kRevokedStatus = QStringLiteral("REVOKED");
inline const QString kCannotReprintRevokedText = QStringLiteral("Cannot Reprint Revoked Assessments.");
inline const QString kProcessedByCashierText =
    QStringLiteral("Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER..");

class frmAssessStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmAssessStatus(core::AppContext& ctx, QWidget* parent = nullptr);

    void Form_Load();
    void LoadAssessmentStatus();
    void txtEntry_Enter();
    void chkShowPrevious_Click();
    void cmdPrint_Click();
    void cmdRevoke_Click();
    void cmdClose_Click();
    void Timer1_Timer();

    QLineEdit* txtEntry;
    QCheckBox* chkShowPrevious;
    QTableWidget* grdTable;
    QPushButton* cmdPrint;
    QPushButton* cmdRevoke;
    QPushButton* cmdClose;
    QLabel* lblLabel;
    QLabel* Picture1;
    QTimer* Timer1;
    QPixmap ImageList1[2]; // the marker's two pictures
    bool blink = false;    // kept by the timer between ticks

    QString cell(int column) const; // of the current row

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    core::AppContext& ctx_;
    bool closeConfirmed_ = false;
};

// Opens the status list modally.
void OpenAssessmentStatus(core::AppContext& ctx, QWidget* parent);

} // namespace assessment

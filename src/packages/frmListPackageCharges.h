#pragma once

// "Package Breakdown": the items behind one hemodialysis package posted to a
// patient's account, opened from the list of charges by a right-button press
// on a package line. It only shows.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace core {
class AppContext;
}

namespace packages {

class frmListPackageCharges : public QDialog {
    Q_OBJECT
public:
    explicit frmListPackageCharges(core::AppContext& ctx, QWidget* parent = nullptr);

    // Set by the opener, in this order, before the window is shown.
    QString IdNum;
    QString RefNum;
    QString PackageCode;
    QString PackageName;

    // Loads the breakdown and the title, then shows the window modally.
    int ShowBreakdown();
    void Form_Load();
    void LoadPackageCharges();

    QGroupBox* fraPackage;
    QLabel* lblExam;
    QLineEdit* txtRefNum;
    QTableWidget* grdExams;

private:
    core::AppContext& ctx_;
};

// The opener's steps: the four values in order, then the window, modally.
void ShowPackageBreakdown(core::AppContext& ctx, QWidget* parent, const QString& idNum, const QString& refNum,
                          const QString& packageCode, const QString& packageName);

} // namespace packages

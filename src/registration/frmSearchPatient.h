#pragma once

#include "shared/MainWindowControls.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
class AppContext;
}

namespace registration {

class frmRegistration;

// The main window's buttons and menu items that the admission search turns
// off while it is open and back on when it closes.
struct SearchPatientMainItems {
    QList<QAbstractButton*> buttons; // cmdCash, cmdPostCharge, cmdResultEntry, cmdCSRRequest, cmdPharmacy
    QAction* mnuViewResults = nullptr;
    QAction* mnuMLedger = nullptr;
};

// "Patient Searching": the admissions the hospital holds (in-patients,
// out-patients, cash visits), searched by last name, hospital number or
// admission number. A row click selects the admission; a double click (or a
// character typed in the list) opens the registration of that admission.
class frmSearchPatient : public QWidget {
    Q_OBJECT
public:
    frmSearchPatient(core::AppContext& ctx, const shared::MainWindowControls& main, SearchPatientMainItems items,
                     QWidget* parent = nullptr);
    ~frmSearchPatient() override;

    // The load (run once by the opener, after the window is made).
    void Load();
    void LoadAdmissions();
    void LoadPreviousRegistrations();

    void optPatientType_Click(int index);
    void vkCommand1_Click();
    void txtSearch_Enter(int index);
    void ListView1_Click();
    void ListView1_DblClick();
    void lblEdit_Click();
    void Label7_Click(int index);
    bool CheckCash(const QString& idNum);

    // Presses the patient list's hidden search (set by the main window).
    std::function<void()> pressPatientListSearch;
    // The registration window of this search (made on first use).
    frmRegistration* registration();

    QLabel* Label1 = nullptr;
    QRadioButton* optPatientType[3] = {nullptr, nullptr, nullptr};
    QLineEdit* txtSearch[3] = {nullptr, nullptr, nullptr};
    QPushButton* vkCommand1 = nullptr;
    QLabel* lblEdit = nullptr;
    QLabel* Label7[3] = {nullptr, nullptr, nullptr};
    QCheckBox* chkPrevious = nullptr;
    QTreeWidget* ListView1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void search(const QString& mode, bool withPicture);
    QString modeLetter(bool previous) const;

    core::AppContext& ctx_;
    shared::MainWindowControls main_;
    SearchPatientMainItems items_;
    QPointer<frmRegistration> registration_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace registration

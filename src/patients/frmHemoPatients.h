#pragma once

#include "shared/MainWindowControls.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QFrame;
class QKeyEvent;
class QVBoxLayout;

namespace core {
class AppContext;
}

namespace patients {

class LinkLabel;
class PatientListView;

// Whether the automatic refresh is due at `now`. Minutes are counted on the
// clock face with the hour wrapping (a search stamped at minute 57 is due again
// at minute 2); `lastSearchAt` (invalid before the first search) catches a gap
// of an hour or more, which the minutes alone cannot tell from a short one.
bool refreshDue(int lastSearchMinute, const QDateTime& lastSearchAt, const QDateTime& now);

// "Patient List": the hub that lists the unit's hemodialysis patients and sets
// the selected patient of the whole program.
class frmHemoPatients : public QWidget {
    Q_OBJECT
public:
    frmHemoPatients(core::AppContext& ctx, const shared::MainWindowControls& main, QWidget* parent = nullptr);
    ~frmHemoPatients() override;

    // Fills the list from the three filter boxes. Throws db::Error; handlers
    // call it through ui::guarded.
    void LoadPatientList();
    // The Search buttons: LoadPatientList, then LastSearchMinute.
    void Search();
    void ShowLoadingPanel();
    void HideLoadingPanel();

    // Controls other windows use.
    PatientListView* ListView1 = nullptr;
    QFrame* fraLoad = nullptr;
    QLabel* lblRecordTotal = nullptr;
    QLabel* LblRecNo = nullptr;
    QPushButton* Command2 = nullptr; // hidden "&Search" that other windows press
    QLineEdit* txtSearch[3] = {nullptr, nullptr, nullptr};
    QTimer* Timer1 = nullptr;

    QPushButton* vkcmdSearch = nullptr;
    QPushButton* vkCmdClear = nullptr;
    QPushButton* cmdClear = nullptr; // hidden "&Clear"
    // The left panel (filters, buttons, counter, links), scrolling when short.
    QScrollArea* leftPanel = nullptr;
    // The place of the action links on the left panel, below the record counter.
    QVBoxLayout* linksLayout = nullptr;

    int LastSearchMinute = 0;

    // The action links of the left panel and the rights they follow (read
    // afresh at load, at activation and at each click; an employee without a
    // rights row has none of them).
    LinkLabel* lblEdit = nullptr;
    LinkLabel* lblReceivableEntry = nullptr;
    LinkLabel* lblRevoke = nullptr;
    LinkLabel* lblDischarge = nullptr;
    bool EditRight = false;
    bool RevokeRight = false;
    bool ReceivableRight = false;

    void LoadPatientListRights(const QString& employeeCode);
    void ApplyPatientListRights(const QString& employeeCode);
    bool IsHemoRegistered(const QString& idNum);
    bool GetHemoChargesTotal(const QString& hospNum, const QString& idNum);
    void lblEdit_Click();
    void lblRevoke_Click();
    void lblReceivableEntry_Click();
    void lblDischarge_Click();

    // The receivable (late-charge) entry; null until that window exists.
    std::function<void()> openReceivableEntry;

    // The workstation clock; tests replace it.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

public Q_SLOTS:
    // Timer1's tick: the automatic refresh.
    void Timer1_Timer();

private:
    void searchClicked();
    void clearClicked();
    void rowClick(int row);
    void rowRightClick(int row);
    // Writes the row as the selected patient and fills the main window's strip.
    void selectPatient(int row);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void buildLinks();
    void searchAgain();
    // Enter that no control takes presses the default button, Command2.
    void keyPressEvent(QKeyEvent* event) override;

    core::AppContext& ctx_;
    shared::MainWindowControls main_;
    QDateTime lastSearchAt_;
    bool loading_ = false;
    bool ticking_ = false;
};

} // namespace patients

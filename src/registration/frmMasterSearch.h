#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace core {
class AppContext;
}

namespace registration {

class frmRegistration;

// "Patient Search": the master patient index searched by name, sex and birth
// date before a person who has no admission on the unit's lists is registered.
// Three roads lead into the registration window: a listed person (double
// click or Enter in the grid), a new person ("Patient") and a hospital card
// (Enter in the card box). Set the properties, then call Load and show it.
class frmMasterSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmMasterSearch(core::AppContext& ctx, QWidget* parent = nullptr);

    // Properties (read at load, but SearchText, which fills the last-name box at once).
    void setSearchText(const QString& text);
    int ReturnColumn = 0;
    QString LastName, FirstName, MiddleName, Sex, BirthDate, HospNumber;
    bool NewRegistration() const;

    // The registration window the roads fill and show (set by the opener).
    std::function<frmRegistration*()> registrationWindow;
    // The search window is closed by the roads before they go on; tests read this.
    bool closedByRoad() const { return closed_; }

    void Load();
    void SetupPatientGrid();
    bool CheckCardNumber(const QString& hospNum);
    bool Validate_PatientRegister_IN(const QString& hospNum);
    bool Validate_PatientRegister_OUT(const QString& hospNum);
    bool IsDeceased(const QString& hospNum);
    bool loadPatientInfo();

    // Commands.
    void vkCommand1_Click(int index); // 0 Search, 1 New Search, 3 Patient
    void vkCommand2_Click();          // Previous Records
    void vkCommand3_Click();          // the card road
    void cmdClose_Click();
    void Option1_Click(int index);
    void grdPatient_DblClick();
    void tabSearch_Click(int page);

    // The call of the search as sent (the values in order), for the trace.
    QList<QVariant> lastSearchValues;
    bool hasHits() const { return hits_; }
    QString searchMode() const { return mode_; }

    QLabel* Animation1 = nullptr;
    QLineEdit* txtName[3] = {nullptr, nullptr, nullptr};
    QLineEdit* txtHospNum = nullptr;
    QRadioButton* Option1[2] = {nullptr, nullptr};
    QLineEdit* txtBirthYear = nullptr;
    QComboBox* cboBirthMonth = nullptr;
    QComboBox* cboBirthDay = nullptr;
    QPushButton* vkCommand1[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* cmdClose = nullptr;
    QPushButton* vkCommand2 = nullptr;
    QPushButton* vkCommand3 = nullptr;
    QTableWidget* grdPatient = nullptr;
    QLabel* lblGuide = nullptr;
    QTabWidget* tabSearch = nullptr;
    QRadioButton* optAge[2] = {nullptr, nullptr};
    QLineEdit* txtAge[3] = {nullptr, nullptr, nullptr};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void buildWindow();
    bool hasOpenRow(const QString& sql, const QString& hospNum);
    bool commandStart();
    void Search();
    void newPersonHandOver();
    void hitHandOver();
    void closeSearch();
    bool leaveNameBox(int index);
    bool leaveBirthYear();
    // The check of a box left for another control of the window waits until the keys and
    // clicks stop coming and no other question is up; a command of the window runs it first.
    void armLeaveCheck(QWidget* box);
    bool runLeaveCheck();
    void prepareRegistration(frmRegistration& r);
    void selectPersonalPlan(frmRegistration& r);
    void showServerNow(frmRegistration& r);
    void showRegistration(frmRegistration& r);

    core::AppContext& ctx_;
    QString mode_ = QStringLiteral("Name");
    bool hits_ = false;
    bool closed_ = false;
    bool loading_ = false;
    int page_ = 0;
    QList<QPointer<QWidget>> pending_; // the boxes left whose check waits
    QTimer* quiet_ = nullptr;
};

} // namespace registration

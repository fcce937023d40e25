#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace assessment {

// "Register Cash Patient": registers a walk-in cash patient from a few fields
// through CLINICAL_AREA..sp_Add_PTCashPatient. A save leaves gPatientType "W"
// and gCashSearchText the last name, and accepts the dialog, so that the opener
// shows the cash patient picker on the new patient.
class frmCashWalkInPatient : public QDialog {
    Q_OBJECT
public:
    explicit frmCashWalkInPatient(core::AppContext& ctx, QWidget* parent = nullptr);

    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdTown_Click();
    void cmdCivil_Click();
    void txtTown_Enter();
    void txtCivil_Enter();
    void mskBirth_Enter();

    // 0 last, 1 first, 2 middle name, 3 age, 4 street and house number,
    // 5 barangay, 6 town and province, 7 civil status.
    QLineEdit* txtInfo[8] = {};
    QLineEdit* mskBirth = nullptr;
    QComboBox* cboSex = nullptr;
    QPushButton* cmdTown = nullptr;
    QPushButton* cmdCivil = nullptr;
    QPushButton* cmdOption[2] = {nullptr, nullptr};

    QString townCode() const { return townCode_; }
    QString civilCode() const { return civilCode_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookupTown(const QString& text);
    void lookupCivil(const QString& text);
    // The typed birth date: Null when nothing is typed, invalid (and ok false)
    // when it is incomplete or impossible.
    QDate birthDate(bool* ok) const;

    core::AppContext& ctx_;
    QString townCode_;
    QString civilCode_;
};

} // namespace assessment

#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace core {
class AppContext;
}

namespace patients {

// "Discharge Notice": the list of every discharge notice, each marked cleared
// or not cleared, from which the user selects one. After the modal list has
// closed, Valid() tells whether a notice was selected and IdNum() its
// admission number.
class frmDischargeNotice : public QDialog {
    Q_OBJECT
public:
    explicit frmDischargeNotice(core::AppContext& ctx, QWidget* parent = nullptr);

    // The load: silences the announcer (silenceAnnouncer), resets Valid and
    // IdNum and lists the notices. Throws db::Error.
    void Load();

    bool Valid() const { return valid_; }
    QString IdNum() const { return idNum_; }

    // Set by the main window: hides the announcer and stops its timers (load),
    // and enables tmrNotice again (however the list closes).
    std::function<void()> silenceAnnouncer;
    std::function<void()> enableNoticeTimer;

    void cmdSelect_Click();
    void cmdClose_Click();

    QTreeWidget* lvwRequest = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrint = nullptr; // hidden, no action
    QLabel* imgCleared = nullptr;    // legend pictures
    QLabel* imgOpen = nullptr;

protected:
    void done(int result) override;
    void reject() override;

private:
    core::AppContext& ctx_;
    bool valid_ = false;
    QString idNum_;
    bool unloaded_ = false;
};

// "Clear Patient": one notice with its patient, admission and notice details;
// Save records billing's clearance after user validation.
class frmClearPatient : public QDialog {
    Q_OBJECT
public:
    explicit frmClearPatient(core::AppContext& ctx, QWidget* parent = nullptr);

    // The admission number of the notice to show; set before Load.
    QString IdNum;

    // Fills the boxes from the notice. A notice that is not found leaves every
    // box empty and Save disabled. Throws db::Error.
    void Load();
    void cmdSave_Click();
    void cmdIgnore_Click();

    QLineEdit* txtSname = nullptr;
    QLineEdit* txtFname = nullptr;
    QLineEdit* txtMname = nullptr;
    QLineEdit* txtHospNo = nullptr;
    QLineEdit* txtAdmNo = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtRoomNo = nullptr;
    QLineEdit* txtDoctor = nullptr;
    QLineEdit* txtNoticeDate = nullptr;
    QLineEdit* txtOrderDate = nullptr;
    QLineEdit* txtDischargeNurse = nullptr;
    QLineEdit* txtRemarks = nullptr;
    QLineEdit* txtClearedBy = nullptr;
    QLineEdit* txtClearDate = nullptr;
    QLineEdit* txtClearRemarks = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdIgnore = nullptr;

private:
    core::AppContext& ctx_;
};

// The status pictures of the notice list: "clear" and "open".
QPixmap noticeStatusPicture(bool cleared);

} // namespace patients

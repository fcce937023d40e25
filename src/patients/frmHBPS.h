#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace patients {

// "Discharge Order": the doctor's discharge order of the patient open in the
// nurse workbench (its banner's admission number and name), sent to billing
// as a discharge notice, saved ("S") as often as needed and finally ("F").
// A final notice locks the window for that admission.
class frmHBPS : public QDialog {
    Q_OBJECT
public:
    explicit frmHBPS(core::AppContext& ctx, QWidget* parent = nullptr);

    // The load: server clock, default dates and times, the stored notice.
    // Throws db::Error.
    void Load();
    // Loads the stored notice of the banner's admission; true when there is one.
    bool Check_Notice();

    // Save, Final Printing and the close button.
    void Command1_Click(int index);

    // Whether a date box shows only its mask.
    static bool isBlankDate(const QLineEdit* box);

    QLineEdit* dtpOrder = nullptr;
    QLineEdit* dtpOrderTime = nullptr;
    QLineEdit* dtpBill = nullptr;
    QLineEdit* dtpOperation = nullptr;
    QLineEdit* dtpOperTime = nullptr;
    QPlainTextEdit* txtOperation = nullptr;
    QPlainTextEdit* txtMedDiagnosis = nullptr;
    QPlainTextEdit* txtMedicalFees = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    std::array<QPushButton*, 3> Command1{};

    // The record status of the stored notice while loading.
    QString NoticeStatus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override {} // no control box: the close button asks first

private:
    bool datesValid();
    void send(const QString& status);
    void orderDateMessage();

    core::AppContext& ctx_;
    bool checking_ = false;
};

} // namespace patients

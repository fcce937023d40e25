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

// The values of the discharge-order printout, named as its parameters. Sex,
// Status, Age and Idnum are the work texts gPatientSex, gWorkStatus,
// gPatientAge and gWorkIdNum.
struct DischargeReportValues {
    QString RoomNum;
    QString Lastname;
    QString Firstname;
    QString Middlename;
    QString Hospnum;
    QString Sex;
    QString Status;
    QString Age;
    QString Idnum;
    QString Billupto;
    QString AdmissionDate;
    QString AdmissionTime;
    QString NoticeDate;
    QString NoticeTime;
    QString DischargeDate;
    QString DischargeTime;
    QString Doctor1;
    QString Diagnosis;
    QString Operation;
};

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

    // Refreshes the printout values after a final send: the out-patient way
    // while the admission search's "Out Patient" option is selected, the
    // in-patient way otherwise. A value a way does not set keeps its contents.
    void LoadDischargeReportData();
    // Shows the printout (template hbps) in a modeless viewer. No control of
    // the window starts it.
    void PrintDischargeOrder();
    DischargeReportValues ReportValues;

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
    void loadReportDataAtOpening();
    bool datesValid();
    void send(const QString& status);
    void orderDateMessage();

    core::AppContext& ctx_;
    bool checking_ = false;
};

} // namespace patients

#pragma once

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace assessment {

// The controls of the older assessment form that the cash patient picker
// reads and fills when it hands a patient over. Any pointer may be null
// (nothing is read or written there).
struct CashPickTarget {
    QRadioButton* optInPatient = nullptr; // the form's in-patient type option
    QWidget* fraExams = nullptr;          // the frame of the entry grid
    QLineEdit* txtSname = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIdnum = nullptr;
    QLineEdit* txtRoomID = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QCheckBox* chkSenior = nullptr;
};

} // namespace assessment

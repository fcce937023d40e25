#pragma once

#include "treatment/TreatmentSheetRecord.h"

#include <QDialog>
#include <QHash>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

namespace core {
class AppContext;
}
namespace ui {
class CellEditor;
}

namespace treatment {

// Which boxes the payment mode enables; none when the mode leaves them as they are.
struct PaymentModeState {
    bool treatmentNum;
    bool others;
};
std::optional<PaymentModeState> paymentModeRule(const QString& paymentMode);

// The treatment sheet of one hemodialysis treatment: header, six tabs, the
// monitoring grid with its cell editor, SAVE and (in inquiry) PRINT.
class frmTreatmentSheet : public QDialog {
    Q_OBJECT
public:
    explicit frmTreatmentSheet(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmTreatmentSheet() override;

    // The sheet's entries by control name (see SheetEntries), and back.
    SheetEntries entries() const;
    void setEntries(const SheetEntries& entries);

    void cmdSave_Click();
    void cmdPrint_Click();
    void cmbPaymentMode_Change();

    // Header, frame "Patient's Information".
    QGroupBox* fraPatient = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIdNum = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtRoomID = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtCV = nullptr;
    QLineEdit* txtTransNum = nullptr;
    QRadioButton* optPTYPE[2] = {};
    QLineEdit* txtRefnum = nullptr;
    QLineEdit* txtItemID = nullptr;

    QTabWidget* sstabTreatment = nullptr;
    // Pre-HD
    QLineEdit *txtWT_Pre = nullptr, *txtDryWt_Pre = nullptr, *txtBP_Standing_Pre = nullptr,
              *txtBP_Sitting_Pre = nullptr, *txtPR_Standing_Pre = nullptr, *txtPR_Sitting_Pre = nullptr,
              *txtSPO2_Pre = nullptr, *txtComplaints = nullptr, *txtPallor = nullptr, *txtCyanosis = nullptr,
              *txtGCS_Pre = nullptr;
    QComboBox *cmbCardiac_Pre = nullptr, *cmbRespiratory_Pre = nullptr, *cmbMental_Pre = nullptr, *cmbGI_Pre = nullptr,
              *cmbFluid_Pre = nullptr, *cmbAccess_Pre = nullptr, *cmbAccess2_Pre = nullptr;
    // Post-HD
    QLineEdit *txtWT_Post = nullptr, *txtBP_Standing_Post = nullptr, *txtBP_Sitting_Post = nullptr,
              *txtPR_Standing_Post = nullptr, *txtPR_Sitting_Post = nullptr, *txtSPO2_Post = nullptr,
              *txtGCS_Post = nullptr;
    QComboBox *cmbCardiac_Post = nullptr, *cmbRespiratory_Post = nullptr, *cmbMental_Post = nullptr,
              *cmbFluid_Post = nullptr, *cmbAccess_Post = nullptr;
    // Settings
    QLineEdit *txtUFG = nullptr, *txtDialysisNo = nullptr, *txtDuration = nullptr, *txtMachineNo = nullptr,
              *txtTimeOn = nullptr, *txtTimeOff = nullptr, *txtConductivity = nullptr, *txtTemp = nullptr,
              *txtBath = nullptr, *txtIncorporation = nullptr, *txtDialyzer = nullptr, *txtReUse = nullptr;
    QComboBox *cmbTimeOn = nullptr, *cmbTimeOff = nullptr, *cmbHeparin = nullptr;
    QRadioButton* optMachineTest[2] = {};
    QRadioButton* optResTest[2] = {};
    // Treatment
    QTabWidget* SSTab1 = nullptr;
    QTableWidget* flxDialysis = nullptr;
    QLineEdit* T1 = nullptr;
    QCheckBox* AutoReturn = nullptr;
    QTextEdit* txtNurseNotes = nullptr;
    // Doctor's Order
    QTextEdit* txtRemarks = nullptr;
    // OTHERS
    QComboBox *cmbPaymentMode = nullptr, *cmbTreatmentMode = nullptr;
    QLineEdit *txtTreatmentNum = nullptr, *txtOthers = nullptr, *txtAntiHBS = nullptr, *txtHbSAg = nullptr,
              *txtAntiHCV = nullptr, *txtHGB = nullptr, *txtHCT = nullptr, *txtPrimed = nullptr,
              *txtInitiated = nullptr, *txtProcessed = nullptr, *txtTerminated = nullptr;

    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;

    ui::CellEditor* cellEditor() const { return editor_; }
    // The monitoring grid's column and row operations; nothing calls them.
    void AddGridColumn();
    void AddGridRow();
    void DeleteGridColumn();

private:
    void build();
    // Closes the sheet without saving; nothing calls it.
    void closeSheet();
    QLineEdit* text(const char* name);
    QComboBox* combo(const char* name, const QStringList& entries, bool completes = false);
    QButtonGroup* options(const char* name, QRadioButton* (&buttons)[2], const QString& first, const QString& second);

    core::AppContext& ctx_;
    ui::CellEditor* editor_ = nullptr;
    QHash<QString, QLineEdit*> texts_;
    QHash<QString, QComboBox*> combos_;
    QHash<QString, QButtonGroup*> groups_;
};

} // namespace treatment

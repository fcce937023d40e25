#pragma once

#include "charges/frmCharge.h"

#include <array>

class QRadioButton;

namespace charges {

class frmARPatients;

// "Receivable Entry": late charges for an admission chosen in the window. The
// clerk chooses the patient type, types a name and picks the admission in
// "Search Patient"; an admission whose late-charge flag forbids late charges
// is refused. The grid, line entry, posting, lists, reprint and cancel are the
// charge window's, always on this window's own patient; the save refuses an
// account with a billing date and tells billing in the same transaction.
class frmPostReceivable : public frmCharge {
    Q_OBJECT
public:
    explicit frmPostReceivable(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmPostReceivable() override;

    // Shows the window modally; nothing is handed to it.
    void Open();
    void Form_Load() override;

    // The name box's key (Qt key code and its text); Enter searches.
    // Answers False when the key is refused (no patient type chosen).
    bool txtPxName_KeyPress(int key);
    void txtEntry_Click();
    void mshflexEntry_Click();
    // Clear without its log-in remark. Nothing calls it.
    void btnClear();

    std::array<QRadioButton*, 2> optType{}; // 0 "Out Patient", 1 "In Patient"
    frmARPatients& picker();

protected:
    void entryClicked(bool onBox) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearPatientType();
    std::unique_ptr<frmARPatients> picker_;
    QString remembered_; // the admission accepted by the late-charge check
};

} // namespace charges

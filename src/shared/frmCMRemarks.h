#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QTableWidget;
class QToolButton;

namespace core {
class AppContext;
}

namespace shared {

// The credit-memo remarks picker: lists STATION..sp_Nurse_Get_CMRemarks 7 (the
// remark in grid column 2); a double click or Enter on a row picks its remark and
// closes, the exit picture closes without picking. No other way out (Escape does
// nothing). One instance serves the run, so its last pick outlives each showing.
class frmCMRemarks : public QDialog {
    Q_OBJECT
public:
    explicit frmCMRemarks(core::AppContext& ctx, QWidget* parent = nullptr);
    static frmCMRemarks& instance(core::AppContext& ctx);

    void LoadCMRemarks();
    // The remark picked last, as the grid shows it; kept across showings, so an
    // exit without a pick gives the previous pick again.
    QString SelectedRemarks() const { return selected_; }

    QLabel* lblDoctor = nullptr;
    QToolButton* imgLegend1 = nullptr; // imgLegend(1), the exit picture
    QTableWidget* mshFlexCMRemarks = nullptr;
    QGroupBox* fraMessage = nullptr;
    QLabel* lblMsg = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(int row);

    core::AppContext& ctx_;
    QString selected_;
};

// What the validation dialog's reason box becomes after a pick: unchanged when it
// already holds the remark trimmed (case-sensitive); else the box, ", " and the
// remark, or, when the box is empty or blank, the box followed by the remark.
QString MergeCMRemark(const QString& box, const QString& remark);

} // namespace shared

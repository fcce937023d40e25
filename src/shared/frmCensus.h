#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace core {
class AppContext;
}

namespace shared {

// The census chooser: one of three census layouts for the range of
// ctx.report.gRangeStartDate / gRangeEndDate, printed at once.
class frmCensus : public QDialog {
    Q_OBJECT
public:
    explicit frmCensus(core::AppContext& ctx, QWidget* parent = nullptr);

    QRadioButton* optCensus[3] = {};
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdView_Click();
    // The older census, reached by nothing: the option's layout without a
    // period (every patient not yet discharged) in a frmReport "Census Report",
    // without waiting; the group tree for the first option only.
    void OlderCensusReport();

private:
    core::AppContext& ctx_;
};

} // namespace shared

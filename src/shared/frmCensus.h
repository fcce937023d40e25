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

private:
    core::AppContext& ctx_;
};

} // namespace shared

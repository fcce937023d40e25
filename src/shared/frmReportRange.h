#pragma once

#include <QDialog>
#include <QString>
#include <QVariantList>

class QDateEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace shared {

// What a View press of frmReportRange runs: the template, its values in order,
// the viewer caption and the group-tree switch. An empty template runs nothing;
// census is the census chooser.
struct RangeReport {
    QString templatePath; // "\Reports\..."
    QVariantList values;
    QString caption;
    bool groupTree = false;
    bool census = false;
};

// The report of a ReportType and WhatReport for a range ("mm/dd/yyyy" texts).
RangeReport rangeReport(const core::AppContext& ctx, int reportType, const QString& whatReport,
                        const QString& whatIdNum, const QString& start, const QString& end);

// The date-range report launcher. A caller sets ReportType (and WhatReport,
// WhatIDnum, the caption where its report needs them), calls Form_Load, then shows it.
class frmReportRange : public QDialog {
    Q_OBJECT
public:
    explicit frmReportRange(core::AppContext& ctx, QWidget* parent = nullptr);

    void setReportType(int type) { ReportType_ = type; } // the write-only ReportType
    QString WhatReport;
    QString WhatIDnum;

    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void cmdView_Click();
    void LoadStockCardTransactionReport();
    void LoadCommissionReport();
    // Reached by nothing: the daily audit, and the audit that the hospital's
    // procedure prepares, shown in a frmReport without waiting.
    void LoadDailyAuditReport();
    void LoadProcedureAuditReport();

protected:
    // Closing unloads the window: the next opening starts from the caption "Range".
    void hideEvent(QHideEvent* event) override;

private:
    void run(const RangeReport& report);

    core::AppContext& ctx_;
    int ReportType_ = 0;
};

} // namespace shared

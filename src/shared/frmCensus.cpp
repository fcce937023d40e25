#include "shared/frmCensus.h"

#include "core/AppContext.h"
#include "shared/reports/ReportFrame.h"
#include "shared/reports/frmReportviewer.h"
#include "ui/ErrorBoundary.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace shared {

frmCensus::frmCensus(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Census"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* banner = new QLabel(QStringLiteral("Census     "), this);
    banner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    banner->setStyleSheet(QStringLiteral("background-color: #000080; color: #e0e0ff; font-weight: bold; "
                                         "font-style: italic; font-size: 14pt; padding: 4px;"));
    layout->addWidget(banner);
    auto* frame = new QGroupBox(this);
    auto* options = new QVBoxLayout(frame);
    const char* captions[3] = {"All patients arranged alphabetically", "All patients grouped by station",
                               "All patients grouped by Admission Date"};
    for (int i = 0; i < 3; ++i) {
        optCensus[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        options->addWidget(optCensus[i]);
    }
    optCensus[0]->setChecked(true);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    cmdView = new QPushButton(QStringLiteral("&View"), this);
    cmdClose = new QPushButton(this);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    ui::connectGuarded(ctx_, cmdView, &QPushButton::clicked, this, QStringLiteral("print the census"),
                       [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject); // Esc closes the dialog too
}

void frmCensus::cmdView_Click()
{
    QString path = QStringLiteral("\\Reports\\CensusByAdmission.rpt");
    QString caption = QStringLiteral("Report 3");
    if (optCensus[0]->isChecked()) {
        path = QStringLiteral("\\Reports\\CensusAll.rpt");
        caption = QStringLiteral("Report 1");
    } else if (optCensus[1]->isChecked()) {
        path = QStringLiteral("\\Reports\\CensusByStation.rpt");
        caption = QStringLiteral("Report 2");
    }
    LoadReport(ctx_, ReportPath(ctx_, path), {ctx_.report.gRangeStartDate, ctx_.report.gRangeEndDate});
    ShowReportViewer(ctx_, true, caption, true, this);
}

void frmCensus::OlderCensusReport()
{
    QString path = QStringLiteral("\\Reports\\CensusByAdmission.rpt");
    if (optCensus[0]->isChecked())
        path = QStringLiteral("\\Reports\\CensusAll.rpt");
    else if (optCensus[1]->isChecked())
        path = QStringLiteral("\\Reports\\CensusStation.rpt");
    reports::Report& report = OpenReport(ctx_, ReportPath(ctx_, path));
    LogTablesOnInTheirDatabases(ctx_, report, QStringLiteral("HEMODIALYSIS"));
    ShowReportForm(ctx_, QStringLiteral("Census Report"), optCensus[0]->isChecked(), parentWidget());
}

} // namespace shared

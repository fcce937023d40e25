#include "shared/reports/frmReportviewer.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/reports/PdfPages.h"
#include "shared/reports/Report.h"
#include "shared/reports/ReportExport.h"
#include "shared/reports/ReportFrame.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shared {

namespace {

QToolButton* pictureButton(QWidget* parent, QStyle::StandardPixmap pixmap, const QString& toolTip)
{
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(pixmap));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setToolTip(toolTip);
    return b;
}

} // namespace

ReportViewerPane::ReportViewerPane(core::AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* bar = new QHBoxLayout;
    cmdMore = new QPushButton(QStringLiteral("&More"), this);
    cmdFirst = pictureButton(this, QStyle::SP_MediaSkipBackward, QStringLiteral("First page"));
    cmdPrevious = pictureButton(this, QStyle::SP_MediaSeekBackward, QStringLiteral("Previous page"));
    spnPage = new QSpinBox(this);
    spnPage->setRange(1, 1);
    lblPages = new QLabel(QStringLiteral("of 0"), this);
    cmdNext = pictureButton(this, QStyle::SP_MediaSeekForward, QStringLiteral("Next page"));
    cmdLast = pictureButton(this, QStyle::SP_MediaSkipForward, QStringLiteral("Last page"));
    cmbZoom = new QComboBox(this);
    cmbZoom->addItems({QStringLiteral("Page Width"), QStringLiteral("Whole Page"), QStringLiteral("50%"),
                       QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%")});
    bar->addWidget(cmdMore);
    bar->addSpacing(12);
    bar->addWidget(cmdFirst);
    bar->addWidget(cmdPrevious);
    bar->addWidget(spnPage);
    bar->addWidget(lblPages);
    bar->addWidget(cmdNext);
    bar->addWidget(cmdLast);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    bar->addWidget(cmbZoom);
    bar->addStretch();
    layout->addLayout(bar);

    // The export panel, just below the More button; hidden at first.
    pctMore = new QFrame(this);
    pctMore->setAutoFillBackground(true);
    QPalette pal = pctMore->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pctMore->setPalette(pal);
    pctMore->setFrameShape(QFrame::Box);
    auto* panel = new QGridLayout(pctMore);
    imgPrint = pictureButton(pctMore, QStyle::SP_FileDialogDetailedView, QString());
    imgExcel = pictureButton(pctMore, QStyle::SP_FileDialogListView, QString());
    imgRTF = pictureButton(pctMore, QStyle::SP_FileIcon, QString());
    imgPDF = pictureButton(pctMore, QStyle::SP_DialogSaveButton, QString());
    const QList<std::pair<QToolButton*, QString>> pictures = {
        {imgPrint, QStringLiteral("Print report without closing the report window")},
        {imgExcel, QStringLiteral("Export Report to Microsoft Excel Document")},
        {imgRTF, QStringLiteral("Export Report to Rich Text Format")},
        {imgPDF, QStringLiteral("Export Report to PDF Document")},
    };
    for (int i = 0; i < pictures.size(); ++i) {
        panel->addWidget(pictures[i].first, i, 0);
        panel->addWidget(new QLabel(pictures[i].second, pctMore), i, 1);
    }
    pctMore->hide();
    auto* panelRow = new QHBoxLayout;
    panelRow->addWidget(pctMore);
    panelRow->addStretch();
    layout->addLayout(panelRow);

    auto* split = new QSplitter(this);
    tvwGroupTree = new QTreeWidget(split);
    tvwGroupTree->setHeaderHidden(true);
    tvwGroupTree->setColumnCount(1);
    tvwGroupTree->hide();
    QString why;
    pages_ = reports::makePdfPages(split, &why);
    if (pages_) {
        view = pages_->widget();
    } else { // printing and the exports still work
        auto* missing = new QLabel(QStringLiteral("The pages cannot be shown here: ") + why, split);
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        view = missing;
    }
    split->addWidget(tvwGroupTree);
    split->addWidget(view);
    split->setStretchFactor(1, 1);
    split->setSizes({180, 820});
    layout->addWidget(split, 1);

    dlgOpen1 = new QFileDialog(this);
    dlgOpen1->setOption(QFileDialog::DontUseNativeDialog);
    dlgOpen1->setAcceptMode(QFileDialog::AcceptSave);
    dlgOpen1->setFileMode(QFileDialog::AnyFile);

    connect(cmdMore, &QPushButton::clicked, this, [this] { cmdMore_Click(); });
    ui::connectGuarded(ctx_, imgPrint, &QToolButton::clicked, this, QStringLiteral("print the report"),
                       [this] { imgPrint_Click(); });
    ui::connectGuarded(ctx_, imgExcel, &QToolButton::clicked, this, QStringLiteral("export the report"),
                       [this] { imgExcel_Click(); });
    ui::connectGuarded(ctx_, imgRTF, &QToolButton::clicked, this, QStringLiteral("export the report"),
                       [this] { imgRTF_Click(); });
    ui::connectGuarded(ctx_, imgPDF, &QToolButton::clicked, this, QStringLiteral("export the report"),
                       [this] { imgPDF_Click(); });
    connect(cmdFirst, &QToolButton::clicked, this, [this] { goToPage(1); });
    connect(cmdPrevious, &QToolButton::clicked, this, [this] { goToPage(spnPage->value() - 1); });
    connect(cmdNext, &QToolButton::clicked, this, [this] { goToPage(spnPage->value() + 1); });
    connect(cmdLast, &QToolButton::clicked, this, [this] { goToPage(pageCount()); });
    connect(spnPage, &QSpinBox::editingFinished, this, [this] { goToPage(spnPage->value()); });
    connect(tvwGroupTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { goToPage(item->data(0, Qt::UserRole).toInt()); });
    connect(cmbZoom, &QComboBox::currentIndexChanged, this, [this] { applyZoom(); });
    if (pages_)
        pages_->onPageChanged([this](int page) {
            const QSignalBlocker block(spnPage);
            spnPage->setValue(page + 1);
        });
}

ReportViewerPane::~ReportViewerPane() = default;

void ReportViewerPane::setReportSource(const reports::Report& report)
{
    name_ = report.name;
    html_ = report.renderHtml(ctx_.db());
    doc_ = reports::Report::layOut(html_);
    pdf_ = reports::Report::toPdf(*doc_);
}

void ReportViewerPane::setZoomLevel(int level)
{
    const QSignalBlocker block(cmbZoom);
    cmbZoom->setCurrentIndex(level == 2 ? 1 : 0);
    applyZoom();
}

void ReportViewerPane::ViewReport()
{
    if (pages_)
        pages_->show(pdf_);
    const int pages = pageCount();
    spnPage->setRange(1, qMax(1, pages));
    lblPages->setText(QStringLiteral("of %1").arg(pages));
    tvwGroupTree->clear();
    if (doc_)
        for (const auto& [heading, page] : reports::Report::outline(*doc_)) {
            auto* item = new QTreeWidgetItem(tvwGroupTree, {heading});
            item->setData(0, Qt::UserRole, page);
        }
    tvwGroupTree->setVisible(DisplayGroupTree && tvwGroupTree->topLevelItemCount() > 0);
    tvwGroupTree->setEnabled(EnableGroupTree);
    goToPage(1);
}

int ReportViewerPane::pageCount() const
{
    return pages_ ? pages_->pageCount() : 0;
}

void ReportViewerPane::goToPage(int page)
{
    const int pages = pageCount();
    if (pages <= 0)
        return;
    page = qBound(1, page, pages);
    const QSignalBlocker block(spnPage);
    spnPage->setValue(page);
    pages_->jump(page - 1);
}

void ReportViewerPane::applyZoom()
{
    if (!pages_)
        return;
    using Zoom = reports::PdfPages::Zoom;
    switch (cmbZoom->currentIndex()) {
    case 0:
        pages_->setZoom(Zoom::PageWidth, 1.0);
        return;
    case 1:
        pages_->setZoom(Zoom::WholePage, 1.0);
        return;
    default:
        pages_->setZoom(Zoom::Factor, cmbZoom->currentText().chopped(1).toDouble() / 100.0);
        return;
    }
}

void ReportViewerPane::PrintReport()
{
    if (!doc_)
        return;
    printDocument(ctx_, *doc_, name_);
    ++printed_;
}

void ReportViewerPane::PrintWithDialog()
{
    if (!doc_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!ctx_.report.printToFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ctx_.report.printToFile);
    }
    printer.setDocName(name_);
    QPrintDialog dialog(&printer, this);
    if (ui::runModal(ctx_, dialog) != QDialog::Accepted)
        return;
    reports::Report::print(*doc_, printer);
    ++printed_;
}

bool ReportViewerPane::exportExcel(const QString& path)
{
    exportError_ = doc_ ? QString() : QStringLiteral("No report is shown.");
    return doc_ && reports::writeXlsx(*doc_, path, name_, &exportError_);
}

bool ReportViewerPane::exportRtf(const QString& path)
{
    exportError_ = doc_ ? QString() : QStringLiteral("No report is shown.");
    return doc_ && reports::writeRtf(*doc_, path, &exportError_);
}

bool ReportViewerPane::exportPdf(const QString& path)
{
    exportError_ = pdf_.isEmpty() ? QStringLiteral("No report is shown.") : QString();
    return !pdf_.isEmpty() && reports::writeBytes(pdf_, path, &exportError_);
}

void ReportViewerPane::cmdMore_Click()
{
    pctMore->setVisible(!pctMore->isVisible());
}

QString ReportViewerPane::askFileName(const QString& filter, const QString& suffix)
{
    dlgOpen1->setNameFilter(filter);
    dlgOpen1->setDefaultSuffix(suffix);
    if (ui::runModal(ctx_, *dlgOpen1) != QDialog::Accepted)
        return {};
    const QStringList files = dlgOpen1->selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void ReportViewerPane::reportUnwritten(const QString& path, bool written)
{
    if (written || path.isEmpty())
        return;
    ctx_.messages->show(this,
                        QStringLiteral("The file could not be written:\n") + QDir::toNativeSeparators(path) +
                            QStringLiteral("\n\n") + exportError_,
                        QStringLiteral("Export"), ui::Icon::Critical, ui::Buttons::Ok);
}

// The export pictures write nothing and say nothing when the dialog is cancelled;
// a file that cannot be written is named with the reason; the window stays as it is.
void ReportViewerPane::imgPrint_Click()
{
    PrintWithDialog();
}

void ReportViewerPane::imgExcel_Click()
{
    const QString path = askFileName(QStringLiteral("Microsoft Excel (*.xlsx)"), QStringLiteral("xlsx"));
    reportUnwritten(path, path.isEmpty() || exportExcel(path));
}

void ReportViewerPane::imgRTF_Click()
{
    const QString path = askFileName(QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("rtf"));
    reportUnwritten(path, path.isEmpty() || exportRtf(path));
}

void ReportViewerPane::imgPDF_Click()
{
    const QString path = askFileName(QStringLiteral("PDF Document (*.pdf)"), QStringLiteral("pdf"));
    reportUnwritten(path, path.isEmpty() || exportPdf(path));
}

// --- frmReportviewer ------------------------------------------------------------------

frmReportviewer::frmReportviewer(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new ReportViewerPane(ctx_, this);
    layout->addWidget(CRViewer1);
    resize(1000, 750);
}

frmReportviewer::~frmReportviewer() = default;

void frmReportviewer::Form_Load()
{
    if (!ctx_.report.gCurrentReport)
        throw reports::ReportError(QStringLiteral("There is no report to show."));
    CRViewer1->setReportSource(*ctx_.report.gCurrentReport);
    CRViewer1->setZoomLevel(1);
    CRViewer1->DisplayGroupTree = ShowGroupTree;
    CRViewer1->EnableGroupTree = ShowGroupTree;
    if (DirectPrint) {
        try {
            CRViewer1->PrintReport();
        } catch (const reports::ReportError& e) {
            // Without a printer the report is shown all the same, to print or export from here.
            ctx_.messages->warning(this, e.text() + QStringLiteral("\n\nThe report is shown instead."),
                                   QStringLiteral("Print"));
            CRViewer1->ViewReport();
        }
    } else {
        CRViewer1->ViewReport();
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void frmReportviewer::done(int r)
{
    ctx_.report.gCurrentReport.reset();
    QDialog::done(r);
}

// --- frmReport ------------------------------------------------------------------------

frmReport::frmReport(core::AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    crvReport = new ReportViewerPane(ctx_, this);
    layout->addWidget(crvReport);
}

frmReport::~frmReport() = default;

void frmReport::closeEvent(QCloseEvent* e)
{
    ctx_.report.gCurrentReport.reset();
    QWidget::closeEvent(e);
}

frmReport* ShowReportForm(core::AppContext& ctx, const QString& caption, bool groupTree, QWidget* parent)
{
    if (!ctx.report.gCurrentReport)
        throw reports::ReportError(QStringLiteral("There is no report to show."));
    auto* form = new frmReport(ctx, parent);
    form->setWindowFlag(Qt::Window); // a window of its own beside its parent
    form->setWindowTitle(caption);
    form->crvReport->DisplayGroupTree = groupTree;
    form->crvReport->EnableGroupTree = groupTree;
    form->crvReport->setReportSource(*ctx.report.gCurrentReport);
    form->crvReport->setZoomLevel(1);
    form->crvReport->ViewReport();
    form->show();
    ctx.report.gCurrentReport.reset();
    return form;
}

} // namespace shared

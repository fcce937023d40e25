#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTextDocument;
class QToolButton;
class QTreeWidget;

namespace core {
class AppContext;
}

namespace shared {

namespace reports {
class PdfPages;
class Report;
} // namespace reports

// The page view of a rendered report with its zoom, page navigation and the
// export panel (the More button and its pictures), shared by both viewer windows.
class ReportViewerPane : public QWidget {
    Q_OBJECT
public:
    ReportViewerPane(core::AppContext& ctx, QWidget* parent);
    ~ReportViewerPane() override;

    // Renders the report on the session's connection and shows its pages.
    void setReportSource(const reports::Report& report);
    // Zoom level 1: the page width.
    void setZoomLevel(int level);
    void ViewReport();
    // Prints at once on the workstation's printer, without the print dialog.
    void PrintReport();
    // The print picture: the print dialog, then printing.
    void PrintWithDialog();

    // Exports; false when no file was written, with the reason in exportError().
    bool exportExcel(const QString& path);
    bool exportRtf(const QString& path);
    bool exportPdf(const QString& path);
    const QString& exportError() const { return exportError_; }

    const QString& html() const { return html_; }
    const QByteArray& pdf() const { return pdf_; }
    QTextDocument* document() const { return doc_.get(); }
    int pageCount() const;
    int printCount() const { return printed_; }

    bool DisplayGroupTree = false;
    bool EnableGroupTree = false;

    QTreeWidget* tvwGroupTree = nullptr; // the group headings and their pages
    QWidget* view = nullptr;             // the pages (a QPdfView), or why they cannot be shown
    QToolButton* cmdFirst = nullptr;
    QToolButton* cmdPrevious = nullptr;
    QSpinBox* spnPage = nullptr;
    QLabel* lblPages = nullptr;
    QToolButton* cmdNext = nullptr;
    QToolButton* cmdLast = nullptr;
    QComboBox* cmbZoom = nullptr;
    QPushButton* cmdMore = nullptr;
    QFrame* pctMore = nullptr;
    QToolButton* imgPrint = nullptr;
    QToolButton* imgExcel = nullptr;
    QToolButton* imgRTF = nullptr;
    QToolButton* imgPDF = nullptr;
    QFileDialog* dlgOpen1 = nullptr;

    void cmdMore_Click();
    void imgPrint_Click();
    void imgExcel_Click();
    void imgRTF_Click();
    void imgPDF_Click();

private:
    // The save dialog with a filter; empty when cancelled.
    QString askFileName(const QString& filter, const QString& suffix);
    // Says that the file of a chosen name could not be written, and why.
    void reportUnwritten(const QString& path, bool written);
    void goToPage(int page);
    void applyZoom();

    core::AppContext& ctx_;
    QString name_;
    QString html_;
    QByteArray pdf_;
    QString exportError_;
    std::unique_ptr<QTextDocument> doc_;
    std::unique_ptr<reports::PdfPages> pages_;
    int printed_ = 0;
};

// The report viewer of ShowReportViewer: a new modal window per report that
// shows (or, with DirectPrint, prints) the current report and releases it on closing.
class frmReportviewer : public QDialog {
    Q_OBJECT
public:
    explicit frmReportviewer(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmReportviewer() override;

    bool ShowGroupTree = false;
    bool DirectPrint = false;

    ReportViewerPane* CRViewer1 = nullptr;

    // The load step: report source, zoom, group tree, then view or print.
    void Form_Load();

protected:
    void done(int r) override;

private:
    core::AppContext& ctx_;
};

// The bare viewer shown as a child of the main window by code that sets its
// report source itself. It releases the current report when it closes.
class frmReport : public QWidget {
    Q_OBJECT
public:
    explicit frmReport(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmReport() override;

    ReportViewerPane* crvReport = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    core::AppContext& ctx_;
};

// Shows the current report in a new frmReport window with that caption and
// group-tree switch, without waiting, and empties the current report (the
// window keeps what it rendered). The window deletes itself when closed.
frmReport* ShowReportForm(core::AppContext& ctx, const QString& caption, bool groupTree, QWidget* parent = nullptr);

} // namespace shared

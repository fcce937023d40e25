#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace ui {

// The page view of a rendered report.
class PdfPages {
public:
    enum class Zoom { PageWidth, WholePage, Factor };

    virtual ~PdfPages() = default;
    // The view, a child of the parent it was made with.
    virtual QWidget* widget() = 0;
    // Shows these pages (the view keeps its own copy); empty: none.
    virtual void show(const QByteArray& pdf) = 0;
    virtual int pageCount() const = 0;
    // Scrolls to a page (from 0) at the current zoom.
    virtual void jump(int page) = 0;
    // Factor: 1.0 is the page's own size; read only with Zoom::Factor.
    virtual void setZoom(Zoom zoom, double factor) = 0;
    // Called with the page (from 0) that comes into view as the user scrolls.
    virtual void onPageChanged(std::function<void(int)> changed) = 0;
};

// Printing and the report viewers' pages live in a module of their own (with Qt's print
// support and PDF libraries), loaded at the first print or viewer, so that the start loads
// none of them. Its one entry point answers these.
struct PrintModule {
    PdfPages* (*createPages)(QWidget* parent);
    // The workstation's printer at high resolution, or a PDF file when pdfFile is set.
    QPagedPaintDevice* (*createPrinter)(const QString& pdfFile, const QString& docName);
    // The print dialog of a printer createPrinter made.
    QDialog* (*createPrintDialog)(QPagedPaintDevice* printer, QWidget* parent);
};
using PrintModuleEntry = const PrintModule* (*)();
inline constexpr const char* kPrintModuleEntry = "hd_print_module";

// The module from the first of these folders that holds it; null with the reason in `why`
// when none does or it cannot be loaded. The module stays loaded.
const PrintModule* findPrintModule(const QStringList& folders, QString* why);

// The module, found at the first call in the program's folder (then in the folder it was
// built in); null with the reason in `why` when it cannot be loaded.
const PrintModule* printModule(QString* why);

// What the module makes; null with the reason in `why` when it cannot be loaded.
std::unique_ptr<PdfPages> makePdfPages(QWidget* parent, QString* why);
std::unique_ptr<QPagedPaintDevice> makePrinter(const QString& pdfFile, const QString& docName, QString* why);
std::unique_ptr<QDialog> makePrintDialog(QPagedPaintDevice& printer, QWidget* parent, QString* why);

} // namespace ui

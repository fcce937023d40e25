#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace shared::reports {

// The page view of a rendered report. It lives in a module of its own (with Qt's PDF
// libraries), loaded when the first viewer opens, so that the start loads none of them.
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

// The module's one entry point, looked up by this name.
using CreatePdfPages = PdfPages* (*)(QWidget* parent);
inline constexpr const char* kCreatePdfPages = "hd_create_pdf_pages";

// The module's entry point from the first of these folders that holds the module; null with
// the reason in `why` when none does or it cannot be loaded. The module stays loaded.
CreatePdfPages findPdfPages(const QStringList& folders, QString* why);

// A page view from the module, found at the first call in the program's folder (then in the
// folder it was built in); null with the reason in `why` when it cannot be loaded.
std::unique_ptr<PdfPages> makePdfPages(QWidget* parent, QString* why);

} // namespace shared::reports

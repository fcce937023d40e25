// Printing and the report viewers' page view, built as a module loaded at the first print or
// viewer, so that Qt's print support and PDF libraries (and the network and Kerberos libraries
// they bring) stay out of the start.

#include "ui/PrintModule.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace {

class Pages final : public ui::PdfPages {
public:
    explicit Pages(QWidget* parent) : view_(new QPdfView(parent))
    {
        view_->setPageMode(QPdfView::PageMode::MultiPage);
        view_->setDocument(&doc_);
    }

    ~Pages() override
    {
        if (view_)
            view_->setDocument(nullptr);
        doc_.close(); // before the buffer it reads goes
    }

    QWidget* widget() override { return view_; }

    void show(const QByteArray& pdf) override
    {
        doc_.close();
        buffer_.close();
        buffer_.setData(pdf);
        if (pdf.isEmpty())
            return;
        buffer_.open(QIODevice::ReadOnly);
        doc_.load(&buffer_);
    }

    int pageCount() const override { return doc_.pageCount(); }

    void jump(int page) override
    {
        if (view_)
            view_->pageNavigator()->jump(page, QPointF(), view_->pageNavigator()->currentZoom());
    }

    void setZoom(Zoom zoom, double factor) override
    {
        if (!view_)
            return;
        switch (zoom) {
        case Zoom::PageWidth:
            view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
            return;
        case Zoom::WholePage:
            view_->setZoomMode(QPdfView::ZoomMode::FitInView);
            return;
        case Zoom::Factor:
            view_->setZoomMode(QPdfView::ZoomMode::Custom);
            view_->setZoomFactor(factor);
            return;
        }
    }

    void onPageChanged(std::function<void(int)> changed) override
    {
        if (view_)
            QObject::connect(view_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, view_,
                             [changed = std::move(changed)](int page) { changed(page); });
    }

private:
    QPdfDocument doc_;
    QBuffer buffer_;
    QPointer<QPdfView> view_; // deleted with its parent, maybe before these pages
};

ui::PdfPages* createPages(QWidget* parent)
{
    return new Pages(parent);
}

QPagedPaintDevice* createPrinter(const QString& pdfFile, const QString& docName)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    if (!pdfFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
    }
    printer->setDocName(docName);
    return printer;
}

QDialog* createPrintDialog(QPagedPaintDevice* printer, QWidget* parent)
{
    return new QPrintDialog(dynamic_cast<QPrinter*>(printer), parent);
}

const ui::PrintModule kModule{createPages, createPrinter, createPrintDialog};

} // namespace

extern "C" Q_DECL_EXPORT const ui::PrintModule* hd_print_module()
{
    return &kModule;
}

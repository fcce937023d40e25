// The page view of the report viewers, built as a module loaded at the first viewer, so that
// Qt's PDF libraries (and the network and Kerberos libraries they bring) stay out of the start.

#include "shared/reports/PdfPages.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPointer>

namespace {

class Pages final : public shared::reports::PdfPages {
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

} // namespace

extern "C" Q_DECL_EXPORT shared::reports::PdfPages* hd_create_pdf_pages(QWidget* parent)
{
    return new Pages(parent);
}

#include "components/codefinder/CodeSearchWindow.h"

#include "core/Money.h"
#include "ui/ErrorBoundary.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace components::codefinder {

namespace {

QString cellText(const QVariant& v, bool rate)
{
    if (v.isNull())
        return QString();
    if (rate) {
        const auto m = core::Money::fromVariant(v);
        return m ? m->format(QStringLiteral("#,##0.00")) : v.toString().trimmed();
    }
    return v.toString().trimmed();
}

} // namespace

CodeSearchWindow::CodeSearchWindow(core::AppContext& ctx, db::Connection& connection, const CodeList& list,
                                   QString section, QWidget* parent)
    : QDialog(parent), ctx_(ctx), connection_(connection), list_(list), section_(std::move(section))
{
    setWindowTitle(list.title);
    setModal(true);
    resize(640, 420);

    auto* hint = new QLabel(QStringLiteral("Type a code or the first letters of a name:"), this);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    hint->setBuddy(txtSearch);
    grdCodes = new QTableWidget(this);
    grdCodes->setObjectName(QStringLiteral("grdCodes"));
    lblFound = new QLabel(this);

    for (int i = 0; i < list.columns.size(); ++i)
        if (!list.columns.at(i).heading.isEmpty())
            shown_.append(i);
    grdCodes->setColumnCount(int(shown_.size()));
    QStringList headings;
    for (int i : shown_)
        headings.append(list.columns.at(i).heading);
    grdCodes->setHorizontalHeaderLabels(headings);
    grdCodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCodes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCodes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCodes->setTabKeyNavigation(false);
    grdCodes->verticalHeader()->hide();
    grdCodes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdCodes->horizontalHeader()->setStretchLastSection(true);
    grdCodes->setAlternatingRowColors(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(txtSearch);
    layout->addWidget(grdCodes, 1);
    layout->addWidget(lblFound);

    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString& text) {
        ui::guarded(ctx_, this, QStringLiteral("search the list"), [&] { search(text); });
    });
    connect(grdCodes, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { pick(row); });
}

void CodeSearchWindow::search(const QString& text)
{
    if (txtSearch->text() != text)
        txtSearch->setText(text);
    rows_ = searchRows(connection_, list_, text, section_, kMaxRows);
    searched_ = text;
    showRows();
}

void CodeSearchWindow::showRows()
{
    grdCodes->clearContents();
    const int count = rows_.recordCount();
    grdCodes->setRowCount(count);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < shown_.size(); ++c) {
            const ListColumn& column = list_.columns.at(shown_.at(c));
            auto* item = new QTableWidgetItem(cellText(rows_.at(r, shown_.at(c)), column.rate));
            if (column.rate)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdCodes->setItem(r, c, item);
        }
    // The row whose whole code was typed, else the first, is the one Enter picks.
    if (count > 0) {
        const QList<int> exact = rowsWithCode(rows_, list_, searched_);
        grdCodes->setCurrentCell(exact.isEmpty() ? 0 : exact.first(), 0);
    }
    if (count == 0)
        lblFound->setText(QStringLiteral("Nothing found."));
    else if (count >= kMaxRows)
        lblFound->setText(QStringLiteral("The first %1 found; type more to narrow the search.").arg(count));
    else
        lblFound->setText(count == 1 ? QStringLiteral("1 found.") : QStringLiteral("%1 found.").arg(count));
}

void CodeSearchWindow::pick(int row)
{
    if (row < 0 || row >= rows_.recordCount())
        return;
    picked_ = row;
    accept();
}

void CodeSearchWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The rows must be those of the text in the box (a search that failed
        // leaves older rows).
        if (searched_ == txtSearch->text())
            pick(grdCodes->currentRow());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event); // Escape rejects
}

bool CodeSearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow and page keys in the search box move through the rows.
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(grdCodes, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace components::codefinder

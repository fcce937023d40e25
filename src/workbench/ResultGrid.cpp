#include "workbench/ResultGrid.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>

namespace workbench {

namespace {

constexpr int kTwipsPerPixel = 15;

QString dayText(const QDate& d)
{
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month(), d.day(), d.year());
    return QString::fromLatin1(buf, n);
}

} // namespace

QString ResultValueText(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return dayText(v.toDate());
    if (v.metaType().id() == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        const QTime t = d.time();
        if (t == QTime(0, 0))
            return dayText(d.date());
        const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
        char buf[32];
        const int n = std::snprintf(buf, sizeof buf, "%s %02d:%02d:%02d %s", qPrintable(dayText(d.date())), hour12,
                                    t.minute(), t.second(), t.hour() < 12 ? "AM" : "PM");
        return QString::fromLatin1(buf, n);
    }
    if (v.metaType().id() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
    }
    return v.toString();
}

void SetUpResultGrid(QTableWidget* grid, const QString& formatString, const QList<int>& extraTwips)
{
    const QStringList headers = formatString.split(u'|');
    grid->clear();
    grid->setColumnCount(int(headers.size()));
    grid->setRowCount(2);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setVisible(false);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->setWordWrap(false);
    for (int c = 0; c < headers.size(); ++c) {
        // An alignment mark counts only as the entry's first character (" <Idnum" shows "<Idnum").
        QString h = headers.at(c);
        const bool left = h.startsWith(u'<');
        if (left)
            h.remove(0, 1);
        h = h.trimmed();
        auto* item = new QTableWidgetItem(h);
        item->setTextAlignment((left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
        item->setBackground(grid->palette().button());
        item->setFlags(Qt::ItemIsEnabled);
        grid->setItem(0, c, item);
    }
    const int first = 1;
    grid->setColumnWidth(0, std::max(1, first / kTwipsPerPixel));
    for (int c = 1; c < headers.size(); ++c) {
        const int twips = first + (c - 1 < extraTwips.size() ? extraTwips.at(c - 1) : 1000);
        grid->setColumnWidth(c, std::max(1, twips / kTwipsPerPixel));
    }
}

int FillResultGrid(QTableWidget* grid, db::Recordset& rs, const QStringList& fields)
{
    QList<int> columns;
    for (const QString& f : fields)
        columns << (f.isEmpty() ? -1 : rs.fieldIndex(f));
    // A field the result lacks is an error, as reading it by name is.
    for (int i = 0; i < fields.size(); ++i)
        if (!fields.at(i).isEmpty() && columns.at(i) < 0)
            (void)rs.value(fields.at(i));
    const int total = rs.recordCount() - rs.position();
    if (total <= 0)
        return 0;
    grid->setUpdatesEnabled(false);
    grid->setRowCount(1 + total);
    int row = 1;
    while (!rs.eof()) {
        for (int i = 0; i < columns.size(); ++i) {
            const QString text = columns.at(i) >= 0 ? ResultValueText(rs.value(columns.at(i))) : QString();
            grid->setItem(row, i + 1, new QTableWidgetItem(text));
        }
        ++row;
        rs.next();
    }
    grid->setUpdatesEnabled(true);
    return total;
}

QString ResultCell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace workbench

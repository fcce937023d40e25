#include "ui/BoundGrid.h"

#include "db/Recordset.h"

#include <QDateTime>
#include <QLocale>
#include <QTableWidget>

namespace ui {

QString boundCellText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::QDateTime)
        return QLocale::c().toString(value.toDateTime(), QStringLiteral("MM/dd/yyyy hh:mm AP"));
    if (value.typeId() == QMetaType::QDate)
        return QLocale::c().toString(value.toDate(), QStringLiteral("MM/dd/yyyy"));
    return value.toString();
}

void bindRecordset(QTableWidget* grid, const db::Recordset& rs, int firstColumn)
{
    grid->clearContents();
    grid->setColumnCount(firstColumn + rs.fieldCount());
    QStringList headings;
    for (int c = 0; c < firstColumn; ++c) {
        const QTableWidgetItem* h = grid->horizontalHeaderItem(c);
        headings.append(h ? h->text() : QString());
    }
    headings.append(rs.fields());
    grid->setHorizontalHeaderLabels(headings);
    grid->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int c = 0; c < rs.fieldCount(); ++c)
            grid->setItem(r, firstColumn + c, new QTableWidgetItem(boundCellText(rs.at(r, c))));
}

void setEmptyLayout(QTableWidget* grid, const QStringList& headings, int columns)
{
    grid->clear();
    const int count = std::max(columns, int(headings.size()));
    grid->setColumnCount(count);
    QStringList padded = headings;
    while (padded.size() < count)
        padded.append(QString()); // a column without a heading shows none, not its number
    grid->setHorizontalHeaderLabels(padded);
    grid->setRowCount(1);
}

void widenToContents(QTableWidget* grid)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const int designed = grid->columnWidth(c);
        grid->resizeColumnToContents(c);
        if (grid->columnWidth(c) < designed)
            grid->setColumnWidth(c, designed);
    }
}

QString cellText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace ui

#include "flowsheet/RecordGrid.h"

#include "db/Recordset.h"

#include <QHeaderView>
#include <QTableWidget>

namespace flowsheet {

QTableWidget* newRecordGrid(QWidget* parent)
{
    auto* grid = new QTableWidget(parent);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    grid->setTabKeyNavigation(false); // Tab leaves the grid for the next control
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return grid;
}

void setGridWidths(QTableWidget* grid, const QList<int>& twips)
{
    if (grid->columnCount() < twips.size())
        grid->setColumnCount(int(twips.size()));
    for (int c = 0; c < twips.size(); ++c) {
        grid->setColumnHidden(c, twips[c] == 0);
        if (twips[c] > 0)
            grid->setColumnWidth(c, px(twips[c]));
    }
}

void fillRecordGrid(QTableWidget* grid, const db::Recordset& rows)
{
    grid->clearContents();
    grid->setRowCount(0);
    QStringList headers{QString()};
    headers += rows.fields();
    if (grid->columnCount() < headers.size())
        grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(rows.recordCount());
    for (int r = 0; r < rows.recordCount(); ++r)
        for (int c = 0; c < rows.fieldCount(); ++c)
            grid->setItem(r, c + 1, new QTableWidgetItem(rows.at(r, c).toString()));
    if (rows.recordCount() > 0)
        grid->setCurrentCell(0, 1);
}

QString gridText(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace flowsheet

#pragma once

#include <QHeaderView>
#include <QTableWidget>

namespace registration {

// A read-only list of whole rows, as the registration pickers show their results.
inline QTableWidget* makeListGrid(QWidget* parent)
{
    auto* grid = new QTableWidget(parent);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    return grid;
}

} // namespace registration

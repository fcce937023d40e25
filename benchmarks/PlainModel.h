#pragma once

// The bare Qt side of the window benchmarks: a plain table model over rows of texts.

#include <QAbstractTableModel>
#include <QStringList>

namespace bench {

class PlainModel : public QAbstractTableModel {
public:
    QStringList captions;
    QList<QStringList> rows;
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(captions.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows[index.row()][index.column()]) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        return o == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(captions[section]) : QVariant();
    }
    void reset(QList<QStringList> next)
    {
        beginResetModel();
        rows = std::move(next);
        endResetModel();
    }
};

} // namespace bench

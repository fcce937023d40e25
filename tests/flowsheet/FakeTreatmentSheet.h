#pragma once

// The flow sheet's controls in memory, for the tests of the copies and the
// window's database steps.

#include "flowsheet/TreatmentSheetCopy.h"

#include <QHash>

namespace flowtest {

using flowsheet::SheetControl;

// Keyed by control and index (or row and column).
class FakeSheet : public flowsheet::TreatmentSheetControls {
public:
    static QString key(SheetControl c, int a, int b = -1)
    {
        return QStringLiteral("%1/%2/%3").arg(int(c)).arg(a).arg(b);
    }

    QString text(SheetControl box, int index) const override { return texts.value(key(box, index)); }
    void setText(SheetControl box, int index, const QString& t) override { texts[key(box, index)] = t; }
    Qt::CheckState checkState(SheetControl box, int index) const override
    {
        return checks.value(key(box, index), Qt::Unchecked);
    }
    void setChecked(SheetControl box, int index, bool on) override
    {
        checks[key(box, index)] = on ? Qt::Checked : Qt::Unchecked;
    }
    QString cell(SheetControl grid, int row, int column) const override { return cells.value(key(grid, row, column)); }
    void setCell(SheetControl grid, int row, int column, const QString& t) override
    {
        cells[key(grid, row, column)] = t;
    }
    QDateTime date() const override { return picker; }
    void setDate(const QDateTime& value) override { picker = value; }

    QHash<QString, QString> texts;
    QHash<QString, Qt::CheckState> checks;
    QHash<QString, QString> cells;
    QDateTime picker{QDate(2026, 3, 2), QTime(0, 0)};
};

} // namespace flowtest

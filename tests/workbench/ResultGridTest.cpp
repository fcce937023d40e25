// The clinical record's result grid: value texts, and reloads that write over
// the cells of the last load.

#include "workbench/ResultGrid.h"
#include "db/Error.h"
#include "workbench/ClinicalRecord.h"

#include <QBrush>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <limits>

using workbench::ResultCell;
using workbench::ResultValueText;
using workbench::ShowResultGrid;

namespace {

const QString kFormat = QStringLiteral(" |<No.|<Name|<When|<Other");
const QList<int> kWidths = {1000, 2000, 2000, 1000};
const QStringList kFields = {QStringLiteral("No"), QStringLiteral("Name"), QStringLiteral("When")};

db::Recordset records(const QList<QVariantList>& rows)
{
    return db::Recordset({QStringLiteral("No"), QStringLiteral("Name"), QStringLiteral("When")}, rows);
}

QStringList rowTexts(const QTableWidget& g, int row)
{
    QStringList out;
    for (int c = 0; c < g.columnCount(); ++c)
        out << ResultCell(&g, row, c);
    return out;
}

void show(QTableWidget& g, const QList<QVariantList>& rows, const QStringList& fields = kFields)
{
    db::Recordset rs = records(rows);
    ShowResultGrid(&g, kFormat, kWidths, rs, fields);
}

TEST(ResultGrid, ValueTexts)
{
    struct Case {
        QVariant value;
        const char* text;
    };
    const QList<Case> cases = {
        {QVariant(), ""},
        {QStringLiteral(" as read "), " as read "},
        {QDate(2026, 3, 7), "03/07/2026"},
        {QDateTime(QDate(2026, 3, 7), QTime(0, 0)), "03/07/2026"},
        {QDateTime(QDate(2026, 3, 7), QTime(0, 5, 9)), "03/07/2026 12:05:09 AM"},
        {QDateTime(QDate(2026, 12, 31), QTime(12, 0, 1)), "12/31/2026 12:00:01 PM"},
        {QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59)), "01/02/2026 11:59:59 PM"},
        {QDateTime(QDate(26, 1, 2), QTime(9, 1, 2)), "01/02/0026 09:01:02 AM"},
        {4.0, "4"},
        {-2.5, "-2.5"},
        {qlonglong(12), "12"},
        {qlonglong(-9000000000), "-9000000000"},
        {int(-7), "-7"},
        {QDate(), "00/00/0000"},
        {QDate(-5, 1, 2), "01/02/-005"},
        {QDateTime(QDate(10000, 1, 2), QTime(13, 2, 3)), "01/02/10000 01:02:03 PM"},
        {QStringLiteral("Ñ"), "Ñ"},
        {QString(), ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ResultValueText(k.value), QString::fromUtf8(k.text)) << k.text;
}

TEST(ResultGrid, SummaryRowNumbersHaveTheSignPlace)
{
    EXPECT_EQ(workbench::SummaryRowNumber(1), QStringLiteral(" 1"));
    EXPECT_EQ(workbench::SummaryRowNumber(0), QStringLiteral(" 0"));
    EXPECT_EQ(workbench::SummaryRowNumber(120), QStringLiteral(" 120"));
    EXPECT_EQ(workbench::SummaryRowNumber(-7), QStringLiteral(" -7"));
    EXPECT_EQ(workbench::SummaryRowNumber(std::numeric_limits<int>::min()), QStringLiteral(" -2147483648"));
}

TEST(ResultGrid, ReloadsShowTheNewRecordsOnly)
{
    QTableWidget g;
    show(g, {{"1", "ALPHA", QDate(2026, 3, 1)}, {"2", "BETA", QVariant()}});
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(rowTexts(g, 0), (QStringList{"", "No.", "Name", "When", "Other"}));
    EXPECT_EQ(rowTexts(g, 1), (QStringList{"", "1", "ALPHA", "03/01/2026", ""}));

    // A text set on a cell lasts until the next load; a cell's own colour too.
    g.item(1, 2)->setText(QStringLiteral("EDITED"));
    g.item(2, 3)->setBackground(Qt::red);
    workbench::SetResultRowBrush(&g, 1, QBrush(Qt::green));
    EXPECT_EQ(g.item(1, 1)->background().color(), QColor(Qt::green));
    EXPECT_EQ(g.item(2, 3)->background().color(), QColor(Qt::red));
    g.setCurrentCell(2, 1);

    show(g, {{"7", "GAMMA", QDate(2026, 4, 2)}, {"8", "DELTA", QDate(2026, 4, 3)}, {"9", "EPSILON", QVariant()}});
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(rowTexts(g, 1), (QStringList{"", "7", "GAMMA", "04/02/2026", ""}));
    EXPECT_EQ(rowTexts(g, 2), (QStringList{"", "8", "DELTA", "04/03/2026", ""}));
    EXPECT_EQ(rowTexts(g, 3), (QStringList{"", "9", "EPSILON", "", ""}));
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(g.item(1, c)->background().style(), Qt::NoBrush) << c;
        EXPECT_EQ(g.item(2, c)->background().style(), Qt::NoBrush) << c;
    }
    EXPECT_EQ(g.currentRow(), -1); // as a new list: nothing current

    // Fewer rows, then another field layout, then none.
    show(g, {{"5", "ZETA", QVariant()}});
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(rowTexts(g, 1), (QStringList{"", "5", "ZETA", "", ""}));
    show(g, {{"5", "ZETA", QDate(2026, 5, 5)}}, {QStringLiteral("Name"), QString(), QStringLiteral("No")});
    EXPECT_EQ(rowTexts(g, 1), (QStringList{"", "ZETA", "", "5", ""}));
    show(g, {});
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(rowTexts(g, 1), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(g.item(1, 1), nullptr);
}

TEST(ResultGrid, AFieldTheResultLacksIsAnErrorAndLeavesTheGridAsItWas)
{
    QTableWidget g;
    show(g, {{"1", "ALPHA", QVariant()}});
    EXPECT_THROW(show(g, {{"2", "BETA", QVariant()}}, {QStringLiteral("Missing")}), db::Error);
    EXPECT_EQ(rowTexts(g, 1), (QStringList{"", "1", "ALPHA", "", ""}));
}

TEST(ResultGrid, AFailedReadLeavesTheGridEmpty)
{
    QTableWidget g;
    show(g, {{"1", "ALPHA", QVariant()}, {"2", "BETA", QVariant()}});
    EXPECT_THROW(workbench::readForGrid(&g, kFormat, kWidths,
                                        []() -> db::Recordset {
                                            throw db::Error(QStringLiteral("read"), QString(), QStringLiteral("down"));
                                        }),
                 db::Error);
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(rowTexts(g, 0).at(2), "Name");
    EXPECT_EQ(rowTexts(g, 1), (QStringList{"", "", "", "", ""}));
}

} // namespace

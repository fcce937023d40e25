#include "core/Money.h"
#include "db/Error.h"
#include "db/OdbcConnection.h"
#include "db/Recordset.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

namespace {

TEST(OdbcConnection, ComposesTheCallTextWithoutValues)
{
    using db::ProcArg;
    EXPECT_EQ(db::OdbcConnection::composeCall("HEMODIALYSIS", "spHemo_LoadPatientList", {}),
              "EXEC HEMODIALYSIS..spHemo_LoadPatientList");
    EXPECT_EQ(db::OdbcConnection::composeCall("PATIENT_DATA", "spFind", {"O'BRIEN'; DROP TABLE x; --", QVariant(3)}),
              "EXEC PATIENT_DATA..spFind ?, ?");
    EXPECT_EQ(db::OdbcConnection::composeCall(
                  "BILLING", "spPost",
                  {ProcArg::hidden("secret"), ProcArg::out("@SlipNo", QMetaType::LongLong), "x", ProcArg::out("Msg")}),
              "EXEC BILLING..spPost ?, ? OUTPUT, ?, ? OUTPUT");
}

TEST(Recordset, FindsFieldsWithoutRegardToCaseAndKeepsNull)
{
    db::Recordset rs({"EmpID", "LastName", "Remarks"}, {{"E1", "Cruz", QVariant()}, {"E2", "Ñiño", ""}});
    EXPECT_EQ(rs.fieldIndex("empid"), 0);
    EXPECT_EQ(rs.fieldIndex("LASTNAME"), 1);
    EXPECT_EQ(rs.fieldIndex("nope"), -1);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("lastname"), "Cruz");
    EXPECT_TRUE(rs.value("REMARKS").isNull());
    EXPECT_TRUE(rs.isNull("remarks"));
    EXPECT_EQ(rs.text("remarks"), "");
    EXPECT_THROW(rs.value("Missing"), db::Error);
    rs.next();
    EXPECT_EQ(rs.value("LastName"), "Ñiño");
    EXPECT_FALSE(rs.isNull("Remarks")); // empty text is not Null
    rs.next();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.value(0), db::Error);

    rs.setOutput("@SlipNo", 42);
    EXPECT_EQ(rs.output("slipno"), 42);
    EXPECT_TRUE(rs.output("other").isNull());
}

TEST(OdbcConnection, RefusesNamesThatAreNotIdentifiers)
{
    const struct {
        const char* database;
        const char* name;
        bool ok;
    } cases[] = {
        {"HEMODIALYSIS", "SP_Hemo_UserLogin2", true},
        {"patient_data", "_spX", true},
        {"HEMODIALYSIS", "", false},
        {"", "spX", false},
        {"HEMODIALYSIS", "spX; DROP TABLE tbX --", false},
        {"HEMODIALYSIS", "spX ?", false},
        {"HEMODIALYSIS", "[spX]", false},
        {"HEMODIALYSIS", "dbo.spX", false},
        {"HEMODIALYSIS..x", "spX", false},
        {"HEMO-DIALYSIS", "spX", false},
        {"HEMODIALYSIS", "2spX", false},
    };
    for (const auto& c : cases) {
        if (c.ok)
            EXPECT_NO_THROW(db::OdbcConnection::composeCall(c.database, c.name, {})) << c.database << " " << c.name;
        else
            EXPECT_THROW(db::OdbcConnection::composeCall(c.database, c.name, {}), db::Error)
                << c.database << " " << c.name;
    }
}

TEST(OdbcConnection, BindValuesAreNormalisedForTheDriver)
{
    const core::Money amount = core::Money::fromRaw(1234567);
    const QDate day(2026, 3, 2);
    const struct {
        const char* what;
        QVariant in;
        QMetaType::Type type;
        QVariant value; // Null: a Null of `type`
    } cases[] = {
        {"money", QVariant::fromValue(amount), QMetaType::QString, amount.toString()},
        {"null money", QVariant(QMetaType::fromType<core::Money>()), QMetaType::QString, QVariant()},
        {"invalid date", QDate(), QMetaType::QDate, QVariant()},
        {"invalid date-time", QDateTime(), QMetaType::QDateTime, QVariant()},
        {"invalid time", QTime(), QMetaType::QTime, QVariant()},
        {"date", day, QMetaType::QDate, day},
        {"number", 5, QMetaType::Int, 5},
        {"null string binds as empty text, as on the embedded backend", QString(), QMetaType::QString, ""},
        {"text", "x", QMetaType::QString, "x"},
    };
    for (const auto& c : cases) {
        const QVariant got = db::OdbcConnection::bindValue(c.in);
        EXPECT_EQ(got.typeId(), c.type) << c.what;
        EXPECT_EQ(got.isNull(), c.value.isNull()) << c.what;
        if (!c.value.isNull()) {
            EXPECT_EQ(got, c.value) << c.what;
        }
    }
    EXPECT_FALSE(db::OdbcConnection::bindValue(QString()).toString().isNull());
}

// The results of an executed call as the driver hands them over; nullopt is a result
// without columns (the row count of an INSERT or UPDATE).
struct FakeResults {
    QList<std::optional<db::Recordset>> results;
    int at = 0;
    bool isSelect() const { return results[at].has_value(); }
    db::Recordset read() { return *results[at]; }
    bool nextResult() { return ++at < results.size(); }
};

TEST(OdbcConnection, ACallReturnsItsLastResultWithColumns)
{
    const db::Recordset a({"a"}, {{1}});
    const db::Recordset b({"b"}, {{2}, {3}});
    const std::optional<db::Recordset> count;
    const struct {
        QList<std::optional<db::Recordset>> results;
        QStringList fields;
    } cases[] = {
        {{count, a, count, b, count}, {"b"}}, {{a, b}, {"b"}}, {{a}, {"a"}}, {{count, a}, {"a"}}, {{count}, {}},
    };
    for (const auto& c : cases) {
        FakeResults r{c.results};
        const db::Recordset rs = db::OdbcConnection::lastResultSet(r);
        EXPECT_EQ(rs.fields(), c.fields);
        EXPECT_EQ(r.at, c.results.size()) << "every result is read, so the output values arrive";
    }
}

TEST(ProcArg, BraceListsHoldOneArgumentPerValue)
{
    static_assert(std::is_convertible_v<int, db::ProcArg>);
    static_assert(std::is_convertible_v<qint64, db::ProcArg>);
    static_assert(std::is_convertible_v<double, db::ProcArg>);
    static_assert(std::is_convertible_v<bool, db::ProcArg>);
    static_assert(std::is_convertible_v<QDate, db::ProcArg>);
    static_assert(std::is_convertible_v<QDateTime, db::ProcArg>);
    static_assert(std::is_convertible_v<qsizetype, db::ProcArg>);
    static_assert(std::is_convertible_v<uint, db::ProcArg>);

    const QList<db::ProcArg> two{2, QStringLiteral("x")};
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].value.typeId(), QMetaType::Int);
    EXPECT_EQ(two[0].value, 2);
    EXPECT_EQ(two[1].value, "x");

    const QDate day(2026, 3, 2);
    const QDateTime at(day, QTime(9, 30));
    const QList<db::ProcArg> all{qint64(1) << 40, 2.5, true, day, at, "c", QVariant(), qsizetype(7)};
    ASSERT_EQ(all.size(), 8);
    EXPECT_EQ(all[0].value, qint64(1) << 40);
    EXPECT_EQ(all[1].value, 2.5);
    EXPECT_EQ(all[2].value.typeId(), QMetaType::Bool);
    EXPECT_EQ(all[3].value, day);
    EXPECT_EQ(all[4].value, at);
    EXPECT_EQ(all[5].value, "c");
    EXPECT_TRUE(all[6].value.isNull());
    EXPECT_EQ(all[7].value.toLongLong(), 7);
}

} // namespace

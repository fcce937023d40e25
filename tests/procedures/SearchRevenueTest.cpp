#include "support/HostileInputs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

db::Recordset searchRevenue(test::TestDatabase& db, const QVariant& mode, const QString& text)
{
    return db.conn().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_SearchRevenue"),
                                   {mode, text});
}

QStringList codes(const db::Recordset& rs)
{
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r)
        out.append(rs.at(r, QStringLiteral("RevenueID")).toString());
    return out;
}

TEST(SearchRevenueTest, ExactLookupOverTheDemoCodes)
{
    test::TestDatabase db(true);
    db::Recordset rs = searchRevenue(db, QStringLiteral("1"), QStringLiteral("KM"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.fields(),
              (QStringList{QStringLiteral("Revenue"), QStringLiteral("RevenueID"), QStringLiteral("WithItems"),
                           QStringLiteral("SearchInventory"), QStringLiteral("LocationID")}));
    EXPECT_EQ(rs.text(QStringLiteral("Revenue")), QStringLiteral("KIDNEY MEDICINES"));
    EXPECT_EQ(rs.text(QStringLiteral("WithItems")), QStringLiteral("Y"));
    EXPECT_EQ(rs.value(QStringLiteral("SearchInventory")).toInt(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("LocationID")), QStringLiteral("199"));

    rs = searchRevenue(db, QStringLiteral("1"), QStringLiteral("lb "));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("WithItems")), QStringLiteral("N"));
    EXPECT_EQ(rs.value(QStringLiteral("SearchInventory")).toInt(), 0);
    EXPECT_EQ(rs.text(QStringLiteral("LocationID")), QString());

    EXPECT_EQ(searchRevenue(db, QStringLiteral("1"), QStringLiteral("HD")).text(QStringLiteral("WithItems")),
              QStringLiteral("Y")); // other-revenue items
    EXPECT_TRUE(searchRevenue(db, QStringLiteral("1"), QStringLiteral("K")).isEmpty());
    EXPECT_TRUE(searchRevenue(db, QStringLiteral("1"), QString()).isEmpty());
    EXPECT_EQ(searchRevenue(db, 1, QStringLiteral("PH")).recordCount(), 1); // the mode as a number
}

TEST(SearchRevenueTest, CandidatesByCodeOrNamePrefix)
{
    test::TestDatabase db(true);
    for (const char* mode : {"0", "2"}) {
        EXPECT_EQ(codes(searchRevenue(db, QString::fromUtf8(mode), QStringLiteral("K"))),
                  (QStringList{QStringLiteral("KM"), QStringLiteral("KS"), QStringLiteral("KU")}));
        EXPECT_EQ(codes(searchRevenue(db, QString::fromUtf8(mode), QStringLiteral("pharm"))),
                  QStringList{QStringLiteral("PH")});
        EXPECT_EQ(codes(searchRevenue(db, QString::fromUtf8(mode), QStringLiteral("c"))),
                  (QStringList{QStringLiteral("CS"), QStringLiteral("WC"), QStringLiteral("CT")}));
        EXPECT_TRUE(searchRevenue(db, QString::fromUtf8(mode), QStringLiteral("ZZ")).isEmpty());
        EXPECT_EQ(searchRevenue(db, QString::fromUtf8(mode), QString()).recordCount(),
                  21); // with SM of the charge demo, H2 and HC of the older assessment demo
        EXPECT_TRUE(searchRevenue(db, QString::fromUtf8(mode), QStringLiteral("%")).isEmpty()); // no wildcard
        EXPECT_TRUE(searchRevenue(db, QString::fromUtf8(mode), QStringLiteral("_B")).isEmpty());
    }
    // The lookup list: name first, code second.
    const db::Recordset list = searchRevenue(db, QStringLiteral("0"), QStringLiteral("X"));
    ASSERT_EQ(list.recordCount(), 1);
    EXPECT_EQ(list.at(0, 0), QVariant(QStringLiteral("X-RAY")));
    EXPECT_EQ(list.at(0, 1), QVariant(QStringLiteral("XR")));
}

TEST(SearchRevenueTest, HostileTextFindsNothingAndChangesNothing)
{
    test::TestDatabase db(true);
    const int before = db.count(QStringLiteral("BUILD_FILE..tbCoRevenueCode"));
    for (const QString& input : test::hostileInputs()) {
        for (const char* mode : {"0", "1", "2"}) {
            const db::Recordset rs = searchRevenue(db, QString::fromUtf8(mode), input);
            if (!input.trimmed().isEmpty() && rs.recordCount() > 0) // only a real code or name prefix finds rows
                for (const QString& code : codes(rs))
                    EXPECT_TRUE(code.startsWith(input.trimmed(), Qt::CaseInsensitive) ||
                                rs.text(QStringLiteral("Revenue")).startsWith(input.trimmed(), Qt::CaseInsensitive))
                        << input.toStdString();
        }
    }
    EXPECT_EQ(db.count(QStringLiteral("BUILD_FILE..tbCoRevenueCode")), before);
}

TEST(ValidateLastNameProcedureTest, KnownLastNamesGiveARow)
{
    test::TestDatabase db(true);
    auto check = [&](const QString& name) {
        return !db.conn()
                    .callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_ValidateLastName"), {name})
                    .isEmpty();
    };
    EXPECT_TRUE(check(QStringLiteral("DELA CRUZ")));
    EXPECT_TRUE(check(QStringLiteral(" dela cruz ")));
    EXPECT_FALSE(check(QStringLiteral("DELA")));
    EXPECT_FALSE(check(QStringLiteral("JUAN"))); // a first name is no last name
    EXPECT_FALSE(check(QString()));
    EXPECT_FALSE(check(QStringLiteral("DELA CRUZ' OR '1'='1")));
}

} // namespace

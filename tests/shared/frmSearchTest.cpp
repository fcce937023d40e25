#include "shared/frmSearch.h"

#include "components/codefinder/CodeLists.h"
#include "db/Error.h"
#include "db/SqlTexts.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using shared::frmSearch;
using shared::SearchQuery;

namespace {

const QString kRevenueCall = QStringLiteral("HEMODIALYSIS..spKidney_SearchRevenue");

TEST(SearchQueryTest, EveryMarkerBecomesABoundValue)
{
    struct Case {
        const char* sql;
        const char* statement;
        QVariantList values; // for the search text X'Y
    };
    const QString x = QStringLiteral("X'Y");
    const Case cases[] = {
        {"SELECT a, b FROM t WHERE a LIKE '##%' OR b = '##'",
         "SELECT a, b FROM t WHERE a LIKE ? ESCAPE '\\' OR b = ?",
         {QStringLiteral("X'Y%"), x}},
        {"SELECT a FROM t WHERE a like '%##' AND b NOT LIKE 'a\\##_' AND c = 'LIKE'",
         "SELECT a FROM t WHERE a like ? ESCAPE '\\' AND b NOT LIKE ? ESCAPE '\\' AND c = 'LIKE'",
         {QStringLiteral("%X'Y"), QStringLiteral("a\\\\X'Y_")}},
        {"SELECT a FROM t WHERE a = ##", "SELECT a FROM t WHERE a = ?", {x}},
        {"SELECT a FROM t WHERE a = '%##%##'", "SELECT a FROM t WHERE a = ?", {QStringLiteral("%X'Y%X'Y")}},
        {"SELECT a FROM t WHERE a = 'O''##'", "SELECT a FROM t WHERE a = ?", {QStringLiteral("O'X'Y")}},
        {"SELECT a FROM t WHERE a = 'plain' AND b = '##'", "SELECT a FROM t WHERE a = 'plain' AND b = ?", {x}},
        {"SELECT [a##] FROM t -- ##\nWHERE b = '#'", "SELECT [a##] FROM t -- ##\nWHERE b = '#'", {}},
        {"SELECT a FROM t /* ## */ WHERE b = '##'", "SELECT a FROM t /* ## */ WHERE b = ?", {x}},
        {"SELECT a FROM t WHERE b = '#'", "SELECT a FROM t WHERE b = '#'", {}},
    };
    for (const Case& c : cases) {
        const SearchQuery q = SearchQuery::sql(QString::fromUtf8(c.sql));
        EXPECT_EQ(q.statement(), QString::fromUtf8(c.statement)) << c.sql;
        EXPECT_EQ(q.values(x), c.values) << c.sql;
    }
    // After LIKE the typed text matches itself: its wildcards and the escape character are escaped.
    EXPECT_EQ(SearchQuery::sql(QStringLiteral("x LIKE '##%'")).values(QStringLiteral("5%_[\\")),
              QVariantList{QStringLiteral("5\\%\\_\\[\\\\%")});
    // The search text is put in once: a marker in it is not replaced again.
    EXPECT_EQ(SearchQuery::sql(QStringLiteral("x = '##'")).values(QStringLiteral("##")),
              QVariantList{QStringLiteral("##")});
    EXPECT_EQ(SearchQuery::procedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("p"),
                                     {QStringLiteral("0"), QStringLiteral("##"), QStringLiteral("a##b")})
                  .values(x),
              (QVariantList{QStringLiteral("0"), x, QStringLiteral("aX'Yb")}));
}

class frmSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        addRevenue("PH", "PHARMACY", "20");
        addRevenue("CS", "CENTRAL SUPPLIES", "21");
        addRevenue("KM", "KIDNEY MEDICINES", "199");
        addRevenue("KU", "KIDNEY SUPPLIES", "200");
        addRevenue("LB", "LABORATORY", "");
        tc.ctx.hospital.gCompany = QStringLiteral("DEMO GENERAL HOSPITAL");
        tc.conn().trace().setEnabled(true);
        search.setSearchCaption(QStringLiteral("Revenue Codes"));
        search.setQuery(SearchQuery::procedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_SearchRevenue"),
                                               {QStringLiteral("0"), QStringLiteral("##")}));
    }
    void addRevenue(const char* id, const char* name, const char* location)
    {
        tc.database.insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"),
                           {{QStringLiteral("RevenueID"), QString::fromUtf8(id)},
                            {QStringLiteral("ItemName"), QString::fromUtf8(name)},
                            {QStringLiteral("LocationID"), QString::fromUtf8(location)}});
    }
    QList<db::TraceEntry> lookups() const { return tc.conn().trace().matching(kRevenueCall); }
    QStringList descriptions() const
    {
        QStringList out;
        for (int r = 0; r < search.dataRowCount(); ++r)
            out.append(search.cellText(r, 0));
        return out;
    }

    mutable test::TestContext tc;
    frmSearch& search = frmSearch::instance(tc.ctx);
};

TEST_F(frmSearchTest, OneSharedInstanceKeepsItsProperties)
{
    EXPECT_EQ(&frmSearch::instance(tc.ctx), &search);
    search.setCriteria(QStringLiteral("K"));
    EXPECT_EQ(frmSearch::instance(tc.ctx).Criteria(), QStringLiteral("K"));
}

TEST_F(frmSearchTest, LoadShowsTheRowsOfTheCriteria)
{
    search.setCriteria(QStringLiteral("K"));
    tc.modal.then([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Revenue Codes"));
        EXPECT_EQ(search.lblTitle->text(), QStringLiteral("Revenue Codes"));
        EXPECT_EQ(search.lblSTitle->text(), QStringLiteral("Revenue Codes"));
        EXPECT_EQ(search.lblHospital->text(), QStringLiteral("DEMO GENERAL HOSPITAL"));
        EXPECT_EQ(search.txtSearchStr->text(), QStringLiteral("K"));
        EXPECT_TRUE(search.txtSearchStr->isEnabled());
        EXPECT_EQ(d.focusWidget(), search.txtSearchStr);
        EXPECT_EQ(descriptions(), (QStringList{QStringLiteral("KIDNEY MEDICINES"), QStringLiteral("KIDNEY SUPPLIES")}));
        EXPECT_EQ(search.cellText(0, 1), QStringLiteral("KM"));
        EXPECT_EQ(search.currentRow(), 0);
        EXPECT_TRUE(search.cmdSelect->isEnabled());
        EXPECT_TRUE(search.grdDispWindow->horizontalHeader()->font().bold());
        QTest::mouseClick(search.cmdCancel, Qt::LeftButton);
        return d.result();
    });
    EXPECT_FALSE(search.ShowModal());
    ASSERT_EQ(lookups().size(), 1);
    EXPECT_EQ(lookups().first().values, (QVariantList{QStringLiteral("0"), QStringLiteral("K")}));
}

TEST_F(frmSearchTest, TypingNarrowsAtEveryCharacterAndEnterPicksTheTopRow)
{
    search.setCriteria(QString());
    tc.modal.then([&](QDialog& d) {
        EXPECT_EQ(search.dataRowCount(), 5);
        QTest::keyClicks(search.txtSearchStr, QStringLiteral("ki"));
        EXPECT_EQ(search.txtSearchStr->text(), QStringLiteral("KI")); // typed upper case
        EXPECT_EQ(search.Criteria(), QStringLiteral("KI"));
        EXPECT_EQ(descriptions(), (QStringList{QStringLiteral("KIDNEY MEDICINES"), QStringLiteral("KIDNEY SUPPLIES")}));
        QTest::keyClick(search.txtSearchStr, Qt::Key_Return);
        return d.result();
    });
    EXPECT_TRUE(search.ShowModal());
    EXPECT_TRUE(search.Valid());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("KM"));
    const auto calls = lookups();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[1].values, (QVariantList{QStringLiteral("0"), QStringLiteral("K")}));
    EXPECT_EQ(calls[2].values, (QVariantList{QStringLiteral("0"), QStringLiteral("KI")}));
}

TEST_F(frmSearchTest, NothingFoundDisablesSelectAndEnterDoesNothing)
{
    search.setCriteria(QStringLiteral("ZZ"));
    tc.modal.then([&](QDialog& d) {
        EXPECT_EQ(search.dataRowCount(), 0);
        EXPECT_FALSE(search.cmdSelect->isEnabled());
        QTest::keyClick(search.txtSearchStr, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()); // still open
        QTest::keyClick(search.grdDispWindow, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(search.txtSearchStr, Qt::Key_Backspace);
        QTest::keyClick(search.txtSearchStr, Qt::Key_Backspace);
        EXPECT_EQ(search.dataRowCount(), 5); // the empty text lists every code
        EXPECT_TRUE(search.cmdSelect->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    EXPECT_FALSE(search.ShowModal());
}

TEST_F(frmSearchTest, CancelAfterAPickKeepsTheEarlierCode)
{
    search.setCriteria(QStringLiteral("PH"));
    tc.modal.then([&](QDialog& d) {
        QTest::mouseClick(search.cmdSelect, Qt::LeftButton);
        return d.result();
    });
    ASSERT_TRUE(search.ShowModal());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("PH"));

    search.setCriteria(QStringLiteral("L"));
    tc.modal.then([&](QDialog& d) {
        QTest::keyClick(search.txtSearchStr, Qt::Key_Escape);
        return d.result();
    });
    EXPECT_FALSE(search.ShowModal());
    EXPECT_FALSE(search.Valid());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("PH"));
}

TEST_F(frmSearchTest, ArrowsMoveIntoTheGridAndCopyTheDescription)
{
    search.setCriteria(QStringLiteral("K"));
    tc.modal.then([&](QDialog& d) {
        const qsizetype before = lookups().size();
        QTest::keyClick(search.txtSearchStr, Qt::Key_Down);
        EXPECT_EQ(d.focusWidget(), search.grdDispWindow);
        EXPECT_EQ(search.currentRow(), 0);
        QTest::keyClick(search.grdDispWindow, Qt::Key_Down);
        EXPECT_EQ(search.currentRow(), 1);
        EXPECT_EQ(search.txtSearchStr->text(), QStringLiteral("KIDNEY SUPPLIES"));
        EXPECT_EQ(lookups().size(), before); // copying the description is no search
        EXPECT_EQ(search.dataRowCount(), 2);
        QTest::keyClick(search.grdDispWindow, Qt::Key_Enter);
        return d.result();
    });
    EXPECT_TRUE(search.ShowModal());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("KU"));
}

TEST_F(frmSearchTest, AKeyThatChangedNothingMakesTheCopiedDescriptionTheSearch)
{
    search.setCriteria(QStringLiteral("K"));
    tc.modal.then([&](QDialog& d) {
        QTest::keyClick(search.txtSearchStr, Qt::Key_Left); // pending, the text unchanged
        search.grdDispWindow->setCurrentIndex(search.grdDispWindow->model()->index(1, 0));
        EXPECT_EQ(search.Criteria(), QStringLiteral("KIDNEY SUPPLIES"));
        EXPECT_EQ(descriptions(), QStringList{QStringLiteral("KIDNEY SUPPLIES")});
        EXPECT_EQ(lookups().last().values, (QVariantList{QStringLiteral("0"), QStringLiteral("KIDNEY SUPPLIES")}));
        return QDialog::Rejected;
    });
    search.ShowModal();
}

TEST_F(frmSearchTest, TabIntoTheGridLeavesNoSearchPending)
{
    search.setCriteria(QStringLiteral("K"));
    tc.modal.then([&](QDialog& d) {
        QTest::keyClick(search.txtSearchStr, Qt::Key_Tab);
        QTest::keyClick(search.grdDispWindow, Qt::Key_Down);
        EXPECT_EQ(search.txtSearchStr->text(), QStringLiteral("KIDNEY SUPPLIES"));
        EXPECT_EQ(search.dataRowCount(), 2); // still the list of "K"
        EXPECT_EQ(search.Criteria(), QStringLiteral("K"));
        return QDialog::Rejected;
    });
    search.ShowModal();
}

TEST_F(frmSearchTest, DoubleClickPicksTheRow)
{
    search.setCriteria(QString());
    tc.modal.then([&](QDialog& d) {
        const QModelIndex cs = search.grdDispWindow->model()->index(0, 0); // by name: CENTRAL SUPPLIES first
        const QRect cell = search.grdDispWindow->visualRect(cs);
        QTest::mouseClick(search.grdDispWindow->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(search.grdDispWindow->viewport(), Qt::LeftButton, {}, cell.center());
        return d.result();
    });
    EXPECT_TRUE(search.ShowModal());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("CS"));
}

TEST_F(frmSearchTest, DisabledSearchKeepsTheCallersRows)
{
    search.setDisableSearch(true);
    search.setSearchCaption(QStringLiteral("Departments"));
    search.FillGrid(
        {QStringLiteral("Description"), QStringLiteral("Code")},
        {{QStringLiteral("HEART STATION"), QStringLiteral("HS")}, {QStringLiteral("X-RAY"), QStringLiteral("XR")}});
    tc.modal.then([&](QDialog& d) {
        EXPECT_FALSE(search.txtSearchStr->isEnabled());
        EXPECT_EQ(d.focusWidget(), search.grdDispWindow);
        EXPECT_EQ(search.dataRowCount(), 2);
        EXPECT_TRUE(search.cmdSelect->isEnabled());
        QTest::keyClick(search.grdDispWindow, Qt::Key_Down);
        QTest::keyClick(search.grdDispWindow, Qt::Key_Return);
        return d.result();
    });
    EXPECT_TRUE(search.ShowModal());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("XR"));
    EXPECT_TRUE(lookups().isEmpty());
}

TEST_F(frmSearchTest, SqlQueryGetsTheTextWhereverItHasTheMarker)
{
    search.setQuery(SearchQuery::sql(QStringLiteral(
        "SELECT ItemName, RevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE ItemName LIKE '##%' OR RevenueID = '##' "
        "ORDER BY ItemName")));
    search.setCriteria(QStringLiteral("LB"));
    tc.modal.then([&](QDialog& d) {
        EXPECT_EQ(descriptions(), QStringList{QStringLiteral("LABORATORY")});
        QTest::keyClick(search.txtSearchStr, Qt::Key_End); // the focus selected the whole text
        QTest::keyClick(search.txtSearchStr, Qt::Key_Backspace);
        EXPECT_EQ(descriptions(), QStringList{QStringLiteral("LABORATORY")}); // "L%"
        QTest::keyClick(search.txtSearchStr, Qt::Key_Return);
        return d.result();
    });
    EXPECT_TRUE(search.ShowModal());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("LB"));
    const auto calls = tc.conn().trace().matching(QStringLiteral("tbCoRevenueCode"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].values, (QVariantList{QStringLiteral("LB%"), QStringLiteral("LB")}));
    EXPECT_EQ(calls[1].values, (QVariantList{QStringLiteral("L%"), QStringLiteral("L")}));
}

TEST_F(frmSearchTest, AFailingLookupWhileTypingIsShownAndTheWindowStaysUsable)
{
    search.setCriteria(QStringLiteral("K"));
    tc.modal.then([&](QDialog& d) {
        tc.conn().execute(QStringLiteral("ALTER TABLE BUILD_FILE..tbCoRevenueCode RENAME TO tbGone"));
        QTest::keyClick(search.txtSearchStr, Qt::Key_End);
        QTest::keyClicks(search.txtSearchStr, QStringLiteral("I"));
        EXPECT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
        tc.conn().execute(QStringLiteral("ALTER TABLE BUILD_FILE..tbGone RENAME TO tbCoRevenueCode"));
        QTest::keyClicks(search.txtSearchStr, QStringLiteral("D"));
        EXPECT_EQ(search.dataRowCount(), 2);
        QTest::keyClick(search.txtSearchStr, Qt::Key_Return);
        return d.result();
    });
    EXPECT_TRUE(search.ShowModal());
    EXPECT_EQ(search.ResultCode(), QStringLiteral("KM"));
}

TEST_F(frmSearchTest, AFailingLookupAtLoadRisesToTheCallerAndShowsNothing)
{
    const db::sqltexts::NotForServer missingTable; // the test's own table, missing on purpose
    search.setQuery(SearchQuery::sql(QStringLiteral("SELECT a, b FROM BUILD_FILE..tbNoSuchTable WHERE a = '##'")));
    EXPECT_THROW(search.ShowModal(), db::Error);
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_FALSE(search.Valid());
}

TEST_F(frmSearchTest, HostileTypedTextIsBoundAndNeverChangesTheStatement)
{
    const SearchQuery sql = SearchQuery::sql(
        QStringLiteral("SELECT ItemName, RevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE ItemName LIKE '##%'"));
    const QString statement = sql.statement();
    for (const QString& input : test::hostileInputs()) {
        for (const bool asSql : {false, true}) {
            if (asSql)
                search.setQuery(sql);
            else
                search.setQuery(SearchQuery::procedure(QStringLiteral("HEMODIALYSIS"),
                                                       QStringLiteral("spKidney_SearchRevenue"),
                                                       {QStringLiteral("0"), QStringLiteral("##")}));
            search.setCriteria(input);
            tc.conn().trace().clear();
            QString typed;
            tc.modal.then([&](QDialog& d) {
                search.txtSearchStr->clear();
                test::typeText(search.txtSearchStr, input);
                typed = search.txtSearchStr->text();
                return d.result();
            });
            search.ShowModal();
            EXPECT_TRUE(tc.messages.shown().isEmpty()) << input.toStdString();
            EXPECT_EQ(typed, input.toUpper()) << input.toStdString();
            const auto& calls = tc.conn().trace().entries();
            ASSERT_FALSE(calls.isEmpty());
            for (const db::TraceEntry& e : calls) {
                EXPECT_EQ(e.text, asSql ? statement : kRevenueCall) << input.toStdString();
                ASSERT_EQ(e.values.size(), asSql ? 1 : 2);
            }
            // The first lookup has the criteria as given, the last the text as typed.
            EXPECT_EQ(calls.first().values.last(),
                      asSql ? QVariant(components::codefinder::likeLiteral(input) + u'%') : QVariant(input));
            if (!input.isEmpty())
                EXPECT_EQ(calls.last().values.last(),
                          asSql ? QVariant(components::codefinder::likeLiteral(typed) + u'%') : QVariant(typed));
        }
    }
    EXPECT_EQ(tc.database.count(QStringLiteral("BUILD_FILE..tbCoRevenueCode")), 5);
}

} // namespace

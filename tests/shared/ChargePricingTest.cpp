#include "shared/ChargePricing.h"

#include "components/codefinder/CodeRecords.h"
#include "core/AppContext.h"
#include "support/TestDatabase.h"
#include "ui/EntryGrid.h"

#include <gtest/gtest.h>

namespace {

using core::Money;
using shared::PricingPatient;

const QString kSettings = QStringLiteral("HEMODIALYSIS..tbHemo_settings");
const QString kOther = QStringLiteral("BUILD_FILE..TbCoOtherRevenue");

// Rooms W1 (class C, ward), K1 (class K), N1 (NICU) and X1 (not in the room master);
// companies VA (mark-up 10) and HM (an HMO without mark-up); in-patients 100 (W1,
// personal), 101 (K1), 102 (no room), 103 (X1), 110 (N1, HMO), 111 (W1, HMO), 120
// (W1, VA), 121 (W1, on VA but not an HMO by the fixture's own lookup below);
// visits 5B (HMO with an ER number), 6B (HMO), 7B (personal), 8B (VA).
class ChargePricing : public ::testing::Test {
protected:
    test::TestContext t;
    components::codefinder::OtherRevenueRecord record;

    void SetUp() override
    {
        for (const char* table :
             {"PATIENT_DATA..tbPatient", "PATIENT_DATA..tbOutPatient", "BUILD_FILE..tbcoroom",
              "BUILD_FILE..tbCoCompany", "BUILD_FILE..TbCoOtherRevenue", "HEMODIALYSIS..tbHemo_settings"})
            t.database.clear(table);
        room("W1", "C", "WARD");
        room("K1", "K", "WARD");
        room("N1", "B", "NICU");
        t.database.insert("BUILD_FILE..tbCoCompany", {{"AccountNum", "VA"}, {"MarkupIn", 10}, {"MarkupOut", 10}});
        t.database.insert("BUILD_FILE..tbCoCompany", {{"AccountNum", "HM"}});
        admission("100", "W1", "P100");
        admission("101", "K1", "P101");
        admission("102", QVariant(), "P102");
        admission("103", "X1", "P103");
        admission("110", "N1", "HM");
        admission("111", "W1", "HM");
        admission("120", "W1", "VA");
        visit("5B", "HM", "ER-1");
        visit("6B", "HM", QVariant());
        visit("7B", "P7", QVariant());
        visit("8B", "VA", QVariant());
        t.database.insert(kOther, {{"OtherSectionID", "KS"},
                                   {"OtherRevenueID", "1001"},
                                   {"RateH", 200},
                                   {"HMORateB", 260},
                                   {"HMORateC", 270},
                                   {"HMORateH", 280},
                                   {"HMORateI", 350},
                                   {"HMOICURATE", 400}});
        t.database.insert(kOther, {{"OtherSectionID", "KS"}, {"OtherRevenueID", "1002"}});
        Money* rates[] = {&record.RateA, &record.RateB, &record.RateC, &record.RateD, &record.RateE,
                          &record.RateF, &record.RateG, &record.RateH, &record.RateI};
        for (int i = 0; i < 9; ++i)
            *rates[i] = Money(100 + 10 * i); // RateA 100 ... RateH 170, RateI 180
        settings(false, false, false);
    }

    void room(const char* id, const char* cls, const char* station)
    {
        t.database.insert("BUILD_FILE..tbcoroom", {{"roomid", id}, {"RoomClassID", cls}, {"StationID", station}});
    }
    void admission(const char* id, const QVariant& roomId, const char* account)
    {
        t.database.insert("PATIENT_DATA..tbPatient", {{"Idnum", id}, {"Roomid", roomId}, {"AccountNum", account}});
    }
    void visit(const char* id, const char* account, const QVariant& er)
    {
        t.database.insert("PATIENT_DATA..tbOutPatient", {{"Idnum", id}, {"AccountNum", account}, {"ERNUM", er}});
    }
    void settings(bool hmoRate, bool socialized, bool allPatients, const QVariant& statRate = 30)
    {
        t.database.clear(kSettings);
        t.database.insert(kSettings, {{"IsAllowHMORate", hmoRate ? 1 : 0},
                                      {"allowhmosocializedpricing", socialized ? 1 : 0},
                                      {"IsAllowHmoPriceToAllpatients", allPatients ? 1 : 0},
                                      {"HemoStatRate", statRate}});
    }
    std::optional<QString> price(const QString& idNum, const QString& item = "1001")
    {
        const PricingPatient p = shared::LoadPricingPatient(t.ctx, idNum);
        return shared::PriceOtherRevenue(t.ctx, p, "KS", item, record);
    }
};

TEST_F(ChargePricing, LoadPricingPatientAsksEveryLookupForTheOneNumber)
{
    struct Case {
        const char* id;
        const char* inOut;
        const char* roomClass;
        bool hmo, emergency, icu;
        const char* account;
        int markup;
    };
    const Case cases[] = {
        {"100", "I", "C", false, false, false, "P100", 0}, {"101", "I", "K", false, false, false, "P101", 0},
        {"102", "I", "A", false, false, false, "P102", 0}, // no room
        {"103", "I", "A", false, false, false, "P103", 0}, // a room missing from the master
        {"110", "I", "B", true, false, true, "HM", 0},     {"120", "I", "C", true, false, false, "VA", 10},
        {"5B", "O", "A", true, true, false, "HM", 0},      {"7B", "O", "A", false, false, false, "P7", 0},
        {"999", "I", "A", false, false, false, "", 0}, // no open admission: empty account, no mark-up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const PricingPatient p = shared::LoadPricingPatient(t.ctx, c.id);
        EXPECT_EQ(p.inOut, c.inOut);
        EXPECT_EQ(p.roomClass, c.roomClass);
        EXPECT_EQ(p.hmo, c.hmo);
        EXPECT_EQ(p.emergency, c.emergency);
        EXPECT_EQ(p.intensiveCare, c.icu);
        EXPECT_EQ(p.accountNum, c.account);
        EXPECT_EQ(p.markup, Money(c.markup));
    }
    // A discharged admission has no open account.
    t.conn().execute("UPDATE PATIENT_DATA..tbPatient SET DcrDate = '2026-03-01' WHERE Idnum = '120'");
    EXPECT_EQ(shared::Check_AccountNum(t.ctx, "120").accountNum, "");
}

TEST_F(ChargePricing, OtherRevenuePriceFollowsThePatientAndTheSwitches)
{
    struct Case {
        bool hmoRate, socialized, allPatients;
        const char* id;
        std::optional<QString> price;
    };
    const std::optional<QString> none;
    const Case cases[] = {
        // Room-class rate: class C gives RateC; K, no room and an unknown room give RateA.
        {false, false, false, "100", "120"},
        {false, false, false, "101", "100"},
        {false, false, false, "102", "100"},
        {false, false, false, "103", "100"},
        // Outpatients: RateA; with the HMO rate switch an HMO patient gets RateH of the master.
        {false, false, false, "7B", "100"},
        {true, false, false, "6B", "200.00"},
        {true, false, false, "7B", "100"},
        // HMO socialized pricing: an ER visit gets HMORateI, another HMORateH; the
        // all-patients switch then gives the ER visit the record's RateI.
        {false, true, false, "5B", "350.00"},
        {false, true, false, "6B", "280.00"},
        {false, true, true, "5B", "180"},
        {false, true, false, "7B", "100"},
        // In-patients under HMO socialized pricing: NICU gives HMOICURATE, another
        // room the HMO rate of its own class letter; a non-HMO the room-class rate.
        {false, true, false, "110", "400.00"},
        {false, true, false, "111", "270.00"},
        {false, true, false, "100", "120"},
        // Company mark-up: VA with 10 % on RateH 170 gives 187, in and out; another
        // HMO account RateH of the master; a non-HMO patient its ordinary rate.
        {false, false, true, "120", "187"},
        {false, false, true, "8B", "187"},
        {false, false, true, "111", "200.00"},
        {false, false, true, "100", "120"},
        {false, false, true, "7B", "100"},
        // A number of neither kind gets no price unless the all-patients step gives one.
        // A blank after the "B" misses the outpatient branch, not the all-patients step.
        {true, false, false, "6B ", none},
        {true, false, true, "6B ", "200.00"},
        {false, false, false, "ABC", none},
        {false, false, true, "ABC", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.hmoRate) + std::to_string(c.socialized) +
                     std::to_string(c.allPatients));
        settings(c.hmoRate, c.socialized, c.allPatients);
        EXPECT_EQ(price(c.id), c.price);
    }
}

TEST_F(ChargePricing, MarkupOfTwoHundredAtTenPercentIsTwoHundredTwenty)
{
    record.RateH = Money(200);
    settings(false, false, true);
    EXPECT_EQ(price("120"), "220");
    // The same account on a patient who is not an HMO patient: no mark-up.
    t.database.clear("BUILD_FILE..tbCoCompany");
    t.database.insert("BUILD_FILE..tbCoCompany", {{"AccountNum", "OTHER"}});
    EXPECT_EQ(price("120"), "120");
}

TEST_F(ChargePricing, MasterRatesAreZeroWithoutRowOrValueAndFormattedWithoutLeadingZero)
{
    settings(false, true, false);
    EXPECT_EQ(price("110", "1002"), ".00"); // null HMOICURATE
    EXPECT_EQ(price("110", "9999"), ".00"); // no row
    EXPECT_EQ(shared::GetInterNationalRate(t.ctx, "KS", "1001", "K"), Money());
    EXPECT_EQ(shared::GetInterNationalRate(t.ctx, "KS", "1001", "C"), Money(270));
    EXPECT_EQ(shared::GetHMOSocializedPrivingICURate(t.ctx, "KS", "1001", "Z"), Money(400));
    EXPECT_EQ(shared::RateText(Money()), ".00");
    EXPECT_EQ(shared::RateText(Money::fromRaw(5000)), ".50");
    EXPECT_EQ(shared::RateText(Money::fromRaw(12345000)), "1234.50");
    EXPECT_EQ(shared::PlainDecimal(Money(300)), "300");
    EXPECT_EQ(shared::PlainDecimal(Money::fromRaw(25000)), "2.5");
    EXPECT_EQ(shared::StatAmountText(Money()), "0.00");
}

TEST(ChargeLineRules, QuantitiesPricesAndLineAmounts)
{
    for (const char* q : {"0", "1/2", "1.5", "-2", "", " ", "2x", "1234567890"})
        EXPECT_FALSE(shared::PositiveWholeQuantity(q)) << q;
    EXPECT_EQ(shared::PositiveWholeQuantity(" 12 "), 12);

    struct Case {
        const char* dept;
        const char* q;
        const char* p;
        const char* visa;
        std::optional<QString> amount;
    };
    const Case cases[] = {
        {"KM", "2", "150", "", "300"},     {"KS", "2", "100", "5", "205"},       {"KS", "2", "", "5", "0"},
        {"HD", "2", "", "", std::nullopt}, {"HD", "2", "1/2", "", std::nullopt}, {"HD", "3", "12.25", "", "36.75"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shared::LineAmount(c.dept, c.q, c.p, c.visa), c.amount) << c.dept << " " << c.p;

    EXPECT_EQ(shared::StatAmount("3", "100", Money(30), true), "390.00");
    EXPECT_EQ(shared::StatAmount("3", "100", Money(30), false), "300.00");
    EXPECT_EQ(shared::StatAmount("0", "0", Money(30), true), "0.00");

    const Money in(120), out(100);
    PricingPatient p;
    p.admissionNumber = "5B";
    EXPECT_EQ(shared::StockSellingPrice(p, in, out), out);
    p.hmo = true;
    EXPECT_EQ(shared::StockSellingPrice(p, in, out), in);
    p = {};
    p.admissionNumber = "100";
    EXPECT_EQ(shared::StockSellingPrice(p, in, out), in);
    EXPECT_EQ(shared::ProvisionalStockPrice("N", in, out), out);
    EXPECT_EQ(shared::ProvisionalStockPrice("Y", in, out), in);

    for (const char* yes : {"True", "true", "1", "-1", "Y"})
        EXPECT_TRUE(shared::ReadsAsTrue(yes)) << yes;
    for (const char* no : {"", "0", "False", "N", "x"})
        EXPECT_FALSE(shared::ReadsAsTrue(no)) << no;
}

// A grid of the charge layout: header and the rows given (columns 0 to 10).
ui::EntryGridModel gridOf(const QList<QStringList>& rows)
{
    ui::EntryGridModel g;
    g.reset(QStringList(11, "H"), 11);
    for (int r = 0; r < rows.size(); ++r) {
        if (r > 0)
            g.appendRow();
        for (int c = 0; c < rows[r].size(); ++c)
            g.setCell(r + 1, c, rows[r][c]);
    }
    g.departmentCodes = {"Code", "KS", "KM", "MD", "SM", "HD"};
    g.Check_LocationID = [](const QString& d) { return d == "KM"; };
    return g;
}

TEST_F(ChargePricing, RecomputeAmountsRebuildsPricedRowsWithTheStatRate)
{
    ui::EntryGridModel g = gridOf({
        {"1", "KS", "1001", "SESSION", "3", "100", "300", "Y"},
        {"2", "KS", "1002", "REUSE", "2", "100", "205", "N"}, // loses its VISA percentage
        {"3", "MD", "D1", "DR. A B", "1", "500", "500", ""},
        {"4", "KM", "K1", "PACKED", "1", "700", "700", "", "", "PKG", "3200"}, // package row: kept
        {"5", "HD", "H1", "FORMER", "1", "100", "130.00", "n"},                // back to N: rebuilt
        {"6", "", "", "", "", "", "", ""},
    });
    g.setCurrent(1, 7);
    g.box.text = "Y";
    shared::RecomputeAmounts(t.ctx, g);
    EXPECT_EQ(g.cell(1, 6), "390.00");
    EXPECT_EQ(g.cell(2, 6), "200.00");
    EXPECT_EQ(g.cell(3, 6), "500.00");
    EXPECT_EQ(g.cell(4, 6), "700");
    EXPECT_EQ(g.cell(4, 7), "");
    EXPECT_EQ(g.cell(5, 6), "100.00");
    EXPECT_EQ(g.cell(5, 7), "N");
    EXPECT_EQ(g.cell(6, 7), "");
    // Without a settings row (or with a null rate) stat rows get no mark-up.
    t.database.clear(kSettings);
    shared::RecomputeAmounts(t.ctx, g);
    EXPECT_EQ(g.cell(1, 6), "300.00");
    settings(false, false, false, QVariant());
    EXPECT_EQ(shared::GetHemoStatRate(t.ctx), Money());
}

TEST_F(ChargePricing, RowCheckRefusesWhatThePostingMustNotSave)
{
    t.database.insert("INVENTORY..tbInvLocationItem", {{"ItemID", "K1"}, {"LocationID", "199"}});
    t.database.insert("BUILD_FILE..tbCoDoctor", {{"DoctorID", "D1"}});
    struct Case {
        QStringList row;
        shared::RowFault fault;
    };
    using F = shared::RowFault;
    const Case cases[] = {
        {{"1", "KS", "1001", "S", "2", "100", "200", "N"}, F::None},
        {{"1", "KS", "1001", "S", "2", "100", "205", "N"}, F::None}, // with the VISA percentage of 5
        {{"1", "KS", "1001", "S", "3", "100", "390.00", "Y"}, F::None},
        {{"1", "KS", "1001", "S", "3", "100", "300", "Y"}, F::Amount},
        {{"1", "KS", "1001", "S", "2", "100", "999", "N"}, F::Amount},
        {{"1", "ZZ", "1001", "S", "2", "100", "200", "N"}, F::Department},
        {{"1", "KS", "9999", "S", "2", "100", "200", "N"}, F::Item},
        {{"1", "KS", "1001", "S", "1/2", "100", "50", "N"}, F::Quantity},
        {{"1", "KS", "1001", "S", "0", "100", "0", "N"}, F::Quantity},
        {{"1", "KS", "1001", "S", "1", "", "0", "N"}, F::UnitPrice},
        {{"1", "KS", "1001", "S", "1", "0", "0", "N"}, F::UnitPrice},
        {{"1", "KM", "K1", "EPO", "2", "50", "100", "", "199"}, F::None},
        {{"1", "KM", "K1", "EPO", "2", "50", "100", "", "200"}, F::Item}, // not at that location
        {{"1", "MD", "D1", "DR. A B", "1", "500", "500", ""}, F::None},
        {{"1", "MD", "D9", "DR. X Y", "1", "500", "500", ""}, F::Item},
        {{"1", "SM", "", "PATIENT DISCOUNT ", "", "", "150", ""}, F::None},
        {{"1", "SM", "", "PATIENT DISCOUNT ", "", "", "", ""}, F::Amount},
        {{"1", "KM", "ANY", "PACKED", "1", "700", "700", "199", "PKG", "P1", "3200"}, F::None},
        {{"1", "KM", "ANY", "PACKED", "1", "0", "0", "199", "PKG", "P1", "3200"}, F::UnitPrice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.join("|").toStdString());
        const ui::EntryGridModel g = gridOf({c.row, {}});
        EXPECT_EQ(shared::CheckChargeRow(t.ctx, g, 1, "5", Money(30)), c.fault);
    }
    EXPECT_TRUE(shared::RowFaultText(F::Item, 3).endsWith("(row 3)"));
}

} // namespace

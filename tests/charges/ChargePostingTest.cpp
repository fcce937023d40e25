#include "charges/ChargePosting.h"
#include "charges/frmCharge.h"
#include "charges/frmChargeSlipVerification.h"
#include "components/session/SessionContext.h"
#include "db/OdbcConnection.h"
#include "db/Schema.h"
#include "shared/PatientLookups.h"
#include "shared/ReportTestSupport.h"
#include "shared/clsUserLogs.h"
#include "shared/reports/Report.h"
#include "support/FakeOdbcLink.h"
#include "support/HostileInputs.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <thread>

using charges::PostingHeader;
using charges::PostingLine;

namespace {

// The demo data: 5001B is an outpatient visit of CORAZON DOMINGO (10020333)
// with doctor D010; 260140 an in-patient admission of JUAN DELA CRUZ in W201.
// The charge-slip counter stands at 2600, the request counter Labnum at 1001.
PostingHeader outpatient()
{
    PostingHeader h;
    h.hospNum = QStringLiteral("10020333");
    h.idNum = QStringLiteral("5001B");
    h.patientName = QStringLiteral("DOMINGO, CORAZON");
    h.roomId = QStringLiteral("OPD");
    h.doctorId = QStringLiteral("D010");
    h.doctorName = QStringLiteral("Dr. ROMEO VILLAREAL");
    return h;
}

PostingLine line(const QString& dept, const QString& item, const QString& description, const QString& quantity,
                 const QString& price, const QString& amount, const QString& packageCode = {})
{
    PostingLine l;
    l.department = dept;
    l.item = item;
    l.description = description;
    l.quantity = quantity;
    l.unitPrice = price;
    l.amount = amount;
    l.stat = packageCode.isEmpty() ? QStringLiteral("N") : QString();
    if (!packageCode.isEmpty()) {
        l.packageCode = packageCode;
        l.packageName = QStringLiteral("HEMO STARTER PACK");
        l.packageAmount = QStringLiteral("5000");
    }
    return l;
}

const PostingLine kService = line("KS", "1001", "HEMODIALYSIS SESSION", "1", "2900", "2900.00");
const PostingLine kMedicine = line("KM", "KM0001", "EPOETIN ALFA 4000 IU/ML INJ", "1", "1200", "1200.00");
const PostingLine kSupply = line("KU", "KU0001", "DIALYZER F8 HPS", "2", "1800", "3600.00");
const PostingLine kDoctor = line("MD", "D010", "DR. ROMEO VILLAREAL", "1", "1500", "1500.00");
const PostingLine kDiscount = line("SM", "", "PATIENT DISCOUNT ", "", "", "200");
const PostingLine kPackageItem = line("KM", "KM0003", "HEPARIN SODIUM 5000 IU/ML INJ", "2", "250", "500", "PK01");

class Posting : public ::testing::Test {
protected:
    test::ReportContext tc;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
        tc.ctx.unit.gSlipNumberSuffix = QStringLiteral("K");
        tc.ctx.unit.gRevenueID = QStringLiteral("HD");
    }
    int count(const QString& sql, const QVariantList& params = {})
    {
        return tc.database.scalar(QStringLiteral("SELECT COUNT(*) ") + sql, params).toInt();
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return tc.database.scalar(sql, params); }
    qint64 counter() { return value("SELECT ChargeSlipNum FROM HEMODIALYSIS..tbHemoChargeSlipCounter").toLongLong(); }
    qint64 labnum() { return value("SELECT Labnum FROM HEMODIALYSIS..tbKidneyChargeSlip").toLongLong(); }
    double onHand(const QString& item)
    {
        return value("SELECT OnHand FROM INVENTORY..tbinvent WHERE ItemID = ?", {item}).toDouble();
    }
    charges::PostingResult post(const QList<PostingLine>& lines, const PostingHeader& h = outpatient())
    {
        return charges::PostCharges(tc.ctx, h, lines, QStringLiteral("DEMO"));
    }
};

} // namespace

TEST_F(Posting, EachKindOfLineWritesItsOwnRows)
{
    struct Case {
        const char* what;
        PostingLine line;
        int stockCard, logBook, wardRequest;
        const char* chargeType;
        const char* doctor;
        const char* location;
    };
    const Case cases[] = {
        {"service", kService, 0, 0, 1, "D", "D010", ""},   {"doctor's fee", kDoctor, 0, 0, 1, "P", "D010", ""},
        {"discount", kDiscount, 0, 0, 1, "D", "D010", ""}, {"medicine", kMedicine, 1, 1, 0, "D", "D010", "199"},
        {"supply", kSupply, 1, 1, 0, "D", "D010", "200"},  {"package item", kPackageItem, 1, 1, 0, "D", "D010", "199"},
    };
    qint64 expectedNumber = 2600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double stockBefore = c.stockCard ? onHand(c.line.item) : 0;
        const auto posted = post({c.line});
        EXPECT_EQ(posted.slip, QStringLiteral("C%1K").arg(++expectedNumber));
        EXPECT_EQ(posted.requestNum, QStringLiteral("KS%1").arg(1001 + expectedNumber - 2601));
        const QVariantList slip{posted.slip};
        EXPECT_EQ(count("FROM INVENTORY..tbInvStockCard WHERE RefNum = ?", slip), c.stockCard);
        EXPECT_EQ(
            count("FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE RefNum = ? AND Idnum = '5001B'", {posted.requestNum}),
            c.logBook);
        EXPECT_EQ(count("FROM STATION..tbNurseLogBook WHERE RequestNum = ?", {posted.requestNum}), c.wardRequest);
        // One charging row per line, whatever its kind: the embedded charge procedure writes it.
        ASSERT_EQ(count("FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ?", slip), 1);
        const auto field = [&](const char* column) {
            return value(QStringLiteral("SELECT %1 FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ?").arg(column),
                         slip)
                .toString();
        };
        EXPECT_EQ(field("IdNum"), "5001B");
        EXPECT_EQ(field("HospNum"), "10020333");
        EXPECT_EQ(field("RevenueID"), c.line.department);
        EXPECT_EQ(field("Description"), c.line.description.trimmed());
        EXPECT_EQ(field("Amount").toDouble(), c.line.amount.toDouble());
        EXPECT_EQ(field("ChargeType"), c.chargeType);
        EXPECT_EQ(field("DoctorID"), c.doctor);
        EXPECT_EQ(field("LocationID"), c.location);
        EXPECT_EQ(field("UserID"), "DEMO");      // the validated encoder
        EXPECT_EQ(field("EmployeeID"), "NURSE"); // the signed-in employee
        EXPECT_EQ(field("RequestNum"), posted.requestNum);
        EXPECT_EQ(field("PackageCode"), c.line.packageCode);
        EXPECT_EQ(field("RoomID"), "OPD");
        EXPECT_EQ(field("PatientType"), "O");
        EXPECT_EQ(field("LateCharge"), "0");
        EXPECT_EQ(field("Status"), "");
        EXPECT_FALSE(field("TransDate").isEmpty());
        if (c.stockCard) {
            const auto card = [&](const char* column) {
                return value(QStringLiteral("SELECT %1 FROM INVENTORY..tbInvStockCard WHERE RefNum = ?").arg(column),
                             slip)
                    .toString();
            };
            const bool supply = c.line.department == QStringLiteral("KU");
            EXPECT_EQ(card("ItemID"), c.line.item);
            EXPECT_EQ(card("Quantity").toDouble(), -c.line.quantity.toDouble()); // stock issued
            EXPECT_EQ(card("LocationID"), c.location);
            EXPECT_EQ(card("RevenueID"), supply ? "CS" : "PH");
            EXPECT_EQ(card("StockCardRevenueID"), supply ? "CS" : "PH");
            EXPECT_EQ(card("UserID"), "NURSE");
            EXPECT_EQ(card("TransType"), "");
            EXPECT_EQ(card("RoomID"), "OPD");
            EXPECT_EQ(card("PatientType"), "O");
            EXPECT_EQ(card("PackageID"), c.line.packageCode);
            EXPECT_EQ(onHand(c.line.item), stockBefore - c.line.quantity.toDouble());
            EXPECT_EQ(
                value("SELECT RevenueID FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE RefNum = ?", {posted.requestNum})
                    .toString(),
                supply ? "CS" : "PH");
        }
    }
}

TEST_F(Posting, OneSaveIsOneSlipOneRequestNumberAndOneAuditLine)
{
    const int audits = count("FROM CLINICAL_AREA..tbUserLogs");
    const auto posted = post({kService, kMedicine, kDoctor, kPackageItem, kDiscount});
    EXPECT_EQ(posted.slip, "C2601K");
    EXPECT_EQ(counter(), 2601);
    EXPECT_EQ(labnum(), 1002);
    EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = 'C2601K'"), 5);
    EXPECT_EQ(value("SELECT group_concat(LineNo) FROM (SELECT LineNo FROM HEMODIALYSIS..tbHemoCharging "
                    "WHERE RefNum = 'C2601K' ORDER BY LineNo)")
                  .toString(),
              "1,2,3,4,5");
    EXPECT_EQ(count("FROM CLINICAL_AREA..tbUserLogs"), audits + 1);
    EXPECT_EQ(value("SELECT Remarks FROM CLINICAL_AREA..tbUserLogs WHERE UserID = 'DEMO' AND DeptID = 'HD' "
                    "ORDER BY rowid DESC")
                  .toString(),
              "Post Charges for Patient: DOMINGO, CORAZON( C2601K ) ");
    EXPECT_TRUE(tc.ctx.flow.gChargeSlipDrawn);
    EXPECT_EQ(post({kService}).slip, "C2602K");
}

TEST_F(Posting, NumbersAreTheUnitsOrTheFormattedOnesAndPassOverTakenOnes)
{
    // A number the older cash forms' counter issued already is passed over.
    tc.database.insert("HEMODIALYSIS..tbHemoCharging", {{"RefNum", "C2601K"}, {"IdNum", "5002B"}});
    tc.database.insert("HEMODIALYSIS..tbHemoCharging", {{"RefNum", "C2602K"}, {"IdNum", "5002B"}});
    EXPECT_EQ(post({kService}).slip, "C2603K");
    EXPECT_EQ(counter(), 2603);

    tc.ctx.surcharge.gIsForBIR = true;
    struct Case {
        const char* idNum;
        const char* hospNum;
        const char* slip;
        const char* column;
        int after;
    };
    const Case cases[] = {{"5001B", "10020333", "HDO-0003041", "OPDSlip", 3041},
                          {"5001B", "10020333", "HDO-0003042", "OPDSlip", 3042},
                          {"260140", "10020031", "HDI-0001026", "IPDSlip", 1026}};
    for (const Case& c : cases) {
        PostingHeader h = outpatient();
        h.idNum = c.idNum;
        h.hospNum = c.hospNum;
        EXPECT_EQ(post({kService}, h).slip, c.slip);
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM CLINICAL_AREA..tbChargeSlipSetUp WHERE DepartmentCode = 'HD'")
                            .arg(c.column))
                      .toInt(),
                  c.after);
    }
    EXPECT_EQ(counter(), 2603); // the unit's counter is not touched
}

TEST_F(Posting, AFolderOfTheOldCounterColumnKeepsItsNumbering)
{
    // A folder made before the counter moved: the last number sits in tbKidneyChargeSlip.
    db::EmbeddedConnection& c = tc.database.conn();
    c.execute(QStringLiteral("DROP TABLE HEMODIALYSIS..tbHemoChargeSlipCounter"));
    c.execute(QStringLiteral("DELETE FROM HEMODIALYSIS.._migrations WHERE name = '048-charge-slip-counter.sql'"));
    c.execute(QStringLiteral("UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET ChargeSlipNum = 1507"));
    db::Schema::migrate(c);
    EXPECT_EQ(counter(), 1507);
    EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemoChargeSlipCounter"), 1);
    EXPECT_EQ(post({kService}).slip, "C1508K");
    db::Schema::migrate(c); // applied once
    EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemoChargeSlipCounter"), 1);
}

TEST_F(Posting, AFailureAtTheThirdLineLeavesNothingAndTheNumbersUnused)
{
    tc.conn().execute("CREATE TRIGGER boom BEFORE INSERT ON tbHemoCharging WHEN NEW.ItemID = 'KU0001' "
                      "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    const auto rows = [&] {
        return QList<int>{count("FROM HEMODIALYSIS..tbHemoCharging"), count("FROM INVENTORY..tbInvStockCard"),
                          count("FROM HEMODIALYSIS..tbHemodialysisLogbook"), count("FROM STATION..tbNurseLogBook"),
                          count("FROM CLINICAL_AREA..tbUserLogs")};
    };
    const QList<int> before = rows();
    const double epoetin = onHand("KM0001");
    EXPECT_THROW(post({kService, kMedicine, kSupply}), std::exception);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(counter(), 2600);
    EXPECT_EQ(labnum(), 1001);
    EXPECT_EQ(onHand("KM0001"), epoetin);
    EXPECT_FALSE(tc.ctx.flow.gChargeSlipDrawn);
    EXPECT_EQ(tc.conn().transactionDepth(), 0);

    // The retry draws again and gets the number the failure did not use.
    tc.conn().execute("DROP TRIGGER boom");
    EXPECT_EQ(post({kService, kMedicine, kSupply}).slip, "C2601K");
}

TEST_F(Posting, TwoWorkstationsPostingAtOnceNeverShareASlip)
{
    auto other = tc.database.openAnother();
    core::AppContext second;
    second.session.gConnection = other.get();
    second.station = tc.ctx.station;
    second.unit = tc.ctx.unit;
    second.session.gLoginEmployeeCode = QStringLiteral("SUPER");
    constexpr int kEach = 8;
    QStringList first, seconds;
    std::thread a([&] {
        for (int i = 0; i < kEach; ++i)
            first.append(charges::PostCharges(tc.ctx, outpatient(), {kService, kMedicine}, "DEMO").slip);
    });
    std::thread b([&] {
        for (int i = 0; i < kEach; ++i)
            seconds.append(charges::PostCharges(second, outpatient(), {kService, kSupply}, "SUPER").slip);
    });
    a.join();
    b.join();
    QStringList all = first + seconds;
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 2 * kEach);
    EXPECT_EQ(counter(), 2600 + 2 * kEach);
    EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum LIKE 'C26%'"), 4 * kEach);
    EXPECT_EQ(
        value("SELECT COUNT(DISTINCT RequestNum) FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum LIKE 'C26%'").toInt(),
        2 * kEach);
}

TEST(PostingOnSqlServer, TheLockComesFirstAndEveryValueIsBound)
{
    test::FakeOdbc server;
    server.answer([](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
        if (sql.contains(QStringLiteral("SELECT ChargeSlipNum")))
            return db::OdbcLink::Result{db::Recordset({"ChargeSlipNum"}, {{2601}}), 0};
        if (sql.contains(QStringLiteral("SELECT GETDATE()")))
            return db::OdbcLink::Result{db::Recordset({"Now"}, {{QDateTime(QDate(2026, 3, 2), QTime(9, 30))}}), 0};
        if (sql.contains(QStringLiteral("SELECT Labnum")))
            return db::OdbcLink::Result{db::Recordset({"Labnum"}, {{41}}), 0};
        if (sql.contains(QStringLiteral("tbCoRevenueCode")) && !args.isEmpty() &&
            args.first().value.toString() == QStringLiteral("KM"))
            return db::OdbcLink::Result{db::Recordset({"LocationID", "StockcardRevenueID"}, {{"199", "PH"}}), 0};
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    });
    core::AppContext ctx;
    ctx.session.gConnection = &server.conn();
    ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
    ctx.unit.gSlipNumberSuffix = QStringLiteral("K");
    ctx.station.gDepartmentCode = QStringLiteral("KS");
    PostingHeader h = outpatient();
    h.patientName = test::hostileInputs().first();
    PostingLine service = kService;
    service.description = test::hostileInputs().first();
    server.clear();
    const auto posted = charges::PostCharges(ctx, h, {service, kMedicine}, QStringLiteral("DEMO"));
    EXPECT_EQ(posted.slip, "C2601K");
    EXPECT_EQ(posted.requestNum, "KS41");

    const QStringList sent = server.texts();
    const auto at = [&](const QString& fragment) {
        for (int i = 0; i < sent.size(); ++i)
            if (sent[i].contains(fragment, Qt::CaseInsensitive))
                return i;
        return -1;
    };
    const int lock = at(db::OdbcConnection::writeLockStatement());
    ASSERT_GE(lock, 0);
    for (const char* step :
         {"tbHemoChargeSlipCounter SET ChargeSlipNum", "spGlobal_SaveCharges", "spKidney_SaveRequest", "tbInvStockCard",
          "spKidney_AppendKidneyLogBook", "spSaveUserLogs"})
        EXPECT_GT(at(step), lock) << step;
    EXPECT_GT(at("COMMIT TRANSACTION"), at("spSaveUserLogs"));
    EXPECT_EQ(at("ROLLBACK"), -1);
    for (const QString& text : sent)
        EXPECT_FALSE(text.contains(test::hostileInputs().first())) << text.toStdString();
}

// A server whose counter was never given the unit's last number issues no slip: the
// posting is refused with what the administrator must do, and nothing is written.
TEST(PostingOnSqlServer, ACounterWithoutANumberIssuesNoSlip)
{
    test::FakeOdbc server;
    server.answer([](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
        if (sql.contains(QStringLiteral("SELECT ChargeSlipNum")))
            return db::OdbcLink::Result{db::Recordset({"ChargeSlipNum"}, {{QVariant()}}), 0};
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    });
    core::AppContext ctx;
    ctx.session.gConnection = &server.conn();
    ctx.unit.gSlipNumberSuffix = QStringLiteral("K");
    server.clear();
    try {
        charges::PostCharges(ctx, outpatient(), {kService}, QStringLiteral("DEMO"));
        ADD_FAILURE() << "posted";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.userMessage(),
                  QStringLiteral("Could not draw the charge-slip number.\n\n") + charges::ChargeSlipCounterUnsetText());
    }
    EXPECT_FALSE(ctx.flow.gChargeSlipDrawn);
    for (const QString& text : server.texts()) {
        EXPECT_FALSE(text.contains(QStringLiteral("SET ChargeSlipNum"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("COMMIT"))) << text.toStdString();
    }
    EXPECT_EQ(server.texts().last(), QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"));
}

// --- the window ---------------------------------------------------------------

namespace {

class PostingWindow : public Posting {
protected:
    std::unique_ptr<charges::frmCharge> w;
    QString slipText;

    void SetUp() override
    {
        Posting::SetUp();
        shared::WriteLoginRow(tc.ctx);
        tc.ctx.patient.gPostingHospNum = QStringLiteral("10020333");
        tc.ctx.patient.gPostingIdNum = QStringLiteral("5001B");
        tc.ctx.patient.gPatientType = QStringLiteral("O");
        w = std::make_unique<charges::frmCharge>(tc.ctx);
        w->ensureLoaded();
        w->txtPxName->setText(QStringLiteral("DOMINGO, CORAZON"));
        w->txtRoomid->setText(QStringLiteral("OPD"));
    }
    ui::EntryGridModel& grid() { return w->entryGrid->model; }
    // The lines as the line entry leaves them, one row each, an empty row after them.
    void fill(const QList<QStringList>& rows)
    {
        ui::EntryGridModel& m = grid();
        int r = 1;
        for (const QStringList& cells : rows) {
            for (int c = 0; c < cells.size(); ++c)
                m.setCell(r, c + 1, cells[c]);
            m.appendRow();
            ++r;
        }
        m.Renumber();
        m.RowCounter = r - 1;
    }
    void validateAs(const QString& user)
    {
        tc.modal.then([this, user](QDialog&) {
            tc.ctx.validated.gUserValidated = !user.isEmpty();
            tc.ctx.validated.gValidatedUserId = user;
            return int(user.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }
    void readViewer()
    {
        tc.modal.then([this](QDialog&) {
            const QString html = tc.ctx.report.gCurrentReport->renderHtml(tc.conn());
            auto doc = shared::reports::Report::layOut(html);
            slipText = test::pdfText(shared::reports::Report::toPdf(*doc));
            return int(QDialog::Accepted);
        });
    }
    QString remarks()
    {
        return value("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin WHERE logsequence = ?",
                     {tc.ctx.session.loginSequence})
            .toString();
    }
    int charging() { return count("FROM HEMODIALYSIS..tbHemoCharging WHERE LineNo IS NOT NULL"); }
    const QStringList kServiceRow{"KS", "1001", "HEMODIALYSIS SESSION", "1", "2900", "2900.00", "N", ""};
    const QStringList kMedicineRow{"KM", "KM0001", "EPOETIN ALFA 4000 IU/ML INJ", "1", "1200", "1200.00", "", "199"};
    const QStringList kDoctorRow{"MD", "D010", "DR. ROMEO VILLAREAL", "1", "1500", "1500.00", "", ""};
    const QStringList kPackageRow{
        "KM", "KM0003", "HEPARIN SODIUM 5000 IU/ML INJ", "2", "250", "500", "199", "HEMO STARTER PACK", "PK01", "5000"};
};

} // namespace

TEST_F(PostingWindow, PrintSaveShowsTheSlipFromItsRowsAndLoadsTheWindowAgain)
{
    fill({kServiceRow, kMedicineRow, kDoctorRow, kPackageRow});
    validateAs("DEMO");
    readViewer();
    w->vkCommand1[5]->click();
    EXPECT_EQ(tc.modal.shownCount(), 2);
    EXPECT_EQ(int(tc.messages.shown().size()), 0) << tc.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(charging(), 4);
    // The package line: its location (column 7) is not a Stat mark, its package is columns 8 to 10.
    EXPECT_EQ(value("SELECT PackageID FROM INVENTORY..tbInvStockCard WHERE RefNum = 'C2601K' AND ItemID = 'KM0003'")
                  .toString(),
              "PK01");
    EXPECT_EQ(value("SELECT PackageName || '|' || PackageAmount || '|' || StatFlag || '|' || LocationID FROM "
                    "HEMODIALYSIS..tbHemoCharging WHERE RefNum = 'C2601K' AND ItemID = 'KM0003'")
                  .toString(),
              "HEMO STARTER PACK|5000||199");
    for (const char* text : {"Charge Slip No.: C2601K", "ORIGINAL COPY", "KELVOR GENERAL HOSPITAL", "DOMINGO", "5001B",
                             "HEMODIALYSIS SESSION", "EPOETIN ALFA", "DR. ROMEO VILLAREAL",
                             "Package PK01 HEMO STARTER PACK", "HEPARIN SODIUM", "6,100.00", "Encoded by: DEMO"})
        EXPECT_TRUE(slipText.contains(text)) << text << "\n" << slipText.toStdString();
    EXPECT_EQ(remarks(), "LogIn:Open Charge Entry; Click Save Button On Charge-Entry;Open Charge Entry; ");
    EXPECT_EQ(grid().rows(), 2); // the load ran again
    EXPECT_EQ(grid().total, QStringLiteral("0.00"));
    EXPECT_FALSE(tc.ctx.flow.gChargeSlipDrawn);

    // Save tells the number; the next save takes the next one.
    fill({kServiceRow});
    validateAs("DEMO");
    w->vkCommand1[0]->click();
    ASSERT_EQ(int(tc.messages.shown().size()), 1);
    EXPECT_TRUE(tc.messages.texts().first().contains("C2602K"));
}

TEST_F(PostingWindow, RefusalsWriteNothing)
{
    struct Case {
        const char* what;
        QList<QStringList> rows;
        const char* validatedAs; // nullptr: no validation is asked
        const char* message;
    };
    const Case cases[] = {
        {"no line", {}, nullptr, "Cannot continue. No Data to save !"},
        {"a line left without its quantity",
         {kServiceRow, {"KS", "1002", "DIALYZER REPROCESSING", "0", "350", "0"}},
         nullptr,
         "Quantity should be greater than Zero! (row 2)"},
        {"an amount the price does not give",
         {{"KS", "1001", "HEMODIALYSIS SESSION", "1", "2900", "29.00", "N"}},
         nullptr,
         "(row 1)"},
        {"a refused validation", {kServiceRow}, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->ensureLoaded();
        w->Form_Load();
        fill(c.rows);
        tc.messages.clear();
        const int shown = tc.modal.shownCount();
        if (c.validatedAs)
            validateAs(c.validatedAs);
        w->vkCommand1[0]->click();
        EXPECT_EQ(tc.modal.shownCount(), shown + (c.validatedAs ? 1 : 0));
        if (c.message) {
            ASSERT_EQ(int(tc.messages.shown().size()), 1);
            EXPECT_TRUE(tc.messages.texts().first().contains(c.message)) << tc.messages.texts().first().toStdString();
        } else {
            EXPECT_EQ(int(tc.messages.shown().size()), 0);
        }
        EXPECT_EQ(charging(), 0);
        EXPECT_EQ(counter(), 2600);
        EXPECT_EQ(grid().cell(1, 1), c.rows.isEmpty() ? QString() : c.rows.first().first()); // the lines are kept
    }
}

TEST_F(PostingWindow, AClosedAccountIsRefusedExceptForLateCharges)
{
    tc.conn().execute("UPDATE PATIENT_DATA..tbOutpatient SET BillingDate = '2026-03-01' WHERE IdNum = '5001B'");
    fill({kServiceRow});
    w->vkCommand1[0]->click();
    ASSERT_EQ(int(tc.messages.shown().size()), 1);
    EXPECT_EQ(tc.messages.texts().first(), shared::kAccountClosedPostChargeText);
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(charging(), 0);

    // The receivable mode skips the test; its lines carry the late-charge mark.
    tc.ctx.flow.gReceivableEntryMode = true;
    validateAs("DEMO");
    w->vkCommand1[0]->click();
    EXPECT_EQ(charging(), 1);
    EXPECT_EQ(value("SELECT LateCharge FROM HEMODIALYSIS..tbHemoCharging WHERE LineNo IS NOT NULL").toInt(), 1);
    tc.ctx.flow.gReceivableEntryMode = false;
}

TEST_F(PostingWindow, AFailedSaveSaysSoAndKeepsTheLinesForARetry)
{
    tc.conn().execute("CREATE TRIGGER boom BEFORE INSERT ON tbHemoCharging WHEN NEW.ItemID = 'KM0001' "
                      "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    fill({kServiceRow, kDoctorRow, kMedicineRow});
    validateAs("DEMO");
    w->vkCommand1[0]->click();
    ASSERT_EQ(int(tc.messages.shown().size()), 1);
    EXPECT_TRUE(tc.messages.texts().first().contains("the disk is full")) << tc.messages.texts().first().toStdString();
    EXPECT_EQ(charging(), 0);
    EXPECT_EQ(grid().cell(3, 2), "KM0001");
    EXPECT_FALSE(tc.ctx.flow.gChargeSlipDrawn);
    EXPECT_TRUE(w->isLoaded());

    tc.conn().execute("DROP TRIGGER boom");
    tc.messages.clear();
    validateAs("DEMO");
    w->vkCommand1[0]->click();
    EXPECT_EQ(charging(), 3);
    EXPECT_TRUE(tc.messages.texts().first().contains("C2601K"));
}

TEST_F(PostingWindow, APrintFailingAfterTheCommitSaysTheChargesAreSaved)
{
    QFile::remove(QDir(tc.ctx.local.programFolder).filePath(QStringLiteral("Reports/Chargeslip.report")));
    fill({kServiceRow});
    validateAs("DEMO");
    w->vkCommand1[5]->click();
    EXPECT_EQ(charging(), 1);
    ASSERT_EQ(int(tc.messages.shown().size()), 2); // the print's error, then what was saved
    EXPECT_TRUE(tc.messages.texts().at(1).contains("saved under Charge Slip No. C2601K"));
    EXPECT_TRUE(tc.messages.texts().at(1).contains("Re-print ChargeSlip"));
    EXPECT_EQ(grid().rows(), 2);
}

// --- the slip-number window ------------------------------------------------------

TEST_F(Posting, TheSlipNumberWindowTakesOnlyANumberAboveEveryIssuedOne)
{
    tc.database.insert("LABORATORY..tbLabChargeSlip", {{"ChargeSlip", "C2700K"}});
    struct Case {
        const char* typed;
        const char* refusal; // nullptr: taken
        qint64 counterAfter;
    };
    const Case cases[] = {
        {"", "whole number above zero", 2600},
        {"abc", "whole number above zero", 2600},
        {"-5", "whole number above zero", 2600},
        {"12.5", "whole number above zero", 2600},
        {"0", "whole number above zero", 2600},
        {"2600", "up to C2600K", 2600},
        {"150", "up to C2600K", 2600},
        {"2700", "held by the laboratory", 2600},
        {"2750", nullptr, 2749},
        {"2749", "up to C2749K", 2749},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tc.messages.clear();
        charges::frmChargeSlipVerification f(tc.ctx);
        f.show();
        EXPECT_EQ(f.windowTitle(), "Charge Slip Sequence Number");
        EXPECT_EQ(f.lblCurrent->text(), QStringLiteral("C%1K").arg(counter() + 1));
        f.txtNext->setText(c.typed);
        f.cmdSave->click();
        ASSERT_EQ(int(tc.messages.shown().size()), 1);
        EXPECT_EQ(tc.messages.texts().first().contains(c.refusal ? c.refusal : "now C2750K"), true)
            << tc.messages.texts().first().toStdString();
        EXPECT_EQ(counter(), c.counterAfter);
    }
    EXPECT_EQ(
        value("SELECT Remarks FROM CLINICAL_AREA..tbUserLogs WHERE Remarks LIKE 'Change Charge Slip%'").toString(),
        "Change Charge Slip : 2601 TO 2750");
    EXPECT_EQ(post({kService}).slip, "C2750K");
}

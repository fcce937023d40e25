// A day of the unit's work posted through the program's own services (charges
// of every kind for in-patients, out-patients and a receivable, cancellations of
// a line and of a package, a return with its credit memo, cash assessments, one
// of them revoked, a discharge), then every report of that day that prints money,
// quantities or counts, each figure checked against sums the test makes from its
// own list of what it posted, by the rule the report's heading states.

#include "assessment/AssessmentSave.h"
#include "assessment/frmAssessStatus.h"
#include "charges/ChargeCancellation.h"
#include "charges/ChargePosting.h"
#include "components/dispenselog/IssuedItems.h"
#include "core/Money.h"
#include "patients/PatientListFixture.h"
#include "patients/frmDischargeMenu.h"
#include "requests/frmListPosted.h"
#include "requests/frmReturn.h"
#include "shared/ReportTestSupport.h"
#include "shared/frmLedger.h"
#include "shared/frmReportRange.h"
#include "shared/frmTransaction_UserValidation.h"
#include "shared/reports/Report.h"
#include "shared/reports/ReportExport.h"
#include "shared/reports/ReportFrame.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include <zlib.h>

using core::Money;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << l.join(QStringLiteral("\n  ")).toStdString();
}
QT_END_NAMESPACE

namespace {

const QDate kDay(2026, 3, 9); // a Monday the demo data has no postings on
const QString kDayText = QStringLiteral("03/09/2026");

Money money(const char* text)
{
    return Money::fromString(QString::fromLatin1(text)).value();
}

QString shown(const Money& m)
{
    return m.format(QStringLiteral("#,##0.00"));
}

// One line as the fixture posted it. A cancelled line stands once with its
// amount and once more, negated, as its reversal (`reversal`).
struct Line {
    QString slip, idNum, hospNum, kind; // kind: "I", "O", "C" (cash assessment)
    QString department, item, description;
    int quantity = 0;
    Money amount;
    QString doctor;   // the fee's doctor (department MD)
    QString location; // stock lines
    bool reversal = false;
    QString reason;       // a reversal's
    bool revoked = false; // a revoked assessment's line
};

// What each department is, as the unit's departments are set up: the
// column a line falls in on the monthly reports.
QString column(const QString& department)
{
    static const std::map<QString, QString> kinds = {
        {"HD", "Hemodialysis"}, {"KS", "Hemodialysis"}, {"PH", "Medicines"},
        {"KM", "Medicines"},    {"CS", "Supplies"},     {"KU", "Supplies"},
    };
    const auto it = kinds.find(department);
    return it == kinds.end() ? QStringLiteral("Others") : it->second;
}

// The laid-out report as rows of cells (a paragraph is a row of one cell).
struct Printed {
    QString html;
    std::vector<QStringList> rows;

    // The first row at or after `from` whose cell `col` (any cell when -1) starts with `text`.
    int find(const QString& text, int from = 0, int col = -1) const
    {
        for (int r = from; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if ((col < 0 || c == col) && rows[r][c].startsWith(text))
                    return r;
        return -1;
    }
    QString cell(int row, int col) const
    {
        if (row < 0 || row >= int(rows.size()) || col >= rows[row].size())
            return QStringLiteral("<none>");
        return col < 0 ? rows[row].last() : rows[row][col];
    }
    QString dump() const
    {
        QString s;
        for (const QStringList& r : rows)
            s += r.join(QStringLiteral(" | ")) + u'\n';
        return s;
    }
};

Printed toRows(const QString& html)
{
    Printed p;
    p.html = html;
    auto doc = shared::reports::Report::layOut(html);
    for (const auto& c : shared::reports::exportGrid(*doc)) {
        if (int(p.rows.size()) <= c.row)
            p.rows.resize(c.row + 1);
        QStringList& r = p.rows[c.row];
        while (r.size() <= c.column)
            r.append(QString());
        r[c.column] = c.text;
    }
    return p;
}

QStringList printedLines(const Printed& p, int from, int to, int width, int slipCol, int deptCol, int amountCol);

class DayOfWork : public ::testing::Test {
public:
    test::ReportContext tc;
    QList<Line> lines;                                       // every line posted (and every reversal)
    std::map<std::pair<QString, QString>, int> onHandBefore; // (item, location) -> on hand before the day
    QString returnSlip, creditMemo;
    int returned = 0;
    Money returnedAmount;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
        tc.ctx.unit.gSlipNumberSuffix = QStringLiteral("K");
        tc.ctx.unit.gRevenueID = QStringLiteral("HD");
        tc.ctx.station.gDeptTitle = QStringLiteral("Visual Kelvor - Kidney Service");
        for (const auto& [item, location] : std::vector<std::pair<QString, QString>>{{"KM0001", "199"},
                                                                                     {"KM0003", "199"},
                                                                                     {"KU0001", "200"},
                                                                                     {"KU0002", "200"},
                                                                                     {"000101", "20"},
                                                                                     {"000201", "21"}})
            onHandBefore[{item, location}] = tc.database
                                                 .scalar(QStringLiteral("SELECT OnHand FROM INVENTORY..tbinvent "
                                                                        "WHERE ItemID = ? AND LocationID = ?"),
                                                         {item, location})
                                                 .toInt();
        at(8, 0);
        postDay();
    }

    void at(int hour, int minute) { tc.conn().pinServerClock(QDateTime(kDay, QTime(hour, minute))); }

    static charges::PostingHeader header(const char* hospNum, const char* idNum, const char* name, const char* room,
                                         const char* doctor, const char* doctorName)
    {
        charges::PostingHeader h;
        h.hospNum = QString::fromLatin1(hospNum);
        h.idNum = QString::fromLatin1(idNum);
        h.patientName = QString::fromLatin1(name);
        h.roomId = QString::fromLatin1(room);
        h.doctorId = QString::fromLatin1(doctor);
        h.doctorName = QString::fromLatin1(doctorName);
        return h;
    }

    struct Entry {
        const char* department;
        const char* item;
        const char* description;
        int quantity;
        const char* price;
        const char* amount;
        const char* location = ""; // where the stock comes from (the department's location)
    };

    // Posts the entries on one slip and records them.
    QString post(const charges::PostingHeader& h, const QList<Entry>& entries, const char* package = nullptr,
                 const char* packageName = nullptr)
    {
        QList<charges::PostingLine> posting;
        for (const Entry& e : entries) {
            charges::PostingLine l;
            l.department = QString::fromLatin1(e.department);
            l.item = QString::fromLatin1(e.item);
            l.description = QString::fromLatin1(e.description);
            l.quantity = e.quantity ? QString::number(e.quantity) : QString();
            l.unitPrice = QString::fromLatin1(e.price);
            l.amount = QString::fromLatin1(e.amount);
            l.stat = package ? QString() : QStringLiteral("N");
            if (package) {
                l.packageCode = QString::fromLatin1(package);
                l.packageName = QString::fromLatin1(packageName);
                l.packageAmount = QStringLiteral("0");
            }
            posting.append(l);
        }
        const auto posted = charges::PostCharges(tc.ctx, h, posting, QStringLiteral("DEMO"));
        for (const Entry& e : entries) {
            Line l;
            l.slip = posted.slip;
            l.idNum = h.idNum;
            l.hospNum = h.hospNum;
            l.kind = charges::PatientKind(h.idNum);
            l.department = QString::fromLatin1(e.department);
            l.item = QString::fromLatin1(e.item);
            l.description = QString::fromLatin1(e.description);
            l.quantity = e.quantity;
            l.amount = money(e.amount);
            l.doctor = l.department == QStringLiteral("MD") ? l.item : QString();
            l.location = QString::fromLatin1(e.location);
            lines.append(l);
        }
        return posted.slip;
    }

    // Cancels posted lines through the cancellation service and records the reversals.
    void cancel(const QString& idNum, const char* room, const QList<charges::PostedLine>& posted, const char* reason)
    {
        charges::Cancellation o;
        o.idNum = idNum;
        o.roomId = QString::fromLatin1(room);
        o.validatedUser = QStringLiteral("SUPER");
        o.reason = QString::fromLatin1(reason);
        ASSERT_EQ(charges::CancelCharges(tc.ctx, o, posted), posted.size());
        for (const charges::PostedLine& p : posted)
            for (const Line& l : QList<Line>(lines))
                if (!l.reversal && l.slip == p.slip && l.item == p.item && l.department == p.department) {
                    Line r = l;
                    r.reversal = true;
                    r.amount = -l.amount;
                    r.quantity = -l.quantity;
                    r.reason = o.reason;
                    lines.append(r);
                }
    }

    QString assess(const char* idNum, const char* hospNum, const char* name, const QList<Entry>& entries)
    {
        assessment::AssessmentEntry e;
        e.idNum = QString::fromLatin1(idNum);
        e.hospNum = QString::fromLatin1(hospNum);
        e.patientName = QString::fromLatin1(name);
        e.doctorId = QStringLiteral("D012");
        e.doctorName = QStringLiteral("DR. ERNESTO OCAMPO");
        int row = 1;
        for (const Entry& x : entries)
            e.lines.append({row++, QString::fromLatin1(x.department), QString::fromLatin1(x.item),
                            QString::fromLatin1(x.description), QString::number(x.quantity),
                            QString::fromLatin1(x.amount)});
        EXPECT_EQ(assessment::CheckAssessment(tc.ctx, e), QString());
        const QString number =
            assessment::WriteAssessment(tc.ctx, e, assessment::DrawAssessmentNumber(tc.ctx), QStringLiteral("DEMO"));
        for (const Entry& x : entries) {
            Line l;
            l.slip = number;
            l.idNum = e.idNum;
            l.hospNum = e.hospNum;
            l.kind = QStringLiteral("C");
            l.department = QString::fromLatin1(x.department);
            l.item = QString::fromLatin1(x.item);
            l.description = QString::fromLatin1(x.description);
            l.quantity = x.quantity;
            l.amount = money(x.amount);
            lines.append(l);
        }
        return number;
    }

    // Returns one unit of the pharmacy's medicine on `slip` through the returns window.
    void returnMedicine(const QString& slip)
    {
        requests::frmReturn w(tc.ctx);
        w.setIsCSRMode(false);
        w.PatientID = QStringLiteral("260167");
        w.ReturnOrAdjustment = 1;
        w.show();
        w.setCurrent(1, requests::frmReturn::kCode);
        w.txtEntry->clear();
        tc.modal.then([slip](QDialog& d) {
            auto& list = dynamic_cast<components::IssuedItemsWindow&>(d);
            for (int r = 0; r < list.grdItems->rowCount(); ++r)
                if (list.grdItems->item(r, 0)->text() == slip && list.grdItems->item(r, 2)->text() == "000101") {
                    list.pick(r);
                    return int(QDialog::Accepted);
                }
            ADD_FAILURE() << "the issued medicine is not listed";
            return int(QDialog::Rejected);
        });
        w.ItemPick();
        w.setCurrent(1, requests::frmReturn::kReturned);
        w.txtEntry->setText(QStringLiteral("1"));
        w.EnterAction();
        // The send, signed by the supervisor with the reason.
        const QString memo = w.lblPatInfo[5]->text().trimmed();
        tc.modal.then([](QDialog& d) {
            auto& v = dynamic_cast<shared::frmTransaction_UserValidation&>(d);
            v.txtUserID->setText(QStringLiteral("SUPER"));
            v.txtAccessCode->setText(QStringLiteral("super"));
            v.txtRemarks->setPlainText(QStringLiteral("NOT USED"));
            v.cmdOK->click();
            return d.result();
        });
        w.cmdPrintSave->click();
        creditMemo = tc.database
                         .scalar(QStringLiteral("SELECT MAX(CreditMemoNum) FROM INVENTORY..tbInvStockCard "
                                                "WHERE CreditMemoNum = ?"),
                                 {memo})
                         .toString();
        ASSERT_FALSE(creditMemo.isEmpty());
        w.close();
        returnSlip = slip;
        returned = 1;
        returnedAmount = money("1150.00");
    }

    // Discharges the out-patient DE LEON (5003B) through the discharge menu.
    void discharge()
    {
        test::MainStrip strip;
        strip.txtHospNum->setText(QStringLiteral("10020372"));
        strip.txtIDNum->setText(QStringLiteral("5003B"));
        strip.txtPatName->setText(QStringLiteral("DE LEON, GLORIA B."));
        strip.txtPatInOut->setText(QStringLiteral("O"));
        tc.ctx.session.gServerDateTime = QDateTime(kDay, QTime(16, 0));
        patients::frmDischargeMenu w(tc.ctx, strip.controls(), QStringLiteral("02/22/2026 03:22 PM"));
        w.Load();
        w.cmbResult->setCurrentIndex(w.cmbResult->findText(QStringLiteral("Improved")));
        w.cmbDisposition->setCurrentIndex(w.cmbDisposition->findText(QStringLiteral("Discharged")));
        w.OptMDischarge[0]->setChecked(true);
        tc.modal.then([this](QDialog&) {
            tc.ctx.validated.gUserValidated = true;
            tc.ctx.validated.gValidatedUserId = QStringLiteral("DEMO");
            return int(QDialog::Accepted);
        });
        w.cmdOptions_Click(0);
        ASSERT_EQ(tc.messages.last().text, QStringLiteral("Patient Successfully Discharged !"));
    }

    void postDay()
    {
        const auto aquino = header("10020281", "260167", "AQUINO, TERESITA", "ICU2", "D011", "DR. LIGAYA BERNARDO");
        // In-patient: services, the doctor's fee, the unit's and the pharmacy's and central
        // supply's stock, a discount.
        const QString slip1 =
            post(aquino, {{"KS", "1001", "HEMODIALYSIS SESSION", 1, "2900", "2900.00"},
                          {"MD", "D011", "DR. LIGAYA BERNARDO", 1, "500", "500.00"},
                          {"KM", "KM0001", "EPOETIN ALFA 4000 IU/ML INJ", 1, "1250", "1250.00", "199"},
                          {"KU", "KU0001", "DIALYZER F8 HPS", 2, "1850", "3700.00", "200"},
                          {"PH", "000101", "EPOETIN ALFA 4000 IU/ML INJ", 2, "1150", "2300.00", "20"},
                          {"CS", "000201", "ALCOHOL 70% 500 ML", 3, "45", "135.00", "21"},
                          {"HD", "HD01", "HEMODIALYSIS TREATMENT", 1, "2600", "2600.00"},
                          {"SM", "", "PATIENT DISCOUNT ", 0, "", "100.00"}});
        at(9, 0);
        // A package on a slip of its own.
        const QString slip2 = post(aquino,
                                   {{"KS", "1001", "HEMODIALYSIS SESSION", 1, "2800", "2800.00"},
                                    {"KM", "KM0003", "HEPARIN SODIUM 5000 IU/ML INJ", 3, "265.50", "796.50", "199"},
                                    {"KU", "KU0002", "BLOOD LINES SET", 2, "680", "1360.00", "200"}},
                                   "PK36N", "REGULAR DIALYSIS SET");
        at(10, 0);
        // Out-patient.
        const auto domingo = header("10020333", "5001B", "DOMINGO, CORAZON", "OPD", "D010", "DR. ROMEO VILLAREAL");
        const QString slip3 = post(domingo, {{"KS", "1002", "DIALYZER REPROCESSING", 1, "350", "350.00"},
                                             {"MD", "D010", "DR. ROMEO VILLAREAL", 1, "1500", "1500.00"},
                                             {"KU", "KU0002", "BLOOD LINES SET", 1, "650", "650.00", "200"},
                                             {"LB", "LB0010", "COMPLETE BLOOD COUNT", 1, "350", "350.00"},
                                             {"HD", "HD01", "HEMODIALYSIS TREATMENT", 1, "2600", "2600.00"}});
        at(11, 0);
        // A late charge (receivable) of another in-patient, whose fee goes to another doctor.
        auto delaCruz = header("10020031", "260140", "DELA CRUZ, JUAN", "W201", "D010", "DR. ROMEO VILLAREAL");
        delaCruz.lateCharge = true;
        const QString late = post(delaCruz, {{"KS", "1003", "HEMODIALYSIS CATHETER CARE", 1, "500", "500.00"},
                                             {"MD", "D011", "DR. LIGAYA BERNARDO", 1, "700", "700.00"},
                                             {"MD", "D010", "DR. ROMEO VILLAREAL", 1, "300", "300.00"}});
        at(12, 0);
        // A doctor's fee cancelled.
        cancel(
            QStringLiteral("260140"), "W201",
            charges::LiveCharge(tc.ctx, QStringLiteral("260140"), late, QStringLiteral("D011"), QStringLiteral("MD")),
            "WRONG DOCTOR");
        at(13, 0);
        // A line cancelled, then the package.
        cancel(QStringLiteral("260167"), "ICU2",
               charges::LiveCharge(tc.ctx, QStringLiteral("260167"), slip1, QStringLiteral("KM0001"),
                                   QStringLiteral("KM")),
               "WRONG ITEM");
        cancel(
            QStringLiteral("5001B"), "OPD",
            charges::LiveCharge(tc.ctx, QStringLiteral("5001B"), slip3, QStringLiteral("HD01"), QStringLiteral("HD")),
            "DUPLICATE ENTRY");
        at(13, 30);
        cancel(QStringLiteral("260167"), "ICU2",
               charges::PackageItems(tc.ctx, QStringLiteral("260167"), slip2, QStringLiteral("PK36N")),
               "PACKAGE NOT GIVEN");
        at(14, 0);
        returnMedicine(slip1);
        at(15, 0);
        // Cash assessments: one kept, one revoked.
        assess("5008B", "10020471", "ORTIZ, DANILO S.",
               {{"HD", "HD01", "HEMODIALYSIS TREATMENT", 1, "2500", "2500"},
                {"LB", "LB0010", "COMPLETE BLOOD COUNT", 1, "350", "350"},
                {"KM", "KM0003", "HEPARIN SODIUM 5000 IU/ML INJ", 2, "265.50", "531"}});
        const QString revoked = assess("5008B", "10020471", "ORTIZ, DANILO S.",
                                       {{"HD", "HD02", "HEMODIALYSIS (HIGH FLUX)", 1, "3200", "3200"}});
        const QString transNum = tc.database
                                     .scalar(QStringLiteral("SELECT TransNum FROM BILLING..tbCashAssessment "
                                                            "WHERE Refnum = ?"),
                                             {revoked})
                                     .toString();
        ASSERT_EQ(assessment::RevokeAssessment(tc.ctx, transNum, revoked, QStringLiteral("10020471"),
                                               QStringLiteral("SUPER")),
                  QString());
        for (Line& l : lines)
            if (l.slip == revoked)
                l.revoked = true;
        at(16, 0);
        discharge();
        at(17, 0);
    }

    // The lines that count: kept charges and reversals, assessments not revoked.
    template <typename Pred>
    Money sum(Pred keep) const
    {
        Money m;
        for (const Line& l : lines)
            if (!l.revoked && keep(l))
                m += l.amount;
        return m;
    }

    template <typename Pred>
    QStringList expectedLines(Pred keep) const
    {
        QStringList out;
        for (const Line& l : lines)
            if (!l.revoked && keep(l))
                out.append(l.slip + u' ' + l.department + u' ' + shown(l.amount));
        out.sort();
        return out;
    }

    void checkStockCard(const QString& kind)
    {
        // The pharmacy's and central supply's own departments need not be among the unit's
        // entry departments: their locations still hold the unit's issues and returns.
        tc.conn().execute(QStringLiteral("UPDATE BUILD_FILE..tbCoRevenueCode SET KidneyActive = 'N' "
                                         "WHERE RevenueID IN ('PH', 'CS')"));
        tc.ctx.flow.gStockCardType = kind;
        const Printed p = range(8);
        const QStringList locations =
            kind == QStringLiteral("CS") ? QStringList{"21", "200"} : QStringList{"20", "199"};
        std::map<std::pair<QString, QString>, std::array<int, 2>> moved; // received, issued
        std::map<std::pair<QString, QString>, Money> value;
        for (const Line& l : lines)
            if (locations.contains(l.location)) {
                auto& m = moved[{l.item, l.location}];
                (l.quantity > 0 ? m[1] : m[0]) += std::abs(l.quantity);
                value[{l.item, l.location}] += l.amount;
            }
        // The return: received at the pharmacy's location, its value taken off what was charged.
        if (kind == QStringLiteral("PH")) {
            moved[{"000101", "20"}][0] += returned;
            value[{"000101", "20"}] -= returnedAmount;
        }
        ASSERT_FALSE(moved.empty());
        for (const auto& [key, m] : moved) {
            const auto& [item, location] = key;
            SCOPED_TRACE((item + u'@' + location).toStdString());
            int h = -1;
            for (int r = 0; r < int(p.rows.size()) && h < 0; ++r)
                if (p.rows[r].size() == 1 && p.rows[r][0].startsWith(item + u' ') &&
                    p.rows[r][0].contains(QStringLiteral("(location %1)").arg(location)))
                    h = r;
            ASSERT_GE(h, 0) << p.dump().toStdString();
            const int total = p.find(QStringLiteral("Item total"), h);
            EXPECT_EQ(p.cell(total, 4), QString::number(m[0]));
            EXPECT_EQ(p.cell(total, 5), QString::number(m[1]));
            EXPECT_EQ(p.cell(total, 6), shown(value[key]));
        }
    }

    void checkPosted(const char* file, const QString& kind)
    {
        const Printed p = open(file, {QStringLiteral("260167")});
        const auto posted = [&](const Line& l) {
            return l.idNum == QStringLiteral("260167") && column(l.department) == kind;
        };
        QStringList expected;
        for (const Line& l : lines)
            if (posted(l))
                expected.append(l.slip + u' ' + l.item + u' ' + shown(l.amount));
        expected.sort();
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(printedLines(p, 0, int(p.rows.size()), 7, 1, 2, 5), expected);
        EXPECT_EQ(p.cell(p.find(QStringLiteral("TOTAL"), 0, 0), 5), shown(sum(posted)));
    }

    Printed render(const shared::RangeReport& r)
    {
        shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, r.templatePath), r.values);
        return toRows(tc.ctx.report.gCurrentReport->renderHtml(tc.conn()));
    }
    Printed range(int type, const char* what = "", const char* idNum = "")
    {
        return render(shared::rangeReport(tc.ctx, type, QString::fromLatin1(what), QString::fromLatin1(idNum), kDayText,
                                          kDayText));
    }
    Printed open(const char* file, const QVariantList& values)
    {
        shared::LoadReport(
            tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\%1.rpt").arg(QString::fromLatin1(file))),
            values);
        return toRows(tc.ctx.report.gCurrentReport->renderHtml(tc.conn()));
    }
};

// Per patient row of a monthly report: slips and the four columns, then the total row.
void checkMonthly(const DayOfWork& d, const Printed& p, const std::function<bool(const Line&)>& group)
{
    std::map<QString, std::set<QString>> slips;
    for (const Line& l : d.lines)
        if (!l.revoked && group(l))
            slips[l.idNum].insert(l.slip);
    const QStringList columns = {"Hemodialysis", "Medicines", "Supplies", "Others"};
    for (const auto& [idNum, numbers] : slips) {
        SCOPED_TRACE(idNum.toStdString());
        const int r = p.find(idNum, 0, 0);
        ASSERT_GE(r, 0) << p.dump().toStdString();
        EXPECT_EQ(p.cell(r, 3), QString::number(numbers.size()));
        for (int c = 0; c < columns.size(); ++c)
            EXPECT_EQ(p.cell(r, 4 + c), shown(d.sum([&](const Line& l) {
                          return group(l) && l.idNum == idNum && column(l.department) == columns[c];
                      })))
                << columns[c].toStdString();
        EXPECT_EQ(p.cell(r, 8), shown(d.sum([&](const Line& l) { return group(l) && l.idNum == idNum; })));
    }
    const int total = p.find(QStringLiteral("TOTAL ("));
    ASSERT_GE(total, 0) << p.dump().toStdString();
    EXPECT_EQ(p.cell(total, 0), QStringLiteral("TOTAL (%1 patients)").arg(slips.size()));
    for (int c = 0; c < columns.size(); ++c)
        EXPECT_EQ(p.cell(total, 4 + c),
                  shown(d.sum([&](const Line& l) { return group(l) && column(l.department) == columns[c]; })))
            << columns[c].toStdString();
    EXPECT_EQ(p.cell(total, 3),
              QString::number(std::accumulate(slips.begin(), slips.end(), 0,
                                              [](int n, const auto& s) { return n + int(s.second.size()); })));
    EXPECT_EQ(p.cell(total, 8), shown(d.sum(group)));
}

// The printed lines between rows `from` and `to` of `width` cells, as
// "slip dept amount", sorted; and the same of the posted lines kept by `keep`.
QStringList printedLines(const Printed& p, int from, int to, int width, int slipCol, int deptCol, int amountCol)
{
    QStringList out;
    for (int r = from; r < to && r < int(p.rows.size()); ++r)
        if (p.rows[r].size() == width && !p.rows[r][slipCol].isEmpty() && !p.rows[r][deptCol].isEmpty() &&
            p.rows[r][amountCol].contains(u'.'))
            out.append(p.rows[r][slipCol] + u' ' + p.rows[r][deptCol] + u' ' + p.rows[r][amountCol]);
    out.sort();
    return out;
}

void checkAudit(const DayOfWork& d, const Printed& p, const std::function<bool(const Line&)>& group);

} // namespace

namespace {

void checkAudit(const DayOfWork& d, const Printed& p, const std::function<bool(const Line&)>& group)
{
    const int summary = p.find(QStringLiteral("Summary by department"));
    ASSERT_GE(summary, 0) << p.dump().toStdString();
    EXPECT_EQ(printedLines(p, 0, summary, 9, 1, 4, 7), d.expectedLines(group));
    std::map<QString, std::pair<int, Money>> departments;
    int n = 0;
    for (const Line& l : d.lines)
        if (!l.revoked && group(l)) {
            ++departments[l.department].first;
            departments[l.department].second += l.amount;
            ++n;
        }
    for (const auto& [department, figures] : departments) {
        const int r = p.find(department, summary, 0);
        ASSERT_GE(r, 0) << department.toStdString();
        EXPECT_EQ(p.cell(r, 2), QString::number(figures.first)) << department.toStdString();
        EXPECT_EQ(p.cell(r, 3), shown(figures.second)) << department.toStdString();
    }
    const int total = p.find(QStringLiteral("GRAND TOTAL"), summary);
    EXPECT_EQ(p.cell(total, 2), QString::number(n));
    EXPECT_EQ(p.cell(total, 3), shown(d.sum(group)));
}

} // namespace

TEST_F(DayOfWork, EveryReportOfTheDayAddsUpToWhatWasPosted)
{
    struct Rule {
        const char* report;
        const char* rule;
        std::function<void()> check;
    };
    const auto charge = [](const Line& l) { return l.kind != QStringLiteral("C"); };
    const std::vector<Rule> rules = {
        {"Commission Report", "per doctor the fee lines (MD) of that doctor, cancellations netted; grand total",
         [&] {
             const Printed p = range(10);
             std::set<QString> doctors;
             for (const Line& l : lines)
                 if (!l.doctor.isEmpty())
                     doctors.insert(l.doctor);
             ASSERT_FALSE(doctors.empty());
             for (const QString& doctor : doctors) {
                 SCOPED_TRACE(doctor.toStdString());
                 int h = -1;
                 for (int r = 0; r < int(p.rows.size()) && h < 0; ++r)
                     if (p.rows[r].size() == 1 && p.rows[r][0].endsWith(QStringLiteral("(") + doctor + u')'))
                         h = r;
                 ASSERT_GE(h, 0) << p.dump().toStdString();
                 const int total = p.find(QStringLiteral("Total ("), h);
                 const int entries =
                     int(std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.doctor == doctor; }));
                 EXPECT_EQ(p.cell(total, 0), QStringLiteral("Total (%1 entries)").arg(entries));
                 EXPECT_EQ(p.cell(total, -1), shown(sum([&](const Line& l) { return l.doctor == doctor; })));
             }
             EXPECT_GE(p.find(QStringLiteral("GRAND TOTAL: ") +
                              shown(sum([](const Line& l) { return l.department == QStringLiteral("MD"); }))),
                       0)
                 << p.dump().toStdString();
         }},
        {"Monthly Report All",
         "per patient: slips, each column by the department's kind, total; cash assessments "
         "not revoked",
         [&] { checkMonthly(*this, range(2, "A"), [](const Line&) { return true; }); }},
        {"Monthly Report InPatient", "as All, the in-patients' charges",
         [&] { checkMonthly(*this, range(2, "I"), [](const Line& l) { return l.kind == QStringLiteral("I"); }); }},
        {"Monthly Report OutPatient", "as All, the out-patients' charges",
         [&] { checkMonthly(*this, range(2, "O"), [](const Line& l) { return l.kind == QStringLiteral("O"); }); }},
        {"Monthly Report Cash", "as All, the cash assessments not revoked",
         [&] { checkMonthly(*this, range(2, "C"), [](const Line& l) { return l.kind == QStringLiteral("C"); }); }},
        {"Audit Report All", "every line (slip, department, amount), per department entries and amount, grand total",
         [&] { checkAudit(*this, range(1, "A"), [](const Line&) { return true; }); }},
        {"Audit Report InPatient", "as All, the in-patients' charges",
         [&] { checkAudit(*this, range(1, "I"), [](const Line& l) { return l.kind == QStringLiteral("I"); }); }},
        {"Audit Report OutPatient", "as All, the out-patients' charges",
         [&] { checkAudit(*this, range(1, "O"), [](const Line& l) { return l.kind == QStringLiteral("O"); }); }},
        {"Audit Report Cash", "as All, the cash assessments not revoked",
         [&] { checkAudit(*this, range(1, "C"), [](const Line& l) { return l.kind == QStringLiteral("C"); }); }},
        {"Daily Transaction Report", "every charge line with its reversal, the day's total and count, grand total",
         [&] {
             const Printed p = range(4);
             EXPECT_EQ(printedLines(p, 0, int(p.rows.size()), 8, 1, 4, 7), expectedLines(charge));
             const int n = int(std::count_if(lines.begin(), lines.end(), charge));
             const int day = p.find(QStringLiteral("Total of the day"));
             EXPECT_EQ(p.cell(day, 0), QStringLiteral("Total of the day (%1 lines)").arg(n));
             EXPECT_EQ(p.cell(day, -1), shown(sum(charge)));
             EXPECT_GE(p.find(QStringLiteral("GRAND TOTAL: %1 (%2 lines)").arg(shown(sum(charge))).arg(n)), 0)
                 << p.dump().toStdString();
         }},
        {"Adjustment Report", "the reversals of the day with their reason, their total",
         [&] {
             const Printed p = range(5);
             const auto reversal = [](const Line& l) { return l.reversal; };
             EXPECT_EQ(printedLines(p, 0, int(p.rows.size()), 10, 1, 4, 7), expectedLines(reversal));
             for (const Line& l : lines)
                 if (l.reversal) {
                     const int r = p.find(l.description, 0, 5);
                     EXPECT_EQ(p.cell(r, 8), l.reason) << l.description.toStdString();
                 }
             const int total = p.find(QStringLiteral("TOTAL ("));
             EXPECT_EQ(p.cell(total, 0),
                       QStringLiteral("TOTAL (%1 lines)").arg(std::count_if(lines.begin(), lines.end(), reversal)));
             EXPECT_EQ(p.cell(total, 7), shown(sum(reversal)));
         }},
        {"Hemo Stockcard Transaction Report (medicines)",
         "per item and location of the pharmacy's kind (20, 199): received (reversals, returns), issued, amount "
         "charged (less reversals and returns)",
         [&] { checkStockCard(QStringLiteral("PH")); }},
        {"Hemo Stockcard Transaction Report (supplies)", "as medicines, central supply's kind (21, 200)",
         [&] { checkStockCard(QStringLiteral("CS")); }},
        {"Hemo On-Hand Stock Report", "per location, each item's on hand: before, less issued, plus reversed",
         [&] {
             shared::LoadReport(tc.ctx,
                                shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\StockCardReportSummary.rpt")),
                                {tc.ctx.hospital.gCompany, tc.ctx.hospital.gAddress1});
             const Printed p = toRows(tc.ctx.report.gCurrentReport->renderHtml(tc.conn()));
             for (const auto& [key, before] : onHandBefore) {
                 const auto& [item, location] = key;
                 SCOPED_TRACE((item + u'@' + location).toStdString());
                 int now = before;
                 for (const Line& l : lines)
                     if (l.item == item && l.location == location)
                         now -= l.quantity;
                 int h = -1;
                 for (int r = 0; r < int(p.rows.size()) && h < 0; ++r)
                     if (p.rows[r].size() == 1 && p.rows[r][0].endsWith(QStringLiteral("(location %1)").arg(location)))
                         h = r;
                 ASSERT_GE(h, 0) << p.dump().toStdString();
                 const int r = p.find(item, h, 0);
                 EXPECT_EQ(p.cell(r, 2), QString::number(now));
             }
         }},
        {"Charge Slip",
         "the slip's lines as posted (a line cancelled later included, the reversals left out), their total",
         [&] {
             const QString slip = lines.first().slip;
             shared::LoadReport(
                 tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\Chargeslip.RPT")),
                 {QStringLiteral("Charge Slip No.: ") + slip, slip, QStringLiteral("260167"), tc.ctx.unit.gRevenueID});
             const Printed p = toRows(tc.ctx.report.gCurrentReport->renderHtml(tc.conn()));
             const auto onSlip = [&](const Line& l) { return l.slip == slip && !l.reversal; };
             QStringList expected, printed;
             for (const Line& l : lines)
                 if (onSlip(l))
                     expected.append(l.department + u' ' + l.item + u' ' + shown(l.amount));
             for (const QStringList& r : p.rows)
                 if (r.size() == 6 && r[5].contains(u'.') && r[0] != QStringLiteral("Dept."))
                     printed.append(r[0] + u' ' + r[1] + u' ' + r[5]);
             expected.sort();
             printed.sort();
             EXPECT_EQ(printed, expected);
             EXPECT_GE(p.find(QStringLiteral("Total (%1 lines): %2").arg(expected.size()).arg(shown(sum(onSlip)))), 0)
                 << p.dump().toStdString();
         }},
        {"Posted Medicines", "the admission's lines of the pharmacy's kind (PH, KM), cancellations as lines; total",
         [&] { checkPosted("Posted Medicines", QStringLiteral("Medicines")); }},
        {"Posted Supplies", "the admission's lines of central supply's kind (CS, KU), cancellations as lines; total",
         [&] { checkPosted("Posted Supplies", QStringLiteral("Supplies")); }},
        {"Unpaid Assessment Report", "per assessment not paid nor revoked its lines and due; the total unpaid",
         [&] {
             const Printed p = range(3);
             const auto cash = [](const Line& l) { return l.kind == QStringLiteral("C"); };
             EXPECT_EQ(printedLines(p, 0, int(p.rows.size()), 8, 0, 4, 7), expectedLines(cash));
             std::set<QString> numbers;
             for (const Line& l : lines)
                 if (cash(l))
                     numbers.insert(l.slip);
             for (const QString& n : numbers) {
                 const int r = p.find(QStringLiteral("Due on ") + n);
                 if (sum([&](const Line& l) { return l.slip == n; }) == Money() &&
                     std::all_of(lines.begin(), lines.end(), [&](const Line& l) { return l.slip != n || l.revoked; }))
                     EXPECT_LT(r, 0) << "revoked: " << n.toStdString();
                 else
                     EXPECT_EQ(p.cell(r, 7), shown(sum([&](const Line& l) { return l.slip == n; })));
             }
             EXPECT_EQ(p.cell(p.find(QStringLiteral("TOTAL UNPAID")), 7), shown(sum(cash)));
         }},
        {"Patient Hemodialysis Ledger",
         "the patient's lines per admission with their reversals; admission and grand "
         "totals",
         [&] {
             const Printed p = range(7, "D", "10020281");
             const auto aquino = [](const Line& l) { return l.hospNum == QStringLiteral("10020281"); };
             QStringList expected;
             for (const Line& l : lines)
                 if (aquino(l))
                     expected.append(l.slip + u' ' + l.department + u' ' + shown(l.amount));
             expected.sort();
             EXPECT_EQ(printedLines(p, 0, int(p.rows.size()), 6, 1, 2, 5), expected);
             EXPECT_EQ(p.cell(p.find(QStringLiteral("Total of 260167")), 5), shown(sum(aquino)));
             EXPECT_GE(p.find(QStringLiteral("GRAND TOTAL: ") + shown(sum(aquino))), 0) << p.dump().toStdString();
         }},
        {"Hemo Patient Certificate", "the hemodialysis treatments (HD lines) not cancelled, counted",
         [&] {
             for (const char* hospNum : {"10020281", "10020333"}) {
                 SCOPED_TRACE(hospNum);
                 int times = 0;
                 for (const Line& l : lines)
                     if (l.hospNum == QString::fromLatin1(hospNum) && l.department == QStringLiteral("HD"))
                         times += l.reversal ? -1 : 1;
                 const Printed p = range(7, "E", hospNum);
                 QString all;
                 for (const QStringList& r : p.rows)
                     all += r.join(u' ') + u' ';
                 EXPECT_TRUE(all.contains(QStringLiteral(" %1 time(s) from").arg(times))) << all.toStdString();
             }
         }},
        {"List of Posted Medicines, its print and the credit memo",
         "the admission's stock lines of the pharmacy's kind: posted (reversals netted), returned, total; the print "
         "lists medicines and supplies with those totals; the credit memo its returned line and total",
         [&] {
             requests::frmListPosted w(tc.ctx);
             w.isCSRMode = false;
             w.IdNum = QStringLiteral("260167");
             w.show();
             const auto stock = [](const Line& l) {
                 return l.idNum == QStringLiteral("260167") && !l.location.isEmpty();
             };
             const auto medicine = [&](const Line& l) { return stock(l) && column(l.department) == "Medicines"; };
             const Money posted = sum(medicine);
             EXPECT_EQ(w.lblTotalPosted->text(), requests::FormatPostedTotal(posted));
             EXPECT_EQ(w.lblTotalReturn->text(), requests::FormatPostedTotal(returnedAmount));
             EXPECT_EQ(w.lblTotal->text(), requests::FormatPostedTotal(posted - returnedAmount));
             Printed print;
             const auto capture = [&](QDialog&) {
                 print = toRows(tc.ctx.report.gCurrentReport->renderHtml(tc.conn()));
                 return 0;
             };
             tc.modal.then(capture);
             w.cdmPrintPosted_Click();
             QStringList expected;
             for (const Line& l : lines)
                 if (stock(l))
                     expected.append(l.slip + u' ' + l.item + u' ' + shown(l.amount));
             expected.append(creditMemo + QStringLiteral(" 000101 ") + shown(returnedAmount));
             expected.sort();
             EXPECT_EQ(printedLines(print, 0, int(print.rows.size()), 8, 2, 3, 7), expected);
             EXPECT_EQ(print.cell(print.find(QStringLiteral("Total Posted:")), 1), shown(posted));
             EXPECT_EQ(print.cell(print.find(QStringLiteral("Total Returned:")), 1), shown(returnedAmount));

             tc.modal.then(capture);
             w.GetChargeRecords(QStringLiteral("260167"), creditMemo, 1);
             EXPECT_EQ(printedLines(print, 0, int(print.rows.size()), 4, 0, 0, 3),
                       QStringList{returnSlip + u' ' + returnSlip + u' ' + shown(returnedAmount)});
             EXPECT_GE(print.find(QStringLiteral("Total (1 items): ") + shown(returnedAmount)), 0)
                 << print.dump().toStdString();
         }},
        {"Statements of account (ledger, by department)",
         "the admission's charges with their reversals: per department the entries and sub-total, the total "
         "charges",
         [&] {
             const QVariantList values =
                 shared::ledgerStatementValues(tc.ctx, QStringLiteral("260167"), QStringLiteral("10020281"),
                                               QStringLiteral("10020281"), QStringLiteral("260167"), true);
             const auto admission = [](const Line& l) { return l.idNum == QStringLiteral("260167"); };
             std::map<QString, std::pair<int, Money>> departments;
             for (const Line& l : lines)
                 if (admission(l)) {
                     ++departments[l.department].first;
                     departments[l.department].second += l.amount;
                 }
             for (const char* file : {"StatementOfAccountPatientsLedgerByDepartment",
                                      "StatementOfAccountPatientsLedger", "SOACompleteDetailed"}) {
                 SCOPED_TRACE(file);
                 shared::LoadReportForDatabase(
                     tc.ctx,
                     shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\%1.rpt").arg(QString::fromLatin1(file))),
                     QStringLiteral("BILLING"), values);
                 const Printed p = toRows(tc.ctx.report.gCurrentReport->renderHtml(tc.conn()));
                 const bool byDepartment = QString::fromLatin1(file).endsWith(QStringLiteral("ByDepartment"));
                 for (const auto& [department, figures] : departments) {
                     SCOPED_TRACE(department.toStdString());
                     if (byDepartment) {
                         const int r = p.find(department, 0, 0);
                         EXPECT_EQ(p.cell(r, 2), QString::number(figures.first));
                         EXPECT_EQ(p.cell(r, 3), shown(figures.second));
                     } else {
                         int h = -1;
                         for (int r = 0; r < int(p.rows.size()) && h < 0; ++r)
                             if (p.rows[r].size() == 1 && p.rows[r][0].startsWith(department + u' '))
                                 h = r;
                         ASSERT_GE(h, 0) << p.dump().toStdString();
                         const int sub = p.find(QStringLiteral("Sub-total"), h);
                         EXPECT_EQ(sub - h - 2, figures.first) << "entries";
                         EXPECT_EQ(p.cell(sub, -1), shown(figures.second));
                     }
                 }
                 const int total = p.find(QStringLiteral("TOTAL CHARGES"));
                 ASSERT_GE(total, 0) << p.dump().toStdString();
                 EXPECT_TRUE(p.cell(total, -1).endsWith(shown(sum(admission)))) << p.cell(total, -1).toStdString();
             }
         }},
        {"Census (all, by station, by admission)",
         "the patients registered by the period's end and not discharged before its start, each group's count "
         "and the total: the patient discharged on the day counts on that day, not on the next",
         [&] {
             for (const char* file : {"CensusAll", "CensusByStation", "CensusByAdmission"}) {
                 SCOPED_TRACE(file);
                 const auto census = [&](const QDate& day) {
                     const QString d = day.toString(QStringLiteral("MM/dd/yyyy"));
                     return open(file, {d, d});
                 };
                 const Printed today = census(kDay), tomorrow = census(kDay.addDays(1));
                 EXPECT_GE(today.find(QStringLiteral("5003B"), 0, 1), 0) << today.dump().toStdString();
                 EXPECT_LT(tomorrow.find(QStringLiteral("5003B"), 0, 1), 0) << tomorrow.dump().toStdString();
                 // The total, the groups' counts and the patient lines agree.
                 const auto total = [](const Printed& p) {
                     const int t = p.cell(p.find(QStringLiteral("TOTAL CENSUS: ")), 0).section(u' ', 2, 2).toInt();
                     static const QRegularExpression group(QStringLiteral("^(\\d+) patients$"));
                     static const QRegularExpression hospNum(QStringLiteral("^\\d{8}$"));
                     int groups = 0, patients = 0;
                     for (const QStringList& r : p.rows) {
                         if (const auto m = group.match(r.value(0)); m.hasMatch())
                             groups += m.captured(1).toInt();
                         if (hospNum.match(r.value(0)).hasMatch())
                             ++patients;
                     }
                     EXPECT_EQ(groups, t);
                     EXPECT_EQ(patients, t);
                     return t;
                 };
                 EXPECT_GT(total(today), 0);
                 EXPECT_EQ(total(tomorrow), total(today) - 1);
             }
         }},
        {"Assessment Slip", "the assessment's lines and their total",
         [&] {
             const QString number = [&] {
                 for (const Line& l : lines)
                     if (l.kind == QStringLiteral("C") && !l.revoked)
                         return l.slip;
                 return QString();
             }();
             Printed p;
             tc.modal.then([&](QDialog&) {
                 p = toRows(tc.ctx.report.gCurrentReport->renderHtml(tc.conn()));
                 return 0;
             });
             assessment::PrintAssessmentSlip(tc.ctx, QStringLiteral(" Assessment Slip :") + number, number,
                                             QStringLiteral("5008B"), QStringLiteral("ORIGINAL COPY"), nullptr);
             const auto onSlip = [&](const Line& l) { return l.slip == number; };
             QStringList expected;
             for (const Line& l : lines)
                 if (onSlip(l))
                     expected.append(l.item + u' ' + l.department + u' ' + shown(l.amount));
             expected.sort();
             EXPECT_EQ(printedLines(p, 0, int(p.rows.size()), 5, 1, 0, 4), expected);
             EXPECT_GE(p.find(QStringLiteral("Total (%1 lines): %2").arg(expected.size()).arg(shown(sum(onSlip)))), 0)
                 << p.dump().toStdString();
         }},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.report);
        r.check();
    }
}

namespace {

// One part of a zip file (an .xlsx), inflated; empty when it is not there.
QByteArray zipPart(const QByteArray& zip, const QByteArray& name)
{
    const auto u16 = [&](qsizetype at) { return int(uchar(zip[at])) | int(uchar(zip[at + 1])) << 8; };
    const auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return {};
    qsizetype at = u32(end + 16);
    for (int i = 0, n = u16(end + 10); i < n; ++i) {
        const int method = u16(at + 10), nameLength = u16(at + 28);
        const quint32 packed = u32(at + 20), size = u32(at + 24), local = u32(at + 42);
        if (zip.mid(at + 46, nameLength) == name) {
            const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
            if (method == 0)
                return zip.mid(data, size);
            QByteArray out(qsizetype(size), '\0');
            z_stream z{};
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
            z.avail_in = packed;
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = size;
            inflate(&z, Z_FINISH);
            inflateEnd(&z);
            return out;
        }
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return {};
}

// The numbers of a worksheet by cell reference ("E6").
std::map<QString, double> sheetNumbers(const QByteArray& xml)
{
    std::map<QString, double> out;
    QXmlStreamReader r(xml);
    QString ref, type;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"c") {
            ref = r.attributes().value(QStringLiteral("r")).toString();
            type = r.attributes().value(QStringLiteral("t")).toString();
        } else if (r.isStartElement() && r.name() == u"v" && type.isEmpty()) {
            out[ref] = r.readElementText().toDouble();
        }
    }
    return out;
}

QString cellRef(int row, int column)
{
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

} // namespace

// The figures of one report (the monthly report of all patients, checked above
// against the postings) are the same in its PDF, rich-text and spreadsheet exports.
TEST_F(DayOfWork, ExportsCarryTheFiguresTheViewerShows)
{
    const Printed p = range(2, "A");
    struct Figure {
        int row, column;
        QString text;
    };
    QList<Figure> figures;
    for (int r = 0; r < int(p.rows.size()); ++r)
        for (int c = 0; c < p.rows[r].size(); ++c)
            if (p.rows[r][c].contains(u'.') && shared::reports::exportAsNumber(p.rows[r][c], false))
                figures.append({r, c, p.rows[r][c]});
    ASSERT_GE(figures.size(), 20);

    auto doc = shared::reports::Report::layOut(p.html);
    const QStringList pdfWords = test::pdfText(shared::reports::Report::toPdf(*doc))
                                     .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QTemporaryDir out;
    ASSERT_TRUE(shared::reports::writeRtf(*doc, out.filePath(QStringLiteral("r.rtf"))));
    QFile rtfFile(out.filePath(QStringLiteral("r.rtf")));
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    const QByteArray rtf = rtfFile.readAll();
    ASSERT_TRUE(shared::reports::writeXlsx(*doc, out.filePath(QStringLiteral("r.xlsx")), QStringLiteral("Monthly")));
    QFile xlsxFile(out.filePath(QStringLiteral("r.xlsx")));
    ASSERT_TRUE(xlsxFile.open(QIODevice::ReadOnly));
    const auto sheet = sheetNumbers(zipPart(xlsxFile.readAll(), "xl/worksheets/sheet1.xml"));
    ASSERT_FALSE(sheet.empty());

    std::map<QString, int> wanted;
    for (const Figure& f : figures)
        ++wanted[f.text];
    for (const auto& [text, n] : wanted) {
        EXPECT_GE(pdfWords.count(text), n) << "PDF: " << text.toStdString();
        EXPECT_GE(rtf.count(text.toLatin1()), n) << "RTF: " << text.toStdString();
    }
    for (const Figure& f : figures) {
        const auto it = sheet.find(cellRef(f.row, f.column));
        ASSERT_NE(it, sheet.end()) << "Excel: " << f.text.toStdString() << " at "
                                   << cellRef(f.row, f.column).toStdString();
        EXPECT_EQ(Money::fromString(QString::number(it->second, 'f', 2)), Money::fromString(f.text))
            << "Excel: " << f.text.toStdString();
    }
}

// Roads of the cash assessment: the assessment entry from the main window, and
// Maintenance > Assessment Status.
#include "RoadHarness.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

QStringList assessmentsOf(road::Road& r, const QString& idNum)
{
    return r.texts(QStringLiteral("select distinct Refnum from BILLING..tbCashAssessment where IdNum = ?"), {idNum});
}

// The doctor by code, a session typed into the grid (department, code, quantity,
// not stat), then Save (the number shown in its box) or Save/Print (the slip
// shown): answers the line saved under the new assessment number (RevenueID, ItemID,
// Quantity, Amount, DoctorID, IdNum), empty when none or more than one was saved.
db::Recordset assessSession(road::Road& r, bool print)
{
    const QStringList before = assessmentsOf(r, QStringLiteral("260143"));
    QString shown;
    r.onModal(QStringLiteral("Assessment Entry"), [&](QWidget& entry) {
        EXPECT_EQ(road::Road::cutOff(&entry).join(u'\n').toStdString(), "");
        r.type(QStringLiteral("txtDoctorID"), QStringLiteral("D010"), &entry);
        r.press(Qt::Key_Return);
        for (const QString& cell :
             {QStringLiteral("ks"), QStringLiteral("1001"), QStringLiteral("1"), QStringLiteral("N")}) {
            r.keyIn(r.find(QStringLiteral("txtEntry"), &entry), cell);
            r.press(Qt::Key_Return);
        }
        r.validateUser();
        if (print)
            r.onModal(QStringLiteral("Print ChargeSlip"), [&](QWidget& viewer) {
                shown = road::shownReportText(viewer);
                r.closeWindow(viewer);
            });
        else
            r.onModal(QStringLiteral("Charge Slip"), [&](QWidget& slip) {
                shown = r.find<QLabel>(QStringLiteral("lblChargeSlip"), &slip)->text();
                r.press(Qt::Key_Return);
            });
        r.click(print ? QStringLiteral("Save/Print") : QStringLiteral("Save"), &entry);
    });
    r.click(QStringLiteral("cmdCash"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();

    QStringList numbers = assessmentsOf(r, QStringLiteral("260143"));
    for (const QString& old : before)
        numbers.removeAll(old);
    EXPECT_EQ(numbers.size(), 1) << numbers.join(u' ').toStdString();
    if (numbers.size() != 1)
        return {};
    const QString number = numbers.first();
    EXPECT_TRUE(shown.contains(number)) << shown.toStdString() << " " << number.toStdString();
    const db::Recordset lines = r.rows(QStringLiteral("select RevenueID, ItemID, Quantity, Amount, DoctorID, IdNum "
                                                      "from BILLING..tbCashAssessment where Refnum = ?"),
                                       {number});
    EXPECT_EQ(lines.recordCount(), 1);
    return lines.recordCount() == 1 ? lines : db::Recordset();
}

TEST(AssessmentRoads, CashAssessmentSaveAndSavePrint)
{
    road::Road r;
    r.selectPatient(QStringLiteral("260143"));
    for (const bool print : {false, true}) {
        SCOPED_TRACE(print ? "Save/Print" : "Save");
        const db::Recordset lines = assessSession(r, print);
        ASSERT_EQ(lines.recordCount(), 1);
        EXPECT_EQ(lines.at(0, QStringLiteral("RevenueID")).toString().toStdString(), "KS");
        EXPECT_EQ(lines.at(0, QStringLiteral("ItemID")).toString().toStdString(), "1001");
        EXPECT_EQ(lines.at(0, QStringLiteral("Quantity")).toDouble(), 1.0);
        EXPECT_EQ(lines.at(0, QStringLiteral("Amount")).toDouble(), 2800.0);
        EXPECT_EQ(lines.at(0, QStringLiteral("DoctorID")).toString().toStdString(), "D010");
    }
}

// A second opening in the run: the doctor's code typed at once, without a click into its box,
// goes into the doctor-code box and Enter finds the doctor, as on the first opening.
TEST(AssessmentRoads, LaterOpeningTakesTheDoctorCodeTyped)
{
    road::Road r;
    for (const QString& idNum : {QStringLiteral("260143"), QStringLiteral("5001B")}) {
        SCOPED_TRACE(idNum.toStdString());
        r.selectPatient(idNum);
        QString doctor;
        r.onModal(QStringLiteral("Assessment Entry"), [&](QWidget& entry) {
            r.typeKeys(QStringLiteral("D010"));
            r.press(Qt::Key_Return);
            doctor = r.find<QLineEdit>(QStringLiteral("txtDoctor"), &entry)->text();
            r.click(QStringLiteral("Exit"), &entry);
        });
        r.click(QStringLiteral("cmdCash"));
        EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
        EXPECT_EQ(doctor.toStdString(), "DR. VILLAREAL, ROMEO SANTOS");
    }
}

// The session (list price 2,800, first rate 2,800) assessed at each kind of moment of the
// demo surcharge settings: after five +10 %, weekend +15 %, weekend and after five +25 %,
// holiday +20 %, holiday and after five +30 %, stat +30 %, stat and weekend +45 %, maximum
// +50 %; the weekend window takes the whole day. On a Saturday, a Sunday or a fixed holiday
// the window ticks its Stat box, so the stat pass prices the row again: the weekend one on
// the marked-up price, the holiday and combined ones on the first rate.
TEST(AssessmentRoads, SurchargesFollowTheServerClock)
{
    const struct {
        const char* moment;
        QDateTime at;
        double amount;
    } moments[] = {
        {"weekday morning: no surcharge", QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 2800.0},
        {"weekday 17:00:00: not yet after five", QDateTime(QDate(2026, 3, 3), QTime(17, 0)), 2800.0},
        {"weekday evening: after five", QDateTime(QDate(2026, 3, 3), QTime(17, 30)), 3080.0},
        {"Sunday morning: weekend, stat and weekend", QDateTime(QDate(2026, 3, 8), QTime(10, 0)), 4669.0},
        {"Sunday night: weekend and after five, maximum", QDateTime(QDate(2026, 3, 8), QTime(23, 30)), 4200.0},
        {"demo holiday morning: holiday, maximum", QDateTime(QDate(2026, 12, 30), QTime(10, 0)), 4200.0},
        {"demo holiday evening: holiday and after five, maximum", QDateTime(QDate(2026, 12, 30), QTime(21, 30)),
         4200.0},
    };
    road::Road r;
    r.selectPatient(QStringLiteral("260143"));
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        r.pinClock(m.at);
        const db::Recordset lines = assessSession(r, false);
        ASSERT_EQ(lines.recordCount(), 1);
        EXPECT_EQ(lines.at(0, QStringLiteral("Amount")).toDouble(), m.amount);
    }
}

// The row of the status list showing that assessment number.
int statusRow(QTableWidget* grid, const QString& number)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->item(row, 5) && grid->item(row, 5)->text().trimmed() == number)
            return row;
    return -1;
}

// A patient's assessments found by last name: an open one reprinted, then
// revoked by the validated user; a revoked one cannot be reprinted.
TEST(AssessmentRoads, AssessmentStatusReprintAndRevoke)
{
    road::Road r;
    QString reprinted;
    r.onModal(QStringLiteral("Assessment Status"), [&](QWidget& status) {
        EXPECT_EQ(road::Road::cutOff(&status).join(u'\n').toStdString(), "");
        // February's assessments are older than today: Show Previous, then Enter in the box.
        r.type(QStringLiteral("txtEntry"), QStringLiteral("ORTIZ"), &status);
        r.click(QStringLiteral("chkShowPrevious"), &status);
        r.click(QStringLiteral("txtEntry"), &status);
        r.press(Qt::Key_Return);
        auto* grid = r.find<QTableWidget>(QStringLiteral("grdTable"), &status);
        const int open = statusRow(grid, QStringLiteral("KS1021"));
        ASSERT_GE(open, 0);
        r.clickCell(grid, open, 2);
        r.onModal(QStringLiteral("Print ChargeSlip"), [&](QWidget& viewer) {
            reprinted = road::shownReportText(viewer);
            r.closeWindow(viewer);
        });
        r.click(QStringLiteral("Print"), &status);

        r.answer(QStringLiteral("Are you sure to revoke?"), QStringLiteral("Yes"));
        r.validateUser();
        r.answer(QStringLiteral("Assessment has been revoked."));
        r.click(QStringLiteral("Revoke"), &status);

        const int revoked = statusRow(grid, QStringLiteral("KS1019"));
        ASSERT_GE(revoked, 0);
        r.clickCell(grid, revoked, 2);
        r.answer(QStringLiteral("Cannot Reprint Revoked Assessments."));
        r.click(QStringLiteral("Print"), &status);
        r.answer(QStringLiteral("Are you sure to close this program?"));
        r.click(QStringLiteral("Close"), &status);
    });
    r.menu({QStringLiteral("Maintenance"), QStringLiteral("Assessment Status")});
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_TRUE(reprinted.contains(QStringLiteral("KS1021"))) << reprinted.toStdString();
    EXPECT_TRUE(reprinted.contains(QStringLiteral("REPRINT COPY"))) << reprinted.toStdString();
    const db::Recordset lines =
        r.rows(QStringLiteral("select RecordStatus, RevokedBy from BILLING..tbCashAssessment where Refnum = 'KS1021'"));
    ASSERT_EQ(lines.recordCount(), 2);
    for (int i = 0; i < lines.recordCount(); ++i) {
        EXPECT_EQ(lines.at(i, QStringLiteral("RecordStatus")).toString().toStdString(), "R");
        EXPECT_EQ(lines.at(i, QStringLiteral("RevokedBy")).toString().toStdString(), "DEMO");
    }
    // The other open assessment stays.
    EXPECT_EQ(r.scalar(QStringLiteral("select count(*) from BILLING..tbCashAssessment where Refnum = 'KS1022' and "
                                      "COALESCE(RecordStatus, '') <> 'R'"))
                  .toInt(),
              2);
}

} // namespace

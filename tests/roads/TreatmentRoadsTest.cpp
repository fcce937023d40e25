// Roads of the treatment sheet: a new sheet entered for a pending request, and a
// stored sheet looked up and shown.
#include "RoadHarness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The row of a grid with `text` in `column` (-1: none).
int rowWith(const QTableWidget* grid, int column, const QString& text)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* item = grid->item(r, column); item && item->text().trimmed() == text)
            return r;
    return -1;
}

// Results > Result Entry, the out-patients' requests of the day, the sheet of DOMINGO's pending
// request (5014B) opened by a double click and handed to `onSheet`, then the selector left.
void onDomingosPendingSheet(road::Road& r, road::Road::Handler onSheet)
{
    r.onModal(QStringLiteral("Hemodialysis Patient"), [&r, onSheet](QWidget& selector) {
        road::listRequestsOfTheDay(r, selector, false);
        auto* patients = r.find<QTableWidget>(QStringLiteral("MSHKidneyPatient"), &selector);
        const int row = rowWith(patients, 2, QStringLiteral("5014B"));
        ASSERT_GE(row, 0);
        r.onModal(QStringLiteral("Treatment Sheet"), onSheet);
        r.doubleClick(patients, row, 3);
        r.click(QStringLiteral("Exit"), &selector);
    });
    r.menu({QStringLiteral("Results"), QStringLiteral("Result Entry")});
}

// Results > Result Entry lists the pending requests of a day, of the type picked and searched;
// a double click opens the sheet of one, typed on its pages and saved: the sheet is stored and
// the request done.
TEST(TreatmentRoads, ANewSheetIsEnteredAndSaved)
{
    struct Request {
        const char* idNum;
        const char* refNum;
        bool inPatient;
    };
    for (const Request& q : {Request{"5014B", "KS1013", false}, Request{"260152", "KS1010", true}}) {
        SCOPED_TRACE(q.idNum);
        const QString id = QString::fromLatin1(q.idNum);
        road::Road r;
        QString banner;
        bool listedAgain = true;
        r.onModal(QStringLiteral("Hemodialysis Patient"), [&](QWidget& selector) {
            road::listRequestsOfTheDay(r, selector, q.inPatient);
            auto* patients = r.find<QTableWidget>(QStringLiteral("MSHKidneyPatient"), &selector);
            const int row = rowWith(patients, 2, id);
            ASSERT_GE(row, 0);
            r.onModal(QStringLiteral("Treatment Sheet"), [&](QWidget& sheet) {
                banner = r.find<QLineEdit>(QStringLiteral("txtName"), &sheet)->text();
                auto* pages = r.find<QTabWidget>(QStringLiteral("sstabTreatment"), &sheet);
                r.clickTab(pages, 0);
                r.type(QStringLiteral("txtWT_Pre"), QStringLiteral("62.4"), &sheet);
                r.type(QStringLiteral("txtBP_Standing_Pre"), QStringLiteral("140/90"), &sheet);
                r.type(QStringLiteral("txtComplaints"), QStringLiteral("O'HARA: \"DIZZY\""), &sheet);
                r.choose(r.find<QComboBox>(QStringLiteral("cmbAccess_Pre"), &sheet), QStringLiteral("AVF"));
                r.clickTab(pages, 1);
                r.type(QStringLiteral("txtWT_Post"), QStringLiteral("60.1"), &sheet);
                r.click(QStringLiteral("cmdSave"), &sheet);
            });
            r.doubleClick(patients, row, 3);
            listedAgain = rowWith(patients, 2, id) >= 0;
            r.click(QStringLiteral("Exit"), &selector);
        });
        r.menu({QStringLiteral("Results"), QStringLiteral("Result Entry")});
        EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
        EXPECT_FALSE(banner.trimmed().isEmpty());
        EXPECT_FALSE(listedAgain) << "a saved request is no longer pending";
        const QVariantList key = {id, QString::fromLatin1(q.refNum)};
        const db::Recordset saved =
            r.rows(QStringLiteral("select RequestNum, WT_Pre, BP_Standing_Pre, Complaints, Access_Pre, WT_Post from "
                                  "HEMODIALYSIS..tbHemoTreatmentSheet where IdNum = ? and RefNum = ?"),
                   key);
        ASSERT_EQ(saved.recordCount(), 1);
        EXPECT_FALSE(saved.text(QStringLiteral("RequestNum")).trimmed().isEmpty());
        EXPECT_EQ(saved.text(QStringLiteral("WT_Pre")).toStdString(), "62.4");
        EXPECT_EQ(saved.text(QStringLiteral("BP_Standing_Pre")).toStdString(), "140/90");
        EXPECT_EQ(saved.text(QStringLiteral("Complaints")).toStdString(), "O'HARA: \"DIZZY\"");
        EXPECT_EQ(saved.text(QStringLiteral("Access_Pre")).toStdString(), "AVF");
        EXPECT_EQ(saved.text(QStringLiteral("WT_Post")).toStdString(), "60.1");
        EXPECT_EQ(r.scalar(QStringLiteral("select ExamStatus from HEMODIALYSIS..tbHemodialysisLogbook where "
                                          "Idnum = ? and RefNum = ?"),
                           key)
                      .toString()
                      .toStdString(),
                  "W");
    }
}

// The time boxes of the Settings page: a click into an empty box and the time typed at once
// fill it from its first place, wherever the click landed; the times are saved as typed.
TEST(TreatmentRoads, TimesTypedIntoClickedBoxesAreKept)
{
    road::Road r;
    QStringList shown;
    onDomingosPendingSheet(r, [&](QWidget& sheet) {
        r.clickTab(r.find<QTabWidget>(QStringLiteral("sstabTreatment"), &sheet), 2);
        for (const char* name : {"txtTimeOn", "txtTimeOff"}) {
            auto* box = r.find<QLineEdit>(QString::fromLatin1(name), &sheet);
            r.click(box);
            r.typeKeys(name == std::string("txtTimeOn") ? QStringLiteral("0800") : QStringLiteral("1200"));
            shown << box->text();
        }
        r.click(QStringLiteral("cmdSave"), &sheet);
    });
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(shown.join(u' ').toStdString(), "08:00 12:00");
    const db::Recordset saved = r.rows(QStringLiteral("select TimeOn, TimeOff from HEMODIALYSIS..tbHemoTreatmentSheet "
                                                      "where IdNum = '5014B' and RefNum = 'KS1013'"));
    ASSERT_EQ(saved.recordCount(), 1);
    EXPECT_EQ(saved.text(QStringLiteral("TimeOn")).toStdString(), "08:00");
    EXPECT_EQ(saved.text(QStringLiteral("TimeOff")).toStdString(), "12:00");
}

// Results > Result Inquiry: a patient searched by name, one of the stored sheets picked
// and opened with Select, its values shown as stored.
TEST(TreatmentRoads, AStoredSheetIsLookedUpAndShown)
{
    road::Road r;
    QString weight, primedBy, hospNum;
    r.onModal(QStringLiteral("Hemodialysis Patient"), [&](QWidget& selector) {
        r.type(QStringLiteral("txtSearch"), QStringLiteral("DELA CRUZ"), &selector);
        r.click(QStringLiteral("Search"), &selector);
        auto* patients = r.find<QTableWidget>(QStringLiteral("MSHKidneyPatient"), &selector);
        ASSERT_GT(patients->rowCount(), 0);
        r.clickCell(patients, 0, 1);
        auto* sheets = r.find<QTableWidget>(QStringLiteral("MSHFlexKidneyList"), &selector);
        const int row = rowWith(sheets, 4, QStringLiteral("TS000001"));
        ASSERT_GE(row, 0);
        r.clickCell(sheets, row, 1);
        r.onModal(QStringLiteral("Treatment Sheet"), [&](QWidget& sheet) {
            r.clickTab(r.find<QTabWidget>(QStringLiteral("sstabTreatment"), &sheet), 0);
            hospNum = r.find<QLineEdit>(QStringLiteral("txtHospNum"), &sheet)->text();
            weight = r.find<QLineEdit>(QStringLiteral("txtWT_Pre"), &sheet)->text();
            primedBy = sheet.findChild<QLineEdit*>(QStringLiteral("txtPrimed"))->text();
            r.closeWindow(sheet);
        });
        r.click(QStringLiteral("Select"), &selector);
    });
    r.menu({QStringLiteral("Results"), QStringLiteral("Result Inquiry")});
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(hospNum.trimmed().toStdString(), "10020031");
    EXPECT_EQ(weight.toStdString(), "63.0");
    EXPECT_EQ(primedBy.toStdString(), "RN SANTOS");
}

// The sheet of DOMINGO's pending request: the header's Status names the civil status as the
// workbench does, and the monitoring grid offers only the readings the stored sheet holds: a
// reading typed in its last row is saved.
TEST(TreatmentRoads, TheHeaderNamesTheCivilStatusAndEveryReadingRowIsSaved)
{
    road::Road r;
    QString status;
    int lastRow = 0;
    onDomingosPendingSheet(r, [&](QWidget& sheet) {
        status = r.find<QLineEdit>(QStringLiteral("txtCV"), &sheet)->text();
        r.clickTab(r.find<QTabWidget>(QStringLiteral("sstabTreatment"), &sheet), 3);
        auto* grid = r.find<QTableWidget>(QStringLiteral("flxDialysis"), &sheet);
        lastRow = grid->rowCount() - 1;
        r.clickCell(grid, lastRow, 0);
        r.typeKeys(QStringLiteral("11:30"));
        r.press(Qt::Key_Return);
        r.click(QStringLiteral("cmdSave"), &sheet);
    });
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(status.toStdString(), "SINGLE");
    const db::Recordset saved =
        r.rows(QStringLiteral("select Time1, Time2, Time3, Time4, Time5, Time6, Time7 from "
                              "HEMODIALYSIS..tbHemoTreatmentSheet where IdNum = '5014B' and RefNum = 'KS1013'"));
    ASSERT_EQ(saved.recordCount(), 1);
    QStringList times;
    for (int c = 0; c < saved.fieldCount(); ++c)
        times << saved.text(saved.fields().at(c));
    ASSERT_LE(lastRow, 7) << "rows the stored sheet has no place for";
    EXPECT_EQ(times.at(lastRow - 1).toStdString(), "11:30") << times.join(u',').toStdString();
}

} // namespace

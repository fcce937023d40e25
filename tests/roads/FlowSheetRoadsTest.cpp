// Roads of the flow sheet: a sheet saved from Result Entry comes back when the nurse opens
// it again, from Result Entry and, once the treatment sheet is saved, from Result Inquiry.
#include "RoadHarness.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

const QString kHdStart = QStringLiteral("txtHemodialysis(0)"); // "HD START: Time:"

int rowWith(const QTableWidget* grid, int column, const QString& text)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* item = grid->item(r, column); item && item->text().trimmed() == text)
            return r;
    return -1;
}

QString storedStart(road::Road& r)
{
    return r
        .scalar(QStringLiteral("select HdStartTime from HEMODIALYSIS..tbHemodialysisResultEntry where IdNum = "
                               "'5014B' and RequestNum = 'KS1013'"))
        .toString();
}

// Result Entry > DOMINGO > Flow Sheet > HD START 08:00, Save; Flow Sheet again shows the
// stored sheet and its Update keeps it; the treatment sheet saved after it, Result Inquiry's
// Flow Sheet shows the same sheet.
TEST(FlowSheetRoads, ASavedSheetComesBackFromResultEntryAndResultInquiry)
{
    road::Road r;
    QString reopened, inquired;
    r.onModal(QStringLiteral("Hemodialysis Patient"), [&](QWidget& selector) {
        road::listRequestsOfTheDay(r, selector, false);
        auto* patients = r.find<QTableWidget>(QStringLiteral("MSHKidneyPatient"), &selector);
        const int row = rowWith(patients, 2, QStringLiteral("5014B"));
        ASSERT_GE(row, 0);
        r.clickCell(patients, row, 3);
        r.onModal(QStringLiteral("Hemodialysis Sheet"), [&](QWidget& sheet) {
            r.type(kHdStart, QStringLiteral("08:00"), &sheet);
            r.answer(QStringLiteral("Successfully Saved..."));
            r.click(QStringLiteral("Save"), &sheet);
        });
        r.click(QStringLiteral("Flow Sheet"), &selector);
        ASSERT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
        ASSERT_EQ(storedStart(r).toStdString(), "08:00");

        r.activate(selector);
        r.onModal(QStringLiteral("Hemodialysis Sheet"), [&](QWidget& sheet) {
            reopened = r.find<QLineEdit>(kHdStart, &sheet)->text();
            r.answer(QStringLiteral("Successfully Saved..."));
            r.click(QStringLiteral("Update"), &sheet);
        });
        r.click(QStringLiteral("Flow Sheet"), &selector);
        ASSERT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();

        // The session ends with its treatment sheet.
        r.activate(selector);
        r.onModal(QStringLiteral("Treatment Sheet"),
                  [&](QWidget& sheet) { r.click(QStringLiteral("cmdSave"), &sheet); });
        r.doubleClick(patients, row, 3);
        r.activate(selector);
        r.click(QStringLiteral("Exit"), &selector);
    });
    r.menu({QStringLiteral("Results"), QStringLiteral("Result Entry")});
    ASSERT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(reopened.toStdString(), "08:00");
    EXPECT_EQ(storedStart(r).toStdString(), "08:00");
    EXPECT_EQ(r.scalar(QStringLiteral("select count(*) from HEMODIALYSIS..tbHemodialysisResultEntry where IdNum = "
                                      "'5014B'"))
                  .toInt(),
              1);

    r.onModal(QStringLiteral("Hemodialysis Patient"), [&](QWidget& selector) {
        r.type(QStringLiteral("txtSearch"), QStringLiteral("DOMINGO"), &selector);
        r.click(QStringLiteral("Search"), &selector);
        auto* patients = r.find<QTableWidget>(QStringLiteral("MSHKidneyPatient"), &selector);
        const int patient = rowWith(patients, 1, QStringLiteral("10020333"));
        ASSERT_GE(patient, 0);
        r.clickCell(patients, patient, 1);
        auto* sheets = r.find<QTableWidget>(QStringLiteral("MSHFlexKidneyList"), &selector);
        const int row = rowWith(sheets, 2, QStringLiteral("5014B"));
        ASSERT_GE(row, 0);
        r.clickCell(sheets, row, 1);
        r.onModal(QStringLiteral("Hemodialysis Sheet"), [&](QWidget& sheet) {
            inquired = r.find<QLineEdit>(kHdStart, &sheet)->text();
            r.click(QStringLiteral("Close"), &sheet);
        });
        r.click(QStringLiteral("Flow Sheet"), &selector);
        r.activate(selector);
        r.click(QStringLiteral("Exit"), &selector);
    });
    r.menu({QStringLiteral("Results"), QStringLiteral("Result Inquiry")});
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(inquired.toStdString(), "08:00");
}

} // namespace

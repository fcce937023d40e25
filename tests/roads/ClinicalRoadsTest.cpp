// Roads of the workbench's clinical pages: exam requests sent, every result page,
// the patient profile, the clinical summary and the summary of medicines.
#include "RoadHarness.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Everything a page shows in its boxes, labels and (unless left out) grids, one piece a line.
QString shownText(QWidget* page, bool grids = true)
{
    QStringList out;
    for (auto* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page))
            continue;
        if (auto* t = qobject_cast<QTextEdit*>(w))
            out << t->toPlainText();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            out << p->toPlainText();
        else if (auto* l = qobject_cast<QLabel*>(w))
            out << l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            out << e->text();
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                out << list->item(i)->text();
        else if (auto* g = qobject_cast<QTableWidget*>(w); g && grids)
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    if (const QTableWidgetItem* item = g->item(r, c))
                        out << item->text();
    }
    return out.join(u'\n');
}

// The first shown grid of a page.
QTableWidget* gridOf(QWidget* page)
{
    for (auto* g : page->findChildren<QTableWidget*>())
        if (g->isVisibleTo(page))
            return g;
    return nullptr;
}

// The row of a grid that shows `text` in a cell (-1: none).
int rowShowing(const QTableWidget* grid, const QString& text)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem* item = grid->item(r, c); item && item->text().contains(text))
                return r;
    return -1;
}

// The line of an exam list that holds `text` (-1: none).
int lineShowing(const QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains(text))
            return i;
    return -1;
}

// Opens the workbench of a patient of the list and runs `walk` on it; the title bar closes it.
void onWorkbench(road::Road& r, const QString& idNum, const std::function<void(QWidget&, QTabWidget&)>& walk)
{
    r.selectPatient(idNum);
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        walk(bench, *r.find<QTabWidget>(QStringLiteral("tabSSTab1"), &bench));
        r.closeWindow(bench);
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
}

// An x-ray and a laboratory exam ticked on their lists with remarks, shown in the order
// grid, saved with the user's validation: one log-book row each, the laboratory form
// shown; an ultrasound ordered and withdrawn with Delete is not saved.
TEST(ClinicalRoads, ExamRequestsAreSentWithTheirRemarks)
{
    road::Road r;
    QStringList ordered;
    int ordersAfterSave = -1;
    QString form;
    onWorkbench(r, QStringLiteral("260140"), [&](QWidget&, QTabWidget& tabs) {
        QWidget* page = tabs.widget(0);
        // The exam list that offers a line (and the line's index).
        auto offering = [page](const QString& text) -> std::pair<QListWidget*, int> {
            for (auto* list : page->findChildren<QListWidget*>())
                if (const int i = lineShowing(list, text); i >= 0)
                    return {list, i};
            return {nullptr, -1};
        };
        auto remarks = [&](const QString& text) {
            r.onModal(QStringLiteral("Remarks Entry"), [&r, text](QWidget& d) {
                r.type(d.findChild<QPlainTextEdit*>(), text);
                r.click(QStringLiteral("Enter"), &d);
            });
        };
        remarks(QStringLiteral("O'NEIL: \"PORTABLE\""));
        const auto [xray, chest] = offering(QStringLiteral("CXRL"));
        ASSERT_NE(xray, nullptr) << shownText(page).toStdString();
        r.clickLine(xray, chest);
        remarks(QStringLiteral("FASTING"));
        const auto [lab, cbc] = offering(QStringLiteral("CBC"));
        ASSERT_NE(lab, nullptr);
        r.clickLine(lab, cbc);
        // A third order withdrawn from the grid with Delete before the save.
        remarks(QString());
        const auto [ultra, kub] = offering(QStringLiteral("US  KUB"));
        ASSERT_NE(ultra, nullptr) << shownText(page).toStdString();
        r.clickLine(ultra, kub);
        QTableWidget* grid = gridOf(page);
        const int withdrawn = rowShowing(grid, QStringLiteral("KUB"));
        ASSERT_GE(withdrawn, 0) << shownText(page).toStdString();
        r.clickCell(grid, withdrawn, 3);
        r.click(QStringLiteral("Delete"), page);
        EXPECT_FALSE(ultra->item(kub)->checkState() == Qt::Checked);
        for (int row = 0; row < grid->rowCount(); ++row)
            ordered << grid->item(row, 3)->text().trimmed();

        r.validateUser();
        r.onModal(QStringLiteral("LABORATORY REQUEST FORM"), [&](QWidget& viewer) {
            form = road::shownReportText(viewer);
            r.closeWindow(viewer);
        });
        r.click(QStringLiteral("Save"), page);
        // The grid keeps one blank line when it holds no order.
        ordersAfterSave = 0;
        for (int row = 0; row < grid->rowCount(); ++row)
            ordersAfterSave += grid->item(row, 3) && !grid->item(row, 3)->text().trimmed().isEmpty();
    });
    EXPECT_EQ(ordered.size(), 2) << ordered.join(u'|').toStdString();
    EXPECT_EQ(ordersAfterSave, 0);
    // The form's heading: the hospital's name and address.
    const db::Recordset hospital = r.rows(QStringLiteral("select Company, Address1 from PATIENT_DATA..tbHospitalInfo"));
    ASSERT_FALSE(hospital.isEmpty());
    for (const QString& column : {QStringLiteral("Company"), QStringLiteral("Address1")}) {
        ASSERT_FALSE(hospital.text(column).isEmpty());
        EXPECT_TRUE(form.contains(hospital.text(column))) << form.toStdString();
    }
    const db::Recordset saved = r.rows(
        QStringLiteral("select ItemID, RevenueID, Remarks from STATION..tbNurseLogBook where "
                       "idnum = '260140' and RevenueID in ('XR', 'LB', 'US') and ItemID in ('CXRL', 'CBC', 'KUB') "
                       "order by RevenueID"));
    ASSERT_EQ(saved.recordCount(), 2);
    EXPECT_EQ(saved.at(0, QStringLiteral("ItemID")).toString().toStdString(), "CBC");
    EXPECT_EQ(saved.at(0, QStringLiteral("Remarks")).toString().toStdString(), "FASTING");
    EXPECT_EQ(saved.at(1, QStringLiteral("ItemID")).toString().toStdString(), "CXRL");
    EXPECT_EQ(saved.at(1, QStringLiteral("Remarks")).toString().toStdString(), "O'NEIL: \"PORTABLE\"");
}

// Each results tab lists the patient's results; a click on a result shows its reading.
TEST(ClinicalRoads, EveryResultsTabShowsTheResults)
{
    struct Tab {
        int index;
        const char* exam;    // a result the list shows
        const char* reading; // what a click on it shows beside the list (none: nothing)
    };
    const Tab tabs[] = {
        {0, "CHEST PA", "Interval decrease of the heart size"},
        {1, "KUB ULTRASOUND", "Bilateral renal parenchymal disease"},
        {2, "CT SCAN OF THE ABDOMEN", "Unremarkable abdominal CT scan"},
        {3, "SERUM CREATININE", nullptr},
        {4, "12-LEAD ECG", "H34-0804"},
        {5, "PHYSICAL THERAPY EVALUATION", "Able to ambulate 20 meters"},
        {6, "RENAL SCAN (DTPA)", "Glomerular filtration rate 9 ml/min"},
        {7, "PULMONARY FUNCTION TEST", "Mild restrictive ventilatory defect"},
    };
    road::Road r;
    onWorkbench(r, QStringLiteral("260140"), [&](QWidget&, QTabWidget& bench) {
        r.clickTab(&bench, 2);
        auto* results = bench.widget(2)->findChild<QTabWidget*>();
        for (const Tab& t : tabs) {
            r.clickTab(results, t.index);
            QWidget* page = results->widget(t.index);
            QTableWidget* grid = gridOf(page);
            ASSERT_NE(grid, nullptr) << t.exam;
            const int row = rowShowing(grid, QString::fromLatin1(t.exam));
            ASSERT_GE(row, 0) << t.exam << "\n" << shownText(page).toStdString();
            r.clickCell(grid, row, 1);
            if (t.reading)
                EXPECT_TRUE(shownText(page, false).contains(QString::fromLatin1(t.reading)))
                    << t.exam << "\n"
                    << shownText(page, false).toStdString();
        }
    });
}

// The laboratory tab in its table form and back, and View with its result window.
TEST(ClinicalRoads, LaboratoryResultsInTheTableAndTheViewer)
{
    road::Road r;
    QString viewed;
    onWorkbench(r, QStringLiteral("260140"), [&](QWidget&, QTabWidget& bench) {
        r.clickTab(&bench, 2);
        auto* results = bench.widget(2)->findChild<QTabWidget*>();
        r.clickTab(results, 3);
        QWidget* page = results->widget(3);
        r.click(QStringLiteral("View Tabular Format"), page);
        EXPECT_TRUE(shownText(page).contains(QStringLiteral("8.4"))) << shownText(page).toStdString();
        r.click(QStringLiteral("View Complete List"), page);
        QTableWidget* list = gridOf(page);
        const int row = rowShowing(list, QStringLiteral("SERUM CREATININE"));
        ASSERT_GE(row, 0);
        r.clickCell(list, row, 1);
        r.onModal(QStringLiteral("Laboratory Result"), [&](QWidget& viewer) {
            viewed = shownText(&viewer);
            r.click(QStringLiteral("Close"), &viewer);
        });
        r.click(QStringLiteral("View"), page);
    });
    EXPECT_TRUE(viewed.contains(QStringLiteral("SERUM CREATININE"))) << viewed.toStdString();
    EXPECT_TRUE(viewed.contains(QStringLiteral("8.4"))) << viewed.toStdString();
}

// The profile page shows the stored nursing profile and allergies.
TEST(ClinicalRoads, ProfileShowsTheStoredProfile)
{
    road::Road r;
    QString shown;
    QStringList ticked;
    onWorkbench(r, QStringLiteral("260140"), [&](QWidget&, QTabWidget& bench) {
        r.clickTab(&bench, 4);
        shown = shownText(bench.widget(4));
        for (auto* b : bench.widget(4)->findChildren<QAbstractButton*>())
            if (b->isCheckable() && b->isChecked())
                ticked << b->text();
    });
    for (const char* text : {"Known hypertensive for 10 years", "AV fistula left forearm", "Conscious, coherent",
                             "Rash after iodinated contrast", "Father hypertensive"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text << "\n" << shown.toStdString();
    EXPECT_FALSE(ticked.isEmpty());
}

// An earlier confinement picked on the clinical summary and shown with View.
TEST(ClinicalRoads, ClinicalSummaryOfAnEarlierConfinement)
{
    road::Road r;
    QString summary;
    onWorkbench(r, QStringLiteral("260164"), [&](QWidget&, QTabWidget& bench) {
        r.clickTab(&bench, 5);
        QWidget* page = bench.widget(5);
        QTableWidget* grid = gridOf(page);
        const int row = rowShowing(grid, QStringLiteral("253601"));
        ASSERT_GE(row, 0) << shownText(page).toStdString();
        r.clickCell(grid, row, 1);
        r.click(QStringLiteral("View"), page);
        summary = page->findChild<QTextEdit*>()->toPlainText();
    });
    for (const char* text : {"EPOETIN ALFA", "CHEST PA"})
        EXPECT_TRUE(summary.contains(QString::fromLatin1(text))) << text << "\n" << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("CALCIUM CARBONATE"))) << "a cancelled medicine";
}

// The summary of medicines lists what the patient was given.
TEST(ClinicalRoads, SummaryOfMedicinesListsWhatWasGiven)
{
    road::Road r;
    QString shown;
    onWorkbench(r, QStringLiteral("260140"), [&](QWidget&, QTabWidget& bench) {
        r.clickTab(&bench, 6);
        shown = shownText(bench.widget(6));
    });
    const QString given =
        r.scalar(QStringLiteral("select max(ItemDescription) from HEMODIALYSIS..tbHemodialysisLogbook where Idnum = "
                                "'260140' and RevenueID = 'PH' and coalesce(RecordStatus, '') <> 'R'"))
            .toString();
    ASSERT_FALSE(given.isEmpty());
    EXPECT_TRUE(shown.contains(given)) << given.toStdString() << "\n" << shown.toStdString();
}

} // namespace

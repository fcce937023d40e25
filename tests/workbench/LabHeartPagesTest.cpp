// The laboratory and heart-station pages: the tabular pivot over small record
// sets, the section colours, the list and tabular views on the demo data with
// their printouts and the result viewer, and the heart-station forms.

#include "WorkbenchTestSupport.h"

#include "components/codefinder/CodeDialog.h"
#include "components/resultscope/ViewerPanel.h"
#include "shared/ReportTestSupport.h"
#include "shared/reports/Report.h"
#include "workbench/HeartForms.h"
#include "workbench/clsLaboratoryTabularFormat.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>

using workbench::BuildLabTable;
using workbench::frmFinal;
using workbench::LabRecord;
using workbench::LabSpan;
using workbench::LabTable;

namespace {

LabRecord rec(const char* section, const char* exam, QDate day, QVariant result, const char* normal = "N",
              const char* code = "C")
{
    return {QString::fromUtf8(section),
            QString::fromUtf8(exam),
            QString::fromUtf8(normal),
            QString::fromUtf8(code),
            day,
            result};
}

QDate feb(int day)
{
    return QDate(2026, 2, day);
}

// The rows of a table, each its cells joined by "|".
QStringList rowsOf(const LabTable& t)
{
    QStringList out;
    for (int r = 1; r < t.rowCount(); ++r)
        out << t.cells.at(r).join(QLatin1Char('|'));
    return out;
}

QList<int> hiddenColumns(const LabTable& t)
{
    QList<int> out;
    for (int c = 0; c < t.columnCount(); ++c)
        if (t.widthTwips.at(c) == 0)
            out << c;
    return out;
}

TEST(LabPivot, CasesOverSmallRecordSets)
{
    struct Case {
        const char* what;
        LabSpan span;
        QList<LabRecord> records;
        QStringList headers; // row 0
        QStringList rows;    // rows 1 on
        QList<int> hidden;
    };
    const QList<Case> cases = {
        {"same day: joined by a comma and a blank, a third appended",
         {1, feb(20)},
         {rec("BLOOD CHEMISTRY", "POTASSIUM", feb(20), 5.6, "3.5 - 5.1"),
          rec("BLOOD CHEMISTRY", "POTASSIUM", feb(20), "6.1 ", " 3.5 - 5.1 "),
          rec("BLOOD CHEMISTRY", "POTASSIUM", feb(20), 5.2)},
         {"             EXAMINATION", "NORMAL VALUES", "02/20/26", ""},
         // A further result rewrites the normal values, trimmed: the last record's stand.
         {"BLOOD CHEMISTRY|||", " POTASSIUM|N|5.6, 6.1, 5.2|C"},
         {3}},
        {"several days: each in its column, days without results hidden",
         {4, feb(20)},
         {rec("HEMATOLOGY", "HEMOGLOBIN", feb(20), 9.8), rec("HEMATOLOGY", "HEMOGLOBIN", feb(23), 10.4)},
         {"             EXAMINATION", "NORMAL VALUES", "02/20/26", "02/21/26", "02/22/26", "02/23/26", ""},
         {"HEMATOLOGY||||||", " HEMOGLOBIN|N|9.8|||10.4|C"},
         {3, 4, 6}},
        {"two sections: header, examination, header, examination, no blank rows",
         {1, feb(20)},
         {rec("HEMATOLOGY", "HEMOGLOBIN", feb(20), 9.8, "12 - 16", "LB1"),
          rec("SEROLOGY", "HBSAG", feb(20), "NON-REACTIVE ", "", "LB2")},
         {"             EXAMINATION", "NORMAL VALUES", "02/20/26", ""},
         {"HEMATOLOGY|||", " HEMOGLOBIN|12 - 16|9.8|LB1", "SEROLOGY|||", " HBSAG||NON-REACTIVE|LB2"},
         {3}},
        {"a section's first examination named as the last one above starts its own row",
         {2, feb(20)},
         {rec(" SEROLOGY ", "HBSAG", feb(20), "NEG", "N", "S1"), rec("VIROLOGY", "HBSAG", feb(21), "POS", "N", "V1")},
         {"             EXAMINATION", "NORMAL VALUES", "02/20/26", "02/21/26", ""},
         {"SEROLOGY||||", " HBSAG|N|NEG||S1", "VIROLOGY||||", " HBSAG|N||POS|V1"},
         {4}},
        {"a section name with blanks around it is the same section",
         {1, feb(20)},
         {rec(" SEROLOGY ", "DENGUE NS1", feb(20), "NEG"), rec("SEROLOGY", "HBSAG", feb(20), "NEG")},
         {"             EXAMINATION", "NORMAL VALUES", "02/20/26", ""},
         {"SEROLOGY|||", " DENGUE NS1|N|NEG|C", " HBSAG|N|NEG|C"},
         {3}},
        {"no span: examinations and normal values only",
         {0, {}},
         {rec("HEMATOLOGY", "HEMOGLOBIN", feb(20), 9.8)},
         {"             EXAMINATION", "NORMAL VALUES", ""},
         {"HEMATOLOGY||", " HEMOGLOBIN|N|C"},
         {2}},
        {"no records: three empty rows, nothing written",
         {3, feb(20)},
         {},
         {"", "", "", "", "", ""},
         {"|||||", "|||||"},
         {2, 3, 4, 5}},
        {"a start formatting as 01/01/00 blanks every day header",
         {2, QDate(2000, 1, 1)},
         {rec("HEMATOLOGY", "HEMOGLOBIN", QDate(2000, 1, 1), 9.8)},
         {"             EXAMINATION", "NORMAL VALUES", "", "", ""},
         {"HEMATOLOGY||||", " HEMOGLOBIN|N|||C"},
         {2, 3, 4}},
        {"days before the span or after its last column are not shown, the row is",
         {2, feb(20)},
         {rec("HEMATOLOGY", "HEMOGLOBIN", feb(19), 9.8), rec("HEMATOLOGY", "HEMOGLOBIN", feb(22), 10.1),
          rec("HEMATOLOGY", "ESR", QDate(), 12)},
         {"             EXAMINATION", "NORMAL VALUES", "02/20/26", "02/21/26", ""},
         {"HEMATOLOGY||||", " HEMOGLOBIN|N|||C", " ESR|N|||C"},
         {2, 3, 4}},
    };
    for (const Case& c : cases) {
        const LabTable t = BuildLabTable(c.span, c.records);
        EXPECT_EQ(t.cells.at(0), c.headers) << c.what;
        EXPECT_EQ(rowsOf(t), c.rows) << c.what;
        EXPECT_EQ(hiddenColumns(t), c.hidden) << c.what;
        EXPECT_EQ(t.coloured, !c.records.isEmpty()) << c.what;
        EXPECT_EQ(t.widthTwips.at(0), 3500) << c.what;
        EXPECT_EQ(t.widthTwips.at(1), 2000) << c.what;
    }
}

TEST(LabPivot, ResultTexts)
{
    const QList<std::pair<QVariant, QString>> cases = {
        {0.5, ".5"},
        {-0.5, "-.5"},
        {140, "140"},
        {QStringLiteral("140.0"), "140"},
        {QStringLiteral(" 5.60 "), "5.6"},
        {QStringLiteral("0.25"), ".25"},
        {QStringLiteral("-0.5"), "-.5"},
        {1234567.5, "1234567.5"},
        {QStringLiteral(" NON-REACTIVE "), "NON-REACTIVE"},
        {QStringLiteral("inf"), "inf"},
        {QStringLiteral("1e3"), "1e3"},
        {QStringLiteral("3.5 - 5.1"), "3.5 - 5.1"},
        {QVariant(), ""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(workbench::LabResultText(value), text) << value.toString().toStdString();
}

TEST(LabPivot, SectionColours)
{
    const QList<std::pair<QString, std::optional<QColor>>> cases = {
        {"BLOOD CHEMISTRY", QColor(255, 192, 192)},
        {"HEMATOLOGY", QColor(255, 128, 128)},
        {"SEROLOGY", QColor(255, 128, 0)},
        {"  SEROLOGY ", QColor(255, 128, 0)},
        {"HISTOPATHOLOGY", QColor(255, 255, 128)},
        {"MICBIOLOGY", QColor(128, 255, 128)},
        {"BLOOD BANK", QColor(128, 255, 255)},
        {"VIROLOGY", QColor(128, 128, 255)},
        {"CLINICAL MICROSCOPY", QColor(255, 128, 255)},
        {"Serology", std::nullopt},
        {"MICROBIOLOGY", std::nullopt},
        {"IMMUNOLOGY", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, colour] : cases) {
        const std::optional<unsigned> stored = workbench::SectionColour(name);
        ASSERT_EQ(stored.has_value(), colour.has_value()) << name.toStdString();
        if (colour)
            EXPECT_EQ(workbench::WindowsColour(*stored), *colour) << name.toStdString();
    }
    // Blue in the high byte: the table cells' stored colour is red 255, green 192, blue 192.
    EXPECT_EQ(*workbench::SectionColour(QStringLiteral("BLOOD CHEMISTRY")), workbench::kLabCellColour);
    EXPECT_EQ(*workbench::SectionColour(QStringLiteral("SEROLOGY")), 0x0080FFu);
}

class LabHeartPages : public test::WorkbenchFixture {
protected:
    LabHeartPages() : codes(tc.ctx)
    {
        codes.Connection = &tc.conn();
        tc.ctx.gCodeDialog = &codes;
        test::copyReports(tc.ctx.local.programFolder);
        tc.ctx.hospital.gAddress1 = QStringLiteral("  1200 MAHARLIKA HIGHWAY ");
    }

    frmFinal& labPage(const char* idNum = "260152", const char* hospNum = "10020177")
    {
        frmFinal& w = open(QString::fromLatin1(idNum), QString::fromLatin1(hospNum), QStringLiteral("I"));
        w.tabSSTab1->setCurrentIndex(2);
        w.tabSSTab2->setCurrentIndex(3);
        return w;
    }

    // What the next report viewer shows: its caption, the parameter values and the rendered text.
    struct Shown {
        QString caption;
        QVariantList values;
        QString text;
        int count = 0;
    };
    void captureViewer(Shown& s)
    {
        tc.modal.then([this, &s](QDialog& d) {
            ++s.count;
            s.caption = d.windowTitle();
            for (const auto& f : tc.ctx.report.gCurrentReport->ParameterFields)
                s.values << f.value;
            QTextDocument doc;
            doc.setHtml(tc.ctx.report.gCurrentReport->renderHtml(tc.conn()));
            s.text = doc.toPlainText().simplified();
            return 0;
        });
    }

    static int rowOf(QTableWidget* grid, int column, const QString& text)
    {
        for (int r = 1; r < grid->rowCount(); ++r)
            if (cell(grid, r, column) == text)
                return r;
        return -1;
    }

    components::CodeDialog codes;
};

TEST_F(LabHeartPages, ListColoursAndTabularViewOnTheDemoData)
{
    frmFinal& w = labPage();
    QTableWidget* list = w.mshflexLab;
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(cell(list, 0, 1), "Request No.");
    EXPECT_EQ(cell(list, 0, 6), "Reference");
    auto colourOf = [&](const char* reference) {
        const int r = rowOf(list, 6, QString::fromLatin1(reference));
        EXPECT_GT(r, 0) << reference;
        return r > 0 ? list->item(r, 3)->background().color() : QColor();
    };
    EXPECT_EQ(colourOf("R34-0803"), QColor(255, 128, 0)) << "\" SEROLOGY \"";
    EXPECT_EQ(colourOf("R34-0804"), QColor(255, 192, 192));
    EXPECT_EQ(colourOf("R34-0816"), QColor(128, 255, 128));
    const int other = rowOf(list, 6, QStringLiteral("R34-0813")); // IMMUNOLOGY
    ASSERT_GT(other, 0);
    EXPECT_EQ(list->item(other, 3)->background().style(), Qt::NoBrush);

    QTableWidget* table = w.mshflexLabTabular;
    EXPECT_TRUE(table->isHidden());
    EXPECT_TRUE(w.cmdTabular->isEnabled());
    EXPECT_FALSE(w.cmdPrintTab->isEnabled());
    // 02/19 to 02/27; the days without results (02/23, 02/26) hidden.
    EXPECT_EQ(table->columnCount(), 9 + 3);
    EXPECT_EQ(cell(table, 0, 2), "02/19/26");
    EXPECT_TRUE(table->isColumnHidden(6)) << cell(table, 0, 6).toStdString();
    EXPECT_TRUE(table->isColumnHidden(9));
    EXPECT_FALSE(table->isColumnHidden(7));
    EXPECT_TRUE(table->isColumnHidden(11)) << "the code column";
    const int potassium = rowOf(table, 0, QStringLiteral(" POTASSIUM"));
    ASSERT_GT(potassium, 0);
    EXPECT_EQ(cell(table, potassium, 7), "6.1, 5.2");
    EXPECT_EQ(cell(table, potassium, 11), "LB344");
    EXPECT_EQ(cell(table, rowOf(table, 0, QStringLiteral(" BASE EXCESS")), 3), "-.5");
    EXPECT_EQ(cell(table, rowOf(table, 0, QStringLiteral(" URINE PROTEIN")), 3), ".5");
    const int virology = rowOf(table, 0, QStringLiteral("VIROLOGY"));
    ASSERT_GT(virology, 0);
    EXPECT_EQ(cell(table, virology + 1, 0), " HBSAG");
    EXPECT_EQ(cell(table, virology + 1, 11), "LB353");
    EXPECT_EQ(cell(table, rowOf(table, 0, QStringLiteral("SEROLOGY")), 0), "SEROLOGY");
    EXPECT_EQ(table->item(potassium, 2)->background().color(), QColor(255, 192, 192));

    // The toggle and its state across a Refresh.
    w.cmdTabular->click();
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(w.cmdTabular->text(), "View Complete List");
    EXPECT_TRUE(w.cmdPrintTab->isEnabled());
    w.cmdExitResultL[1]->click();
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(w.cmdPrintTab->isEnabled());
    EXPECT_EQ(w.cmdTabular->text(), "View Complete List");
    w.cmdTabular->click();
    EXPECT_TRUE(table->isHidden());
    EXPECT_EQ(w.cmdTabular->text(), "View Tabular Format");
    EXPECT_FALSE(w.cmdPrintTab->isEnabled());

    // Results gone: a Refresh disables the list and the toggle.
    tc.conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseLabResult WHERE IdNum = '260152'"));
    w.cmdExitResultL[1]->click();
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_FALSE(w.cmdTabular->isEnabled());
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
}

TEST_F(LabHeartPages, TabularPrintAndGraph)
{
    frmFinal& w = labPage();
    w.txtBT->setText(QStringLiteral(" O+ "));
    w.txtDoctor2->setText(QStringLiteral(" DR. LIGAYA BERNARDO "));
    Shown table;
    captureViewer(table);
    w.cmdTabular->click();
    w.cmdPrintTab->click();
    EXPECT_EQ(table.caption, "LABORATORY Result");
    const QVariantList nine = {QStringLiteral("10020177"),
                               w.PatientFullName.trimmed(),
                               w.txtSex->text().trimmed(),
                               w.txtAge->text().trimmed(),
                               QStringLiteral("DR. LIGAYA BERNARDO"),
                               QString(),
                               QString(),
                               QString(),
                               QStringLiteral("O+")};
    EXPECT_EQ(table.values, nine);
    EXPECT_FALSE(w.PatientFullName.isEmpty());
    for (const char* text : {"LABORATORY RESULTS", "POTASSIUM", "VIROLOGY", "6.1", "Blood Type: O+"})
        EXPECT_TRUE(table.text.contains(QString::fromUtf8(text))) << text << "\n" << table.text.toStdString();

    // An examination row: asked first; No shows nothing, Yes the graph of its code.
    const int potassium = rowOf(w.mshflexLabTabular, 0, QStringLiteral(" POTASSIUM"));
    w.mshflexLabTabular->setCurrentCell(potassium, 0);
    tc.messages.answer(ui::Answer::No);
    w.mshflexLabTabular_Click();
    EXPECT_EQ(tc.modal.shownCount(), 1);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, "View Graph?");
    EXPECT_EQ(tc.messages.last().title, "Message");
    Shown graph;
    captureViewer(graph);
    tc.messages.answer(ui::Answer::Yes);
    w.mshflexLabTabular_Click();
    EXPECT_EQ(graph.caption, "");
    EXPECT_EQ(graph.values, (QVariantList{QStringLiteral("260152"), QStringLiteral("LB344")}));
    for (const char* text : {"LABORATORY RESULT GRAPH", "6.1", "4.8", "02/27/26"})
        EXPECT_TRUE(graph.text.contains(QString::fromUtf8(text))) << text << "\n" << graph.text.toStdString();

    // A section row sends an empty code.
    Shown section;
    captureViewer(section);
    tc.messages.answer(ui::Answer::Yes);
    w.mshflexLabTabular->setCurrentCell(rowOf(w.mshflexLabTabular, 0, QStringLiteral("HEMATOLOGY")), 0);
    w.mshflexLabTabular_Click();
    EXPECT_EQ(section.values, (QVariantList{QStringLiteral("260152"), QString()}));
    EXPECT_TRUE(section.text.contains(QStringLiteral("No result of this examination.")));
}

TEST_F(LabHeartPages, ViewHandsOneRowToTheViewer)
{
    frmFinal& w = labPage();
    components::ViewerPanel& viewer = components::ViewerPanel::instance(tc.ctx);
    QStringList shownRows;
    bool hadRecords = false;
    auto capture = [&] {
        tc.modal.then([&](QDialog& d) {
            hadRecords = viewer.Recordset != nullptr;
            auto* grid = d.findChild<QTableWidget*>(QStringLiteral("grdResults"));
            shownRows.clear();
            for (int r = 0; grid && r < grid->rowCount(); ++r)
                shownRows << cell(grid, r, 0) + QLatin1Char('=') + cell(grid, r, 1);
            return 0;
        });
    };
    // Before any click: both numbers from the current row.
    const int potassium = rowOf(w.mshflexLab, 6, QStringLiteral("R34-0810"));
    w.mshflexLab->setCurrentCell(potassium, 1);
    capture();
    w.cmdLabView->click();
    EXPECT_EQ(viewer.RequestNum, "L34-0803");
    EXPECT_EQ(viewer.CSNumber, "R34-0810");
    EXPECT_EQ(shownRows,
              (QStringList{"POTASSIUM=6.1", "RENAL BIOPSY=CHRONIC GLOMERULONEPHRITIS", "C-REACTIVE PROTEIN=12"}));
    EXPECT_FALSE(hadRecords) << "the viewer let go of the rows before its window";
    EXPECT_TRUE(viewer.AutoPrint);
    EXPECT_EQ(viewer.ViewMode, 0);
    EXPECT_EQ(viewer.sqlconnection, &tc.conn());
    EXPECT_EQ(viewer.HospitalNumber, "10020177");
    EXPECT_EQ(viewer.IDNumber, "260152");
    EXPECT_EQ(viewer.PatientName, w.txtPatient->text());
    EXPECT_EQ(viewer.StationID, "KS");
    EXPECT_EQ(viewer.Status, "");
    EXPECT_EQ(viewer.Recordset, nullptr);

    // A clicked row wins over a current row moved since.
    const int culture = rowOf(w.mshflexLab, 6, QStringLiteral("R34-0816"));
    w.mshflexLab->setCurrentCell(culture, 1);
    w.mshflexLab_Click();
    w.mshflexLab->setCurrentCell(potassium, 1);
    capture();
    w.cmdLabView->click();
    EXPECT_EQ(viewer.RequestNum, "L34-0805");
    EXPECT_EQ(viewer.CSNumber, "R34-0816");
    EXPECT_EQ(w.strLabCSNumber, "R34-0816");
    EXPECT_TRUE(shownRows.contains(QStringLiteral("BLOOD CULTURE=NO GROWTH AFTER 5 DAYS")));

    // The printout of the viewer itself.
    QTemporaryDir out;
    tc.ctx.report.printToFile = out.filePath(QStringLiteral("lab.pdf"));
    viewer.PatientName = QStringLiteral("DELA CRUZ <b>&");
    viewer.print({{"POTASSIUM", "6.1", "mmol/L", "3.5 - 5.1", "02/24/2026 08:00 AM"}});
    QFile f(tc.ctx.report.printToFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString printed = test::pdfText(f.readAll()).simplified();
    EXPECT_TRUE(printed.contains(QStringLiteral("DELA CRUZ <b>&"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("6.1")));

    // No result: only the four values change and nothing is shown.
    tc.conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseLabResult WHERE IdNum = '260152'"));
    viewer.HospitalNumber = QStringLiteral("KEPT");
    const int shown = tc.modal.shownCount();
    w.cmdLabView->click();
    EXPECT_EQ(tc.modal.shownCount(), shown);
    EXPECT_EQ(viewer.HospitalNumber, "KEPT");
    EXPECT_EQ(viewer.RequestNum, "L34-0805");
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
}

TEST(HeartForms, StatementsAndParametersPerLetter)
{
    workbench::HeartBanner b{"H1 ",  "D011",  "DELA CRUZ ,JUAN", "52",         "M",          "MARRIED",
                             "W201", "DR. B", "10020031",        "CABANATUAN", " 1200 HWY ", "NURSE NAME"};
    struct Case {
        const char* letter;
        const char* procedure;
        QVariantList statement;
        const char* path;
        const char* caption;
        QVariantList report;
    };
    const QList<Case> cases = {
        {"A",
         "sp_Nurse_Get_2dechoResults",
         {"H1 ", "D011", "DELA CRUZ ,JUAN", "52", "M", "MARRIED", "W201", "CABANATUAN"},
         "\\Reports\\2decho1.RPT",
         "View 2decho Result",
         {"1200 HWY", "H1 ", "NURSE NAME", "DELA CRUZ ,JUAN", "52", "M", "MARRIED", "W201", "DR. B", "D011",
          "CABANATUAN", "10020031"}},
        {"B",
         "sp_Nurse_GetVenousDuplexResult",
         {"H1 "},
         "\\Reports\\rptVenousLower.RPT",
         "View Venous Duplex Lower Result",
         {"H1 ", "1200 HWY", "NURSE NAME", "DELA CRUZ ,JUAN", "52", "M", "", "DR. B", "W201", "D011", "CABANATUAN"}},
        {"C",
         "sp_Nurse_GetCerebroResult",
         {"H1 "},
         "\\Reports\\rptcerebro.RPT",
         "View Cerebro Result",
         {"1200 HWY", "H1 ", "NURSE NAME", "DELA CRUZ ,JUAN", "52", "M", "", "DR. B", "W201", "D011", "CABANATUAN",
          "10020031"}},
        {"D",
         "sp_Nurse_GetECGResult",
         {"H1 "},
         "\\Reports\\rptECG.RPT",
         "View ECG Result",
         {"1200 HWY", "H1 ", "NURSE NAME", "10020031", "DELA CRUZ ,JUAN", "52", "M", "W201", "", "D011", "CABANATUAN"}},
    };
    auto texts = [](const QVariantList& l) {
        QStringList out;
        for (const QVariant& v : l)
            out << v.toString();
        return out;
    };
    for (const Case& c : cases) {
        const auto form = workbench::HeartFormFor(QString::fromLatin1(c.letter), b);
        ASSERT_TRUE(form) << c.letter;
        EXPECT_EQ(form->procedure, c.procedure) << c.letter;
        EXPECT_EQ(texts(form->statementValues), texts(c.statement)) << c.letter;
        EXPECT_EQ(form->templatePath, c.path) << c.letter;
        EXPECT_EQ(form->caption, c.caption) << c.letter;
        EXPECT_EQ(texts(form->reportValues), texts(c.report)) << c.letter;
    }
    for (const char* other : {"a", "A ", " A", "", "E", "G", "AB"})
        EXPECT_FALSE(workbench::HeartFormFor(QString::fromLatin1(other), b)) << '"' << other << '"';
    EXPECT_EQ(workbench::HeartDoctorLabel(QStringLiteral("LIGAYA"), QStringLiteral("BERNARDO")), "DR. LIGAYA BERNARDO");
}

TEST_F(LabHeartPages, HeartStationGridDoctorsAndForms)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    tc.ctx.workbench.gPatientAddress = QStringLiteral("12 RIZAL ST., CABANATUAN CITY");
    w.tabSSTab1->setCurrentIndex(2);
    w.tabSSTab2->setCurrentIndex(4);
    QTableWidget* g = w.mshflexHeart;
    ASSERT_EQ(g->rowCount(), 6);
    EXPECT_EQ(g->columnCount(), 9);
    EXPECT_EQ(cell(g, 0, 5), "FORM");
    EXPECT_EQ(cell(g, 1, 1), "H34-0801");
    EXPECT_EQ(cell(g, 5, 4), "") << "a Null result date";

    // Row click: the values and the two doctors' names.
    g->setCurrentCell(4, 1);
    w.mshflexHeart_Click();
    EXPECT_EQ(w.lblHEart[6]->text(), "H34-0804");
    EXPECT_EQ(w.lblHEart[9]->text(), "12-LEAD ECG");
    EXPECT_EQ(w.lblHEart[7]->text(), cell(g, 4, 3));
    EXPECT_EQ(w.lblHEart[10]->text(), "DR. ROMEO VILLAREAL");
    EXPECT_EQ(w.lblHEart[11]->text(), "DR. LIGAYA BERNARDO");
    // A code with blanks around it is trimmed; an empty one is not looked up.
    g->item(5, 6)->setText(QStringLiteral(" D014 "));
    g->setCurrentCell(5, 1);
    w.mshflexHeart_Click();
    EXPECT_EQ(w.lblHEart[10]->text(), "DR. FELIPE ZAMORA");
    EXPECT_EQ(w.lblHEart[11]->text(), "");
    EXPECT_EQ(tc.modal.shownCount(), 0) << "no search window";

    // View per letter: the statement, then the form with its caption.
    tc.conn().trace().setEnabled(true);
    const QStringList captions = {"View 2decho Result", "View Venous Duplex Lower Result", "View Cerebro Result",
                                  "View ECG Result"};
    const QStringList expected = {"CABANATUAN CITY", "No deep vein thrombosis.", "No hemodynamically significant",
                                  "HYPERKALEMIA CHANGES"};
    for (int row = 1; row <= 4; ++row) {
        g->setCurrentCell(row, 1);
        Shown s;
        captureViewer(s);
        w.cmdExitResultE[2]->click();
        EXPECT_EQ(s.caption, captions.at(row - 1));
        EXPECT_TRUE(s.text.contains(expected.at(row - 1))) << row << "\n" << s.text.toStdString();
        EXPECT_TRUE(s.text.contains(QStringLiteral("DR. LIGAYA BERNARDO")) || row == 3) << s.text.toStdString();
    }
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT Address FROM STATION..tbNurse2DEchoPrint WHERE TransNum = ?"),
                          {QStringLiteral("H34-0801")})
                  .toString(),
              "12 RIZAL ST., CABANATUAN CITY");
    // Letter E has no form; nothing is sent or shown.
    const int shown = tc.modal.shownCount();
    tc.conn().trace().clear();
    g->setCurrentCell(5, 1);
    w.cmdExitResultE[2]->click();
    EXPECT_EQ(tc.modal.shownCount(), shown);
    EXPECT_TRUE(tc.conn().trace().entries().isEmpty());
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
}

TEST_F(LabHeartPages, DoubleClickWritesReportRowsByKindLetter)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    w.tabSSTab1->setCurrentIndex(2);
    w.tabSSTab2->setCurrentIndex(4);
    QTableWidget* g = w.mshflexHeart;
    g->setCurrentCell(4, 1);
    w.mshflexHeart_Click();
    // As loaded, column 8 is blank: nothing happens.
    w.mshflexHeart_DblClick();
    EXPECT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbNurseECGReport")), 0);

    g->setItem(4, 8, new QTableWidgetItem(QStringLiteral(" E ")));
    w.txtPatient->setText(QStringLiteral("D'ANGELO ,JUAN"));
    tc.conn().trace().setEnabled(true);
    w.mshflexHeart_DblClick();
    // The grid's result date goes as a date, not as its text.
    const auto ecg = tc.conn().trace().matching(QStringLiteral("Nurse_addecg_rep"));
    ASSERT_EQ(ecg.size(), 1);
    const QVariant resultDate = ecg.first().values.value(13);
    EXPECT_TRUE(resultDate.typeId() == QMetaType::QDate || resultDate.typeId() == QMetaType::QDateTime)
        << resultDate.toString().toStdString() << " from " << g->item(4, 4)->text().toStdString();
    ASSERT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbNurseECGReport")), 1);
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT rhythm || '|' || PatientName || '|' || IdNum || '|' || "
                                         "AttendingDoctor || '|' || Cardiologist || '|' || ResidentID || '|' "
                                         "|| WT FROM HEMODIALYSIS..tbNurseECGReport"))
                  .toString(),
              "SINUS |D'ANGELO ,JUAN|260140|DR. ROMEO VILLAREAL|DR. LIGAYA BERNARDO|295 |62 ");

    g->setItem(4, 8, new QTableWidgetItem(QStringLiteral("R")));
    w.mshflexHeart_DblClick();
    ASSERT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbNursePulmoReport")), 1);
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT Reference || '|' || Transtime || '|' || result || '|' || "
                                         "IdNum FROM HEMODIALYSIS..tbNursePulmoReport"))
                  .toString(),
              "| | |260140")
        << "Null readings go as one blank, the reference empty";

    // A kind letter of another kind, or a transaction without a result: nothing.
    g->setItem(4, 8, new QTableWidgetItem(QStringLiteral("e")));
    w.mshflexHeart_DblClick();
    g->item(4, 1)->setText(QStringLiteral("NONE"));
    g->setItem(4, 8, new QTableWidgetItem(QStringLiteral("E")));
    w.mshflexHeart_DblClick();
    EXPECT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbNurseECGReport")), 1);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
}

TEST_F(LabHeartPages, APatientWithoutLaboratoryOrHeartResults)
{
    frmFinal& w = labPage("260146", "10020112");
    EXPECT_FALSE(w.mshflexLab->isEnabled());
    EXPECT_FALSE(w.cmdTabular->isEnabled());
    EXPECT_EQ(w.mshflexLabTabular->rowCount(), 3);
    w.tabSSTab2->setCurrentIndex(4);
    EXPECT_FALSE(w.mshflexHeart->isEnabled());
    EXPECT_EQ(w.mshflexHeart->rowCount(), 2);
    w.cmdExitResultE[2]->click();
    w.mshflexHeart_Click();
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(w.lblHEart[6]->text(), "");
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
}

} // namespace

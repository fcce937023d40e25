#include "WorkbenchTestSupport.h"

#include "shared/ReportTestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

using workbench::frmFinal;

namespace {

class ResultPages : public test::WorkbenchFixture {
protected:
    // Calls of each result procedure so far, in the order of `kProcedures`.
    std::vector<int> calls()
    {
        std::vector<int> out;
        for (const char* p : kProcedures) {
            int n = 0;
            for (const auto& e : tc.database.conn().trace().entries())
                if (e.kind == db::TraceEntry::Kind::Procedure && e.text.endsWith(QString::fromLatin1(p)))
                    ++n;
            out.push_back(n);
        }
        return out;
    }
    static constexpr const char* kProcedures[6] = {"..spkidney_getxray", "..spkidney_getultra", "..spKidney_GetCT",
                                                   "..Nurse_GetPT",      "..Nurse_GetNuclear",  "..Nurse_GetPulmo"};
    static QString label(QLabel* l) { return l->text(); }
};

// Each step and the procedure calls counted after it: x-ray, ultrasound, CT,
// rehabilitation, nuclear, pulmonary.
TEST_F(ResultPages, TabVisitsLinksAndRefreshAgainstTheCalls)
{
    tc.conn().trace().setEnabled(true);
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> expected;
    };
    const std::vector<Step> steps = {
        {"opened: the load reads the x-ray grid", [] {}, {1, 0, 0, 0, 0, 0}},
        {"View Results reads it again", [&] { w.tabSSTab1->setCurrentIndex(2); }, {2, 0, 0, 0, 0, 0}},
        {"and not at the next visit",
         [&] {
             w.tabSSTab1->setCurrentIndex(0);
             w.tabSSTab1->setCurrentIndex(2);
         },
         {2, 0, 0, 0, 0, 0}},
        {"each result page at its first visit",
         [&] {
             for (int tab : {1, 2, 3, 4, 5, 6, 7})
                 w.tabSSTab2->setCurrentIndex(tab);
         },
         {2, 1, 1, 1, 1, 1}},
        {"second visits read nothing",
         [&] {
             for (int tab : {0, 1, 2, 5, 6, 7})
                 w.tabSSTab2->setCurrentIndex(tab);
         },
         {2, 1, 1, 1, 1, 1}},
        {"Refresh reads at once",
         [&] {
             w.cmdResultX[0]->click();
             w.cmdResultU[0]->click();
             w.cmdCTexit[0]->click();
             w.cmdNuclear[0]->click();
             w.cmdPulmo[0]->click();
         },
         {3, 2, 2, 1, 2, 2}},
        {"Refresh leaves the flags cleared", [&] { w.tabSSTab2->setCurrentIndex(6); }, {3, 2, 2, 1, 2, 2}},
        {"a link sets the flags: View Results reloads the x-ray grid only",
         [&] {
             tc.ctx.workbench.setAllTabFlags();
             w.tabSSTab1->setCurrentIndex(0);
             w.tabSSTab1->setCurrentIndex(2);
         },
         {4, 2, 2, 1, 2, 2}},
        {"the other pages at their next visit",
         [&] {
             w.tabSSTab2->setCurrentIndex(5);
             w.tabSSTab2->setCurrentIndex(7);
             w.tabSSTab2->setCurrentIndex(0);
         },
         {4, 2, 2, 2, 2, 3}},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(calls(), s.expected) << s.what;
    }
    // Every call sends the banner's number, bound: the hospital number to radiology, the admission to the ward.
    for (const auto& e : tc.conn().trace().entries()) {
        if (e.kind != db::TraceEntry::Kind::Procedure)
            continue;
        if (e.text.contains(QStringLiteral("..spkidney_get"), Qt::CaseInsensitive) &&
            !e.text.endsWith(QStringLiteral("AccountName")))
            EXPECT_EQ(e.values, QVariantList{QStringLiteral("10020031")}) << e.text.toStdString();
        else if (e.text.startsWith(QStringLiteral("STATION..Nurse_Get")))
            EXPECT_EQ(e.values, QVariantList{QStringLiteral("260140")}) << e.text.toStdString();
    }
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
}

// A loader that fails is reported, the workbench stays, and its flag stays set.
TEST_F(ResultPages, AFailingLoaderKeepsItsFlag)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    w.show();
    tc.conn().execute(QStringLiteral("DROP TABLE STATION..tbNurseDeptResult"));
    w.tabSSTab1->setCurrentIndex(2);
    w.tabSSTab2->setCurrentIndex(6);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.shown().at(0).text.startsWith(QStringLiteral("Could not")));
    EXPECT_TRUE(tc.ctx.workbench.gFinalNuclearTabFlag);
    EXPECT_EQ(frmFinal::loaded(tc.ctx), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(tc.ctx.workbench.gFinalXrayTabFlag);
}

TEST_F(ResultPages, RadiologyGridsPanesAndDoctors)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    QTableWidget* x = w.mshflexXray;
    const QStringList header = {"",
                                "Trans. No",
                                "Exam. Name",
                                "Trans. Date",
                                "Result Date",
                                "DR. Lastname",
                                "DR. Firstname",
                                "DR. Middlename",
                                "Interpretation",
                                "Idnum"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(cell(x, 0, c), header.at(c)) << c;
    EXPECT_EQ(x->columnWidth(0), 1);
    for (QTableWidget* g : {w.mshflexUltra, w.mshflexCT})
        EXPECT_EQ(cell(g, 0, 9), QStringLiteral("Idnum"));
    // Newest first; the cancelled result is not listed.
    ASSERT_EQ(x->rowCount(), 3);
    EXPECT_EQ(cell(x, 1, 1), QStringLiteral("X29-0102"));
    EXPECT_EQ(cell(x, 2, 1), QStringLiteral("X29-0101"));
    EXPECT_EQ(cell(x, 2, 3), QStringLiteral("02/18/2026 01:00:00 PM"));
    EXPECT_EQ(cell(x, 2, 7), QString());                              // no middle name on the x-ray tab
    EXPECT_TRUE(cell(x, 2, 8).startsWith(QStringLiteral("{\\rtf1"))); // the grid keeps the markup
    EXPECT_EQ(cell(x, 2, 9), QStringLiteral("260140"));

    EXPECT_FALSE(w.cmdResultX[2]->isEnabled());
    EXPECT_FALSE(w.cmdResultU[2]->isEnabled());
    EXPECT_TRUE(w.cmdCTexit[2]->isEnabled());

    x->setCurrentCell(2, 1);
    w.mshflexXray_Click();
    EXPECT_TRUE(w.cmdResultX[2]->isEnabled());
    EXPECT_EQ(label(w.lblXrayInfo[6]), QStringLiteral("X29-0101"));
    EXPECT_EQ(label(w.lblXrayInfo[7]), QStringLiteral("02/18/2026 01:00:00 PM"));
    EXPECT_EQ(label(w.lblXrayInfo[8]), QStringLiteral("02/18/2026 04:10:00 PM"));
    EXPECT_EQ(label(w.lblXrayInfo[9]), QStringLiteral("CHEST AP"));
    EXPECT_EQ(label(w.lblXrayInfo[11]), QStringLiteral("MAGSINO , CECILIA ")); // ends with the blank
    EXPECT_EQ(w.txtXrayInterp->toPlainText(),
              QStringLiteral("FINDINGS:\nThe heart is mildly enlarged. The lung fields are clear.\nThe costophrenic "
                             "angles are sharp.\n \nIMPRESSION:\nMild cardiomegaly."));

    w.tabSSTab1->setCurrentIndex(2);
    w.tabSSTab2->setCurrentIndex(1);
    w.mshflexUltra->setCurrentCell(1, 1);
    w.mshflexUltra_Click();
    EXPECT_EQ(label(w.lblXrayInfo[17]), QStringLiteral("U29-0201"));
    EXPECT_EQ(label(w.lblXrayInfo[14]), QStringLiteral("KUB ULTRASOUND"));
    EXPECT_EQ(label(w.lblXrayInfo[12]), QStringLiteral("VILLANUEVA , ISABEL MACARAEG"));
    EXPECT_EQ(label(w.lblXrayInfo[18]), QStringLiteral("Sonologist"));

    // An ultrasound Refresh empties only its interpretation; the x-ray Refresh every pane's labels.
    w.cmdResultU[0]->click();
    EXPECT_EQ(label(w.lblXrayInfo[17]), QStringLiteral("U29-0201"));
    EXPECT_TRUE(w.txtUltraInterp->toPlainText().isEmpty());
    w.cmdResultX[0]->click();
    EXPECT_EQ(label(w.lblXrayInfo[17]), QString());
    EXPECT_EQ(label(w.lblXrayInfo[6]), QString());
    EXPECT_TRUE(w.cmdResultX[2]->isEnabled()); // enabled for good
}

// Nothing to show: one empty row; the ward pages' grids take no clicks.
TEST_F(ResultPages, APatientWithoutResults)
{
    frmFinal& w = open(QStringLiteral("260146"), QStringLiteral("10020112"), QStringLiteral("I"));
    w.tabSSTab1->setCurrentIndex(2);
    for (int tab = 0; tab < 8; ++tab)
        w.tabSSTab2->setCurrentIndex(tab);
    for (QTableWidget* g : {w.mshflexXray, w.mshflexUltra, w.mshflexCT, w.mshflexPT, w.mshflexNuclear, w.mshflexPulmo})
        EXPECT_EQ(g->rowCount(), 2);
    EXPECT_TRUE(w.mshflexXray->isEnabled());
    for (QTableWidget* g : {w.mshflexPT, w.mshflexNuclear, w.mshflexPulmo})
        EXPECT_FALSE(g->isEnabled());
    w.mshflexXray->setCurrentCell(1, 1);
    w.mshflexXray_Click();
    EXPECT_TRUE(w.cmdResultX[2]->isEnabled());
    EXPECT_EQ(label(w.lblXrayInfo[6]), QString());
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

// Records with an empty key keep their own rows.
TEST_F(ResultPages, EveryRecordGetsItsOwnRow)
{
    for (const char* exam : {"FIRST", "SECOND"})
        tc.database.insert(QStringLiteral("HEMODIALYSIS..tbKidneyRadioResult"),
                           {{"SectionCode", "CT"},
                            {"HospNum", "10020112"},
                            {"IdNum", "260146"},
                            {"ExamName", exam},
                            {"TransDate", exam[0] == 'F' ? "2026-02-02" : "2026-02-01"}});
    tc.database.insert(QStringLiteral("STATION..tbNurseDeptResult"),
                       {{"SectionCode", "PA"}, {"IdNum", "260146"}, {"ExamName", "SPIROMETRY"}});
    frmFinal& w = open(QStringLiteral("260146"), QStringLiteral("10020112"), QStringLiteral("I"));
    w.Get_CTResults();
    ASSERT_EQ(w.mshflexCT->rowCount(), 3);
    EXPECT_EQ(cell(w.mshflexCT, 1, 2), QStringLiteral("FIRST"));
    EXPECT_EQ(cell(w.mshflexCT, 2, 2), QStringLiteral("SECOND"));
    w.Get_PulmoResults();
    ASSERT_EQ(w.mshflexPulmo->rowCount(), 2);
    EXPECT_TRUE(w.mshflexPulmo->isEnabled());
    w.mshflexPulmo->setCurrentCell(1, 1);
    w.mshflexPulmo_Click();
    EXPECT_EQ(label(w.lblPulmoInfo[8]), QStringLiteral("SPIROMETRY"));
    EXPECT_EQ(label(w.lblPulmoInfo[9]), QStringLiteral(" ,  ")); // no doctor: the separators alone
}

TEST_F(ResultPages, RehabilitationNuclearAndPulmonaryPanes)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    w.tabSSTab1->setCurrentIndex(2);
    w.tabSSTab2->setCurrentIndex(5);
    EXPECT_EQ(cell(w.mshflexPT, 0, 6), QStringLiteral("INITIALEVALUATION"));
    w.mshflexPT->setCurrentCell(1, 1);
    w.mshflexPT_Click();
    EXPECT_EQ(w.txtPT[0]->toPlainText(),
              QStringLiteral("Tolerated the session well. Able to ambulate 20 meters with a walker."));
    EXPECT_TRUE(w.txtPT[1]->toPlainText().startsWith(QStringLiteral("Generalized weakness")));
    EXPECT_TRUE(w.txtPT[2]->toPlainText().startsWith(QStringLiteral("Continue strengthening")));
    EXPECT_EQ(w.fraPT[1]->title(), QStringLiteral("Initial Evaluation"));

    w.tabSSTab2->setCurrentIndex(6);
    w.mshflexNuclear->setCurrentCell(1, 1);
    w.mshflexNuclear_Click();
    EXPECT_EQ(label(w.lblNuclearInfo[5]), QStringLiteral("N29-0501"));
    EXPECT_EQ(label(w.lblNuclearInfo[6]), QStringLiteral("02/21/2026 08:00:00 AM"));
    EXPECT_EQ(label(w.lblNuclearInfo[7]), QStringLiteral("02/21/2026 04:00:00 PM"));
    EXPECT_EQ(label(w.lblNuclearInfo[8]), QStringLiteral("RENAL SCAN (DTPA)"));
    EXPECT_EQ(label(w.lblNuclearInfo[9]), QStringLiteral("OCAMPO , ERNESTO DIZON"));
    EXPECT_EQ(label(w.lblNuclearInfo[3]), QStringLiteral("Attending Dr."));
    EXPECT_TRUE(w.txtNucInterp->isReadOnly());

    w.tabSSTab2->setCurrentIndex(7);
    w.mshflexPulmo->setCurrentCell(1, 1);
    w.mshflexPulmo_Click();
    EXPECT_EQ(label(w.lblPulmoInfo[9]), QStringLiteral("ZAMORA , FELIPE "));
    EXPECT_FALSE(w.txtPulmoInterpretation->isReadOnly());
    w.txtPulmoInterpretation->setPlainText(QStringLiteral("typed"));
    w.mshflexPulmo_Click(); // not stored: the row's text again
    EXPECT_EQ(w.txtPulmoInterpretation->toPlainText(),
              QStringLiteral("Mild restrictive ventilatory defect. FEV1/FVC 82%."));
    // Refresh empties the pane until the next click.
    w.cmdPulmo[0]->click();
    EXPECT_EQ(label(w.lblPulmoInfo[5]), QString());
    EXPECT_TRUE(w.txtPulmoInterpretation->toPlainText().isEmpty());
}

TEST_F(ResultPages, ExitButtonsAskFirst)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    for (QPushButton* exit : {w.cmdResultX[1], w.cmdResultU[1], w.cmdCTexit[1], w.cmdNuclear[1], w.cmdPulmo[1]}) {
        tc.messages.answer(ui::Answer::No);
        exit->click();
    }
    EXPECT_EQ(frmFinal::loaded(tc.ctx), &w);
    ASSERT_EQ(tc.messages.shown().size(), 5);
    for (const auto& m : tc.messages.shown())
        EXPECT_EQ(m.text + m.title, QStringLiteral("Do you want to cancel?Message"));
    tc.messages.answer(ui::Answer::Yes);
    w.cmdPulmo[1]->click();
    EXPECT_EQ(frmFinal::loaded(tc.ctx), nullptr);
    EXPECT_EQ(searchClosed, 1);
}

// The printout of each radiology page, read from the printed PDF: the 13
// values (the pane's, the section's and the session's).
TEST_F(ResultPages, RadiologyPrintoutsCarryTheirValues)
{
    test::copyReports(tc.ctx.local.programFolder);
    tc.ctx.hospital.gCompany = QStringLiteral("KELVOR GENERAL HOSPITAL");
    tc.ctx.hospital.gAddress1 = QStringLiteral("1200 MAHARLIKA HIGHWAY");
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE7");
    QTemporaryDir out;
    tc.ctx.report.printToFile = out.filePath(QStringLiteral("printed.pdf"));
    // An older result of another admission above the clicked one.
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbKidneyRadioResult"), {{"SectionCode", "XR"},
                                                                             {"TransNum", "X29-0999"},
                                                                             {"HospNum", "10020031"},
                                                                             {"IdNum", "259990"},
                                                                             {"ExamName", "PELVIS AP"},
                                                                             {"TransDate", "2026-03-01 08:00:00"}});
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    auto print = [&](QPushButton* button) {
        QFile::remove(tc.ctx.report.printToFile);
        int printed = -1;
        tc.modal.then([&](QDialog& d) {
            printed = d.windowTitle() == QStringLiteral("Radiology Test");
            return 0;
        });
        button->click();
        EXPECT_EQ(printed, 1);
        QFile f(tc.ctx.report.printToFile);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return test::pdfText(f.readAll()).simplified();
    };

    // X-ray: the clicked row's pane, the admission of that row even with the current row moved.
    w.mshflexXray->setCurrentCell(3, 1);
    w.mshflexXray_Click();
    w.mshflexXray->setCurrentCell(1, 1);
    const QString xray = print(w.cmdResultX[2]);
    for (const char* text : {"RADIOLOGY SECTION", "KELVOR GENERAL HOSPITAL", "1200 MAHARLIKA HIGHWAY", "NURSE7",
                             "X29-0101", "Radiologist", "02/18/2026 04:10:00 PM", "Admission No.: 260140", "Section XR",
                             "INTERPRETATION", "CHEST AP", "Mild cardiomegaly.", "DELA CRUZ"})
        EXPECT_TRUE(xray.contains(QString::fromUtf8(text))) << text << "\n" << xray.toStdString();
    EXPECT_FALSE(xray.contains(QStringLiteral("259990")));
    EXPECT_FALSE(xray.contains(QStringLiteral("{\\rtf")));

    w.tabSSTab1->setCurrentIndex(2);
    w.tabSSTab2->setCurrentIndex(1);
    w.mshflexUltra->setCurrentCell(1, 1);
    w.mshflexUltra_Click();
    const QString ultra = print(w.cmdResultU[2]);
    for (const char* text : {"ULTRASOUND SECTION", "U29-0201", "Ultrasonologist", "Section UL", "KUB ULTRASOUND",
                             "Bilateral renal parenchymal disease."})
        EXPECT_TRUE(ultra.contains(QString::fromUtf8(text))) << text << "\n" << ultra.toStdString();

    // CT-Scan prints before any click: an empty pane and no admission.
    w.tabSSTab2->setCurrentIndex(2);
    const QString ct = print(w.cmdCTexit[2]);
    for (const char* text : {"CT-SCAN SECTION", "Section CT", "Radiologist", "No released result.", "NURSE7"})
        EXPECT_TRUE(ct.contains(QString::fromUtf8(text))) << text << "\n" << ct.toStdString();
    EXPECT_FALSE(ct.contains(QStringLiteral("260140")));
}

} // namespace

// The Clinical Summary page: the personal information, the confinement
// periods and the formatted summary of one confinement, read as runs.

#include "WorkbenchTestSupport.h"

#include "db/Recordset.h"
#include "workbench/ClinicalSummaryDocument.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>

namespace {

using shared::ClinicalRun;
using workbench::frmFinal;

const QString kCRLF = QStringLiteral("\r\n");

QString sp(int n)
{
    return QString(n, u' ');
}

QString lines(const QStringList& l)
{
    return l.join(kCRLF) + kCRLF;
}

// The first run whose text contains `part`.
ClinicalRun runWith(const shared::ClinicalSummary& s, const QString& part)
{
    for (const ClinicalRun& r : s.runs())
        if (r.text.contains(part))
            return r;
    ADD_FAILURE() << "no run with " << part.toStdString();
    return {};
}

struct Format {
    const char* part;
    const char* font;
    int size;
    qint32 colour;
    bool italic;
};

void expectFormats(const shared::ClinicalSummary& s, const std::vector<Format>& formats)
{
    for (const Format& f : formats) {
        const ClinicalRun r = runWith(s, QString::fromUtf8(f.part));
        EXPECT_EQ(r.fontName, QString::fromLatin1(f.font)) << f.part;
        EXPECT_EQ(r.size, f.size) << f.part;
        EXPECT_EQ(r.colour, f.colour) << f.part;
        EXPECT_EQ(r.italic, f.italic) << f.part;
    }
}

const QStringList kHeader = {QString(), sp(28) + QStringLiteral("KELVOR GENERAL HOSPITAL"),
                             sp(18) + QStringLiteral("1200 MAHARLIKA HIGHWAY, SAN JOSE, NUEVA ECIJA"),
                             sp(62) + QStringLiteral("Clinical Summary"), QString()};
const QString kMedicationHeader = sp(7) + QStringLiteral("Rx Date") + sp(6) + QStringLiteral("Brand Name") + sp(25) +
                                  QStringLiteral("Dosage") + sp(19) + QStringLiteral("Qty") + sp(2);

class ClinicalSummaryPage : public test::WorkbenchFixture {
protected:
    ClinicalSummaryPage()
    {
        tc.ctx.hospital.gCompany = QStringLiteral("KELVOR GENERAL HOSPITAL");
        tc.ctx.hospital.gAddress1 = QStringLiteral("1200 MAHARLIKA HIGHWAY, SAN JOSE, NUEVA ECIJA");
    }

    // FERNANDO RAMOS, in-patient 260164, on the Clinical Summary page.
    frmFinal& openRamos()
    {
        frmFinal& w = open(QStringLiteral("260164"), QStringLiteral("10020268"), QStringLiteral("I"));
        w.tabSSTab1->setCurrentIndex(5);
        return w;
    }

    static QStringList admissions(QTableWidget* grid)
    {
        QStringList out;
        for (int r = 1; r < grid->rowCount(); ++r)
            out << cell(grid, r, 1);
        return out;
    }

    // Picks the confinement's row and presses "&View".
    static void view(frmFinal& w, const QString& admission)
    {
        const int row = int(admissions(w.mshflexClin).indexOf(admission)) + 1;
        ASSERT_GT(row, 0) << admission.toStdString();
        w.mshflexClin->setCurrentCell(row, 1);
        w.cmdClinical[0]->click();
    }

    static QString info(const frmFinal& w, int value) { return w.lblClinHEad[value]->text(); }
};

// The whole summary of an in-patient stay with every section, of an
// outpatient visit and of a stay with nothing recorded, and the box showing
// the same text with the fixed-pitch family in place of Courier New.
TEST_F(ClinicalSummaryPage, SummariesOfAStayAVisitAndAnEmptyStay)
{
    frmFinal& w = openRamos();
    ASSERT_EQ(admissions(w.mshflexClin), (QStringList{"260164", "5060B", "253601", "253602"}));

    view(w, QStringLiteral("253601"));
    const QString inPatient =
        lines(kHeader + QStringList{
                            "Lastname   : RAMOS           Age         : 75         Admission Number : 253601",
                            "Firstname  : FERNANDO        Sex         : Male       Hospital Number  : 10020268",
                            "Middlename : AQUINO          Civil Status: MARRIED    Room/Ward Number : W202",
                            "Birthdate  : 09/09/1950",
                            QString(57, u'_'),
                            "",
                            "Date Admitted        :     10/06/2025",
                            "Date Discharged      :     10/14/2025",
                            "Attending Physician  :     LIGAYA CRUZ BERNARDO",
                            "Admitting Doctor     :     ROMEO SANTOS VILLAREAL",
                            "Admitting Diagnosis  :     CHRONIC KIDNEY DISEASE STAGE 5, FLUID OVERLOAD",
                            "Chief Complaints     :     DIFFICULTY OF BREATHING",
                            "Final Diagnosis      :     ",
                            "",
                            "Medications :",
                            kMedicationHeader,
                            "10/07/2025" + sp(3) + "EPOETIN ALFA 4000 IU/ML INJ" + sp(3 + 5) + "4000 IU SC" +
                                sp(10 + 5) + "2" + sp(2 + 2),
                            "10/07/2025" + sp(3) + "HEPARIN SODIUM 5000 IU/ML INJ" + sp(1 + 5) + "5000 IU IV" +
                                sp(10 + 5) + "1" + sp(2 + 2),
                            // No dosage or quantity; the medicine without a request date is left out.
                            "10/09/2025" + sp(3) + "OMEPRAZOLE 40 MG CAP" + sp(10 + 5) + sp(20 + 5) + sp(3 + 2),
                            "",
                            "Xray Examinations :",
                            sp(10) + "CHEST PA 10/06/2025 11:00:00 AM",
                            "FINDINGS:",
                            "Bilateral perihilar haziness. Cardiomegaly.",
                            "",
                            "IMPRESSION:",
                            "Pulmonary edema.",
                            "",
                            sp(10) + "CHEST PA 10/12/2025 08:30:00 AM",
                            "Clearing of the perihilar haziness.",
                            "",
                            "",
                            "Ultrasound Examinations :",
                            sp(10) + "KUB ULTRASOUND 10/08/2025 09:00:00 AM",
                            "Small echogenic kidneys. No hydronephrosis.",
                            "",
                            "",
                            "CT-Scan Examinations :",
                            sp(10) + "CT SCAN OF THE CHEST 10/10/2025 03:00:00 PM",
                            "Bilateral pleural effusion, small. No mass.",
                            "",
                        });
    EXPECT_EQ(w.clinicalSummary.plainText(), inPatient);
    const qint32 blue = 16711680;
    expectFormats(w.clinicalSummary, {
                                         {"KELVOR", "Courier New", 10, 0, false},
                                         {"Clinical Summary", "Monotype Corsiva", 14, blue, false},
                                         {"Lastname   :", "Courier New", 10, blue, false},
                                         {" RAMOS", "Courier New", 10, 0, false},
                                         {"____", "Arial", 14, 0, false},
                                         {"Date Admitted", "Courier New", 10, blue, true},
                                         {"10/06/2025", "Arial", 8, 0, false},
                                         {"Medications :", "Arial", 10, blue, true},
                                         {"Rx Date", "Courier New", 8, 0, false},
                                         {"OMEPRAZOLE", "Courier New", 8, 0, false},
                                         {"CHEST PA 10/06", "Arial", 8, blue, false},
                                         {"Pulmonary edema.", "Arial", 8, 0, false},
                                         {"CT-Scan Examinations :", "Arial", 10, blue, true},
                                     });
    // The block's and the sections' closing lines are blue italic Arial 14.
    const QList<ClinicalRun>& runs = w.clinicalSummary.runs();
    const auto medications =
        std::find_if(runs.begin(), runs.end(), [](const ClinicalRun& r) { return r.text.startsWith("Medications"); });
    ASSERT_NE(medications, runs.end());
    EXPECT_EQ(*(medications - 1), (ClinicalRun{kCRLF, 14, "Arial", blue, true}));

    // The box shows the runs; the fixed-pitch stand-in keeps the columns.
    QString shown = inPatient;
    shown.replace(kCRLF, QStringLiteral("\n"));
    EXPECT_EQ(w.rtbClinical->toPlainText(), shown);
    QTextCursor at(w.rtbClinical->document());
    at.setPosition(int(shown.indexOf(QStringLiteral("KELVOR"))) + 1);
    const QString family = at.charFormat().fontFamilies().toStringList().value(0);
    EXPECT_EQ(family, workbench::InstalledSummaryFamily(QStringLiteral("Courier New")));
    EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();

    // The outpatient visit, by a double click on its row.
    w.mshflexClin->setCurrentCell(2, 2);
    emit w.mshflexClin->cellDoubleClicked(2, 2);
    EXPECT_EQ(w.clinicalSummary.plainText(),
              lines(kHeader + QStringList{
                                  "Lastname   : RAMOS           Age         : 75         Admission Number : 5060B",
                                  "Firstname  : FERNANDO        Sex         : Male       Hospital Number  : 10020268",
                                  "Middlename : AQUINO          Civil Status: MARRIED    Room/Ward Number : ER/OPD",
                                  "Birthdate  : 09/09/1950",
                                  QString(57, u'_'),
                                  "",
                                  "Date Admitted        :     12/03/2025",
                                  "Date Discharged      :     12/03/2025",
                                  "Attending Physician  :     FELIPE ZAMORA",
                                  "Admitting Doctor     :     ",
                                  "Admitting Diagnosis  :     ",
                                  "Chief Complaints     :     PRE-DIALYSIS EVALUATION",
                                  "Final Diagnosis      :", // no value run: the block's closing line follows
                                  "Medications :",
                                  kMedicationHeader,
                                  "12/03/2025" + sp(3) + "EPOETIN ALFA 4000 IU/ML INJ" + sp(3 + 5) + "4000 IU SC" +
                                      sp(10 + 5) + "1" + sp(2 + 2),
                                  "",
                                  "Xray Examinations :",
                                  sp(10) + "CHEST PA 12/03/2025 09:30:00 AM",
                                  "Clear lungs. Heart not enlarged.",
                                  "",
                                  "",
                                  "",
                              }));
    expectFormats(w.clinicalSummary, {{"Final Diagnosis      :", "Courier New", 10, blue, true},
                                      {"Admitting Doctor     :", "Courier New", 10, blue, true}});

    // A stay with nothing: the block's closing line and the three sections' empty lines.
    view(w, QStringLiteral("253602"));
    EXPECT_EQ(w.clinicalSummary.plainText(),
              lines(kHeader + QStringList{
                                  "Lastname   : RAMOS           Age         : 74         Admission Number : 253602",
                                  "Firstname  : FERNANDO        Sex         : Male       Hospital Number  : 10020268",
                                  "Middlename : AQUINO          Civil Status: MARRIED    Room/Ward Number : P305",
                                  "Birthdate  : 09/09/1950",
                                  QString(57, u'_'),
                                  "",
                                  "Date Admitted        :     06/02/2025",
                                  "Date Discharged      :     06/04/2025",
                                  "Attending Physician  :     CECILIA PEÑA MAGSINO",
                                  "Admitting Doctor     :     ",
                                  "Admitting Diagnosis  :     HYPERTENSIVE URGENCY",
                                  "Chief Complaints     :     HEADACHE",
                                  "Final Diagnosis      :     ",
                                  "",
                                  "",
                                  "",
                                  "",
                              }));
    const QList<ClinicalRun>& empty = w.clinicalSummary.runs();
    for (qsizetype i = empty.size() - 4; i < empty.size(); ++i)
        EXPECT_EQ(empty.at(i), (ClinicalRun{kCRLF, 14, "Arial", blue, true})) << i;

    // The current admission, not yet discharged: only the five blanks after the label.
    view(w, QStringLiteral("260164"));
    EXPECT_TRUE(w.clinicalSummary.plainText().contains(kCRLF + QStringLiteral("Date Discharged      :     ") + kCRLF));
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
}

// Centring on column 40 (the title on 70), an exact half to the even
// neighbour, never below zero.
TEST(ClinicalSummaryDocument, CentringOfTheHeader)
{
    struct Case {
        int length;
        int centre;
        int blanks;
    };
    for (const Case& c : std::vector<Case>{{21, 40, 30},
                                           {23, 40, 28},
                                           {22, 40, 29},
                                           {1, 40, 40},
                                           {3, 40, 38},
                                           {0, 40, 40},
                                           {80, 40, 0},
                                           {81, 40, 0},
                                           {82, 40, 0},
                                           {120, 40, 0},
                                           {16, 70, 62}})
        EXPECT_EQ(workbench::CentringBlanks(c.length, c.centre), c.blanks) << c.length << " on " << c.centre;

    shared::ClinicalSummary s;
    const QString longName = QString(90, u'H');
    workbench::AppendSummaryHeader(s, QStringLiteral("  ") + longName + QStringLiteral(" "),
                                   QStringLiteral(" SAN JOSE, NUEVA ECIJA "));
    ASSERT_EQ(s.runs().size(), 5);
    EXPECT_EQ(s.runs().at(1).text, longName + kCRLF); // trimmed, at the margin
    EXPECT_EQ(s.runs().at(2).text, sp(30) + QStringLiteral("SAN JOSE, NUEVA ECIJA") + kCRLF);
}

// Outpatient numbers, the sex text and values wider than their columns.
TEST(ClinicalSummaryDocument, PatientRules)
{
    struct Number {
        const char* admission;
        bool outpatient;
    };
    for (const Number& n : std::vector<Number>{
             {"5060B", true}, {" 5060B ", true}, {"5060b", false}, {"253601", false}, {"B", true}, {"", false}})
        EXPECT_EQ(workbench::IsOutpatientNumber(QString::fromLatin1(n.admission)), n.outpatient) << n.admission;

    struct Sex {
        QString code;
        const char* text;
    };
    for (const Sex& s : std::vector<Sex>{
             {"M", "Male"}, {"m", "Female"}, {"F", "Female"}, {"", "Female"}, {QString(), "Female"}, {" M", "Female"}})
        EXPECT_EQ(workbench::SexText(s.code), QString::fromLatin1(s.text)) << s.code.toStdString();

    workbench::SummaryPatient p;
    p.lastName = QStringLiteral("DELA CRUZ-VILLANUEVA");
    p.age = QStringLiteral("75 YEARS OLD");
    p.admissionNumber = QStringLiteral("253601");
    p.sexCode = QStringLiteral("m");
    shared::ClinicalSummary s;
    workbench::AppendPatientBlock(s, p);
    const QStringList text = s.plainText().split(kCRLF);
    EXPECT_EQ(text.at(0), QStringLiteral("Lastname   : DELA CRUZ-VILLANUEVA Age         : 75 YEARS OLD Admission "
                                         "Number : 253601"));
    EXPECT_EQ(text.at(1), QStringLiteral("Firstname  :") + sp(17) + QStringLiteral("Sex         : Female") + sp(5) +
                              QStringLiteral("Hospital Number  : "));

    // Grid dates: the date alone; an empty cell stays empty.
    EXPECT_EQ(workbench::SummaryDateText(QStringLiteral("10/06/2025 09:15:00 AM")), QStringLiteral("10/06/2025"));
    EXPECT_EQ(workbench::SummaryDateText(QStringLiteral("2025-10-06")), QStringLiteral("10/06/2025"));
    EXPECT_EQ(workbench::SummaryDateText(QString()), QString());
}

// Sections: no heading without records, a medicine without a date left out
// but counted, Null dosage and quantity as blanks, the progress within 0-100.
TEST(ClinicalSummaryDocument, Sections)
{
    const QStringList medFields = {"TransDate", "Drug Name", "Dosage", "Quantity"};
    db::Recordset meds(medFields, {{QDateTime(QDate(2025, 10, 7), QTime(8, 0)), "EPOETIN", QVariant(), QVariant()},
                                   {QVariant(), "FUROSEMIDE", "1 TAB", 10.0},
                                   {"10/09/2025", QVariant(), "1 CAP", 2.5}});
    QList<int> progress;
    shared::ClinicalSummary s;
    workbench::AppendMedications(s, meds, [&progress](int p) { progress << p; });
    EXPECT_EQ(progress, (QList<int>{33, 66, 100}));
    EXPECT_EQ(s.plainText(), lines({"Medications :", kMedicationHeader,
                                    "10/07/2025" + sp(3) + "EPOETIN" + sp(23 + 5) + sp(20 + 5) + sp(3 + 2),
                                    "10/09/2025" + sp(3) + sp(30 + 5) + "1 CAP" + sp(15 + 5) + "2.5" + sp(2), ""}));

    const QStringList examFields = {"Examination", "Exam. Date", "INTERPRETATION"};
    db::Recordset none(examFields, {});
    shared::ClinicalSummary empty;
    workbench::AppendExaminations(empty, none, QStringLiteral("CT-Scan Examinations :"), false, {});
    EXPECT_TRUE(empty.runs().isEmpty());
    db::Recordset noMeds(medFields, {});
    workbench::AppendMedications(empty, noMeds, {});
    EXPECT_EQ(empty.runs(), (QList<ClinicalRun>{{kCRLF, 14, "Arial", 16711680, true}}));

    // An interpretation that is no markup is written as it stands; Null fields as empty.
    db::Recordset exams(examFields, {{"CHEST PA", QVariant(), "Clear lungs."}, {QVariant(), "02/01/2026", QVariant()}});
    shared::ClinicalSummary x;
    workbench::AppendExaminations(x, exams, QStringLiteral("Xray Examinations :"), true, {});
    EXPECT_EQ(x.plainText(), lines({"Xray Examinations :", sp(10) + "CHEST PA ", "Clear lungs.", "",
                                    sp(10) + " 02/01/2026", "", "", ""}));

    for (const auto& [position, count, percent] :
         std::vector<std::tuple<int, int, int>>{{1, 3, 33}, {3, 3, 100}, {1, 0, 0}, {4, 3, 100}, {0, -1, 0}})
        EXPECT_EQ(workbench::RecordPercent(position, count), percent) << position << "/" << count;
}

// The finder goes back to the workbench's own patient after every summary;
// for an outpatient workbench the visit's globals and banner are refreshed,
// whatever the patient list has selected since.
TEST_F(ClinicalSummaryPage, TheFinderIsPointedBackAtTheWorkbenchPatient)
{
    frmFinal& ramos = openRamos();
    view(ramos, QStringLiteral("253601"));
    EXPECT_EQ(finder.Admission().IDNumber, QStringLiteral("260164"));
    view(ramos, QStringLiteral("5060B"));
    EXPECT_EQ(finder.Admission().IDNumber, QStringLiteral("260164"));
    EXPECT_EQ(ramos.txtRoom->text(), QStringLiteral("S410"));
    tc.ctx.gFrmFinal.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmFinal& w = open(QStringLiteral("5006B"), QStringLiteral("10020436"), QStringLiteral("O"));
    EXPECT_EQ(w.txtRoom->text(), QStringLiteral("OPD"));
    w.tabSSTab1->setCurrentIndex(5);
    EXPECT_EQ(admissions(w.mshflexClin), (QStringList{"5006B", "5061B"}));
    selectedType = QStringLiteral("I"); // the patient list has moved on to an in-patient
    tc.ctx.patient.gRoomClassID = QStringLiteral("C");
    tc.ctx.workbench.gRoomID = QStringLiteral("W201");
    tc.ctx.workbench.gAdmissionDate.clear();
    w.txtBp->clear();
    finder.ValidateAdmission(QStringLiteral("260140"));

    view(w, QStringLiteral("5061B"));
    EXPECT_TRUE(w.clinicalSummary.plainText().contains(QStringLiteral("Ultrasound Examinations :")));
    const components::FinderOutPatient& visit = finder.PatientClass().clsOutPatient;
    EXPECT_EQ(visit.IDNumber, QStringLiteral("5006B"));
    EXPECT_EQ(visit.Patient.HospitalNumber, QStringLiteral("10020436"));
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, QStringLiteral("A"));
    EXPECT_EQ(tc.ctx.workbench.gRoomID, QStringLiteral("OPD"));
    EXPECT_EQ(tc.ctx.workbench.gAdmissionDate, QStringLiteral("02/25/2026 01:55:00 PM"));
    EXPECT_EQ(tc.ctx.workbench.gDischargeDate, QString());
    EXPECT_EQ(w.txtRoom->text(), QStringLiteral("ER/OPD"));
    EXPECT_EQ(w.txtPatient->text(), QStringLiteral("FERNANDEZ ,ARTURO "));
    EXPECT_EQ(w.txtBp->text(), QStringLiteral("140/80"));
    EXPECT_EQ(w.txtChiefComplaints->text(), QStringLiteral("SCHEDULED MAINTENANCE HEMODIALYSIS"));
    EXPECT_EQ(w.txtMannerOfAdmission->text(), QStringLiteral("WALK-IN"));
    EXPECT_EQ(w.txtDateAdmitted->text(), QStringLiteral("02/25/2026"));
    // The admission another window validated is not the workbench's to restore.
    EXPECT_EQ(finder.Admission().IDNumber, QStringLiteral("260140"));
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
}

// A database error part-way: reported, what was built stays shown, the finder
// is back on the workbench's patient and the page keeps working.
TEST_F(ClinicalSummaryPage, AnErrorPartWayLeavesTheFinderOnTheWorkbenchPatient)
{
    frmFinal& w = openRamos();
    tc.conn().execute(QStringLiteral("ALTER TABLE HEMODIALYSIS..tbKidneyRadioResult RENAME TO tbKidneyRadioGone"));
    view(w, QStringLiteral("253601"));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(finder.Admission().IDNumber, QStringLiteral("260164"));
    EXPECT_TRUE(w.rtbClinical->toPlainText().contains(QStringLiteral("OMEPRAZOLE 40 MG CAP")));
    EXPECT_FALSE(w.rtbClinical->toPlainText().contains(QStringLiteral("Xray Examinations")));

    tc.conn().execute(QStringLiteral("ALTER TABLE HEMODIALYSIS..tbKidneyRadioGone RENAME TO tbKidneyRadioResult"));
    view(w, QStringLiteral("253601"));
    EXPECT_TRUE(w.rtbClinical->toPlainText().contains(QStringLiteral("CT-Scan Examinations :")));
    EXPECT_EQ(tc.messages.shown().size(), 1);
}

// The personal information and the list are the workbench's own patient's,
// even while the shared finder still holds another patient's admission.
TEST_F(ClinicalSummaryPage, PersonalInformationOfAnOutpatientWorkbench)
{
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260140")));
    selectedType = QStringLiteral("O");
    tc.ctx.patient.gSelectedIdNum = QStringLiteral("5006B");
    tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020436");
    frmFinal& w = frmFinal::instance(tc.ctx); // the load, before the deferred patient load
    const QStringList expected = {"77 LAPU-LAPU ST., SAN ISIDRO, 3100",
                                  "MUNOZ CITY",
                                  "FILIPINO",
                                  "ROMAN CATHOLIC",
                                  "MARRIED",
                                  "",
                                  "CELSO FERNANDEZ",
                                  "AMPARO LIM"};
    const int values[8] = {9, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(info(w, values[i]), expected.at(i)) << values[i];
    EXPECT_EQ(admissions(w.mshflexClin), (QStringList{"5006B", "5061B"}));
    EXPECT_EQ(finder.Admission().IDNumber, QStringLiteral("260140")); // read only
    EXPECT_EQ(w.lblClinHEad[0]->text(), QStringLiteral("PERSONAL INFORMATION"));
    EXPECT_EQ(w.lblClinHEad[10]->text(), QStringLiteral("Clinical Summary"));
    EXPECT_EQ(w.lblClinHEad[11], nullptr);
}

// The confinement grid: its columns, a Null discharge, no confinement at all,
// an empty admission number overwritten, two loads giving one list, and a
// reload emptying the summary.
TEST_F(ClinicalSummaryPage, ConfinementGrid)
{
    frmFinal& w = openRamos(); // the load and the first visit both read the list
    QTableWidget* g = w.mshflexClin;
    EXPECT_FALSE(tc.ctx.workbench.gFinalSummaryTabFlag);
    const QStringList header = {"", "Admision No.", "Admision Date/Time", "Discharged Date/Time", "Room No."};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cell(g, 0, c), header.at(c)) << c;
    const QList<int> widths = {1, 2500 / 15, 4000 / 15, 4000 / 15, 1000 / 15};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g->columnWidth(c), widths.at(c)) << c;
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ(cell(g, 1, 2), QStringLiteral("02/18/2026 04:56:00 PM"));
    EXPECT_EQ(cell(g, 1, 3), QString()); // not yet discharged
    EXPECT_EQ(cell(g, 1, 4), QStringLiteral("S410"));
    EXPECT_EQ(cell(g, 2, 4), QStringLiteral("OPD"));
    EXPECT_TRUE(g->isEnabled() && w.cmdClinical[0]->isEnabled());

    // A summary goes when the list is read again.
    view(w, QStringLiteral("253601"));
    ASSERT_FALSE(w.rtbClinical->toPlainText().isEmpty());
    tc.ctx.workbench.setAllTabFlags();
    w.tabSSTab1->setCurrentIndex(0);
    w.tabSSTab1->setCurrentIndex(5);
    EXPECT_TRUE(w.rtbClinical->toPlainText().isEmpty());
    EXPECT_TRUE(w.clinicalSummary.runs().isEmpty());
    EXPECT_EQ(g->rowCount(), 5);

    // Exit answered No leaves the page as it was.
    view(w, QStringLiteral("253602"));
    const QString summary = w.rtbClinical->toPlainText();
    tc.messages.answer(ui::Answer::No);
    w.cmdClinical[1]->click();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Do you want to cancel?"));
    EXPECT_EQ(w.rtbClinical->toPlainText(), summary);
    EXPECT_EQ(frmFinal::loaded(tc.ctx), &w);

    // A number the finder does not know lists every confinement; a record
    // without an admission number is written over by the next.
    tc.database.insert(
        QStringLiteral("PATIENT_DATA..tbPatient"),
        {{"Idnum", ""}, {"HospNum", "10020268"}, {"AdmDate", "2026-03-01 10:00:00"}, {"Roomid", "W201"}});
    w.txtId->setText(QStringLiteral("999999"));
    w.Get_ConfinementPeriod();
    EXPECT_EQ(admissions(g), (QStringList{"260164", "5060B", "253601", "253602"}));
    EXPECT_EQ(cell(g, 1, 4), QStringLiteral("S410"));
    for (int value : {9, 12, 17})
        EXPECT_EQ(info(w, value), QString()) << value;

    // No confinement: the header and one empty row, the grid and "&View" disabled.
    tc.conn().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatient WHERE HospNum = '10020268'"));
    tc.conn().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatient WHERE Hospnum = '10020268'"));
    w.Get_ConfinementPeriod();
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(cell(g, 0, 1), QStringLiteral("Admision No."));
    EXPECT_EQ(cell(g, 1, 1), QString());
    EXPECT_FALSE(g->isEnabled());
    EXPECT_FALSE(w.cmdClinical[0]->isEnabled());
    EXPECT_TRUE(w.rtbClinical->toPlainText().isEmpty());
    EXPECT_EQ(tc.messages.shown().size(), 1); // only the Exit question
}

} // namespace

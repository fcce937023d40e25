// The older assessment window on the demo data: opening, the entry of each
// kind of line through the editor, Save and Save/Print with their checks, the
// rows they write, the charge-print work table and the slip, Clear and the
// cash patient search, Close.

#include "AssessmentTestSupport.h"
#include "assessment/AssessmentPosting.h"
#include "assessment/frmAssessment.h"
#include "assessment/frmCashWalkIn.h"
#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "components/finder/FinderDialog.h"
#include "support/HostileInputs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace assessment;
using G = AssessGrid;

namespace {

// DELA CRUZ, JUAN S. (10020031, a senior citizen) in admission 260140 (room
// W201, class A); the demo counter issues KS-1023 next.
class OlderAssessmentWindow : public ::testing::Test {
protected:
    test::ReportContext tc;
    components::CodeDialog codes{tc.ctx};
    components::FinderDialog finder;
    std::unique_ptr<frmAssessment> w;

    void SetUp() override
    {
        codes.Connection = &tc.conn();
        tc.ctx.gCodeDialog = &codes;
        QString server;
        finder.InitConnection(server, &tc.conn());
        tc.ctx.gFinderDialog = &finder;
        tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020031");
        tc.ctx.hospital.gScdgetipdprice = true;
        w = std::make_unique<frmAssessment>(tc.ctx);
        w->Form_Load(SearchPatientRow{"10020031", "260140", "DELA CRUZ, JUAN S."}, true);
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        tc.ctx.gCodeDialog = nullptr;
        tc.ctx.gFinderDialog = nullptr;
    }
    ui::EntryGridModel& grid() { return w->grid().model(); }
    void pick(const QString& text)
    {
        tc.modal.then([text](QDialog& d) {
            auto* s = dynamic_cast<components::codefinder::CodeSearchWindow*>(&d);
            if (!s)
                return int(QDialog::Rejected);
            s->search(text);
            if (s->rows().recordCount() == 0)
                return int(QDialog::Rejected);
            QTest::keyClick(s, Qt::Key_Return);
            return s->result();
        });
    }
    void cancelNext()
    {
        tc.modal.then([](QDialog&) { return int(QDialog::Rejected); });
    }
    // Types over the cell editor's text and presses Enter; a null text keeps what it shows.
    void type(const QString& text = QString())
    {
        ASSERT_TRUE(w->txtEntry->isVisible());
        if (!text.isNull()) {
            w->txtEntry->selectAll();
            QTest::keyClicks(w->txtEntry, text);
        }
        QTest::keyClick(w->txtEntry, Qt::Key_Return);
    }
    // A finished line put straight into the grid.
    void line(int row, const QString& dept, const QString& code, const QString& name, const QString& price,
              const QString& qty, const QString& amount)
    {
        while (grid().rows() <= row)
            grid().appendRow();
        grid().setCell(row, G::Department, dept);
        grid().setCell(row, G::Code, code);
        grid().setCell(row, G::Particular, name);
        grid().setCell(row, G::Price, price);
        grid().setCell(row, G::Quantity, qty);
        grid().setCell(row, G::Amount, amount);
        grid().setCell(row, G::PackageAmount, QStringLiteral("0"));
    }
    void doctor()
    {
        w->txtDoctorID->setText(QStringLiteral("D010"));
        w->txtDoctor->setText(QStringLiteral("DR. VILLAREAL,ROMEO SANTOS"));
    }
    qint64 counter() { return tc.database.scalar("SELECT AssessmentNum FROM BILLING..tbAssessmentNum").toLongLong(); }
    int rowsOf(const QString& number)
    {
        return tc.database.scalar("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE Refnum = ?", {number}).toInt();
    }
};

} // namespace

TEST_F(OlderAssessmentWindow, PricesEachKindOfLineAndSaveStoresThemUnderTheNumber)
{
    // Opened with the patient search's row: the type is fixed, the senior box read.
    EXPECT_EQ(w->txtSname->text(), "DELA CRUZ, JUAN S.");
    EXPECT_EQ(w->txtHospNum->text(), "10020031");
    EXPECT_EQ(w->txtIdnum->text(), "260140");
    EXPECT_TRUE(w->chkSenior->isChecked());
    EXPECT_TRUE(w->optType[0]->isChecked());
    EXPECT_EQ(tc.ctx.patient.gPatientType, "I");
    EXPECT_FALSE(w->Frame3->isEnabled());
    EXPECT_FALSE(w->fraExams->isEnabled());
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdPrint->isEnabled());
    QStringList legend;
    for (QLabel* l : w->Label4)
        if (l->isVisible())
            legend << l->text();
    EXPECT_TRUE(legend.contains("H2-HEMO PHARMACY")) << legend.join(", ").toStdString();
    EXPECT_TRUE(legend.contains("HC-HEMO CENTRAL SUPPLY"));
    EXPECT_GT(legend.size(), 6);

    // A key in the name box opens the doctor search; Enter then goes to the grid.
    pick(QStringLiteral("VILLAREAL"));
    QTest::keyClick(w->txtSname, Qt::Key_Return);
    EXPECT_EQ(w->txtDoctor->text(), "DR. VILLAREAL,ROMEO SANTOS");
    EXPECT_EQ(w->txtDoctorID->text(), "D010");
    EXPECT_TRUE(w->fraExams->isEnabled());
    ASSERT_TRUE(w->txtEntry->isVisible());

    // An exam priced by room class A.
    type(QStringLiteral("ks"));
    type(QStringLiteral("1001"));
    EXPECT_EQ(grid().cell(1, G::Price), "2800.00");
    EXPECT_TRUE(w->cmdSave->isEnabled()); // a key reached the end of its handling
    type(QStringLiteral("1"));
    type(QStringLiteral("2800.00"));
    type(QStringLiteral("2800.00")); // the first wrap stays; Enter again adds the row
    ASSERT_EQ(grid().row(), 2);
    // A doctor's fee: the amount is typed.
    pick(QStringLiteral("D011"));
    type(QStringLiteral("MD"));
    type(QStringLiteral("D01"));
    EXPECT_EQ(grid().cell(2, G::Particular), "(PF) DR. BERNARDO, LIGAYA");
    EXPECT_EQ(grid().col(), G::Amount);
    type(QStringLiteral("1500"));
    // An H2 medicine at the in-patient price.
    pick(QStringLiteral("H20001"));
    cancelNext();
    type(QStringLiteral("H2"));
    type(QStringLiteral("H20001"));
    EXPECT_EQ(grid().cell(3, G::Price), "980.00");
    type(QStringLiteral("2"));
    type();
    // A stock item with the Senior box checked and the hospital switch on.
    cancelNext();
    pick(QStringLiteral("KM0001"));
    type(QStringLiteral("KM"));
    type(QStringLiteral("KM0001"));
    EXPECT_EQ(grid().cell(4, G::Price), "1250.00");
    type(QStringLiteral("1"));
    EXPECT_EQ(w->txtGross->text(), "7510.00");

    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(tc.messages.texts().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
    EXPECT_FALSE(w->isVisible()); // a save closes the window
    EXPECT_EQ(w->AssessmentNumber, "KS-1023");
    EXPECT_EQ(counter(), 1024);
    const db::Recordset rs = tc.conn().query(
        "SELECT RevenueID, ItemID, Quantity, Amount, PatientName, IdNum, HospNum, DoctorID, DoctorName, UserID, "
        "DepartmentCode, Description FROM BILLING..tbCashAssessment WHERE Refnum = 'KS-1023' ORDER BY TransNum");
    ASSERT_EQ(rs.recordCount(), 4);
    const QStringList items = {"KS/1001/2800", "MD/D011/1500", "H2/H20001/1960", "KM/KM0001/1250"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(rs.at(r, "RevenueID").toString() + "/" + rs.at(r, "ItemID").toString() + "/" +
                      QString::number(rs.at(r, "Amount").toDouble()),
                  items[r]);
        EXPECT_EQ(rs.at(r, "PatientName").toString(), "DELA CRUZ, JUAN S.");
        EXPECT_EQ(rs.at(r, "IdNum").toString(), "260140");
        EXPECT_EQ(rs.at(r, "HospNum").toString(), "10020031");
        EXPECT_EQ(rs.at(r, "DoctorID").toString(), "D010");
        EXPECT_EQ(rs.at(r, "DepartmentCode").toString(), "KS");
        EXPECT_EQ(rs.at(r, "UserID").toString(), "DEMO");
    }
    EXPECT_EQ(rs.at(0, "Description").toString(), "HEMODIALYSIS SESSION");
    // The assessment status list finds the older assessment too.
    const db::Recordset status =
        tc.conn().callProcedure("HEMODIALYSIS", "spKidney_AssessmentStatusNew", {"DELA CRUZ", "Y"});
    int listed = 0;
    for (int r = 0; r < status.recordCount(); ++r)
        listed += status.at(r, "Assess #").toString() == u"KS-1023";
    EXPECT_EQ(listed, 4);
}

TEST_F(OlderAssessmentWindow, TheSavesChecksRefuseBeforeANumberIsTaken)
{
    struct Case {
        const char* name;
        const char* doctorId;
        const char* doctorName;
        QList<QStringList> lines; // particular, quantity, amount
        const char* message;      // empty: saved
        const char* title;
    };
    const Case cases[] = {
        {"DELA CRUZ",
         "",
         "",
         {{"HEMODIALYSIS SESSION", "1", "2800.00"}},
         "Cannot save charges with no requesting doctor.",
         "MEssage"},
        {" , ",
         "D010",
         "",
         {{"HEMODIALYSIS SESSION", "1", "2800.00"}},
         "Please enter the patient's lastname.",
         "Assessment"},
        {"DELA CRUZ",
         "",
         "DR. SOMEONE",
         {{"HEMODIALYSIS SESSION", "1", "2800.00"}, {"DIALYZER REPROCESSING", "0", "0.00"}, {"X", "0", "0"}},
         "Please enter the quantity for the exam DIALYZER REPROCESSING.",
         "Assessment"},
        {"", "0", "DR. TYPED", {{"HEMODIALYSIS SESSION", "1", "2800.00"}}, "", ""}, // empty name, code "0"
        {",X", "D010", "", {}, "", ""},                                             // no line: still numbered
    };
    qint64 expected = counter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        w = std::make_unique<frmAssessment>(tc.ctx);
        w->Form_Load(SearchPatientRow{"10020031", "260140", "DELA CRUZ, JUAN S."}, true);
        w->txtSname->setText(QString::fromUtf8(c.name));
        w->txtDoctorID->setText(QString::fromLatin1(c.doctorId));
        w->txtDoctor->setText(QString::fromLatin1(c.doctorName));
        w->show();
        int row = 0;
        for (const QStringList& l : c.lines) {
            ++row;
            line(row, "KS", QString::number(1000 + row), l[0], "2800.00", l[1], l[2]);
        }
        tc.messages.clear();
        w->cmdSave->setEnabled(true);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
        if (QString::fromLatin1(c.message).isEmpty()) {
            EXPECT_TRUE(tc.messages.texts().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
            ++expected;
            EXPECT_EQ(rowsOf(w->AssessmentNumber), c.lines.size());
            EXPECT_FALSE(w->isVisible());
        } else {
            ASSERT_EQ(tc.messages.texts().size(), 1);
            EXPECT_EQ(tc.messages.last().text, c.message);
            EXPECT_EQ(tc.messages.last().title, c.title);
        }
        EXPECT_EQ(counter(), expected);
    }
}

TEST_F(OlderAssessmentWindow, ValuesOfTheAssessmentRowAndThePrintRows)
{
    OlderAssessment e;
    e.patientName = QStringLiteral(" DELA CRUZ, JUAN ");
    e.idNum = QStringLiteral("260140");
    e.hospNum = QStringLiteral("10020031");
    e.doctorId = QStringLiteral(" D010 ");
    e.doctorName = QStringLiteral(" DR. VILLAREAL,ROMEO ");
    const OlderAssessmentLine l{"KS",   "1001",    "HEMODIALYSIS SESSION", "2800.00", "1", "2800.00",
                                "PK01", "1500.00", "HEMO PACKAGE"};
    // The admission before the hospital number; only the name and doctor code trimmed.
    EXPECT_EQ(OlderAssessmentValues(e, l, "KS-1050", "DEMO"),
              (QVariantList{"KS-1050", "DELA CRUZ, JUAN", "1001", "KS", "1", "2800.00", "KS", "DEMO", "260140",
                            "10020031", "PK01", "1500.00", "D010", " DR. VILLAREAL,ROMEO "}));
    EXPECT_EQ(GlobalDumpChargeSlipValues(l, "DEMO"),
              (QVariantList{"KS1001", "HEMODIALYSIS SESSION", "1", "2800.00", "2800.00", "DEMO"}));
    struct Case {
        const char* cell;
        const char* plain;
    };
    for (const Case& c : {Case{"1500.00", "1500"}, Case{"", "0"}, Case{"2500.5", "2500.5"}, Case{"0", "0"}}) {
        OlderAssessmentLine p = l;
        p.packageAmount = QString::fromLatin1(c.cell);
        EXPECT_EQ(DumpChargeSlipValues(p).last().toString(), c.plain) << c.cell;
    }
    EXPECT_EQ(DumpChargeSlipValues(l).mid(0, 6),
              (QVariantList{"KS1001", "HEMODIALYSIS SESSION", "1", "2800.00", "PK01", "HEMO PACKAGE"}));

    // A counter of 1050 gives KS-1050 and leaves 1051.
    tc.conn().execute("UPDATE BILLING..tbAssessmentNum SET AssessmentNum = 1050");
    EXPECT_EQ(WriteOlderAssessment(tc.ctx, e, "DEMO"), "KS-1050");
    EXPECT_EQ(counter(), 1051);
}

TEST_F(OlderAssessmentWindow, AFailingLineLeavesNeitherNumberNorRows)
{
    doctor();
    line(1, "KS", "1001", "HEMODIALYSIS SESSION", "2800.00", "1", "2800.00");
    line(2, "KS", "1002", "DIALYZER REPROCESSING", "350.00", "1", "350.00");
    tc.conn().execute("CREATE TRIGGER BILLING.refuse_line BEFORE INSERT ON tbCashAssessment "
                      "WHEN NEW.ItemID = '1002' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const int before = tc.database.count("BILLING..tbCashAssessment");
    w->cmdSave->setEnabled(true);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    ASSERT_FALSE(tc.messages.texts().isEmpty());
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("disk full")));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(tc.database.count("BILLING..tbCashAssessment"), before);
    EXPECT_EQ(counter(), 1023);
    EXPECT_TRUE(w->isVisible()); // still open with its entries
    EXPECT_EQ(grid().cell(2, G::Code), "1002");

    tc.conn().execute("DROP TRIGGER BILLING.refuse_line");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(rowsOf("KS-1023"), 2);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(OlderAssessmentWindow, SavePrintFillsTheWorkTableAndShowsTheSlip)
{
    doctor();
    line(1, "KS", "1001", "HEMODIALYSIS SESSION", "2800.00", "1", "2800.00");
    line(2, "H2", "H20001", "EPOETIN BETA 2000 IU INJ", "980.00", "2", "1960.00");
    grid().setCell(2, G::PackageCode, QStringLiteral("PK01"));
    grid().setCell(2, G::PackageName, QStringLiteral("HEMO PACKAGE"));
    grid().setCell(2, G::PackageAmount, QStringLiteral("1500.00"));
    grid().appendRow(); // the empty entry row is neither saved nor printed
    // Rows another workstation left behind are replaced.
    tc.database.insert("HEMODIALYSIS..tbkidneychargeprint", {{"ItemCode", "XXOLD"}, {"Amount", 1}});
    QString caption, text;
    test::readViewer(tc, caption, text);
    w->cmdPrint->setEnabled(true);
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(tc.messages.texts().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(caption, "Print ChargeSlip");
    EXPECT_TRUE(text.contains("Hemodialysis Slip No.: KS-1023")) << text.toStdString();
    EXPECT_TRUE(text.contains("KS1001"));
    EXPECT_TRUE(text.contains("H2H20001"));
    EXPECT_TRUE(text.contains("HEMO PACKAGE"));
    EXPECT_TRUE(text.contains("4,760.00"));
    EXPECT_FALSE(text.contains("XXOLD"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(rowsOf("KS-1023"), 2);
    const db::Recordset rs = tc.conn().query("SELECT ItemCode, Particular, Quantity, Price, Amount, PackageCode, "
                                             "PackageName, PackageAmount, EmployeeID FROM "
                                             "HEMODIALYSIS..tbkidneychargeprint ORDER BY ItemCode DESC");
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.at(0, "ItemCode").toString(), "KS1001");
    EXPECT_EQ(rs.at(0, "PackageCode").toString(), "");
    EXPECT_EQ(rs.at(0, "PackageAmount").toDouble(), 0);
    EXPECT_EQ(rs.at(0, "EmployeeID").toString(), "DEMO");
    EXPECT_EQ(rs.at(1, "ItemCode").toString(), "H2H20001");
    EXPECT_EQ(rs.at(1, "Price").toDouble(), 980);
    EXPECT_EQ(rs.at(1, "Quantity").toDouble(), 2);
    EXPECT_EQ(rs.at(1, "PackageCode").toString(), "PK01");
    EXPECT_EQ(rs.at(1, "PackageName").toString(), "HEMO PACKAGE");
    EXPECT_EQ(rs.at(1, "PackageAmount").toDouble(), 1500);
}

TEST_F(OlderAssessmentWindow, AnEmptyGridStillTakesANumberAndPrintsAnEmptySlip)
{
    doctor();
    QString caption, text;
    test::readViewer(tc, caption, text);
    w->cmdPrint->setEnabled(true);
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(tc.messages.texts().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(counter(), 1024);
    EXPECT_EQ(rowsOf("KS-1023"), 0);
    EXPECT_TRUE(text.contains("Hemodialysis Slip No.: KS-1023"));
    EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbkidneychargeprint"), 0);
}

TEST_F(OlderAssessmentWindow, ClearThenSearchACashPatientByNameAndPickIntoTheForm)
{
    doctor();
    line(1, "KS", "1001", "HEMODIALYSIS SESSION", "2800.00", "1", "2800.00");
    w->cmdSave->setEnabled(true);
    QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdPrint->isEnabled());
    EXPECT_FALSE(w->fraExams->isEnabled());
    EXPECT_TRUE(w->Frame3->isEnabled());
    EXPECT_TRUE(w->txtSname->text().isEmpty());
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_TRUE(grid().cell(1, G::Department).isEmpty());
    EXPECT_EQ(w->txtDoctorID->text(), "D010"); // the doctor and the senior box stay
    EXPECT_TRUE(w->chkSenior->isChecked());

    // Out Patient, then a name and Enter: the picker searches the typed name.
    QTest::mouseClick(w->optType[1], Qt::LeftButton);
    EXPECT_EQ(tc.ctx.patient.gPatientType, "O");
    QTest::keyClicks(w->txtSname, QStringLiteral("salvador"));
    EXPECT_EQ(w->txtSname->text(), "SALVADOR");
    // The cash patient picker lists the outpatients named SALVADOR; Enter on a row picks it.
    QStringList listed;
    tc.modal.then([&listed](QDialog& d) {
        auto& picker = dynamic_cast<frmCashWalkIn&>(d);
        int row = -1;
        for (int r = 0; r < picker.MSHFlexCash->rowCount(); ++r) {
            const QTableWidgetItem* id = picker.MSHFlexCash->item(r, 2);
            listed << (id ? id->text() : QString());
            if (id && id->text() == u"5002B")
                row = r;
        }
        if (row < 0)
            return int(QDialog::Rejected);
        picker.MSHFlexCash->setCurrentCell(row, 1);
        QTest::keyClick(picker.MSHFlexCash, Qt::Key_Return);
        return picker.result();
    });
    QTest::keyClick(w->txtSname, Qt::Key_Return);
    EXPECT_EQ(tc.ctx.flow.gCashSearchText, "SALVADOR");
    EXPECT_TRUE(tc.messages.texts().isEmpty());
    ASSERT_TRUE(listed.contains(QStringLiteral("5002B"))) << listed.join(',').toStdString();

    // The pick filled the form and unlocked the grid and the saves.
    EXPECT_TRUE(w->fraExams->isEnabled());
    EXPECT_EQ(w->txtHospNum->text(), "10020356");
    EXPECT_EQ(w->txtIdnum->text(), "5002B");
    EXPECT_TRUE(w->txtSname->isReadOnly());
    EXPECT_TRUE(w->cmdSave->isEnabled());
    EXPECT_TRUE(w->cmdPrint->isEnabled());
    EXPECT_EQ(tc.ctx.patient.gSelectedHospNum, "10020356");
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, "A");
    const QString pickedName = w->txtSname->text();
    ASSERT_TRUE(pickedName.startsWith(u"SALVADOR")) << pickedName.toStdString();

    // The form then prices for the picked visit (room class A) and saves for it.
    w->grdTable->setFocus();
    QTest::mouseClick(w->grdTable->viewport(), Qt::LeftButton, {},
                      w->grdTable->visualRect(w->grdTable->model()->index(0, G::Code)).center());
    ASSERT_TRUE(w->txtEntry->isVisible());
    EXPECT_EQ(grid().col(), G::Department); // an empty cell opens the Department cell
    type(QStringLiteral("KS"));
    type(QStringLiteral("1003"));
    EXPECT_EQ(grid().cell(1, G::Price), "500.00");
    type(QStringLiteral("1"));
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_TRUE(tc.messages.texts().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(tc.database
                  .scalar("SELECT HospNum || '/' || IdNum || '/' || PatientName FROM BILLING..tbCashAssessment "
                          "WHERE Refnum = 'KS-1023'")
                  .toString(),
              QStringLiteral("10020356/5002B/") + pickedName);
}

TEST_F(OlderAssessmentWindow, WithoutASelectedRowItOpensAsAfterClearAndCloseAsksFirst)
{
    tc.ctx.flow.gEnteredRowCount = 3;
    tc.ctx.flow.gAssessPackageLoads = 1;
    w = std::make_unique<frmAssessment>(tc.ctx);
    w->Form_Load(std::nullopt, false);
    w->show();
    EXPECT_FALSE(w->openedWithPatient);
    EXPECT_TRUE(w->Frame3->isEnabled());
    EXPECT_TRUE(w->optType[1]->isChecked());
    EXPECT_EQ(tc.ctx.patient.gPatientType, "O");
    EXPECT_TRUE(w->txtSname->text().isEmpty());
    EXPECT_FALSE(w->chkSenior->isChecked());

    // Checking the senior box empties the grid.
    line(1, "KS", "1001", "HEMODIALYSIS SESSION", "2800.00", "1", "2800.00");
    w->chkSenior->setChecked(true);
    EXPECT_TRUE(grid().cell(1, G::Department).isEmpty());

    // Escape does not close it; Close asks, Cancel keeps it, OK closes it.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    tc.messages.answer(ui::Answer::Cancel);
    QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, "Are you sure to close this program?");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Question);
    EXPECT_TRUE(w->isVisible());
    tc.messages.answer(ui::Answer::Ok);
    QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(tc.ctx.flow.gEnteredRowCount, 0);
    EXPECT_EQ(tc.ctx.flow.gAssessPackageLoads, 0);
}

TEST_F(OlderAssessmentWindow, HostileNamesAndCodesAreStoredAsTypedOrRefused)
{
    const int departments = tc.database.count("BUILD_FILE..tbCoRevenueCode");
    for (const QString& text : test::hostileInputs()) {
        SCOPED_TRACE(text.toStdString());
        // As a department and as a code: refused, or the lookup list offered and left.
        w->InitAssessGrid();
        grid().setCurrent(1, G::Department);
        w->grid().EnterCell();
        w->grid().EditorChanged(text);
        w->grid().KeyDown(ui::kKeyEnter);
        EXPECT_EQ(grid().col(), G::Department);
        grid().setCell(1, G::Department, QStringLiteral("KS"));
        w->grid().rememberedDepartment = QStringLiteral("KS");
        grid().setCurrent(1, G::Code);
        w->grid().EnterCell();
        w->grid().EditorChanged(text);
        w->grid().KeyDown(ui::kKeyEnter);
        EXPECT_TRUE(grid().cell(1, G::Price).isEmpty()); // nothing found, nothing priced

        // As the patient's and the doctor's names: stored and read back unchanged.
        OlderAssessment e;
        e.patientName = text;
        e.doctorName = text;
        e.doctorId = QStringLiteral("0");
        e.idNum = QStringLiteral("260140");
        e.hospNum = QStringLiteral("10020031");
        e.lines = {{"KS", "1001", "HEMODIALYSIS SESSION", "2800.00", "1", "2800.00", "", "0", ""}};
        if (!CheckOlderAssessment(e).isEmpty())
            continue; // a name that is exactly ","
        const QString number = WriteOlderAssessment(tc.ctx, e, QStringLiteral("DEMO"));
        const db::Recordset rs =
            tc.conn().query("SELECT PatientName, DoctorName FROM BILLING..tbCashAssessment WHERE Refnum = ?", {number});
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.at(0, "PatientName").toString(), text.trimmed());
        EXPECT_EQ(rs.at(0, "DoctorName").toString(), text);
    }
    EXPECT_EQ(tc.database.count("BUILD_FILE..tbCoRevenueCode"), departments);
}

#include "flowsheet/frmHemoSheet.h"
#include "FlowsheetTestSupport.h"

#include "components/finder/FinderDialog.h"
#include "components/logon/ActiveUser.h"
#include "components/logon/frmLogin.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "flowsheet/FlowSheetStore.h"
#include "flowsheet/clsSaveTreatmentRecord.h"
#include "flowsheet/frmSearcher.h"
#include "shared/ReportTestSupport.h"
#include "shared/reports/Report.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using flowsheet::FieldKind;
using flowsheet::frmHemoSheet;
using flowsheet::SheetControl;
using flowsheet::TreatmentField;

namespace {

const QString kSaveCall = QStringLiteral("HEMODIALYSIS..spKidney_SaveHemodialysisTreatMentRecord");

// The object name the window gives a control of the field table.
QString controlName(const flowsheet::TreatmentFieldInfo& f)
{
    static const QHash<SheetControl, QString> arrays{
        {SheetControl::txtHospital, "txtHospital"},
        {SheetControl::txtPreDialysis, "txtPreDialysis"},
        {SheetControl::txtHemodialysis, "txtHemodialysis"},
        {SheetControl::chkArrived, "chkArrived"},
        {SheetControl::chkGait, "chkGait"},
        {SheetControl::chkLOC, "chkLOC"},
        {SheetControl::chkNVE, "chkNVE"},
        {SheetControl::CHKBreathing, "CHKBreathing"},
        {SheetControl::chkLungs, "chkLungs"},
        {SheetControl::chkHeart, "chkHeart"},
        {SheetControl::chkEdema, "chkEdema"},
        {SheetControl::chkEmotional, "chkEmotional"},
        {SheetControl::chkSleep, "chkSleep"},
        {SheetControl::chkAppetite, "chkAppetite"},
        {SheetControl::chkAccess, "chkAccess"},
        {SheetControl::chkcomplaints, "chkcomplaints"},
        {SheetControl::chkTreatment, "chkTreatment"},
        {SheetControl::chkPX, "chkPX"},
        {SheetControl::chkDischarge, "chkDischarge"},
        {SheetControl::dtpDate, "dtpDate"},
        {SheetControl::chkAccessCare, "chkAccessCare"},
        {SheetControl::chkEPO, "chkEPO"},
        {SheetControl::flxDialysis, "flxDialysis"},
        {SheetControl::flxDialysis1, "flxDialysis1"},
        {SheetControl::flxDialysis2, "flxDialysis2"},
    };
    const QString base = arrays.value(f.control);
    if (f.kind == FieldKind::GridCell || f.index < 0)
        return base;
    return QStringLiteral("%1(%2)").arg(base).arg(f.index);
}

// The flow sheet over the demo data, with the patient finder and DEMO signed in.
class HemoSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString server;
        finder.InitConnection(server, &tc.conn());
        tc.ctx.gFinderDialog = &finder;
        user = flowtest::signInDemo(tc);
        ASSERT_TRUE(user->Connected());
        tc.conn().trace().setEnabled(true);
    }
    void TearDown() override
    {
        w.reset();
        tc.ctx.session.gActiveUser = nullptr;
    }

    components::SessionContext& session() { return components::SessionContext::instance(tc.ctx); }

    // Opens the window as an opener does: the five session values first.
    frmHemoSheet& open(bool entry, const QString& type, const QString& idNum, const QString& hospNum,
                       const QString& request)
    {
        session().Dialysis(entry);
        session().strGlobalPatientType(type);
        session().strGlobalIdnum(idNum);
        session().strGlobalHospnum(hospNum);
        session().strRequestNumber(request);
        w = std::make_unique<frmHemoSheet>(tc.ctx);
        w->show();
        return *w;
    }

    template <class T>
    T* control(const QString& name) const
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << qPrintable(name);
        return c;
    }
    QString box(const QString& name) const
    {
        if (auto* memo = w->findChild<QPlainTextEdit*>(name))
            return memo->toPlainText();
        auto* line = control<QLineEdit>(name);
        return line ? line->text() : QString();
    }
    QStringList header() const
    {
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << w->txtName[i]->text();
        for (int i = 0; i < 7; ++i)
            out << w->txtHospital[i]->text();
        out << w->dtpDate[0]->date().toString(QStringLiteral("MM/dd/yyyy"));
        return out;
    }

    // The values of every save call sent, in order.
    QList<QVariantList> saveCalls()
    {
        QList<QVariantList> out;
        for (const db::TraceEntry& e : tc.conn().trace().entries())
            if (e.kind == db::TraceEntry::Kind::Procedure && e.text.compare(kSaveCall, Qt::CaseInsensitive) == 0)
                out << e.values;
        return out;
    }
    int storedSheets(const QString& idNum, const QString& request)
    {
        return tc.database
            .scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisResultEntry WHERE IdNum = ? AND RequestNum = ?",
                    {idNum, request})
            .toInt();
    }

    test::ReportContext tc;
    components::FinderDialog finder;
    std::unique_ptr<components::ActiveUser> user;
    std::unique_ptr<frmHemoSheet> w;
};

} // namespace

// Every field of the table, through the window's own controls found by name:
// typed in, sent at its save position, stored, and shown again by an inquiry.
// Each round ticks a different half of the 53 check boxes (bit `round` of the
// box's ordinal), so two boxes wired to each other's field differ in some round.
TEST_F(HemoSheet, EveryFieldGoesInAtItsPositionAndComesBackToItsControl)
{
    const QDateTime when(QDate(2026, 3, 2), QTime(14, 5, 9));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const QString request = QStringLiteral("KS2500%1").arg(round);
        open(true, "I", "260140", "10020031", request);
        QHash<TreatmentField, QVariant> sent;
        QHash<TreatmentField, bool> ticked;
        int flag = 0;
        for (const auto& f : flowsheet::treatmentFields()) {
            const QString name = flowsheet::fieldName(f.field);
            const QString value = QStringLiteral("  ") + name + QStringLiteral("'s");
            switch (f.kind) {
            case FieldKind::Text:
            case FieldKind::ChoiceText:
                if (f.control == SheetControl::txtHospital) { // the keys: as the header filled them
                    sent[f.field] = box(controlName(f));
                } else if (auto* memo = w->findChild<QPlainTextEdit*>(controlName(f))) {
                    memo->setPlainText(value + QStringLiteral("\nsecond line"));
                    sent[f.field] = memo->toPlainText();
                } else if (auto* line = control<QLineEdit>(controlName(f))) {
                    line->setText(f.field == TreatmentField::MachineNumber ? QStringLiteral("3") : value);
                    sent[f.field] = line->text();
                }
                break;
            case FieldKind::Flag: {
                const bool on = ((flag++ + 1) >> round) & 1;
                if (auto* c = control<QCheckBox>(controlName(f)))
                    c->setChecked(on);
                ticked[f.field] = on;
                sent[f.field] = on ? QStringLiteral("1") : QStringLiteral("0");
                break;
            }
            case FieldKind::GridCell:
                if (auto* grid = control<QTableWidget>(controlName(f)))
                    grid->item(f.index, f.column)->setText(value);
                sent[f.field] = value;
                break;
            case FieldKind::Date:
                control<QDateTimeEdit>(controlName(f))->setDateTime(when);
                sent[f.field] = when;
                break;
            case FieldKind::Shown:
                control<QLineEdit>(controlName(f))->setText(QStringLiteral("typed, never sent"));
                break;
            case FieldKind::Session:
                break;
            }
        }
        sent[TreatmentField::RequestNum] = request;
        sent[TreatmentField::PatientType] = QStringLiteral("I");
        sent[TreatmentField::UserId] = QStringLiteral("DEMO");
        // A choice's text goes only with its box ticked; the record was emptied at opening.
        for (const auto& f : flowsheet::treatmentFields())
            if (f.kind == FieldKind::ChoiceText && !ticked.value(f.choice))
                sent[f.field] = QString();

        tc.conn().trace().clear();
        w->cmdDialysis[1]->click();
        ASSERT_EQ(saveCalls().size(), 1);
        const QVariantList values = saveCalls().first();
        ASSERT_EQ(values.size(), 203);
        for (const auto& f : flowsheet::treatmentFields()) {
            const int p = flowsheet::savePosition(f.field);
            if (f.kind == FieldKind::Shown) {
                EXPECT_EQ(p, 0);
                continue;
            }
            EXPECT_EQ(values.at(p - 1), sent.value(f.field))
                << qPrintable(flowsheet::fieldName(f.field)) << " at " << p;
        }
        EXPECT_FALSE(w->isVisible());

        open(false, "I", "260140", "10020031", request);
        EXPECT_EQ(w->cmdDialysis[1]->text(), "&Update");
        for (const auto& f : flowsheet::treatmentFields()) {
            const QString name = flowsheet::fieldName(f.field);
            switch (f.kind) {
            case FieldKind::Text:
            case FieldKind::ChoiceText:
                EXPECT_EQ(box(controlName(f)), sent.value(f.field).toString()) << qPrintable(name);
                break;
            case FieldKind::Flag:
                EXPECT_EQ(control<QCheckBox>(controlName(f))->isChecked(), ticked.value(f.field)) << qPrintable(name);
                break;
            case FieldKind::GridCell:
                EXPECT_EQ(control<QTableWidget>(controlName(f))->item(f.index, f.column)->text(),
                          sent.value(f.field).toString())
                    << qPrintable(name);
                break;
            case FieldKind::Date:
                EXPECT_EQ(w->dtpDate[0]->dateTime(), when);
                break;
            case FieldKind::Shown:
                EXPECT_EQ(box(controlName(f)), "NIPRO SURDIAL 55 - BAY 3");
                break;
            case FieldKind::Session:
                break;
            }
        }
        w->cmdDialysis[0]->click();
    }
}

TEST_F(HemoSheet, EntryStartsANewSheetAndInquiryShowsTheStoredOneWithTheMastersAge)
{
    // An earlier sheet of another patient left in the record.
    flowsheet::clsSaveTreatmentRecord::instance(tc.ctx).setPhysiciansOrders("another patient's order");
    session().filenumber("");
    open(true, "I", "260140", "10020031", "KS25010");
    EXPECT_EQ(w->windowTitle(), "Hemodialysis Sheet");
    EXPECT_EQ(w->SSTab1->currentIndex(), 0);
    EXPECT_EQ(w->cmdDialysis[1]->text(), "&Save");
    EXPECT_FALSE(w->inquiry());
    EXPECT_EQ(box("txtHemodialysis(20)"), "");
    EXPECT_EQ(box("txtHemodialysis(0)"), "");
    EXPECT_FALSE(w->chkArrived[0]->isChecked());
    EXPECT_EQ(session().filenumber(), "7"); // the dialysis file of the header's hospital number
    EXPECT_EQ(flowsheet::clsSaveTreatmentRecord::instance(tc.ctx).PhysiciansOrders(), "");
    for (QTableWidget* g : {w->flxDialysis, w->flxDialysis1, w->flxDialysis2}) {
        EXPECT_EQ(g->currentRow(), 1);
        EXPECT_EQ(g->currentColumn(), 0);
    }
    for (QCheckBox* c : {w->AutoReturn, w->AutoReturn1, w->AutoReturn2})
        EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(w->flxDialysis1->item(0, 4)->text(), "Temp");
    EXPECT_EQ(w->flxDialysis2->item(0, 1)->text(), "Event");

    // A type without a header: the stored sheet brings its own numbers and date,
    // and the patient master's age follows its hospital number.
    session().filenumber("");
    open(false, "W", "260140", "", "KS1000");
    EXPECT_EQ(w->cmdDialysis[1]->text(), "&Update");
    EXPECT_EQ(w->txtHospital[0]->text(), "10020031");
    EXPECT_EQ(w->txtHospital[1]->text(), "260140");
    EXPECT_EQ(w->dtpDate[0]->dateTime(), QDateTime(QDate(2026, 2, 27), QTime(8, 0)));
    EXPECT_EQ(w->txtHospital[6]->text(), "64");
    EXPECT_EQ(w->txtName[0]->text(), "");
    EXPECT_EQ(box("txtHemodialysis(20)"), "HD 4 HRS, UF 1.5 L\nHEPARIN 2000 IU BOLUS");
    EXPECT_EQ(box("txtPreDialysis(39)"), "12");
    EXPECT_EQ(box("txtPreDialysis(40)"), "FRESENIUS 4008S - BAY 1");
    EXPECT_EQ(w->flxDialysis1->item(3, 1)->text(), "130/80");
    EXPECT_EQ(w->flxDialysis2->item(1, 1)->text(), "MUSCLE CRAMPS, NSS 100 CC GIVEN");
    EXPECT_TRUE(w->chkEdema[4]->isChecked());
    EXPECT_EQ(box("txtPreDialysis(9)"), "GRADE 1");
    EXPECT_EQ(session().filenumber(), "7"); // inquiry checks the file too

    // An inquiry that finds no sheet: an empty sheet under the header's numbers.
    open(false, "I", "260140", "10020031", "KS25011");
    EXPECT_EQ(w->txtHospital[0]->text(), "10020031");
    EXPECT_EQ(w->txtHospital[1]->text(), "260140");
    EXPECT_EQ(box("txtHemodialysis(20)"), "");
    EXPECT_EQ(box("txtPreDialysis(40)"), "");
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << qPrintable(tc.messages.texts().join('|'));
}

TEST_F(HemoSheet, TheHeaderComesFromTheSourceOfThePatientType)
{
    const struct {
        const char* type;
        const char* idNum;
        const char* hospNum;
        const char* request;
        QStringList header; // names, then txtHospital(0) to (6), then the date
    } cases[] = {
        {"I",
         "260140",
         "10020031",
         "KS1000",
         {"DELA CRUZ", "JUAN", "SANTOS", "10020031", "260140", "ROMEO SANTOS VILLAREAL", "W201", "SINGLE", "M", "64",
          "02/10/2026"}},
        {"O",
         "5002B",
         "10020356",
         "KS25020",
         {"SALVADOR", "MANUEL", "DE LEON", "10020356", "5002B", "LIGAYA CRUZ BERNARDO", "OPD", "SINGLE", "M", "49",
          "02/21/2026"}},
        {"C",
         "5001B",
         "10020333",
         "KS999",
         {"DOMINGO", "CORAZON", "SALVADOR", "10020333", "5001B", "D010", "OPD", "SINGLE", "F", "66", "02/28/2026"}},
        // Another type, a lower-case one and finder misses: an empty header, and the
        // picker keeps its date.
        {"W", "260140", "10020031", "KS25021", {"", "", "", "", "", "", "", "", "", "", "03/02/2026"}},
        {"i", "260140", "10020031", "KS25021", {"", "", "", "", "", "", "", "", "", "", "03/02/2026"}},
        {"I", "999999", "10020031", "KS25021", {"", "", "", "", "", "", "", "", "", "", "03/02/2026"}},
        {"O", "5002B", "10020031", "KS25021", {"", "", "", "", "", "", "", "", "", "", "03/02/2026"}},
    };
    tc.ctx.session.gServerDateTime = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.idNum + " " + c.hospNum);
        open(true, c.type, c.idNum, c.hospNum, c.request);
        EXPECT_EQ(header(), c.header);
        EXPECT_TRUE(tc.messages.shown().isEmpty()) << qPrintable(tc.messages.texts().join('|'));
    }
}

TEST_F(HemoSheet, SaveStoresTheSheetWithTheFileOrRefusesEmptyKeysAndFailsWhole)
{
    // Empty keys: refused with our message, nothing written, the window stays.
    open(true, "W", "260140", "10020031", "KS25030");
    const int files = tc.database.count("HEMODIALYSIS..tbhemodialysismasterfile");
    const int sheets = tc.database.count("HEMODIALYSIS..tbHemodialysisResultEntry");
    w->cmdDialysis[1]->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, "Hospital No., Admission No. and request number are needed to save.");
    EXPECT_EQ(tc.messages.last().title, "Hemodialysis");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbhemodialysismasterfile"), files);
    EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbHemodialysisResultEntry"), sheets);

    // An all-empty sheet of a patient is stored in full and the window closes.
    open(true, "O", "5002B", "10020356", "KS25031");
    w->txtPreDialysis[39]->setText("13");
    w->cmdDialysis[1]->click();
    EXPECT_EQ(tc.messages.last().text, "Successfully Saved...");
    EXPECT_EQ(tc.messages.last().title, "Hemodialysis");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(tc.conn().inTransaction());
    EXPECT_EQ(storedSheets("5002B", "KS25031"), 1);
    EXPECT_EQ(
        tc.database
            .scalar("SELECT DialysisNumber FROM HEMODIALYSIS..tbhemodialysismasterfile WHERE hospnum = ?", {"10020356"})
            .toString(),
        "13");
    const QVariantList values = saveCalls().last();
    ASSERT_EQ(values.size(), 203);
    for (int p = 9; p <= 203; ++p) {
        const auto& f = flowsheet::fieldInfo(flowsheet::fieldAtSavePosition(p));
        EXPECT_EQ(values.at(p - 1).toString(), f.kind == FieldKind::Flag ? "0" : "") << p;
    }
    EXPECT_EQ(values.at(5).toString(), "O");

    // The sheet's call failing after the file's: neither stays, the error is
    // shown and the window stays open with what was typed.
    open(true, "C", "5001B", "10020333", "KS999");
    w->txtPreDialysis[39]->setText("44");
    w->txtHemodialysis[0]->setProperty("text", "7:00 AM");
    tc.conn().execute("DROP TABLE HEMODIALYSIS..tbHemodialysisResultEntry");
    const int messages = int(tc.messages.shown().size());
    w->cmdDialysis[2]->click();
    ASSERT_EQ(tc.messages.shown().size(), messages + 1);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(tc.conn().inTransaction());
    EXPECT_EQ(tc.modal.shownCount(), 1); // the log-in only: no viewer
    EXPECT_EQ(w->text(SheetControl::txtHemodialysis, 0), "7:00 AM");
    EXPECT_TRUE(
        tc.database
            .scalar("SELECT DialysisNumber FROM HEMODIALYSIS..tbhemodialysismasterfile WHERE hospnum = ?", {"10020333"})
            .isNull());
}

TEST_F(HemoSheet, PrintSavesThenShowsTheLoadReportWithItsThreeParameters)
{
    open(false, "I", "260140", "10020031", "KS1000");
    w->txtHemodialysis[0]->setProperty("text", "8:05 AM");
    QString caption, text;
    QVariantList parameters;
    tc.modal.then([&](QDialog& viewer) {
        caption = viewer.windowTitle();
        auto& report = *tc.ctx.report.gCurrentReport;
        for (const auto& p : report.ParameterFields)
            parameters << p.value;
        text = test::pdfText(
            shared::reports::Report::toPdf(*shared::reports::Report::layOut(report.renderHtml(tc.conn()))));
        return 0;
    });
    w->cmdDialysis[2]->click();
    EXPECT_EQ(tc.messages.texts(), QStringList{"Successfully Saved..."});
    EXPECT_EQ(caption, "Print ChargeSlip");
    EXPECT_EQ(parameters, (QVariantList{"260140", "KS1000", user->EmployeeName()}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(storedSheets("260140", "KS1000"), 1);
    for (const QString& expected :
         {QStringLiteral("HEMODIALYSIS SHEET"), QStringLiteral("DELA CRUZ"), QStringLiteral("8:05 AM"),
          QStringLiteral("FRESENIUS 4008S - BAY 1"), QStringLiteral("HEPARIN 2000 IU BOLUS"), QStringLiteral("130/80"),
          QStringLiteral("MUSCLE CRAMPS"), QStringLiteral("GRADE 1"), QStringLiteral("4000 IU SC"),
          QStringLiteral("Printed by: ") + user->EmployeeName()})
        EXPECT_TRUE(text.contains(expected)) << qPrintable(expected);
}

TEST_F(HemoSheet, CloseAsksAndStoresNothingAndOnlyTheButtonsLeaveTheWindow)
{
    open(true, "I", "260140", "10020031", "KS25040");
    w->txtHemodialysis[2]->setProperty("text", "61.0");
    QTest::keyClick(w.get(), Qt::Key_Escape);
    w->close();
    EXPECT_TRUE(w->isVisible());
    w->cmdDialysis[0]->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_TRUE(saveCalls().isEmpty());
    EXPECT_EQ(storedSheets("260140", "KS25040"), 0);
}

TEST_F(HemoSheet, TheMachineLookupFillsBothBoxesAndCancelLeavesThem)
{
    open(false, "I", "260140", "10020031", "KS1000");
    // Cancel: both boxes keep the stored machine.
    tc.modal.then([](QDialog& d) {
        dynamic_cast<flowsheet::frmSearcher&>(d).cmdCancel->click();
        return d.result();
    });
    w->cmdSearch->click();
    EXPECT_EQ(w->txtPreDialysis[38]->text(), "1");
    EXPECT_EQ(w->txtPreDialysis[40]->text(), "FRESENIUS 4008S - BAY 1");
    EXPECT_FALSE(tc.ctx.flow.gSearcherMachineMode);

    bool machineMode = false;
    tc.modal.then([&](QDialog& d) {
        auto& lookup = dynamic_cast<flowsheet::frmSearcher&>(d);
        machineMode = tc.ctx.flow.gSearcherMachineMode;
        for (int r = 0; r < lookup.grdDispWindow->rowCount(); ++r)
            if (lookup.grdDispWindow->item(r, 1)->text() == "3")
                lookup.grdDispWindow->setCurrentCell(r, 1);
        lookup.cmdSelect->click();
        return d.result();
    });
    w->cmdSearch->click();
    EXPECT_TRUE(machineMode);
    EXPECT_EQ(w->txtPreDialysis[38]->text(), "3");
    EXPECT_EQ(w->txtPreDialysis[40]->text(), "NIPRO SURDIAL 55 - BAY 3");
    w->cmdDialysis[1]->click();
    EXPECT_EQ(saveCalls().last().at(4).toString(), "3");
}

// ResultDate at midnight and not, whatever the workstation's locale: the
// record's text is month first, and the database gets the date-time.
TEST_F(HemoSheet, TheResultDateIsMonthFirstUnderEveryLocale)
{
    const QLocale before;
    const struct {
        QDateTime picked;
        const char* text;
    } cases[] = {{QDateTime(QDate(2026, 3, 2), QTime(0, 0)), "03/02/2026"},
                 {QDateTime(QDate(2026, 3, 2), QTime(14, 5, 9)), "03/02/2026 02:05:09 PM"}};
    for (const char* locale : {"en_US", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.text);
            open(true, "I", "260140", "10020031", "KS25050");
            w->dtpDate[0]->setDateTime(c.picked);
            w->cmdDialysis[1]->click();
            EXPECT_EQ(flowsheet::clsSaveTreatmentRecord::instance(tc.ctx).ResultDate(), c.text);
            EXPECT_EQ(saveCalls().last().at(6).toDateTime(), c.picked);
            open(false, "I", "260140", "10020031", "KS25050");
            EXPECT_EQ(w->dtpDate[0]->dateTime(), c.picked);
            w->cmdDialysis[0]->click();
        }
    }
    QLocale::setDefault(before);
}

// Each grid has its own editing box and "Auto Return" box: typing opens the
// grid's box over its cell, Enter at the end of a row goes back to column 0
// only while that grid's own check box is ticked, and the second and third
// grids show their current cell light yellow.
TEST_F(HemoSheet, EachGridEditsWithItsOwnBoxAndAutoReturn)
{
    open(true, "I", "260140", "10020031", "KS25060");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const struct {
        int tab;
        QTableWidget* grid;
        QLineEdit* box;
        QCheckBox* autoReturn;
        bool yellow;
    } grids[] = {{0, w->flxDialysis, w->T1, w->AutoReturn, false},
                 {0, w->flxDialysis1, w->T2, w->AutoReturn1, true},
                 {2, w->flxDialysis2, w->T3, w->AutoReturn2, true}};
    for (const auto& g : grids) {
        SCOPED_TRACE(qPrintable(g.grid->objectName()));
        w->SSTab1->setCurrentIndex(g.tab);
        const int last = g.grid->columnCount() - 1;
        g.grid->setCurrentCell(1, last);
        g.grid->setFocus();
        EXPECT_EQ(g.grid->item(1, last)->background().color() == QColor(255, 255, 192), g.yellow);
        QTest::keyClick(g.grid, '7');
        EXPECT_TRUE(g.box->isVisible());
        QTest::keyClicks(g.box, "'1");
        EXPECT_EQ(g.box->text(), "7'1");
        QTest::keyClick(g.box, Qt::Key_Return);
        EXPECT_EQ(g.grid->item(1, last)->text(), "7'1");
        EXPECT_EQ(g.grid->currentRow(), 2);
        EXPECT_EQ(g.grid->currentColumn(), 0);

        g.autoReturn->setChecked(false);
        g.grid->setCurrentCell(2, last);
        QTest::keyClick(g.grid, Qt::Key_Return);
        EXPECT_EQ(g.grid->currentRow(), 3);
        EXPECT_EQ(g.grid->currentColumn(), last);
        for (const auto& other : grids)
            if (other.grid != g.grid)
                EXPECT_FALSE(other.box->isVisible());
    }
    w->cmdDialysis[1]->click();
    const QVariantList values = saveCalls().last();
    EXPECT_EQ(values.at(flowsheet::savePosition(TreatmentField::TMP1) - 1), "7'1");
    EXPECT_EQ(values.at(flowsheet::savePosition(TreatmentField::TEMP1) - 1), "7'1");
    EXPECT_EQ(values.at(flowsheet::savePosition(TreatmentField::IntraDialyticEvent1) - 1), "7'1");
}

// Hostile texts typed into a box, a memo and a grid cell are stored and shown
// again exactly as typed.
TEST_F(HemoSheet, HostileTextsAreStoredAndShownAsTyped)
{
    int n = 0;
    for (const QString& input : test::hostileInputs()) {
        SCOPED_TRACE(qPrintable(input));
        const QString request = QStringLiteral("KS257%1").arg(n++, 2, 10, QLatin1Char('0'));
        open(true, "I", "260140", "10020031", request);
        auto* remarks = static_cast<QLineEdit*>(w->txtHemodialysis[5]);
        test::typeText(remarks, input);
        w->setText(SheetControl::txtHemodialysis, 21, input);
        w->setCell(SheetControl::flxDialysis2, 6, 1, input);
        w->cmdDialysis[1]->click();
        EXPECT_EQ(tc.messages.last().text, "Successfully Saved...");
        const QString typed = remarks->text();
        open(false, "I", "260140", "10020031", request);
        EXPECT_EQ(w->text(SheetControl::txtHemodialysis, 5), typed);
        EXPECT_EQ(w->text(SheetControl::txtHemodialysis, 21), input);
        EXPECT_EQ(w->cell(SheetControl::flxDialysis2, 6, 1), input);
        w->cmdDialysis[0]->click();
    }
}

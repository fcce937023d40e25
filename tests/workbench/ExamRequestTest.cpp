// The exam request window (frmRequest) and the workbench's Save: the grid's
// keys, look-ups and duplicate checks, Accept into the order grid, and the save
// into the log book with its stat requests and the laboratory request form.

#include "WorkbenchTestSupport.h"

#include "components/codefinder/CodeDialog.h"
#include "db/Connection.h"
#include "requests/RequestSave.h"
#include "shared/clsUserLogs.h"
#include "workbench/ExamRequestSave.h"
#include "workbench/frmRemarks.h"
#include "workbench/frmRequest.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <mutex>
#include <thread>

using namespace workbench;
using ui::kKeyDown;
using ui::kKeyEnd;
using ui::kKeyEnter;
using ui::kKeyHome;
using ui::kKeyLeft;
using ui::kKeyRight;
using ui::kKeyUp;

namespace {

const QString kCodePrompt =
    QStringLiteral("Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key");

QStringList texts(const QList<db::ProcArg>& args)
{
    QStringList out;
    for (const db::ProcArg& a : args)
        out << (a.value.typeId() == QMetaType::QDateTime // bound as a date-time, not as text
                    ? QLocale::c().toString(a.value.toDateTime(), QStringLiteral("'date-time 'MM/dd/yyyy hh:mm:ss AP"))
                    : a.value.toString());
    return out;
}

class ExamRequests : public test::WorkbenchFixture {
protected:
    ExamRequests()
    {
        codes = std::make_unique<components::CodeDialog>(tc.ctx);
        codes->Connection = &tc.conn();
        codes->SearchMode = true; // an exact code picks its row without the window
        tc.ctx.gCodeDialog = codes.get();
        tc.ctx.unit.gRevenueID = QStringLiteral("HD");
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        QDir(tc.programDir.path()).mkpath(QStringLiteral("Reports"));
        QFile::copy(QStringLiteral(HD_SOURCE_DIR "/reports/LabRequestForm.report"),
                    tc.programDir.path() + QStringLiteral("/Reports/LabRequestForm.report"));
    }
    ~ExamRequests() override { tc.ctx.gCodeDialog = nullptr; }

    frmFinal& patient(const char* id = "260140", const char* hosp = "10020031")
    {
        frmFinal& w = open(QString::fromLatin1(id), QString::fromLatin1(hosp), QStringLiteral("I"));
        tc.messages.clear();
        return w;
    }

    std::unique_ptr<frmRequest> window(frmFinal& w, const QString& dept)
    {
        auto r = std::make_unique<frmRequest>(tc.ctx, w, &w);
        r->txtDept->setText(dept);
        return r;
    }

    // Types into the current cell and presses a key.
    static bool type(frmRequest& r, const QString& text, int key = kKeyEnter)
    {
        r.model().box.text = text;
        return r.txtEntry_KeyDown(key);
    }

    void remarks(bool stat, const QString& text)
    {
        tc.modal.then([stat, text](QDialog& d) {
            auto& r = static_cast<frmRemarks&>(d);
            r.Option1[stat ? 1 : 0]->setChecked(true);
            r.txtRemarks->setPlainText(text);
            r.Command1->click();
            return d.result();
        });
    }

    static QStringList row(frmRequest& r, int row, int upTo = 8)
    {
        QStringList out;
        for (int c = 1; c <= upTo; ++c)
            out << r.model().cell(row, c);
        return out;
    }

    static void order(frmFinal& w, const char* dept, const char* code, const char* stat = "N", const char* section = "")
    {
        OrderRow o;
        o.dept = QString::fromLatin1(dept);
        o.code = QString::fromLatin1(code);
        o.description = QStringLiteral("EXAM ") + o.code;
        o.amount = QStringLiteral("350");
        o.section = QString::fromLatin1(section);
        o.stat = QString::fromLatin1(stat);
        o.remarks = QStringLiteral("O'BRIEN'S \"NOTE\"");
        w.addOrder(o);
    }

    int count(const char* table) { return tc.database.count(QString::fromLatin1(table)); }

    std::unique_ptr<components::CodeDialog> codes;
};

// --- The window ---------------------------------------------------------------------

TEST_F(ExamRequests, LookUpsFillTheRowByDepartmentAndRateLetter)
{
    struct Case {
        const char* name;
        const char* dept;
        const char* typed;
        const char* roomClass;
        bool special;      // the admission is a special patient of the ward
        QStringList cells; // CODE to SPECIMEN after the Enter
    };
    auto l = [](std::initializer_list<const char*> v) {
        QStringList out;
        for (const char* s : v)
            out << QString::fromUtf8(s);
        return out;
    };
    const Case cases[] = {
        {"x-ray, class A", "XR", "CXR", "A", false, l({"CXR", "CHEST PA", "1", "350", "", "N", "", ""})},
        {"x-ray, class F: no amount", "XR", "CXR", "F", false, l({"CXR", "CHEST PA", "1", "", "", "N", "", ""})},
        {"laboratory: the remarks dialog", "LB", "CBC", "B", false,
         l({"CBC", "COMPLETE BLOOD COUNT", "1", "275", "HEM", "Y", "FASTING SINCE 10 PM", ""})},
        {"ultrasound by its ID", "US", "3001", "C", false,
         l({"3001", "PELVIC ULTRASOUND", "1", "1700", "", "N", "", ""})},
        {"ultrasound ID not a number: not found", "US", "KUB", "A", false, l({"KUB", "", "", "", "", "", "", ""})},
        {"ultrasound ID unknown", "US", "9999", "A", false, l({"9999", "", "", "", "", "", "", ""})},
        {"other department: the room's letter", "EN", "3051", "F", false,
         l({"3051", "UPPER GI ENDOSCOPY", "1", "6000", "", "N", "", ""})},
        {"other department: a special patient's F", "EN", "3051", "A", true,
         l({"3051", "UPPER GI ENDOSCOPY", "1", "7000", "", "N", "", ""})},
        {"search without a choice", "XR", "ZZZ", "A", false, l({"ZZZ", "", "", "", "", "", "", ""})},
    };
    frmFinal& w = patient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tc.database.clear(QStringLiteral("STATION..tbNurseSpecialPatient"));
        if (c.special)
            tc.database.insert(QStringLiteral("STATION..tbNurseSpecialPatient"),
                               {{"IdNum", "260140"}, {"isSpecial", 1}});
        tc.ctx.patient.gRoomClassID = QString::fromLatin1(c.roomClass);
        tc.ctx.patient.gPatientType = QStringLiteral("I");
        tc.messages.clear();
        auto r = window(w, QString::fromLatin1(c.dept));
        if (QString::fromLatin1(c.dept) == QLatin1String("LB"))
            remarks(true, QStringLiteral("FASTING\r\nSINCE 10 PM"));
        if (QString::fromLatin1(c.name).startsWith(QLatin1String("search without")))
            tc.modal.then([](QDialog& d) {
                d.reject();
                return d.result();
            }); // the code search window, closed
        type(*r, QString::fromLatin1(c.typed));
        EXPECT_EQ(row(*r, 1), c.cells);
        EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
        // Found: the cursor went on to STAT and a blank row was appended.
        const bool found = !c.cells.at(1).isEmpty();
        EXPECT_EQ(r->model().col(), found ? int(frmRequest::colStat) : int(frmRequest::colCode));
        EXPECT_EQ(r->model().rows(), found ? 3 : 2);
        EXPECT_EQ(tc.ctx.flow.gSearcherText, QString::fromLatin1(c.typed));
    }
}

TEST_F(ExamRequests, DuplicatesAreRefusedAgainstTheOtherRowsAndTheOrderGrid)
{
    frmFinal& w = patient();
    tc.ctx.patient.gRoomClassID = QStringLiteral("A");
    order(w, "LB", "CXRL"); // the same code under another department does not count
    order(w, "XR", "KUBX");
    auto r = window(w, QStringLiteral("XR"));
    type(*r, QStringLiteral("CXR"));
    type(*r, QStringLiteral("N"));
    type(*r, QStringLiteral(""));
    ASSERT_EQ(r->model().row(), 2);
    // Retyping row 1's own code over it is no duplicate.
    r->mshflexEntry_CellChanged(1, frmRequest::colCode);
    type(*r, QStringLiteral("CXR"));
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();

    struct Case {
        const char* typed;
        const char* message; // empty: accepted
    };
    const Case cases[] = {
        {"CXR", "Can't Request the Same Examination!"},
        {"KUBX", "Examination is already in the Orders List!"},
        {"CXRL", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        tc.messages.clear();
        r->mshflexEntry_CellChanged(2, frmRequest::colCode);
        r->model().setCell(2, frmRequest::colSpecimen, QStringLiteral("KEEP"));
        type(*r, QString::fromLatin1(c.typed));
        if (*c.message) {
            ASSERT_EQ(tc.messages.shown().size(), 1);
            EXPECT_EQ(tc.messages.last().text, QString::fromLatin1(c.message));
            EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message"));
            EXPECT_EQ(tc.messages.last().icon, ui::Icon::Warning);
            EXPECT_EQ(row(*r, 2), QStringList({"", "", "", "", "", "", "", "KEEP"}));
            EXPECT_TRUE(r->model().box.text.isEmpty());
        } else {
            EXPECT_TRUE(tc.messages.shown().isEmpty());
            EXPECT_EQ(r->model().cell(2, frmRequest::colDescription), QStringLiteral("CHEST PA AND LATERAL"));
        }
    }
}

TEST_F(ExamRequests, KeysMoveOverTheEditedColumnsAndCheckTheStatLetter)
{
    frmFinal& w = patient();
    tc.ctx.patient.gRoomClassID = QStringLiteral("A");
    auto r = window(w, QStringLiteral("XR"));
    ui::EntryGridModel& m = r->model();

    // Enter with no code, in any column, asks for one.
    for (int col : {int(frmRequest::colCode), int(frmRequest::colStat), int(frmRequest::colRemarks)}) {
        tc.messages.clear();
        r->mshflexEntry_CellChanged(1, col);
        type(*r, QString());
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, kCodePrompt);
        EXPECT_EQ(m.col(), col);
    }
    r->mshflexEntry_CellChanged(1, frmRequest::colCode);
    type(*r, QStringLiteral("CXR"));
    ASSERT_EQ(m.col(), int(frmRequest::colStat));
    EXPECT_EQ(m.message, QStringLiteral("Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine"));

    struct Move {
        int fromCol;
        int key;
        int toRow, toCol;
        bool handled;
    };
    const Move moves[] = {
        {frmRequest::colCode, kKeyHome, 1, frmRequest::colCode, true},
        {frmRequest::colCode, kKeyEnd, 1, frmRequest::colStat, true},
        {frmRequest::colStat, kKeyEnd, 1, frmRequest::colRemarks, true},
        {frmRequest::colRemarks, kKeyEnd, 1, frmRequest::colRemarks, true},
        {frmRequest::colRemarks, kKeyHome, 1, frmRequest::colStat, true},
        {frmRequest::colStat, kKeyLeft, 1, frmRequest::colStat, false},
        {frmRequest::colStat, kKeyRight, 1, frmRequest::colStat, false},
        {frmRequest::colStat, kKeyDown, 2, frmRequest::colStat, true},
        {frmRequest::colStat, kKeyUp, 1, frmRequest::colStat, true},
    };
    for (const Move& mv : moves) {
        SCOPED_TRACE(QStringLiteral("key %1 from %2").arg(mv.key).arg(mv.fromCol).toStdString());
        r->mshflexEntry_CellChanged(1, mv.fromCol);
        type(*r, m.cell(1, mv.fromCol), mv.key);
        EXPECT_EQ(m.row(), mv.toRow);
        EXPECT_EQ(m.col(), mv.toCol);
        EXPECT_TRUE(m.box.visible);
    }

    // STAT takes Y or N only.
    tc.messages.clear();
    r->mshflexEntry_CellChanged(1, frmRequest::colStat);
    type(*r, QStringLiteral("X"));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Invalid Stat Code!"));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Information"));
    EXPECT_EQ(m.cell(1, frmRequest::colStat), QStringLiteral("N"));
    EXPECT_EQ(m.col(), int(frmRequest::colStat));
    type(*r, QStringLiteral("Y"));
    EXPECT_EQ(m.col(), int(frmRequest::colRemarks));
    // Enter in REMARKS goes to CODE of the next row.
    type(*r, QStringLiteral("O'NEIL: \"URGENT\""));
    EXPECT_EQ(m.row(), 2);
    EXPECT_EQ(m.col(), int(frmRequest::colCode));
    EXPECT_EQ(m.cell(1, frmRequest::colRemarks), QStringLiteral("O'NEIL: \"URGENT\""));
    // Typed keys are upper-cased; a mouse move drops what was typed and not stored.
    EXPECT_EQ(r->txtEntry_KeyPress('a'), int('A'));
    m.box.text = QStringLiteral("TYPED");
    r->mshflexEntry_CellChanged(1, frmRequest::colRemarks);
    EXPECT_EQ(m.cell(2, frmRequest::colCode), QString());
    // Column 13 can be made current but shows no box.
    r->mshflexEntry_CellChanged(1, 13);
    EXPECT_FALSE(m.box.visible);
}

TEST_F(ExamRequests, F3DeleteAndAccept)
{
    frmFinal& w = patient();
    tc.ctx.patient.gRoomClassID = QStringLiteral("A");
    auto fill = [&](frmRequest& r) {
        for (const char* code : {"CXR", "CXRL", "KUBX"}) {
            type(r, QString::fromLatin1(code));
            r.mshflexEntry_CellChanged(r.model().rows() - 1, frmRequest::colCode);
        }
    };
    {
        auto r = window(w, QStringLiteral("XR"));
        fill(*r);
        ASSERT_EQ(r->model().rows(), 5); // three rows and the blank one
        // F3 on row 1 empties it and keeps the rest; on another row removes it.
        r->mshflexEntry_CellChanged(1, frmRequest::colCode);
        r->F3();
        EXPECT_EQ(row(*r, 1), QStringList({"", "", "", "", "", "", "", ""}));
        EXPECT_EQ(r->model().rows(), 5);
        r->mshflexEntry_CellChanged(2, frmRequest::colCode);
        r->F3();
        EXPECT_EQ(r->model().rows(), 4);
        EXPECT_EQ(r->model().cell(2, frmRequest::colCode), QStringLiteral("KUBX"));
        EXPECT_TRUE(tc.messages.shown().isEmpty());

        // The Delete button: an empty row gives its message and asks nothing; No removes nothing.
        r->mshflexEntry_CellChanged(3, frmRequest::colCode);
        r->cmdOption[2]->click();
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, QStringLiteral("Row cannot be deleted because there are no entries yet."));
        EXPECT_EQ(tc.messages.last().title, QStringLiteral("MESSAGE"));
        r->mshflexEntry_CellChanged(2, frmRequest::colCode);
        tc.messages.answer(ui::Answer::No);
        r->cmdOption[2]->click();
        EXPECT_EQ(tc.messages.last().text, QStringLiteral("Are you sure to delete the request?"));
        EXPECT_EQ(r->model().rows(), 4);
        r->cmdOption[2]->click(); // Yes
        EXPECT_EQ(r->model().rows(), 3);
        EXPECT_EQ(r->model().cell(2, 0), QStringLiteral("2"));
        // A failed search stays in CODE; Accept copies only the found exams.
        r->mshflexEntry_CellChanged(1, frmRequest::colCode);
        tc.modal.then([](QDialog& d) {
            d.reject();
            return d.result();
        });
        type(*r, QStringLiteral("QQ"));
        r->mshflexEntry_CellChanged(2, frmRequest::colCode);
        type(*r, QStringLiteral("CXR"));
        r->cmdOption[0]->click();
        EXPECT_EQ(r->result(), int(QDialog::Accepted));
    }
    ASSERT_EQ(w.orders.dataRowCount(), 1); // written into the blank row 1
    EXPECT_EQ(w.orders.cell(1, colDept), QStringLiteral("XR"));
    EXPECT_EQ(w.orders.cell(1, colCode), QStringLiteral("CXR"));
    EXPECT_EQ(w.orders.cell(1, colDescription), QStringLiteral("CHEST PA"));
    EXPECT_EQ(w.orders.cell(1, colAmount), QStringLiteral("350"));
    EXPECT_EQ(w.orders.cell(1, colStat), QStringLiteral("N"));
    EXPECT_EQ(w.orders.cell(1, colList), QString());

    // Accept with nothing found adds nothing; closing drops the lines.
    {
        auto r = window(w, QStringLiteral("XR"));
        r->cmdOption[0]->click();
        auto r2 = window(w, QStringLiteral("XR"));
        type(*r2, QStringLiteral("KUBX"));
        r2->cmdOption[1]->click();
        EXPECT_EQ(r2->result(), int(QDialog::Rejected));
    }
    EXPECT_EQ(w.orders.dataRowCount(), 1);
}

// --- The save -------------------------------------------------------------------------

TEST_F(ExamRequests, LogBookAndStatRequestValuesInOrder)
{
    ExamSaveHeader h;
    h.hospNum = QStringLiteral("10020031");
    h.idNum = QStringLiteral("260140");
    h.patientType = QStringLiteral("I");
    h.doctor = QStringLiteral("D010");
    h.validatedUser = QStringLiteral("SUPER2");
    h.department = QStringLiteral("KS");
    h.requestDate = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
    h.requestNumber = QStringLiteral("HD42");
    ExamOrderLine lab{QStringLiteral("LB"),
                      QStringLiteral("CBC"),
                      QStringLiteral("COMPLETE BLOOD COUNT"),
                      QStringLiteral("275"),
                      QStringLiteral("HEM"),
                      QStringLiteral("Y"),
                      QStringLiteral("O'BRIEN"),
                      true};
    ExamOrderLine unpriced{QStringLiteral("XR"),
                           QStringLiteral("CXR"),
                           QStringLiteral("CHEST PA"),
                           QString(),
                           QString(),
                           QStringLiteral("N"),
                           QString(),
                           false};
    struct Case {
        const char* name;
        bool numbered;
        const ExamOrderLine* line;
        QStringList values;
    };
    const QString when = QStringLiteral("date-time 03/05/2026 02:07:09 PM");
    const QStringList labValues = {"10020031", "260140", "I",      "CBC",     "275",
                                   "1",        " ",      "HEM",    when,      "LB",
                                   "D010",     "",       "SUPER2", "O'BRIEN", "COMPLETE BLOOD COUNT",
                                   "KS",       "Y",      "0"};
    const QStringList xrValues = {"10020031", "260140", "I", "CXR",    "", "1",        " ",  "",  when,
                                  "XR",       "D010",   "",  "SUPER2", "", "CHEST PA", "KS", "N", "0"};
    const Case cases[] = {
        {"forms off, laboratory", false, &lab, labValues},
        {"forms on, laboratory", true, &lab, labValues + QStringList{"HD42"}},
        {"forms off, unpriced x-ray", false, &unpriced, xrValues},
        {"forms on, unpriced x-ray", true, &unpriced, xrValues + QStringList{"HD42"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.numbered = c.numbered;
        EXPECT_EQ(texts(LogBookValues(h, *c.line)), c.values);
    }
    EXPECT_EQ(texts(StatRequestValues(h, lab)), QStringList({"CBC", "0", "HEM", "SUPER2", "Y", "KS", when}));
    EXPECT_EQ(ExamAuditRemarks(QStringLiteral("DELA CRUZ ,JUAN"), lab),
              QStringLiteral("Request Exam to Department for Patient : DELA CRUZ ,JUAN ( LB - CBC ) "));
}

TEST_F(ExamRequests, SaveWritesEveryRowInOneTransactionAndPrintsTheLaboratoryForm)
{
    for (const bool forms : {true, false}) {
        SCOPED_TRACE(forms ? "request forms on" : "request forms off");
        tc.ctx.unit.gAllowPrintRequestForm = forms;
        frmFinal& w = patient();
        const int logBook = count("HEMODIALYSIS..tbHemodialysisLogbook");
        const int audits = count("CLINICAL_AREA..tbUserLogs");
        const int formRows = count("LABORATORY..tbLabRequestForm");
        const QVariant counter =
            tc.database.scalar(QStringLiteral("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip"));
        tc.database.insert(QStringLiteral("STATION..tbNurse_StatRequest"), {{"UserID", "SUPER2"}, {"ExamID", "OLD"}});
        order(w, "LB", "CBC", "Y", "HEM");
        order(w, "XR", "CXR");
        order(w, "LB", "UA", "N", "CMI");
        tc.ctx.workbench.gRequestStat = QStringLiteral("N"); // the last remarks answer
        validateAs(QStringLiteral("SUPER2"), QStringLiteral("super2"));
        bool formShown = false;
        if (forms)
            tc.modal.then([&](QDialog& d) {
                formShown = true;
                // The form's rows are committed before it shows.
                EXPECT_EQ(tc.conn().transactionDepth(), 0);
                d.reject();
                return d.result();
            });
        w.cmdSave->click();
        EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();

        EXPECT_EQ(count("HEMODIALYSIS..tbHemodialysisLogbook"), logBook + 3);
        EXPECT_EQ(count("CLINICAL_AREA..tbUserLogs"), audits + 3);
        const QString number = forms ? QStringLiteral("HD%1").arg(counter.toInt() + 1) : QString();
        const db::Recordset rows = tc.conn().query(
            QStringLiteral("SELECT ItemID, RevenueID, COALESCE(RefNum, '') AS RefNum, UserID, Remarks, StatFlag "
                           "FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE Idnum = '260140' ORDER BY rowid DESC"));
        ASSERT_GE(rows.recordCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rows.at(i, QStringLiteral("RefNum")).toString(), number);
            EXPECT_EQ(rows.at(i, QStringLiteral("UserID")).toString(), QStringLiteral("SUPER2"));
            EXPECT_EQ(rows.at(i, QStringLiteral("Remarks")).toString(), QStringLiteral("O'BRIEN'S \"NOTE\""));
        }
        EXPECT_EQ(rows.at(2, QStringLiteral("ItemID")).toString(), QStringLiteral("CBC"));
        EXPECT_EQ(rows.at(0, QStringLiteral("ItemID")).toString(), QStringLiteral("UA"));
        // The validated user's old stat requests are gone; the laboratory rows are new ones.
        EXPECT_EQ(tc.database
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest "
                                             "WHERE UserID = 'SUPER2'"))
                      .toInt(),
                  forms ? 2 : 0);
        EXPECT_EQ(tc.database
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurse_StatRequest "
                                             "WHERE ExamID = 'OLD'"))
                      .toInt(),
                  0);
        // The saved exams are pending at once.
        EXPECT_TRUE(
            PendingRequestDate(tc.conn(), QStringLiteral("260140"), QStringLiteral("CBC"), QStringLiteral("LB")));
        EXPECT_TRUE(
            PendingRequestDate(tc.conn(), QStringLiteral("260140"), QStringLiteral("CXR"), QStringLiteral("XR")));
        // The form: one row per laboratory request, shown after its commit.
        EXPECT_EQ(count("LABORATORY..tbLabRequestForm"), forms ? 2 : formRows);
        EXPECT_EQ(tc.modal.titles().last() == QStringLiteral("LABORATORY REQUEST FORM"), forms);
        if (forms) {
            EXPECT_TRUE(formShown);
            const db::Recordset form = tc.conn().query(QStringLiteral(
                "SELECT ExamID, Priority, RequestNum, UserID FROM LABORATORY..tbLabRequestForm ORDER BY rowid"));
            EXPECT_EQ(form.at(0, QStringLiteral("ExamID")).toString(), QStringLiteral("CBC"));
            EXPECT_EQ(form.at(0, QStringLiteral("Priority")).toString(), QStringLiteral("STAT"));
            EXPECT_EQ(form.at(1, QStringLiteral("Priority")).toString(), QStringLiteral("ROUTINE"));
            EXPECT_EQ(form.at(1, QStringLiteral("RequestNum")).toString(), number);
            EXPECT_EQ(
                tc.database
                    .scalar(QStringLiteral("SELECT COUNT(DISTINCT PrintGroup) FROM STATION..tbNurseCommunicationFile "
                                           "WHERE RequestNum = ? AND RevenueID = 'LB'"),
                            {number})
                    .toInt(),
                1);
            EXPECT_EQ(
                tc.database.scalar(QStringLiteral("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip")).toInt(),
                counter.toInt() + 1);
        }
        // The workbench is reset, and the save set the patient type.
        EXPECT_TRUE(w.orders.isEmpty());
        EXPECT_EQ(tc.ctx.patient.gPatientType, requests::Get_PatientType(tc.ctx, QStringLiteral("260140")));
        w.close();
        tc.ctx.gFrmFinal.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ExamRequests, AFailureOnTheLastRowLeavesNothingOfTheSave)
{
    tc.ctx.unit.gAllowPrintRequestForm = true;
    frmFinal& w = patient();
    tc.conn().execute(QStringLiteral("CREATE TEMP TRIGGER boom BEFORE INSERT ON main.tbHemodialysisLogbook "
                                     "WHEN NEW.ItemID = 'UA' BEGIN SELECT RAISE(ABORT, 'disk quota'); END"));
    const int logBook = count("HEMODIALYSIS..tbHemodialysisLogbook");
    const int audits = count("CLINICAL_AREA..tbUserLogs");
    const int ward = count("STATION..tbNurseLogBook");
    const QVariant counter = tc.database.scalar(QStringLiteral("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip"));
    tc.database.insert(QStringLiteral("STATION..tbNurse_StatRequest"), {{"UserID", "SUPER2"}});
    order(w, "LB", "CBC", "Y", "HEM");
    order(w, "XR", "CXR");
    order(w, "LB", "UA", "N", "CMI");
    const int ordered = w.orders.rowCount();
    validateAs(QStringLiteral("SUPER2"), QStringLiteral("super2"));
    w.cmdSave->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("Error While Saving Request  ")));
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("disk quota"))) << messageTexts().toStdString();
    EXPECT_EQ(count("HEMODIALYSIS..tbHemodialysisLogbook"), logBook);
    EXPECT_EQ(count("CLINICAL_AREA..tbUserLogs"), audits);
    EXPECT_EQ(count("STATION..tbNurseLogBook"), ward);
    EXPECT_EQ(count("STATION..tbNurse_StatRequest"), 1) << "the earlier stat request is back";
    EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip")), counter);
    EXPECT_EQ(tc.conn().transactionDepth(), 0);
    EXPECT_EQ(w.orders.rowCount(), ordered) << "the orders stay for another try";
    EXPECT_EQ(w.orders.cell(3, colCode), QStringLiteral("UA"));
}

TEST_F(ExamRequests, TwoConnectionsSavingAtOnceNeverShareARequestNumber)
{
    constexpr int kEach = 12;
    std::mutex mutex;
    QStringList numbers;
    QStringList failures;
    auto station = [&](const QString& user) {
        try {
            auto conn = tc.database.openAnother();
            core::AppContext ctx;
            ctx.session.gConnection = conn.get();
            ctx.station.gDepartmentCode = QStringLiteral("KS");
            ctx.unit.gAllowPrintRequestForm = true;
            ctx.unit.gRevenueID = QStringLiteral("HD");
            ctx.validated.gValidatedUserId = user;
            const ExamOrderLine line{QStringLiteral("XR"),
                                     QStringLiteral("CXR"),
                                     QStringLiteral("CHEST PA"),
                                     QStringLiteral("350"),
                                     QString(),
                                     QStringLiteral("N"),
                                     QString(),
                                     false};
            for (int i = 0; i < kEach; ++i) {
                const ExamSaveHeader h = SaveExamRequests(ctx, QStringLiteral("10020031"), QStringLiteral("260140"),
                                                          QStringLiteral("PATIENT"), {line, line});
                const std::lock_guard lock(mutex);
                numbers << h.requestNumber;
            }
        } catch (const std::exception& e) {
            const std::lock_guard lock(mutex);
            failures << QString::fromUtf8(e.what());
        }
    };
    std::thread a([&] { station(QStringLiteral("A1")); });
    std::thread b([&] { station(QStringLiteral("B1")); });
    a.join();
    b.join();
    ASSERT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    ASSERT_EQ(numbers.size(), 2 * kEach);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 2 * kEach);
    // Both rows of a save carry its one number.
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT RefNum FROM HEMODIALYSIS..tbHemodialysisLogbook "
                                         "WHERE UserID IN ('A1', 'B1') GROUP BY RefNum HAVING COUNT(*) = 2)"))
                  .toInt(),
              2 * kEach);
}

TEST_F(ExamRequests, AMovedPatientOrARefusedValidationSavesNothing)
{
    tc.ctx.unit.gAllowPrintRequestForm = true;
    shared::WriteLoginRow(tc.ctx);
    struct Case {
        const char* name;
        bool moved;
        bool validated;
        bool gridEmptied;
        bool remarkLogged;
    };
    const Case cases[] = {
        {"moved", true, true, false, true},
        {"refused validation", false, false, false, false},
        {"moved and refused", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto room = [this](const char* id) {
            tc.conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET Roomid = ? WHERE Idnum = '260140'"),
                              {QString::fromLatin1(id)});
        };
        room("W201");
        frmFinal& w = patient();
        if (c.moved)
            room("P305");
        tc.database.insert(QStringLiteral("STATION..tbNurse_StatRequest"), {{"UserID", "SUPER2"}});
        const int logBook = count("HEMODIALYSIS..tbHemodialysisLogbook");
        const QString remarks = tc.database
                                    .scalar(QStringLiteral("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin "
                                                           "WHERE EmployeeID = 'DEMO' AND LogOutDate IS NULL"))
                                    .toString();
        order(w, "XR", "CXR");
        if (c.validated)
            validateAs(QStringLiteral("SUPER2"), QStringLiteral("super2"));
        else
            validateAs(QStringLiteral("SUPER2"), QStringLiteral("wrong"));
        w.cmdSave->click();
        if (c.moved) {
            ASSERT_FALSE(tc.messages.shown().isEmpty());
            EXPECT_EQ(tc.messages.shown().first().text, QStringLiteral("Patient is transfered to room P305  -NUR"));
        }
        EXPECT_EQ(tc.modal.titles().last(), QStringLiteral("User Validation"));
        EXPECT_EQ(count("HEMODIALYSIS..tbHemodialysisLogbook"), logBook);
        EXPECT_EQ(count("STATION..tbNurse_StatRequest"), 1); // not even the clean-up ran
        EXPECT_EQ(w.orders.isEmpty(), c.gridEmptied);
        const QString after = tc.database
                                  .scalar(QStringLiteral("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin "
                                                         "WHERE EmployeeID = 'DEMO' AND LogOutDate IS NULL"))
                                  .toString();
        EXPECT_EQ(after == remarks + QStringLiteral("Click Save Button On Requesting Entry;"), c.remarkLogged)
            << after.toStdString();
        tc.database.clear(QStringLiteral("STATION..tbNurse_StatRequest"));
        w.close();
        tc.ctx.gFrmFinal.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ExamRequests, TheFormsRowValuesAndItsEighteenParameters)
{
    LabFormRequest q{QStringLiteral("Y"), QStringLiteral("HEM"), QStringLiteral("CBC"), QStringLiteral("2401"),
                     QStringLiteral("HD42")};
    EXPECT_EQ(texts(LabFormRowValues(q, QStringLiteral("SUPER2"), QStringLiteral(" 10020031 "), QStringLiteral("D010"),
                                     QDateTime(QDate(2026, 3, 5), QTime(9, 5, 0)))),
              QStringList({"NS", "CBC", "2401", "SUPER2", "HEM", "SUPER2", "STAT", "10020031", "HD42", "D010",
                           "date-time 03/05/2026 09:05:00 AM", "SUPER2"}));
    q.stat = QStringLiteral("N");
    EXPECT_EQ(texts(LabFormRowValues(q, QString(), QString(), QString(), QDateTime())).at(6),
              QStringLiteral("ROUTINE"));

    tc.ctx.hospital.gPhoneNum = QStringLiteral("555-0100");
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
    LabFormBanner b{QStringLiteral("10020031"),  QStringLiteral("260140"), QStringLiteral("DELA CRUZ ,JUAN"),
                    QStringLiteral("45"),        QStringLiteral("M"),      QStringLiteral("W201"),
                    QStringLiteral("DR. REYES"), QStringLiteral("A1"),     QStringLiteral("D010")};
    struct Case {
        const char* name;
        const char* id;
        const char* stat;
        const char* accommodation;
        const char* patientClass;
        const char* priority;
    };
    const Case cases[] = {
        {"in-patient, stat", "260140", "Y ", "WARD 2", "In-Patient", "STAT"},
        {"outpatient, routine", "5001B", "N", "OPD/HEMODIALYSIS", "Out-Patient", "ROUTINE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.idNum = QString::fromLatin1(c.id);
        tc.ctx.workbench.gRequestStat = QString::fromLatin1(c.stat);
        const QVariantList p = LabRequestFormParameters(tc.ctx, b, QStringLiteral("WARD 2"), QStringLiteral("CMI"));
        QStringList got;
        for (const QVariant& v : p)
            got << v.toString();
        EXPECT_EQ(got,
                  QStringList({"", "555-0100", "10020031", QString::fromLatin1(c.id), "DELA CRUZ ,JUAN", "45", "M",
                               "W201", QString::fromLatin1(c.accommodation), "", "", QString::fromLatin1(c.priority),
                               "", "", "DR. REYES", QString::fromLatin1(c.patientClass), "NURSE", "CMI"}));
    }
    EXPECT_EQ(Next_HemoSlipNumber(tc.conn()), Next_HemoSlipNumber(tc.conn())); // it reads only
}

// A click on a cell of the grid makes that data row current, the first one included.
TEST_F(ExamRequests, AClickedCellBecomesCurrent)
{
    frmFinal& w = patient();
    auto r = window(w, QStringLiteral("XR"));
    type(*r, QStringLiteral("CXR"));
    r->mshflexEntry->setCurrentCell(0, frmRequest::colRemarks);
    EXPECT_EQ(r->model().row(), 1);
    EXPECT_EQ(r->model().col(), int(frmRequest::colRemarks));
    r->mshflexEntry->setCurrentCell(1, frmRequest::colCode);
    EXPECT_EQ(r->model().row(), 2);
}
} // namespace

// The Send Requests page: the exam lists, their checks, the order grid, the
// Other Departments dispatch, the pickers and the search buttons.

#include "WorkbenchTestSupport.h"

#include "workbench/ExamCheckList.h"
#include "workbench/frmExamPicker.h"
#include "workbench/frmRemarks.h"
#include "workbench/frmRequest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using workbench::ExamCheckList;
using workbench::frmExamPicker;
using workbench::frmFinal;
using workbench::frmRemarks;
using namespace workbench;

namespace {

const QString kClosed = QStringLiteral("The patient's account has already been closed . If you have charges to make, "
                                       "notify the Billing staff immediateley for further instructions.....");
const QString kM2 = QStringLiteral("The patient's account has been placed under cash basis by the Billing Officer. "
                                   "Please refer to Billing Department for further instructions.");

class Orders : public test::WorkbenchFixture {
protected:
    struct Patient {
        const char* id;
        const char* hosp;
        const char* type;
    };
    frmFinal& openPatient(const Patient& p)
    {
        frmFinal& w = open(QString::fromLatin1(p.id), QString::fromLatin1(p.hosp), QString::fromLatin1(p.type));
        tc.messages.clear();
        return w;
    }

    static ExamCheckList* list(QListWidget* l) { return static_cast<ExamCheckList*>(l); }

    // The index of the line whose code field (trimmed) or department code is `code`.
    static int lineOf(ExamCheckList* l, const QString& code)
    {
        for (int i = 0; i < l->count(); ++i) {
            const QString t = l->lineText(i);
            if (t.mid(55).trimmed() == code || t.mid(53).trimmed() == code || t.right(2) == code)
                return i;
        }
        return -1;
    }

    // Answers the next remarks dialog: Stat or Routine, remarks, and what it was set to.
    void remarks(bool stat, const QString& text)
    {
        tc.modal.then([this, stat, text](QDialog& d) {
            auto& r = static_cast<frmRemarks&>(d);
            seenExamID = r.ExamID();
            seenDeptID = r.DeptID();
            specimenEnabled = r.cmdSpecimen->isEnabled() && r.lblSpecimen[1]->isEnabled();
            r.Option1[stat ? 1 : 0]->setChecked(true);
            r.txtRemarks->setPlainText(text);
            r.Command1->click();
            return d.result();
        });
    }

    static QString orderCell(frmFinal& w, int row, int column) { return cell(w.mshflexOrders, row - 1, column); }

    QString seenExamID;
    QString seenDeptID;
    bool specimenEnabled = false;
};

TEST_F(Orders, ListsHoldTheActiveCommonExamsSortedInTheirFixedLines)
{
    frmFinal& w = openPatient({"260140", "10020031", "I"});
    QStringList lab;
    for (int i = 0; i < w.lstListLaboratory->count(); ++i)
        lab << list(w.lstListLaboratory)->lineText(i);
    // Common and active only: neither HBSAG (not common) nor K (inactive); sorted case-blind.
    ASSERT_EQ(lab.size(), 4);
    EXPECT_TRUE(lab.at(0).startsWith(QStringLiteral("Blood urea nitrogen")));
    EXPECT_TRUE(lab.at(1).startsWith(QStringLiteral("Complete blood count")));
    EXPECT_EQ(lab.at(1).mid(50), QStringLiteral("LBHEM CBC"));
    EXPECT_EQ(lineOf(list(w.lstListXray), QStringLiteral("FARM")), -1);
    EXPECT_EQ(lineOf(list(w.lstListUltra), QStringLiteral("THY")), -1);
    EXPECT_EQ(w.lstListOthers->count(), 9);
    EXPECT_EQ(w.ptPicker->list->count(), 2);
    EXPECT_EQ(w.ptPicker->list->lineText(0).mid(50), QStringLiteral("PT  502"));
    EXPECT_TRUE(w.lstListLaboratory->font().fixedPitch());
    // The empty grid: one empty data row under the captions, the hidden columns hidden.
    EXPECT_EQ(w.mshflexOrders->rowCount(), 1);
    EXPECT_EQ(w.mshflexOrders->columnCount(), 21);
    EXPECT_EQ(w.mshflexOrders->horizontalHeaderItem(1)->text(), QStringLiteral("DEPT"));
    EXPECT_TRUE(w.mshflexOrders->isColumnHidden(5));
    EXPECT_TRUE(w.mshflexOrders->isColumnHidden(10));
    EXPECT_FALSE(w.mshflexOrders->isColumnHidden(8));
}

// One click on a line of the three lists for each check: the message, the
// order rows and the tick after it.
TEST_F(Orders, ListClickChecksTheAccountClearancesAndPendingRequests)
{
    struct Case {
        const char* name;
        Patient patient;
        int list; // 0 laboratory, 1 x-ray, 2 ultrasound
        const char* code;
        const char* message; // empty: none
        const char* title;
        const char* amount; // null: no row
        bool tick;
    };
    const QString pending =
        QStringLiteral("The same exam had been requested at...3/1/2026 6:40:00 AM   and it is Pending...");
    const Case cases[] = {
        {"ordered", {"260140", "10020031", "I"}, 0, "CBC", "", "", " 250", true},
        {"room class B prices", {"260146", "10020112", "I"}, 1, "CXR", "", "", " 380", true},
        {"closed admission", {"260149", "10020150", "I"}, 0, "CBC", "closed", "Message", nullptr, false},
        {"closed visit", {"5003B", "10020372", "O"}, 1, "CXR", "closed", "Message", nullptr, false},
        {"no clearance row", {"260170", "10020305", "I"}, 0, "CBC", "M2", "Message", nullptr, false},
        {"laboratory not cleared", {"260146", "10020112", "I"}, 0, "CBC", "M2", "Message", nullptr, false},
        {"ultrasound not cleared", {"260143", "10020045", "I"}, 2, "KUB", "M2", "Message", nullptr, false},
        {"pending", {"260155", "10020203", "I"}, 0, "CREA", "pending", "Message ", nullptr, false},
        {"no price", {"260140", "10020031", "I"}, 0, "BUN", "", "", "", true},
        {"outpatient, no clearance asked", {"5001B", "10020333", "O"}, 0, "UA", "", "", " 90", true},
    };
    tc.database.scalar(QStringLiteral("UPDATE BUILD_FILE..tbcoLabExam SET RateA = NULL WHERE LabExamID = 'BUN'"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmFinal& w = openPatient(c.patient);
        ExamCheckList* l = list(c.list == 0 ? w.lstListLaboratory : c.list == 1 ? w.lstListXray : w.lstListUltra);
        const int i = lineOf(l, QString::fromLatin1(c.code));
        ASSERT_GE(i, 0);
        const QString line = l->lineText(i);
        if (c.amount)
            remarks(true, QStringLiteral("fasting 'since' 10 PM"));
        l->clickLine(i);
        const QString message = QString::fromLatin1(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
        } else {
            ASSERT_EQ(tc.messages.shown().size(), 1);
            const QString expected = message == QStringLiteral("closed") ? kClosed
                                     : message == QStringLiteral("M2")   ? kM2
                                                                         : pending;
            EXPECT_EQ(tc.messages.last().text, expected);
            EXPECT_EQ(tc.messages.last().title, QString::fromLatin1(c.title));
            EXPECT_EQ(tc.messages.last().icon,
                      message == QStringLiteral("pending") ? ui::Icon::None : ui::Icon::Warning);
        }
        EXPECT_EQ(l->isTicked(lineOf(l, QString::fromLatin1(c.code))), c.tick);
        EXPECT_EQ(l->lineText(i), line); // the line keeps its place
        if (!c.amount) {
            EXPECT_TRUE(w.orders.isEmpty());
        } else {
            ASSERT_EQ(w.orders.dataRowCount(), 1);
            EXPECT_EQ(w.orders.cell(1, colAmount), QString::fromLatin1(c.amount));
            EXPECT_EQ(w.orders.cell(1, colStat), QStringLiteral("Y"));
            EXPECT_EQ(w.orders.cell(1, colRemarks), QStringLiteral("fasting 'since' 10 PM"));
            EXPECT_EQ(w.orders.cell(1, colString), line);
            EXPECT_EQ(w.orders.cell(1, colIndex), QString::number(i));
            EXPECT_EQ(w.orders.cell(1, colList), c.list == 0   ? QStringLiteral("lstListLaboratory")
                                                 : c.list == 1 ? QStringLiteral("lstListXray")
                                                               : QStringLiteral("lstListUltra"));
            EXPECT_EQ(orderCell(w, 1, colDescription), line.left(45));
            if (c.list == 0) {
                EXPECT_EQ(seenExamID, QString::fromLatin1(c.code));
                EXPECT_EQ(seenDeptID, QStringLiteral("LB"));
                EXPECT_EQ(w.orders.cell(1, colSection), line.mid(52, 3));
            }
        }
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tc.ctx.workbench.remarksExamID.clear();
    }
}

TEST_F(Orders, UntickingOrDoubleClickingWithdrawsAndTheSameLineOrdersOnce)
{
    frmFinal& w = openPatient({"260140", "10020031", "I"});
    ExamCheckList* lab = list(w.lstListLaboratory);
    ExamCheckList* xray = list(w.lstListXray);
    const int cbc = lineOf(lab, QStringLiteral("CBC"));
    const int ua = lineOf(lab, QStringLiteral("UA"));
    const int cxr = lineOf(xray, QStringLiteral("CXR"));
    for (int i = 0; i < 3; ++i)
        remarks(false, QString());
    lab->clickLine(cbc);
    lab->clickLine(ua);
    xray->clickLine(cxr);
    ASSERT_EQ(w.orders.dataRowCount(), 3);
    const int shown = tc.modal.shownCount();

    // Selecting a ticked, ordered line again runs the pending check but orders nothing.
    tc.conn().trace().setEnabled(true);
    lab->selectLine(cbc);
    EXPECT_EQ(w.orders.dataRowCount(), 3);
    EXPECT_EQ(tc.modal.shownCount(), shown);
    EXPECT_EQ(tc.conn().trace().matching(QStringLiteral("Nurse_CheckExamStatus")).size(), 1);

    // Unticking withdraws the row of that line, with several rows.
    lab->clickLine(ua);
    ASSERT_EQ(w.orders.dataRowCount(), 2);
    EXPECT_FALSE(w.orders.isOrdered(lab->lineText(ua)));

    // A double click on a row unticks its line in its list.
    w.mshflexOrders->setCurrentCell(1, 1); // the x-ray row
    w.mshflexOrders_DblClick();
    EXPECT_FALSE(xray->isTicked(cxr));
    ASSERT_EQ(w.orders.dataRowCount(), 1);
    EXPECT_EQ(w.orders.cell(1, colCode), QStringLiteral(" CBC"));

    // The last row stays as an empty row 1; the Delete button does the same as the double click.
    w.mshflexOrders->setCurrentCell(0, 1);
    w.cmdDelete->click();
    EXPECT_FALSE(lab->isTicked(cbc));
    EXPECT_TRUE(w.orders.isEmpty());
    EXPECT_EQ(w.mshflexOrders->rowCount(), 1);
    w.mshflexOrders_DblClick(); // the empty row changes nothing
    EXPECT_TRUE(w.orders.isEmpty());
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
}

TEST_F(Orders, ADatabaseErrorInACheckIsShownAndLeavesListAndGridAsTheyWere)
{
    frmFinal& w = openPatient({"260140", "10020031", "I"});
    ExamCheckList* lab = list(w.lstListLaboratory);
    const int cbc = lineOf(lab, QStringLiteral("CBC"));
    tc.database.scalar(QStringLiteral("DROP TABLE STATION..tbNurseLogBook"));
    lab->clickLine(cbc);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_FALSE(lab->isTicked(cbc));
    EXPECT_TRUE(w.orders.isEmpty());
}

TEST_F(Orders, OtherDepartmentsOpensThePickerOrTheCheckOfItsCode)
{
    struct Case {
        const char* name;
        Patient patient;
        const char* code;
        const char* message; // the start of the message; empty: none
        const char* title;
        const char* opened; // the picker's title; empty: none
        bool tick;
    };
    const Case cases[] = {
        {"PT cleared", {"260140", "10020031", "I"}, "PT", "", "", "PTExaminations", false},
        {"PT refused",
         {"260143", "10020045", "I"},
         "PT",
         "The patient's account has been placed under cash basis by",
         "Message",
         "",
         false},
        {"audiometry refused",
         {"260143", "10020045", "I"},
         "AU",
         "The patient's account has been placed under cash basis for ( Audiometry Charges )",
         "Message",
         "",
         false},
        {"heart station cleared", {"260143", "10020045", "I"}, "HS", "", "", "Heart Station Examinations", false},
        {"outpatient opens the picker", {"5001B", "10020333", "O"}, "CT", "", "", "CT Scan Examinations", false},
        {"MRI refused",
         {"260143", "10020045", "I"},
         "MR",
         "The patient's account has been placed under cash basis \rfor ( MRI Charges ) by the Credit & Collection "
         "Officer. \rPlease refer",
         "Notification",
         "",
         false},
        {"centre for women cleared",
         {"260143", "10020045", "I"},
         "WC",
         "",
         "",
         "Centre for Women Request Entry",
         false},
        {"cash basis of another department",
         {"260143", "10020045", "I"},
         "EN",
         "The patient's account has been placed under cash basis \rfor ( ENDOSCOPY ) by the Credit",
         "Notification",
         "",
         false},
        {"not under cash basis", {"260146", "10020112", "I"}, "EN", "", "", "ENDOSCOPY", false},
        {"no clearance row", {"260170", "10020305", "I"}, "MR", "", "", "", true},
        {"closed account",
         {"260149", "10020150", "I"},
         "PT",
         "The patient's account has already been closed",
         "Message",
         "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmFinal& w = openPatient(c.patient);
        ExamCheckList* others = list(w.lstListOthers);
        const int i = lineOf(others, QString::fromLatin1(c.code));
        ASSERT_GE(i, 0);
        QString opened;
        bool tickedWhileOpen = false;
        const QString expectedPicker = QString::fromLatin1(c.opened);
        if (!expectedPicker.isEmpty())
            tc.modal.then([&](QDialog& d) {
                // The request window's caption is the line without its code.
                opened = d.windowTitle().trimmed();
                tickedWhileOpen = others->isTicked(i);
                if (auto* p = dynamic_cast<frmExamPicker*>(&d)) {
                    EXPECT_EQ(p->txtDept->text(), others->lineText(i));
                    p->cmdExit->click();
                } else {
                    auto& r = dynamic_cast<workbench::frmRequest&>(d);
                    EXPECT_EQ(r.txtDept->text(), others->lineText(i).right(2));
                    EXPECT_EQ(r.Department(), others->lineText(i).right(2));
                    d.reject();
                }
                return d.result();
            });
        const int shown = tc.modal.shownCount();
        others->clickLine(i);
        EXPECT_EQ(opened, expectedPicker);
        if (!expectedPicker.isEmpty())
            EXPECT_TRUE(tickedWhileOpen);
        else
            EXPECT_EQ(tc.modal.shownCount(), shown);
        const QString message = QString::fromLatin1(c.message);
        if (message.isEmpty()) {
            EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
        } else {
            ASSERT_EQ(tc.messages.shown().size(), 1);
            EXPECT_TRUE(tc.messages.last().text.startsWith(message)) << tc.messages.last().text.toStdString();
            EXPECT_EQ(tc.messages.last().title, QString::fromLatin1(c.title));
        }
        EXPECT_EQ(others->isTicked(lineOf(others, QString::fromLatin1(c.code))), c.tick);
        EXPECT_TRUE(w.orders.isEmpty());
        // Unticking does nothing.
        if (c.tick) {
            tc.messages.clear();
            others->clickLine(lineOf(others, QString::fromLatin1(c.code)));
            EXPECT_EQ(tc.messages.shown().size(),
                      QString::fromLatin1(c.name) == QStringLiteral("closed account") ? 1 : 0);
        }
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each picker orders its exam into the grid; they differ in the pending check,
// the amount and what the remarks dialog is given.
TEST_F(Orders, PickersOrderIntoTheGridAndDifferAsTheirDepartmentsDo)
{
    struct Case {
        const char* dept;
        const char* code;
        const char* list;
        const char* amount;
        bool specimen; // the remarks dialog's specimen choice left enabled
        const char* deptId;
    };
    const Case cases[] = {
        {"PT", "501", "lstListPT", " 500", false, "PT"},  {"CT", "401", "lstListCT", " 4500", false, "CT"},
        {"PA", "601", "lstListRTS", " 200", false, "PA"}, {"AU", "901", "lstListAudio", "", false, "AU"},
        {"HS", "702", "lstListHS", " 3500", false, "HS"}, {"NU", "801", "lstListNuclear", " 7500", true, "earlier"},
    };
    frmFinal& w = openPatient({"260140", "10020031", "I"});
    ExamCheckList* others = list(w.lstListOthers);
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dept);
        tc.ctx.workbench.remarksExamID = QStringLiteral("CREA");
        tc.ctx.workbench.remarksDeptID = QStringLiteral("earlier");
        QString line;
        int index = -1;
        tc.modal.then([&](QDialog& d) {
            auto& p = static_cast<frmExamPicker&>(d);
            index = lineOf(p.list, QString::fromLatin1(c.code));
            line = p.list->lineText(index);
            remarks(false, QStringLiteral("x"));
            p.list->clickLine(index);
            EXPECT_TRUE(p.list->isTicked(index));
            p.cmdExit->click();
            return d.result();
        });
        others->clickLine(lineOf(others, QString::fromLatin1(c.dept)));
        ++row;
        ASSERT_EQ(w.orders.dataRowCount(), row);
        EXPECT_EQ(w.orders.cell(row, colDept), QString::fromLatin1(c.dept));
        EXPECT_EQ(w.orders.cell(row, colCode), QString::fromLatin1(c.code));
        EXPECT_EQ(w.orders.cell(row, colDescription), line.left(45).trimmed());
        EXPECT_EQ(w.orders.cell(row, colAmount), QString::fromLatin1(c.amount));
        EXPECT_EQ(w.orders.cell(row, colSection), QString());
        EXPECT_EQ(w.orders.cell(row, colList), QString::fromLatin1(c.list));
        EXPECT_EQ(w.orders.cell(row, colString), line);
        EXPECT_EQ(w.orders.cell(row, colIndex), QString::number(index));
        EXPECT_EQ(specimenEnabled, c.specimen);
        EXPECT_EQ(seenDeptID, QString::fromLatin1(c.deptId));
        if (c.specimen)
            EXPECT_EQ(seenExamID, QString()); // no earlier laboratory exam's specimens
        EXPECT_FALSE(others->isTicked(lineOf(others, QString::fromLatin1(c.dept))));
    }
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();

    // Reopened, a picker keeps its ticks; unticking there withdraws its row, and a
    // double click on a picker's row unticks the line in the picker.
    EXPECT_TRUE(w.ptPicker->list->isTicked(lineOf(w.ptPicker->list, QStringLiteral("501"))));
    w.ctPicker->list->clickLine(lineOf(w.ctPicker->list, QStringLiteral("401")));
    EXPECT_FALSE(w.orders.isOrdered(w.ctPicker->list->lineText(lineOf(w.ctPicker->list, QStringLiteral("401")))));
    w.mshflexOrders->setCurrentCell(0, 1); // the PT row
    w.mshflexOrders_DblClick();
    EXPECT_FALSE(w.ptPicker->list->isTicked(lineOf(w.ptPicker->list, QStringLiteral("501"))));
    EXPECT_EQ(w.orders.dataRowCount(), 4);
}

TEST_F(Orders, PickerPendingChecks)
{
    frmFinal& w = openPatient({"260155", "10020203", "I"});
    // The heart station's electrocardiogram is pending for 260155.
    ExamCheckList* hs = w.heartPicker->list;
    hs->clickLine(lineOf(hs, QStringLiteral("701")));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text,
              QStringLiteral("The same exam had been requested at...3/1/2026 7:05:00 AM   and it is Pending..."));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message "));
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::Ok);
    EXPECT_FALSE(hs->isTicked(lineOf(hs, QStringLiteral("701"))));
    EXPECT_TRUE(w.orders.isEmpty());

    // The physical-therapy picker reads the log book: a blank status of any
    // department refuses, a revoked one does not.
    struct Case {
        const char* status;
        bool refused;
    };
    ExamCheckList* pt = w.ptPicker->list;
    const int i = lineOf(pt, QStringLiteral("502"));
    for (const Case& c : {Case{"R", false}, Case{"", true}, Case{" ", true}}) {
        SCOPED_TRACE(c.status);
        tc.database.clear(QStringLiteral("STATION..tbNurseLogBook"));
        tc.database.insert(QStringLiteral("STATION..tbNurseLogBook"),
                           {{"idnum", "260155"},
                            {"ItemID", "502"},
                            {"RevenueID", "RH"},
                            {"RecordStatus", c.status},
                            {"Requestdate", QDateTime(QDate(2026, 2, 27), QTime(9, 0))}});
        tc.messages.clear();
        if (!c.refused)
            remarks(false, QString());
        pt->clickLine(i);
        EXPECT_EQ(tc.messages.shown().size(), c.refused ? 1 : 0);
        EXPECT_EQ(pt->isTicked(i), !c.refused);
        EXPECT_EQ(w.orders.isOrdered(pt->lineText(i)), !c.refused);
        if (!c.refused)
            pt->clickLine(i); // withdraw again
    }
}

TEST_F(Orders, SearchButtonsCheckTheAccountAndTheDepartment)
{
    struct Case {
        const char* name;
        Patient patient;
        QPushButton* frmFinal::*button;
        const char* message; // empty: the request window opens with this caption
        const char* opened;
    };
    const Case cases[] = {
        {"laboratory cleared", {"260140", "10020031", "I"}, &frmFinal::cmdLabMore, "", "Laboratory Request Entry"},
        {"ultrasound refused",
         {"260143", "10020045", "I"},
         &frmFinal::cmdUltraMore,
         "The patient's account has been placed under cash basis for ( Ultrasound Charges ) by the Billing Officer. "
         "Please refer to Billing Department for further instructions.",
         ""},
        {"x-ray refused",
         {"260143", "10020045", "I"},
         &frmFinal::cmdXrayMore,
         "The patient's account has been placed under cash basis by the Billing Officer. Please refer to Billing "
         "Department for further instructions.",
         ""},
        {"closed",
         {"260149", "10020150", "I"},
         &frmFinal::cmdLabMore,
         "The patient's account has already been closed . If you have charges to make, notify the Billing staff "
         "immediateley for further instructions.....",
         ""},
        {"outpatient", {"5001B", "10020333", "O"}, &frmFinal::cmdXrayMore, "", "Xray Request Entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmFinal& w = openPatient(c.patient);
        QString opened;
        QString dept;
        if (*c.opened)
            tc.modal.then([&](QDialog& d) {
                opened = d.windowTitle();
                dept = dynamic_cast<workbench::frmRequest&>(d).txtDept->text();
                d.reject();
                return d.result();
            });
        (w.*c.button)->click();
        EXPECT_EQ(opened, QString::fromLatin1(c.opened));
        if (*c.opened) {
            EXPECT_EQ(dept, QString::fromLatin1(c.opened).left(1) == QLatin1String("L") ? QStringLiteral("LB")
                                                                                        : QStringLiteral("XR"));
            EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
        } else {
            ASSERT_EQ(tc.messages.shown().size(), 1);
            EXPECT_EQ(tc.messages.last().text, QString::fromLatin1(c.message));
        }
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The closed-account check reads the banner's own record, not the one the
// finder last validated for another patient.
TEST_F(Orders, TheChecksReadTheBannersOwnRecord)
{
    frmFinal& w = openPatient({"5001B", "10020333", "O"});
    finder.ValidateAdmission(QStringLiteral("260149")); // closed, another patient
    finder.PatientClass().clsOutPatient.OpenOutPatient(QStringLiteral("5003B"), QStringLiteral("10020372"));
    remarks(false, QString());
    list(w.lstListXray)->clickLine(lineOf(list(w.lstListXray), QStringLiteral("CXR")));
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
    EXPECT_EQ(w.orders.dataRowCount(), 1);
    EXPECT_FALSE(w.orders.isEmpty());
}

} // namespace

// The workbench's routines that nothing calls: the older Post Charges path
// with its account and room tests, and the guarded close, exit and unload.

#include "WorkbenchTestSupport.h"

#include "db/Connection.h"
#include "support/ScriptedMessages.h"

#include <QTimer>

namespace {

class OlderRoutines : public test::WorkbenchFixture {
protected:
    OlderRoutines()
    {
        tc.ctx.workbench.openOlderPostCharges = [this](bool focus) { opened.append(focus ? "focus" : "shown"); };
        tc.ctx.workbench.patientSearchOption = [this](int index) { return index == searchOption; };
    }
    void sql(const QString& text) { tc.conn().execute(text); }

    QStringList opened;
    int searchOption = -1; // the admission search's selected option (-1: closed)
};

TEST_F(OlderRoutines, PostChargesCheckedTestsTheAccountTheWayTheSearchChose)
{
    const QString closed = QStringLiteral("The patient's account has already been closed . ");
    struct Case {
        const char* name;
        int option;
        const char* idNum;
        const char* hospNum;
        const char* setup;
        QStringList opened;
        QString message;
    };
    const Case cases[] = {
        {"open admission", 0, "260143", "10020045", "", {"focus"}, {}},
        {"billed admission", 0, "260149", "10020150", "", {}, closed},
        {"admission without a room",
         0,
         "260143",
         "10020045",
         "UPDATE PATIENT_DATA..tbPatient SET Roomid = NULL WHERE Idnum = '260143'",
         {},
         QStringLiteral("Patient Has Incomplete Admission Records! Please Refer to the Admission Dept. To Check "
                        "His/Her Record Especially the Room.")},
        {"open visit", 1, "5002B", "10020356", "", {"shown"}, {}},
        {"billed visit, search closed", -1, "5003B", "10020372", "", {}, closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.setup)
            sql(QString::fromLatin1(c.setup));
        workbench::frmFinal& w = open(QString::fromLatin1(c.idNum), QString::fromLatin1(c.hospNum), std::nullopt);
        opened.clear();
        tc.messages.clear();
        searchOption = c.option;
        w.Post_ChargesChecked();
        EXPECT_EQ(opened, c.opened);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
            EXPECT_EQ(tc.ctx.patient.gPostingIdNum, QString::fromLatin1(c.idNum));
        } else {
            ASSERT_EQ(tc.messages.shown().size(), 1);
            EXPECT_TRUE(tc.messages.last().text.startsWith(c.message)) << tc.messages.last().text.toStdString();
        }
        tc.ctx.gFrmFinal.reset();
    }
}

TEST_F(OlderRoutines, CloseExitAndUnloadActOnlyWhileAPatientIsShown)
{
    using Routine = void (workbench::frmFinal::*)();
    for (Routine routine : {&workbench::frmFinal::Close_Workbench, &workbench::frmFinal::Unload_IfLoaded,
                            &workbench::frmFinal::Exit_IfLoaded}) {
        workbench::frmFinal& w = open(QStringLiteral("260143"), QStringLiteral("10020045"), std::nullopt);
        w.show();
        const QString name = w.txtPatient->text();
        w.txtPatient->setText(QStringLiteral(" ") + name); // the banner's "no patient" form
        (w.*routine)();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(tc.messages.shown().isEmpty());
        w.txtPatient->setText(name);
        tc.messages.answer(ui::Answer::Yes); // Exit's question
        (w.*routine)();
        EXPECT_FALSE(tc.ctx.gFrmFinal) << "the workbench is unloaded";
        tc.messages.clear();
    }
}

TEST_F(OlderRoutines, EnterKeyToTabTurnsEnterIntoAFocusMove)
{
    workbench::frmFinal& w = open(QStringLiteral("260143"), QStringLiteral("10020045"), std::nullopt);
    int key = 'a';
    EXPECT_FALSE(w.EnterKeyToTab(key));
    EXPECT_EQ(key, 'a');
    key = 13;
    EXPECT_TRUE(w.EnterKeyToTab(key));
    EXPECT_EQ(key, 0);
}

} // namespace

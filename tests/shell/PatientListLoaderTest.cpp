#include "patients/PatientListView.h"
#include "patients/frmHemoPatients.h"
#include "shell/frmMain.h"
#include "support/FakeOdbcLink.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using shell::frmMain;

// The main window with its patient list as a child, over the demo data.
class PatientListLoader : public ::testing::Test {
protected:
    PatientListLoader() : tc(true) {}

    void SetUp() override
    {
        w = std::make_unique<frmMain>(tc.ctx);
        list = new patients::frmHemoPatients(tc.ctx, w->controls());
        listSub = w->mdiArea->addSubWindow(list);
        w->setPatientList(list);
        w->show();
        listSub->showMaximized();
    }

    test::TestContext tc;
    std::unique_ptr<frmMain> w;
    patients::frmHemoPatients* list = nullptr;
    QMdiSubWindow* listSub = nullptr;
};

TEST_F(PatientListLoader, ReloadShowsTheWholeListInSevenColumns)
{
    tc.conn().trace().setEnabled(true);
    const db::Recordset rs =
        tc.conn().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadPatientList"), {"", "", ""});
    ASSERT_GT(rs.recordCount(), 0);
    tc.conn().trace().clear();

    w->ReloadPatientList();

    patients::PatientListView* lv = list->ListView1;
    ASSERT_EQ(lv->columnCountTotal(), 7);
    const QStringList captions{"Hospital #",     "Admission #",  "Patient Name", "Admission Date",
                               "Discharge Date", "Billing Date", "Patient Type"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(lv->columnCaption(i), captions[i]);
    ASSERT_EQ(lv->rowCountTotal(), rs.recordCount());
    EXPECT_EQ(list->lblRecordTotal->text(), QStringLiteral("Out of   %1").arg(rs.recordCount()));
    EXPECT_EQ(lv->itemText(0, 0), rs.at(0, QStringLiteral("Hospital #")).toString());
    EXPECT_EQ(lv->itemText(0, 1), rs.at(0, QStringLiteral("Admission #")).toString());
    EXPECT_EQ(lv->itemText(0, 6), rs.at(0, QStringLiteral("Patient Type")).toString());
    for (int r = 0; r < rs.recordCount(); ++r) {
        if (rs.at(r, QStringLiteral("Billing Date")).isNull()) {
            EXPECT_TRUE(lv->itemText(r, 5).isEmpty());
        }
    }
    EXPECT_TRUE(list->fraLoad->isHidden());

    // One call, all three filters empty.
    const auto calls = tc.conn().trace().matching(QStringLiteral("spHemo_LoadPatientList"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].values, (QVariantList{QString(), QString(), QString()}));
}

TEST_F(PatientListLoader, BothLoadersWriteServerDatesAlike)
{
    // SQL Server returns the list's dates as date-time values.
    test::FakeOdbc server;
    const QDateTime admitted(QDate(2026, 1, 6), QTime(9, 0, 0, 0));
    const QDateTime billed(QDate(2026, 1, 7), QTime(16, 45, 30, 500));
    server.answer([&](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
        if (!sql.startsWith(QStringLiteral("EXEC HEMODIALYSIS..spHemo_LoadPatientList")))
            return test::FakeOdbc::defaultAnswer(sql, args, read);
        return db::OdbcLink::Result{
            db::Recordset(
                {"Hospital #", "Admission #", "Patient Name", "admission date", "Discharged Date", "Billing Date",
                 "Patient Type", "Status", "pwdid"},
                {{"00000042", "5001", "CRUZ, ANA", admitted, QVariant(), billed, "I", QVariant(), QVariant()}}),
            0};
    });
    tc.ctx.session.gConnection = &server.conn();

    const QStringList expected{"00000042", "5001", "CRUZ, ANA", "01/06/2026 09:00 AM", "", "01/07/2026 04:45 PM", "I"};
    for (const bool mainWindowReload : {true, false}) {
        if (mainWindowReload)
            w->ReloadPatientList();
        else
            list->LoadPatientList();
        patients::PatientListView* lv = list->ListView1;
        ASSERT_EQ(lv->rowCountTotal(), 1);
        QStringList cells;
        for (int c = 0; c < expected.size(); ++c)
            cells.append(lv->itemText(0, c));
        EXPECT_EQ(cells, expected) << (mainWindowReload ? "ReloadPatientList" : "LoadPatientList");
    }
    tc.ctx.session.gConnection = &tc.conn();
}

TEST_F(PatientListLoader, ReloadOfAnEmptyListReadsZero)
{
    tc.conn().registerProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadPatientList"),
                                [](db::EmbeddedConnection&, const QList<db::ProcArg>&) {
                                    return db::Recordset({"Hospital #", "Admission #", "Patient Name", "admission date",
                                                          "Discharged Date", "Billing Date", "Patient Type"},
                                                         {});
                                });
    w->ReloadPatientList();
    EXPECT_EQ(list->ListView1->rowCountTotal(), 0);
    EXPECT_EQ(list->lblRecordTotal->text(), QStringLiteral("Out of   0"));
}

TEST_F(PatientListLoader, ReloadErrorStillHidesTheLoadingPanel)
{
    tc.conn().registerProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadPatientList"),
                                [](db::EmbeddedConnection& c, const QList<db::ProcArg>&) {
                                    return c.query(QStringLiteral("select x from HEMODIALYSIS..tbNoSuchTable"));
                                });
    EXPECT_ANY_THROW(w->ReloadPatientList());
    EXPECT_TRUE(list->fraLoad->isHidden());
}

TEST_F(PatientListLoader, CloseChildFormsLeavesOnlyThePatientList)
{
    auto* other = new QWidget;
    QMdiSubWindow* otherSub = w->mdiArea->addSubWindow(other);
    otherSub->setAttribute(Qt::WA_DeleteOnClose);
    otherSub->show();
    auto* third = w->mdiArea->addSubWindow(new QWidget);
    third->show();
    QPointer<QDialog> working = new QDialog(w.get());
    working->setAttribute(Qt::WA_DeleteOnClose);
    working->show();

    w->CloseChildForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* s : w->mdiArea->subWindowList())
        if (s->isVisible())
            open << s;
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0], listSub);
    EXPECT_TRUE(working.isNull() || !working->isVisible());
    EXPECT_TRUE(w->isVisible());
}

} // namespace

#include "WorkbenchTestSupport.h"

#include "db/Connection.h"

#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

using workbench::frmFinal;

namespace {

class RequestLists : public test::WorkbenchFixture {
protected:
    void request(const QString& item, const QVariant& name, const QString& dept, const QDateTime& at,
                 const QVariant& processed = {}, const QVariant& resulted = {}, const QString& status = QString())
    {
        tc.database.insert(QStringLiteral("STATION..tbNurseLogBook"), {{"idnum", "260152"},
                                                                       {"hospnum", "10020177"},
                                                                       {"ItemID", item},
                                                                       {"ItemName", name},
                                                                       {"RevenueID", dept},
                                                                       {"Quantity", 1},
                                                                       {"Requestdate", at},
                                                                       {"ProcessDate", processed},
                                                                       {"ResultDate", resulted},
                                                                       {"RecordStatus", status}});
    }
    static QDateTime at(int day, int hour) { return QDateTime(QDate(2026, 2, day), QTime(hour, 0)); }
    int auditLines()
    {
        return tc.database
            .scalar(QStringLiteral("SELECT COUNT(*) FROM CLINICAL_AREA..tbUserLogs WHERE UserID = 'SUPER2'"))
            .toInt();
    }
    int pendingCount(const QString& idnum)
    {
        return tc.database
            .scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE idnum = ? AND RecordStatus = '' "
                                   "AND ProcessDate IS NULL"),
                    {idnum})
            .toInt();
    }
};

TEST_F(RequestLists, ListsOfTheDemoPatientInRequestOrder)
{
    tc.conn().trace().setEnabled(true);
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    EXPECT_EQ(descriptions(w.mshflexProcessed[1]),
              (QStringList{"COMPLETE BLOOD COUNT", "SERUM CREATININE", "CHEST PA"}));
    EXPECT_EQ(descriptions(w.mshflexProcessed[0]), (QStringList{"KUB ULTRASOUND", "SERUM POTASSIUM"}));
    EXPECT_EQ(descriptions(w.mshflexProcessed[2]), (QStringList{"CHEST AP", "HEPATITIS B SURFACE ANTIGEN"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.mshflexProcessed[i]->isEnabled()) << i;

    QTableWidget* pending = w.mshflexProcessed[1];
    const QStringList header = {"", "ITEM DESCRIPTION", "QTY", "DEPT", "DATE/TIME", "Code", "", "", "", "", ""};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(cell(pending, 0, c), header.at(c)) << c;
    EXPECT_EQ(cell(pending, 1, 2), QStringLiteral("1"));
    EXPECT_EQ(cell(pending, 1, 3), QStringLiteral("LB"));
    EXPECT_EQ(cell(pending, 1, 4), QStringLiteral("02/28/2026 08:15:00 AM"));
    EXPECT_EQ(cell(pending, 1, 5), QStringLiteral("LB001"));
    EXPECT_EQ(cell(pending, 1, 6), QStringLiteral("DEMO"));
    EXPECT_EQ(cell(pending, 1, 7), QString()); // Null: empty
    EXPECT_EQ(cell(w.mshflexProcessed[2], 1, 10), QStringLiteral("DR. TAN"));
    EXPECT_EQ(pending->columnWidth(0), 1);

    // Pending first, then processed, then the results; each bound.
    const auto reads = tc.conn().trace().matching(QStringLiteral("STATION..tbNurseLogBook"));
    ASSERT_EQ(reads.size(), 3);
    EXPECT_TRUE(reads[0].text.contains(QStringLiteral("ProcessDate IS NULL")));
    EXPECT_TRUE(reads[1].text.contains(QStringLiteral("ProcessDate IS NOT NULL")));
    EXPECT_TRUE(reads[2].text.contains(QStringLiteral("ResultDate IS NOT NULL")));
    for (const auto& r : reads)
        EXPECT_EQ(r.values, QVariantList{QStringLiteral("260140")});
}

TEST_F(RequestLists, EmptyKindsNullsAndRecordsWithoutADescription)
{
    // No description: each record keeps its own row, with an empty description.
    request("X1", QVariant(), "XR", at(1, 8));
    request("X2", QString(), "XR", at(1, 9));
    request("X3", QVariant(), "XR", at(1, 10));
    frmFinal& w = open(QStringLiteral("260152"), QStringLiteral("10020177"), QStringLiteral("I"));
    QTableWidget* pending = w.mshflexProcessed[1];
    EXPECT_EQ(pending->rowCount(), 4);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(cell(pending, row, 5), QStringLiteral("X%1").arg(row));
        EXPECT_EQ(cell(pending, row, 1), QString());
    }
    for (const int empty : {0, 2}) {
        EXPECT_EQ(w.mshflexProcessed[empty]->rowCount(), 2);
        EXPECT_EQ(cell(w.mshflexProcessed[empty], 1, 1), QString());
        EXPECT_EQ(cell(w.mshflexProcessed[empty], 0, 1), QStringLiteral("ITEM DESCRIPTION"));
        EXPECT_FALSE(w.mshflexProcessed[empty]->isEnabled());
    }
    EXPECT_TRUE(pending->isEnabled());

    // Described records after them follow in rows 4 and 5.
    request("X4", "FIRST DESCRIBED", "XR", at(1, 11));
    request("X5", "SECOND", "XR", at(1, 12));
    request("P1", "PROCESSED ONE", "LB", at(1, 7), at(1, 13));
    w.cmdView[0]->click(); // Refresh
    EXPECT_EQ(pending->rowCount(), 6);
    EXPECT_EQ(cell(pending, 4, 1), QStringLiteral("FIRST DESCRIBED"));
    EXPECT_EQ(cell(pending, 5, 1), QStringLiteral("SECOND"));
    EXPECT_EQ(cell(pending, 5, 5), QStringLiteral("X5"));
    EXPECT_TRUE(w.mshflexProcessed[0]->isEnabled()); // enabled again once it has rows
    EXPECT_EQ(descriptions(w.mshflexProcessed[0]), QStringList{"PROCESSED ONE"});
    EXPECT_EQ(w.ProgressBarMeter->value(), 100);

    // Every pending row cancelled elsewhere: the pending list is disabled.
    tc.conn().execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET RecordStatus = 'R' WHERE idnum = ?"),
                      {QStringLiteral("260152")});
    w.cmdView[0]->click();
    EXPECT_FALSE(pending->isEnabled());
    EXPECT_EQ(pending->rowCount(), 2);
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(pending->item(1, c), nullptr) << c; // nothing of the last load stays
}

// A reload writes over the cells of the last one: changed texts and dates show, the rows past
// the new ones go, and the selection and the scrolling start again as after a clear.
TEST_F(RequestLists, AReloadShowsTheNewRowsOnly)
{
    for (int k = 1; k <= 30; ++k)
        request(QStringLiteral("X%1").arg(k), QStringLiteral("EXAM %1").arg(k), "XR", at(1, 0).addSecs(60 * k));
    frmFinal& w = open(QStringLiteral("260152"), QStringLiteral("10020177"), QStringLiteral("I"));
    QTableWidget* pending = w.mshflexProcessed[1];
    ASSERT_EQ(pending->rowCount(), 31);
    pending->setCurrentCell(20, 1);
    pending->scrollToBottom();

    tc.conn().execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET ItemName = 'CHANGED', Requestdate = ? "
                                     "WHERE idnum = '260152' AND ItemID = 'X2'"),
                      {at(1, 0).addSecs(90)});
    tc.conn().execute(QStringLiteral("DELETE FROM STATION..tbNurseLogBook WHERE idnum = '260152' AND ItemID NOT IN "
                                     "('X1', 'X2', 'X3', 'X30')"));
    w.cmdView[0]->click(); // Refresh
    EXPECT_EQ(descriptions(pending), (QStringList{"EXAM 1", "CHANGED", "EXAM 3", "EXAM 30"}));
    EXPECT_EQ(pending->rowCount(), 5);
    EXPECT_EQ(cell(pending, 2, 4), QStringLiteral("02/01/2026 12:01:30 AM"));
    EXPECT_EQ(pending->item(2, 4)->data(Qt::UserRole).toDateTime(), at(1, 0).addSecs(90));
    EXPECT_EQ(pending->currentRow(), -1);
    EXPECT_TRUE(pending->selectedItems().isEmpty());
    EXPECT_EQ(pending->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(pending->item(0, 1)->font().bold());
    EXPECT_EQ(cell(pending, 0, 1), QStringLiteral("ITEM DESCRIPTION"));

    // A reload whose reading fails is reported and leaves no row of the last load.
    tc.conn().execute(QStringLiteral("ALTER TABLE STATION..tbNurseLogBook RENAME TO tbNurseLogBookGone"));
    w.cmdView[0]->click();
    ASSERT_FALSE(tc.messages.shown().empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.mshflexProcessed[i]->rowCount(), 2) << i;
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(w.mshflexProcessed[i]->item(1, c), nullptr) << i << " " << c;
    }
}

TEST_F(RequestLists, CancellingAPendingRequest)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    tc.conn().trace().setEnabled(true);
    QTableWidget* pending = w.mshflexProcessed[1];
    pending->setCurrentCell(3, 1); // CHEST PA
    tc.messages.answer(ui::Answer::Yes);
    validateAs(QStringLiteral("SUPER2"), QStringLiteral("super2"));
    w.mshflexProcessed_DblClick(1);

    ASSERT_EQ(tc.messages.shown().size(), 1) << messageTexts().toStdString();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Are you sure you want to Cancel this request?"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Question);
    EXPECT_EQ(tc.messages.last().title, QString());

    const auto calls = tc.conn().trace().matching(QStringLiteral("Nurse_UpdateNurseLogBook"));
    ASSERT_EQ(calls.size(), 1);
    const QVariantList expected = {QStringLiteral("10020031"),
                                   QStringLiteral("260140"),
                                   QStringLiteral("XR002"),
                                   QStringLiteral("XR"),
                                   QDateTime(QDate(2026, 2, 28), QTime(8, 20)),
                                   QStringLiteral(" "),
                                   test::TestDatabase::pinnedNow(), // a fresh reading, not the start-up one
                                   QStringLiteral("SUPER2")};
    ASSERT_EQ(calls[0].values.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(calls[0].values[i], expected[i]) << i;

    EXPECT_EQ(descriptions(pending), (QStringList{"COMPLETE BLOOD COUNT", "SERUM CREATININE"}));
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT CancelBy FROM STATION..tbNurseLogBook WHERE idnum = '260140' "
                                         "AND ItemID = 'XR002' AND RecordStatus = 'R'"))
                  .toString(),
              QStringLiteral("SUPER2"));
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT Remarks FROM CLINICAL_AREA..tbUserLogs WHERE UserID = 'SUPER2' AND "
                                         "DeptID = 'HD'"))
                  .toString(),
              QStringLiteral("Cancel Requested Exam for Patient : DELA CRUZ ,JUAN SANTOS (  ) "));
}

TEST_F(RequestLists, NoRefusedValidationAndOtherLists)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    QTableWidget* pending = w.mshflexProcessed[1];
    pending->setCurrentCell(1, 1);
    // A row added meanwhile shows only when the lists are reloaded.
    tc.database.insert(QStringLiteral("STATION..tbNurseLogBook"),
                       {{"idnum", "260140"},
                        {"ItemID", "LB099"},
                        {"ItemName", "LATER"},
                        {"RevenueID", "LB"},
                        {"Requestdate", QDateTime(QDate(2026, 3, 1), QTime(9, 0))},
                        {"RecordStatus", ""}});

    validateAs(QStringLiteral("SUPER2"), QStringLiteral("wrong"));
    tc.modal.then([](QDialog& d) { return d.result(); }); // the refusal message's dialog is not modal; nothing else
    tc.messages.answer(ui::Answer::Yes);
    w.mshflexProcessed_DblClick(1);
    EXPECT_EQ(descriptions(pending).size(), 3); // no reload
    EXPECT_EQ(pendingCount(QStringLiteral("260140")), 3);

    tc.messages.answer(ui::Answer::No);
    const int dialogs = tc.modal.shownCount();
    w.mshflexProcessed_DblClick(1);
    EXPECT_EQ(tc.modal.shownCount(), dialogs);  // no validation asked
    EXPECT_EQ(descriptions(pending).size(), 4); // reloaded

    // The other lists only reload.
    const int asked = int(tc.messages.shown().size());
    for (const int other : {0, 2, 3})
        w.mshflexProcessed_DblClick(other);
    EXPECT_EQ(int(tc.messages.shown().size()), asked);
    EXPECT_EQ(auditLines(), 0);
}

TEST_F(RequestLists, TarneRefusesLaboratoryRowsAndWritesNoAuditLine)
{
    tc.ctx.hospital.gClientName = QStringLiteral("TARNE");
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    QTableWidget* pending = w.mshflexProcessed[1];

    // The selection runs from the x-ray row (current) to a laboratory row: the
    // rule reads the row where it ends.
    pending->setCurrentCell(3, 1);
    pending->setCurrentCell(1, 1, QItemSelectionModel::SelectCurrent);
    w.mshflexProcessed_DblClick(1);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text,
              QStringLiteral("Unable to Cancel Request, please call Laboratory department to cancel Request"));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_EQ(pendingCount(QStringLiteral("260140")) + 1, 3); // the blank-status x-ray row counts apart

    pending->setCurrentCell(3, 1); // CHEST PA, x-ray
    tc.messages.answer(ui::Answer::Yes);
    validateAs(QStringLiteral("SUPER2"), QStringLiteral("super2"));
    w.mshflexProcessed_DblClick(1);
    EXPECT_EQ(descriptions(pending), (QStringList{"COMPLETE BLOOD COUNT", "SERUM CREATININE"}));
    EXPECT_EQ(auditLines(), 0);
}

TEST_F(RequestLists, FailingAuditLineRollsTheCancellationBack)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    QTableWidget* pending = w.mshflexProcessed[1];
    tc.conn().execute(QStringLiteral("DROP TABLE CLINICAL_AREA..tbUserLogs"));
    pending->setCurrentCell(2, 1);
    tc.messages.answer(ui::Answer::Yes);
    validateAs(QStringLiteral("SUPER2"), QStringLiteral("super2"));
    w.mshflexProcessed_DblClick(1);

    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("Error While Canceling Request  ")))
        << messageTexts().toStdString();
    EXPECT_EQ(tc.messages.last().title, QString());
    EXPECT_EQ(tc.conn().transactionDepth(), 0);
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE idnum = '260140' AND "
                                         "RecordStatus = 'R'"))
                  .toInt(),
              1); // the demo's earlier cancellation only
    EXPECT_EQ(descriptions(pending).size(), 3);
    EXPECT_TRUE(pending->isEnabled());
}

} // namespace

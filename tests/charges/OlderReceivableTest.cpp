#include "charges/ChargeCancellation.h"
#include "charges/ReceivablePickerScript.h"
#include "charges/frmARPatients.h"
#include "charges/frmCharge.h"
#include "charges/frmListReceivable.h"
#include "charges/frmReceivable.h"
#include "charges/frmReceivableEntry.h"
#include "db/EmbeddedConnection.h"
#include "db/Error.h"
#include "shared/clsUserLogs.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using charges::frmARPatients;
using charges::frmListReceivable;
using charges::frmReceivable;
using charges::frmReceivableEntry;

namespace {

QString cell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// The admission numbers of a list's rows, read from its column 1.
QStringList listedIds(const QTableWidget* grid)
{
    QStringList ids;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (!cell(grid, r, 1).isEmpty())
            ids << cell(grid, r, 1);
    return ids;
}

// The demo data: the discharged visit 5010B of BENJAMIN CRUZ (10020512) and
// the discharged admission 260149 of ELENA GARCIA take late charges and hold
// receivable charges (slips C4301K and C4302K); 260140 takes them without
// any; 260143 does not take them. DEMO may cancel charges, NURSE may not.
class OlderReceivable : public ::testing::Test {
protected:
    test::TestContext tc{true};
    std::unique_ptr<frmReceivable> w;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        shared::WriteLoginRow(tc.ctx);
    }

    // The older window with its patient shown.
    frmReceivable& window(const QString& idNum = "5010B", const QString& hospNum = "10020512",
                          const QString& room = "OPD", int type = 0)
    {
        w = std::make_unique<frmReceivable>(tc.ctx);
        w->txtSname->setText(QStringLiteral("CRUZ,BENJAMIN LOPEZ"));
        w->txtIDNum->setText(idNum);
        w->txtHospNum->setText(hospNum);
        w->txtRoom->setText(room);
        if (type >= 0)
            w->optType[type]->setChecked(true);
        return *w;
    }
    // A receivable charge of 5010B on its own slip.
    void charge(const QString& slip, const QString& dept, const QString& item, double quantity, double amount,
                const QString& package = {})
    {
        tc.database.insert("HEMODIALYSIS..tbHemoCharging",
                           {{"HospNum", "10020512"},
                            {"IdNum", "5010B"},
                            {"RefNum", slip},
                            {"RevenueID", dept},
                            {"ItemID", item},
                            {"Description", "ITEM " + item},
                            {"Quantity", quantity},
                            {"Amount", amount},
                            {"TransDate", QDateTime(QDate(2026, 2, 28), QTime(11, 0))},
                            {"UserID", "DEMO"},
                            {"PatientType", "O"},
                            {"Status", ""},
                            {"RoomID", "OPD"},
                            {"PackageCode", package.isEmpty() ? QVariant() : QVariant(package)},
                            {"LineNo", 1},
                            {"LocationID", dept == "KM" ? QVariant("199") : QVariant()},
                            {"RequestNum", "KS4390"},
                            {"LateCharge", 1}});
    }
    // The list of charges of the window's patient, at the row of the slip and item.
    std::unique_ptr<frmListReceivable> listAt(const QString& slip, const QString& item)
    {
        auto list = std::make_unique<frmListReceivable>(tc.ctx, *w);
        list->ListCharges();
        for (int r = 0; r < list->grdCharges->rowCount(); ++r)
            if (cell(list->grdCharges, r, 2) == slip && cell(list->grdCharges, r, 4) == item)
                list->grdCharges->setCurrentCell(r, 1);
        return list;
    }
    void select(frmListReceivable& l, const QString& slip)
    {
        l.grdCharges->setCurrentCell(-1, -1);
        for (int r = 0; r < l.grdCharges->rowCount(); ++r)
            if (cell(l.grdCharges, r, 2) == slip)
                l.grdCharges->setCurrentCell(r, 1);
    }
    void validateAs(const QString& user)
    {
        tc.modal.then([this, user](QDialog&) {
            EXPECT_TRUE(tc.ctx.validated.gCancelReasonRequired);
            tc.ctx.validated.gUserValidated = !user.isEmpty();
            tc.ctx.validated.gValidatedUserId = user;
            tc.ctx.validated.gCancelReason = QStringLiteral("LATE ENTRY ERROR");
            return int(user.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return tc.database.scalar(sql, params); }
    // Everything a revoke may write.
    QString footprint()
    {
        return value("SELECT (SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoCharging) || '/' || "
                     "(SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoCharging WHERE CancelledBy IS NOT NULL) || '/' || "
                     "(SELECT COUNT(*) FROM INVENTORY..tbInvStockCard) || '/' || "
                     "(SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE PackageID = 'HP2') || '/' || "
                     "(SELECT SUM(OnHand) FROM INVENTORY..tbinvent) || '/' || "
                     "(SELECT COUNT(*) FROM CLINICAL_AREA..tbUserLogs) || '/' || "
                     "(SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE RecordStatus = 'R')")
            .toString();
    }
};

} // namespace

TEST_F(OlderReceivable, TheListShowsTheAdmissionsReceivableChargesInItsColumns)
{
    window();
    frmListReceivable list(tc.ctx, *w);
    EXPECT_EQ(list.windowTitle(), "List of Receivable Charges");
    EXPECT_EQ(list.lblNote->text(), "Select the charges you want to cancel or Double click the charges to cancel.");
    list.ListCharges();
    ASSERT_EQ(list.grdCharges->rowCount(), 2);
    const QStringList medicine{"KM",   "C4301K", "02/28/2026 10:20 AM", "KM0001", "EPOETIN ALFA 4000 IU/ML INJ", "1",
                               "1200", "HP2"};
    for (int c = 0; c < medicine.size(); ++c)
        EXPECT_EQ(cell(list.grdCharges, 0, c + 1), medicine[c]) << c;
    EXPECT_EQ(cell(list.grdCharges, 1, 4), "1001");
    EXPECT_TRUE(cell(list.grdCharges, 1, 8).isEmpty());
    const int widths[] = {0, 66, 100, 100, 66, 166, 66, 133};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(list.grdCharges->columnWidth(c), widths[c]) << c;
    // Ordinary charges (LateCharge 0) of the same admission are not receivable ones.
    w->txtIDNum->setText("5001B");
    list.ListCharges();
    EXPECT_EQ(list.grdCharges->rowCount(), 0);
}

TEST_F(OlderReceivable, ARevokeReversesAStockItemOrAServiceInOneTransaction)
{
    struct Case {
        const char* dept;
        const char* item;
        int type;         // optType chosen in the older window
        const char* kind; // the reversing stock-card row's patient kind
    };
    const Case cases[] = {{"KM", "KM0003", 0, "O"}, {"KM", "KM0003", 1, "I"}, {"KS", "1001", 0, ""}};
    int n = 0;
    for (const Case& c : cases) {
        const QString slip = QStringLiteral("C439%1K").arg(n++);
        SCOPED_TRACE(slip.toStdString());
        charge(slip, c.dept, c.item, 3, 150, QStringLiteral("HP2"));
        const bool stock = QString(c.dept) == "KM";
        if (stock) // the original issue on the card, not stamped yet
            tc.database.insert("INVENTORY..tbInvStockCard", {{"HospNum", "10020512"},
                                                             {"IdNum", "5010B"},
                                                             {"ItemID", c.item},
                                                             {"RefNum", slip},
                                                             {"Quantity", -3},
                                                             {"Amount", 150},
                                                             {"LocationID", "199"},
                                                             {"PackageID", ""}});
        const double onHand =
            value("SELECT OnHand FROM INVENTORY..tbinvent WHERE ItemID = 'KM0003' AND LocationID = '199'").toDouble();
        window("5010B", "10020512", "OPD", c.type);
        auto list = listAt(slip, c.item);
        ASSERT_EQ(cell(list->grdCharges, list->grdCharges->currentRow(), 2), slip);
        tc.messages.clear();
        tc.conn().trace().setEnabled(true);
        tc.conn().trace().clear();
        validateAs("SUPER");
        list->CancelCharges();
        ASSERT_FALSE(tc.messages.shown().isEmpty());
        EXPECT_EQ(tc.messages.shown().at(0).text, "Are you sure you want to Cancel this item?");
        EXPECT_EQ(tc.messages.last().text, "Receivable charges has been revoked.");
        EXPECT_EQ(tc.messages.last().title, "Message Alert");
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
        EXPECT_EQ(*charges::VerifiedAmount(tc.ctx, "5010B", c.item, slip, c.dept), 0.0);
        EXPECT_EQ(value("SELECT CancelledBy FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ? AND LineNo = 1", {slip})
                      .toString(),
                  "SUPER");
        // Read again: the revoked charge is gone from the list.
        QStringList slips;
        for (int r = 0; r < list->grdCharges->rowCount(); ++r)
            slips << cell(list->grdCharges, r, 2);
        EXPECT_FALSE(slips.contains(slip));
        if (stock) {
            // Values 6 and 8 are -3 and -150; the card keeps the movement: 3 back into stock.
            EXPECT_EQ(value("SELECT HospNum || '|' || Quantity || '|' || Amount || '|' || UserID || '|' || "
                            "LocationID || '|' || RoomID || '|' || RevenueID || '|' || TransType || '|' || "
                            "PatientType || '|' || TransDate FROM INVENTORY..tbInvStockCard "
                            "WHERE RefNum = ? AND Amount < 0",
                            {slip})
                          .toString()
                          .toStdString(),
                      QStringLiteral("10020512|3|-150|DEMO|199|OPD|PH|C|%1|2026-03-02 09:30:00.000")
                          .arg(c.kind)
                          .toStdString());
            EXPECT_EQ(value("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE RefNum = ? AND ItemID = ? "
                            "AND PackageID = 'HP2'",
                            {slip, c.item})
                          .toInt(),
                      2);
            EXPECT_DOUBLE_EQ(value("SELECT OnHand FROM INVENTORY..tbinvent WHERE ItemID = 'KM0003' AND "
                                   "LocationID = '199'")
                                 .toDouble(),
                             onHand + 3);
            EXPECT_TRUE(tc.conn().trace().matching("spHemo_UpdateCharging").isEmpty());
        } else {
            const auto sent = tc.conn().trace().matching("spHemo_UpdateCharging");
            ASSERT_EQ(sent.size(), 1);
            const QStringList expected{"10020512", "5010B", "1001", "150", "3", "2026-03-02T09:30:00.000", "KS", "DEMO",
                                       "O",        "C",     "",     slip,  ""};
            ASSERT_EQ(sent[0].values.size(), expected.size());
            for (int i = 0; i < expected.size(); ++i)
                EXPECT_EQ(sent[0].values[i].toString(), expected[i]) << i;
        }
    }
}

TEST_F(OlderReceivable, AFailureMidwayLeavesNothing)
{
    charge("C4395K", "KM", "KM0003", 3, 150, "HP2");
    charge("C4396K", "KS", "1001", 3, 150);
    window();
    // The package stamp fails after the stock card was written; the service's procedure fails outright.
    tc.conn().execute("CREATE TRIGGER INVENTORY..no_stamp BEFORE UPDATE OF PackageID ON tbInvStockCard "
                      "BEGIN SELECT RAISE(ABORT, 'the stamp was refused'); END");
    tc.conn().registerProcedure("HEMODIALYSIS", "spHemo_UpdateCharging",
                                [](db::EmbeddedConnection&, const QList<db::ProcArg>&) -> db::Recordset {
                                    throw db::Error("revoke the charge", "HEMODIALYSIS", "the server went away");
                                });
    for (const char* item : {"KM0003", "1001"}) {
        SCOPED_TRACE(item);
        auto list = listAt(item == QString("1001") ? "C4396K" : "C4395K", item);
        const QString before = footprint();
        tc.messages.clear();
        validateAs("SUPER");
        list->CancelCharges();
        EXPECT_EQ(footprint(), before);
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
        EXPECT_FALSE(tc.messages.texts().contains("Receivable charges has been revoked."));
        EXPECT_EQ(tc.conn().transactionDepth(), 0);
        EXPECT_GE(list->grdCharges->rowCount(), 2); // listed again, still there
    }
}

TEST_F(OlderReceivable, RefusalsChangeNothing)
{
    charge("C4397K", "ZZ", "ZZ01", 1, 100); // a department the revenue codes lack
    charge("C4398K", "KS", "1002", 1, 0);   // at zero already
    struct Case {
        const char* name;
        std::function<void(frmListReceivable&)> setUp;
        const char* message;
        int modals; // validations asked
    };
    const Case cases[] = {
        {"empty row", [](frmListReceivable& l) { l.grdCharges->setRowCount(0); }, "There are no charges to be revoke.",
         0},
        {"no department", [](frmListReceivable& l) { l.grdCharges->item(0, 1)->setText(""); },
         "There are no charges to be revoke.", 0},
        {"zero total", [this](frmListReceivable& l) { select(l, "C4398K"); },
         "Can't Cancel this Charges. The Total Amount is already Zero!", 0},
        {"no verified row", [](frmListReceivable& l) { l.grdCharges->item(0, 2)->setText("C0000K"); },
         "Can't Cancel this Charges. The Total Amount is already Zero!", 0},
        {"unknown department", [this](frmListReceivable& l) { select(l, "C4397K"); },
         "The department code ZZ is not in the revenue codes. The charge cannot be revoked.", 0},
        {"missing right", [this](frmListReceivable&) { tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE"); },
         "You are not allowed to cancel charges.", 0},
        {"No", [this](frmListReceivable&) { tc.messages.answer(ui::Answer::No); },
         "Are you sure you want to Cancel this item?", 0},
        {"refused validation", [this](frmListReceivable&) { validateAs(""); },
         "Are you sure you want to Cancel this item?", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        window();
        auto list = listAt("C4301K", "KM0001");
        c.setUp(*list);
        const QString before = footprint();
        const int modals = tc.modal.shownCount();
        tc.messages.clear();
        list->CancelCharges();
        EXPECT_EQ(footprint(), before);
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, c.message);
        if (QString(c.message).startsWith("Are you"))
            EXPECT_EQ(tc.messages.last().icon, ui::Icon::Question);
        else {
            EXPECT_EQ(tc.messages.last().title, "Message");
            EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
        }
        EXPECT_EQ(tc.modal.shownCount() - modals, c.modals);
    }
}

TEST_F(OlderReceivable, ARevokedChargeCannotBeRevokedTwice)
{
    window();
    auto list = listAt("C4301K", "1001");
    auto stale = listAt("C4301K", "1001"); // a second list opened before the revoke
    validateAs("SUPER");
    list->CancelCharges();
    EXPECT_EQ(tc.messages.last().text, "Receivable charges has been revoked.");
    const QString after = footprint();
    tc.messages.clear();
    stale->CancelCharges();
    EXPECT_EQ(tc.messages.last().text, "Can't Cancel this Charges. The Total Amount is already Zero!");
    EXPECT_EQ(footprint(), after);
    // With the last one revoked the list comes back empty and is emptied.
    list->grdCharges->setCurrentCell(0, 1);
    validateAs("SUPER");
    list->CancelCharges();
    EXPECT_EQ(list->grdCharges->rowCount(), 0);
}

// --- the older window ----------------------------------------------------------

TEST_F(OlderReceivable, TheOlderWindowFindsItsPatientThroughThePicker)
{
    w = std::make_unique<frmReceivable>(tc.ctx);
    w->show();
    EXPECT_TRUE(tc.ctx.flow.gPackageForReceivable);
    EXPECT_FALSE(w->grdTable->isEnabled());
    EXPECT_EQ(w->grdTable->columnCount(), 11);
    EXPECT_EQ(w->grdTable->horizontalHeaderItem(3)->text(), " Particular    ");

    // "List of Charges" without a patient.
    w->cmdListCharges->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, "No Patient Found.");
    EXPECT_EQ(tc.messages.last().title, "Message Alert");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_EQ(tc.modal.shownCount(), 0);

    struct Case {
        int type; // -1: none chosen
        const char* name;
        const char* handedType;
        const char* pick; // "": Close
        const char* message;
        const char *idNum, *hospNum, *room;
    };
    const Case cases[] = {
        {-1, "garcia", "I", "260149", "", "260149", "10020150", "S410"}, // no type asked for: an in-patient
        {1, "SANTOS", "I", "260143", "Patient`s account has already been closed.", "", "", ""},
        {0, "CRUZ", "O", "", "", "", "", ""}, // Close checks nothing
        {0, "CRUZ", "O", "5010B", "", "5010B", "10020512", "OPD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (QRadioButton* o : w->optType) {
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(true);
        }
        if (c.type >= 0)
            w->optType[c.type]->setChecked(true);
        for (QLineEdit* b : {w->txtIDNum, w->txtHospNum, w->txtRoom, w->txtSname})
            b->clear();
        w->grdTable->setEnabled(false);
        tc.messages.clear();
        test::PickerHandOver handed;
        test::pickAdmission(tc.modal, QString::fromLatin1(c.pick), &handed);
        w->txtSname->setFocus();
        test::typeText(w->txtSname, QString::fromLatin1(c.name));
        QTest::keyClick(w->txtSname, Qt::Key_Return);
        EXPECT_EQ(handed.patientType, c.handedType);
        EXPECT_EQ(handed.searchText, QString::fromLatin1(c.name).toUpper()); // typed upper-cased
        if (*c.message) {
            ASSERT_EQ(tc.messages.shown().size(), 1);
            EXPECT_TRUE(tc.messages.last().text.startsWith(c.message));
            EXPECT_EQ(tc.messages.last().title, "Message");
        } else {
            EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join("|").toStdString();
        }
        EXPECT_EQ(w->txtIDNum->text(), c.idNum);
        EXPECT_EQ(w->txtHospNum->text(), c.hospNum);
        EXPECT_EQ(w->txtRoom->text(), c.room);
        EXPECT_EQ(w->grdTable->isEnabled(), *c.idNum != 0);
    }
    EXPECT_EQ(w->txtSname->text(), "CRUZ,BENJAMIN LOPEZ");

    // With a patient, "List of Charges" shows the list modally over its charges.
    int rows = -1;
    tc.modal.then([&](QDialog& d) {
        rows = dynamic_cast<frmListReceivable&>(d).grdCharges->rowCount();
        return int(QDialog::Rejected);
    });
    w->cmdListCharges->click();
    EXPECT_EQ(tc.modal.titles().last(), "List of Receivable Charges");
    EXPECT_EQ(rows, 2);

    // The package button shows the admission package picker; the package layout stays on until the window goes.
    tc.messages.clear();
    tc.ctx.flow.gPackageForReceivable = false;
    tc.modal.then([](QDialog&) { return int(QDialog::Rejected); });
    w->cmdPackage->click();
    EXPECT_EQ(tc.modal.titles().last(), "HEMODIALYSIS PACKAGES");
    EXPECT_TRUE(tc.messages.texts().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(tc.ctx.flow.gPackageForReceivable);
    w->close();
    EXPECT_FALSE(tc.ctx.flow.gPackageForReceivable);
}

TEST_F(OlderReceivable, TheGrossTotalsTheAmountColumn)
{
    w = std::make_unique<frmReceivable>(tc.ctx);
    w->grdTable->setRowCount(3);
    w->grdTable->setItem(0, 6, new QTableWidgetItem("1200.00"));
    w->grdTable->setItem(1, 6, new QTableWidgetItem("12.5 PCS"));
    w->ComputeGrandTotal();
    EXPECT_EQ(w->txtGross->text(), "1212.50");
}

// --- the receivable patient list -------------------------------------------------

namespace {

class ReceivableEntryList : public OlderReceivable {
protected:
    std::unique_ptr<shell::frmMain> main;
    QPointer<frmReceivableEntry> list;

    charges::ReceivableEntryMainWindow mainControls()
    {
        return {
            main->controls(),
            main->cmdPostCharge,
            {main->cmdPatientList, main->cmdRegister, main->cmdPharmacy, main->cmdCSRRequest, main->cmdResultEntry}};
    }
    frmReceivableEntry& open()
    {
        main = std::make_unique<shell::frmMain>(tc.ctx);
        shell::ApplyUserRights(tc.ctx, *main, QStringLiteral("DEMO"));
        list = new frmReceivableEntry(tc.ctx, mainControls());
        list->Open();
        return *list;
    }
    QList<QAbstractButton*> fiveButtons()
    {
        return {main->cmdPatientList, main->cmdRegister, main->cmdPharmacy, main->cmdCSRRequest, main->cmdResultEntry};
    }
};

} // namespace

TEST_F(ReceivableEntryList, APickPutsThePatientIntoTheStripForPostChargeUntilClose)
{
    open();
    EXPECT_EQ(list->windowTitle(), "Receivable Entry List");
    auto* sub = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->pos(), frmReceivableEntry::fixedPlace());
    EXPECT_EQ(sub->size(), frmReceivableEntry::fixedSize());
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(tc.ctx.flow.gReceivableEntryMode);
    for (QAbstractButton* b : fiveButtons())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(main->cmdPostCharge->isEnabled());

    // The admissions that take late charges, with the nine columns after the hidden one.
    EXPECT_EQ(listedIds(list->mshflexList), (QStringList{"5010B", "260140", "260149"}));
    EXPECT_EQ(list->mshflexList->columnCount(), 10);
    EXPECT_TRUE(list->mshflexList->isColumnHidden(0));
    const QStringList cruz{"5010B", "10020512", "CRUZ, BENJAMIN LOPEZ", "02/21/2026", "02/27/2026", "O",
                           "",      "D011",     "LIGAYA BERNARDO"};
    for (int c = 0; c < cruz.size(); ++c)
        EXPECT_EQ(cell(list->mshflexList, 0, c + 1), cruz[c]) << c;
    EXPECT_EQ(cell(list->mshflexList, 2, 7), "03/01/2026"); // GARCIA's billing date

    // A pick fills the strip and turns Post Charge into the receivable entry.
    const int width = main->cmdPostCharge->maximumWidth();
    list->mshflexList_Click(0);
    EXPECT_EQ(main->txtHospNum->text(), "10020512");
    EXPECT_EQ(main->txtIDNum->text(), "5010B");
    EXPECT_EQ(main->txtPatInOut->text(), "O");
    EXPECT_EQ(main->txtPatName->text(), "CRUZ, BENJAMIN LOPEZ");
    EXPECT_FALSE(main->fraPat->isHidden());
    EXPECT_EQ(main->cmdPostCharge->text(), "Receivable Entry");
    EXPECT_GE(main->cmdPostCharge->maximumWidth(), main->cmdPostCharge->sizeHint().width()); // not cut short

    // Post Charge opens the charge entry for that patient in its receivable mode.
    QString title, idNum, hospNum;
    tc.modal.then([&](QDialog& d) {
        auto& charge = dynamic_cast<charges::frmCharge&>(d);
        title = charge.windowTitle();
        idNum = charge.txtIDNum->text();
        hospNum = charge.txtHospNum->text();
        return int(QDialog::Rejected);
    });
    main->txtBillingDate->setText(QStringLiteral("03/01/2026")); // skipped in receivable mode
    main->cmdPostCharge_Click();
    EXPECT_EQ(title, "Receivable Entry");
    EXPECT_EQ(idNum, "5010B");
    EXPECT_EQ(hospNum, "10020512");
    for (QAbstractButton* b : fiveButtons())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

    // Closing the child window any other way keeps the mode.
    main->CloseChildForms();
    sub->close();
    ASSERT_TRUE(list);
    EXPECT_TRUE(tc.ctx.flow.gReceivableEntryMode);

    list->cmdClose->click();
    EXPECT_FALSE(tc.ctx.flow.gReceivableEntryMode);
    EXPECT_EQ(main->cmdPostCharge->text(), "Post Charge");
    EXPECT_EQ(main->cmdPostCharge->maximumWidth(), width);
    for (QAbstractButton* b : fiveButtons())
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(list);
    // Out of receivable mode the billing date counts again.
    tc.messages.clear();
    main->cmdPostCharge_Click();
    EXPECT_TRUE(tc.messages.last().text.startsWith("The patient's account has already been closed"));
}

TEST_F(ReceivableEntryList, TheSearchesByLastNameAndAdmissionNumber)
{
    open();
    struct Case {
        bool byName;
        const char* text;
        QStringList ids;
    };
    const Case cases[] = {
        {true, "CRUZ", {"5010B"}},
        {true, "dela", {"260140"}},
        {true, "", {"5010B", "260140", "260149"}},
        {true, "NOBODY", {}},
        {true, "SANTOS", {}}, // takes no late charges
        {true, "%", {}},
        {true, "G_RCIA", {}},
        {false, "2601", {"260140", "260149"}},
        {false, "5010b", {"5010B"}},
        {false, "260143", {}},
        {false, "_", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QLineEdit* box = c.byName ? list->txtSearch : list->txtSearchbyIdnum;
        box->setText(QString::fromUtf8(c.text));
        if (c.byName)
            QTest::keyClick(box, Qt::Key_Return);
        else
            list->cmdSearchIdnum->click();
        EXPECT_EQ(listedIds(list->mshflexList), c.ids);
        // Nobody found: the list keeps its headings and one empty row.
        if (c.ids.isEmpty()) {
            EXPECT_EQ(list->mshflexList->rowCount(), 1);
            EXPECT_EQ(list->mshflexList->horizontalHeaderItem(1)->text(), "Idnum.# ");
        }
    }
    // A click on the empty row picks nobody.
    list->mshflexList_Click(0);
    EXPECT_TRUE(main->fraPat->isHidden());
    EXPECT_EQ(main->cmdPostCharge->text(), "Post &Charge");

    // Whatever is typed is a value: no message, no change of the statement.
    for (const QString& text : test::hostileInputs()) {
        for (QLineEdit* box : {list->txtSearch, list->txtSearchbyIdnum}) {
            box->setText(text);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(listedIds(list->mshflexList).size() <= 3);
        }
    }
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join("|").toStdString();
    list->cmdClose->click();
}

// Roads of the pharmacy and supply requests, entered from the workbench.
#include "RoadHarness.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QRegularExpression>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The text of the pages a report viewer shows.
QString shownText(QWidget& viewer)
{
    QString out;
    for (QPdfView* view : viewer.findChildren<QPdfView*>())
        if (view->isVisible() && view->document())
            for (int p = 0; p < view->document()->pageCount(); ++p)
                out += view->document()->getAllText(p).text() + u'\n';
    return out;
}

struct RequestCase {
    const char* name;
    int openKey;          // the workbench's function key
    const char* entry;    // the entry's title
    QStringList typed;    // each typed into the entry box, then Enter
    const char* saveName; // the Save button
    const char* form;     // the printed form's title
    const char* kind;     // RevenueID
    const char* item;
    const char* description;
    double quantity;
    const char* dosage;
    const char* remarks; // as stored: the box types capitals
    const char* auditLine;
    const char* loginRemark;
};

// An item typed into the entry box by its code, its line filled by Enter on each
// cell, Save signed by the user: the line stored under a new request number, the
// audit lines written and the request form shown with that number.
TEST(RequestRoads, RequestIsSavedAndItsFormShown)
{
    const RequestCase cases[] = {
        {"pharmacy",
         Qt::Key_F6,
         "Pharmacy Request Entry",
         {QStringLiteral("000101"), QStringLiteral("BID"), QStringLiteral("2"), QStringLiteral("for anemia")},
         "vkCommand1",
         "Print Pharmacy Request Form",
         "PH",
         "000101",
         "EPOETIN ALFA 4000 IU/ML INJ",
         2,
         "BID",
         "FOR ANEMIA",
         "Request Medicine :000101",
         "Click Save Button On Pharmacy Requesting;"},
        {"supply",
         Qt::Key_F7,
         "Central Supply Request Entry",
         {QStringLiteral("210001"), QStringLiteral("3"), QStringLiteral("spare")},
         "vkcmdSave",
         "Print CSR Request Form",
         "CS",
         "210001",
         "DIALYZER F8 HPS",
         3,
         "",
         "SPARE",
         "Request Supply :210001",
         "Click Save Button On Central Supply Requesting;"},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        road::Road r;
        const int before = r.scalar(QStringLiteral("select RequestNum from HEMODIALYSIS..tbNurseHemoSlip")).toInt();
        const QString number = QStringLiteral("HD%1").arg(before + 1);
        QString form;
        QString lineShown;
        QString requestDate; // as the reprint list shows it
        r.selectPatient(QStringLiteral("260140"));
        r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
            r.onModal(QString::fromLatin1(c.entry), [&](QWidget& entry) {
                EXPECT_EQ(road::Road::cutOff(&entry).join(u'\n').toStdString(), "");
                for (const QString& text : c.typed) {
                    r.typeKeys(text);
                    r.press(Qt::Key_Return);
                }
                auto* grid = r.find<QTableWidget>(QStringLiteral("mshflexEntry"), &entry);
                for (int col = 1; col < grid->columnCount(); ++col)
                    if (grid->item(0, col))
                        lineShown += grid->item(0, col)->text() + u'|';
                r.validateUser();
                r.answer(QStringLiteral("Successfully Saved..."));
                r.onModal(QString::fromLatin1(c.form), [&](QWidget& viewer) {
                    form = shownText(viewer);
                    r.closeWindow(viewer);
                });
                r.click(QString::fromLatin1(c.saveName), &entry);
            });
            r.press(c.openKey);
            // Reprint lists the request with its date as the other lists write dates.
            r.onModal(QString::fromLatin1(c.entry), [&](QWidget& entry) {
                r.onModal(QStringLiteral("Reprint"), [&](QWidget& list) {
                    auto* grid = r.find<QTableWidget>(QStringLiteral("grdList"), &list);
                    for (int row = 0; row < grid->rowCount(); ++row)
                        if (grid->item(row, 1) && grid->item(row, 1)->text() == number && grid->item(row, 2))
                            requestDate = grid->item(row, 2)->text();
                    r.click(QStringLiteral("Close"), &list);
                });
                r.click(QStringLiteral("Reprint"), &entry);
                r.activate(entry);
                r.click(QStringLiteral("vkcmdClose"), &entry);
            });
            r.press(c.openKey);
            r.closeWindow(bench);
        });
        r.click(QStringLiteral("cmdResultEntry"));
        EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d [AP]M$"))
                        .match(requestDate)
                        .hasMatch())
            << requestDate.toStdString();
        EXPECT_TRUE(lineShown.contains(QString::fromLatin1(c.description))) << lineShown.toStdString();

        const db::Recordset saved =
            r.rows(QStringLiteral("select HospNum, ItemID, ItemDescription, Quantity, Amount, Dosage, Remarks, UserID, "
                                  "PatientType, StatFlag, RequestDate from HEMODIALYSIS..tbHemodialysisLogbook where "
                                  "Idnum = '260140' and RevenueID = ? and RefNum = ?"),
                   {QString::fromLatin1(c.kind), number});
        ASSERT_EQ(saved.recordCount(), 1);
        EXPECT_EQ(saved.at(0, QStringLiteral("HospNum")).toString().toStdString(), "10020031");
        EXPECT_EQ(saved.at(0, QStringLiteral("ItemID")).toString().toStdString(), c.item);
        EXPECT_EQ(saved.at(0, QStringLiteral("ItemDescription")).toString().toStdString(), c.description);
        EXPECT_EQ(saved.at(0, QStringLiteral("Quantity")).toDouble(), c.quantity);
        EXPECT_GT(saved.at(0, QStringLiteral("Amount")).toDouble(), 0.0);
        EXPECT_EQ(saved.at(0, QStringLiteral("Dosage")).toString().trimmed().toStdString(), c.dosage);
        EXPECT_EQ(saved.at(0, QStringLiteral("Remarks")).toString().toStdString(), c.remarks);
        EXPECT_EQ(saved.at(0, QStringLiteral("UserID")).toString().toStdString(), "DEMO");
        EXPECT_EQ(saved.at(0, QStringLiteral("PatientType")).toString().toStdString(), "I");
        EXPECT_FALSE(saved.at(0, QStringLiteral("RequestDate")).isNull());
        EXPECT_EQ(r.scalar(QStringLiteral("select RequestNum from HEMODIALYSIS..tbNurseHemoSlip")).toInt(), before + 1);
        EXPECT_EQ(r.scalar(QStringLiteral("select count(*) from CLINICAL_AREA..tbUserLogs where UserID = 'DEMO' "
                                          "and Remarks = ?"),
                           {QString::fromLatin1(c.auditLine)})
                      .toInt(),
                  1);
        EXPECT_TRUE(r.scalar(QStringLiteral("select Remarks from HEMODIALYSIS..tbHemo_UserLogin where logsequence = ?"),
                             {r.ctx.session.loginSequence})
                        .toString()
                        .endsWith(QString::fromLatin1(c.loginRemark)));
        EXPECT_TRUE(form.contains(number)) << form.toStdString();
        EXPECT_TRUE(form.contains(QString::fromLatin1(c.description))) << form.toStdString();
    }
}

// Alt+S, the access key the Save button shows, saves a typed line in both request
// windows (the windows' older buttons below their area hold the same captions).
TEST(RequestRoads, SaveAnswersItsAccessKey)
{
    const struct {
        int openKey;
        const char* entry;
        QStringList typed;
    } cases[] = {
        {Qt::Key_F6,
         "Pharmacy Request Entry",
         {QStringLiteral("000101"), QStringLiteral("BID"), QStringLiteral("2"), QStringLiteral("after hd")}},
        {Qt::Key_F7,
         "Central Supply Request Entry",
         {QStringLiteral("210001"), QStringLiteral("3"), QStringLiteral("spare")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        road::Road r;
        r.selectPatient(QStringLiteral("260140"));
        r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
            r.onModal(QString::fromLatin1(c.entry), [&](QWidget& entry) {
                for (const QString& text : c.typed) {
                    r.typeKeys(text);
                    r.press(Qt::Key_Return);
                }
                // The validation that Save opens, left by its close box: the rows stay unsaved.
                r.onModal(QStringLiteral("User Validation"), [&](QWidget& sign) { r.closeWindow(sign); });
                r.pressAlt(u'S');
                EXPECT_TRUE(road::Road::waitFor([&] { return r.allAnswered(); }));
                r.closeWindow(entry);
            });
            r.press(c.openKey);
            r.closeWindow(bench);
        });
        r.click(QStringLiteral("cmdResultEntry"));
        EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    }
}

// From the workbench's Central Supply button: Save without a line is refused; a
// code typed after a click on the grid reaches the entry box and finds its item;
// a validation left with Esc and Close leave the line unsaved.
TEST(RequestRoads, RefusedAndCancelledSavesStoreNothing)
{
    road::Road r;
    const QVariant counter = r.scalar(QStringLiteral("select RequestNum from HEMODIALYSIS..tbNurseHemoSlip"));
    QString code;
    QString description;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        r.onModal(QStringLiteral("Central Supply Request Entry"), [&](QWidget& entry) {
            r.answer(QStringLiteral("Cannot continue. No Data to save !"));
            r.click(QStringLiteral("vkcmdSave"), &entry);
            r.activate(entry);
            auto* grid = r.find<QTableWidget>(QStringLiteral("mshflexEntry"), &entry);
            r.clickCell(grid, 0, 1);
            r.typeKeys(QStringLiteral("210006"));
            r.press(Qt::Key_Return);
            code = grid->item(0, 1) ? grid->item(0, 1)->text() : QString();
            description = grid->item(0, 2) ? grid->item(0, 2)->text() : QString();
            r.typeKeys(QStringLiteral("2"));
            r.press(Qt::Key_Return);
            r.press(Qt::Key_Return);
            // The complete line, Save, the validation left with Esc.
            r.onModal(QStringLiteral("User Validation"), [&](QWidget&) { r.press(Qt::Key_Escape); });
            r.click(QStringLiteral("vkcmdSave"), &entry);
            r.activate(entry);
            r.click(QStringLiteral("vkcmdClose"), &entry);
        });
        r.click(QStringLiteral("Central Supply"), &bench);
        r.closeWindow(bench);
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(code.toStdString(), "210006");
    EXPECT_EQ(description.toStdString(), "SURGICAL GLOVES 7.5");
    EXPECT_EQ(r.scalar(QStringLiteral("select count(*) from HEMODIALYSIS..tbHemodialysisLogbook where Idnum = "
                                      "'260140' and RevenueID = 'CS'"))
                  .toInt(),
              0);
    EXPECT_EQ(r.scalar(QStringLiteral("select RequestNum from HEMODIALYSIS..tbNurseHemoSlip")), counter);
}

} // namespace

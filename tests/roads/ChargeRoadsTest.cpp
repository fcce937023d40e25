// Roads of the charges: Post Charges from the main window.
#include "RoadHarness.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

TEST(ChargeRoads, PostAPackageAndSave)
{
    road::Road r;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Post Charges"), [&](QWidget& charge) {
        EXPECT_EQ(road::Road::cutOff(&charge).join(u'\n').toStdString(), "");
        // A package: its items fill the lines, then Save signed by the user.
        r.onModal(QStringLiteral("HEMODIALYSIS PACKAGES"), [&](QWidget& picker) {
            EXPECT_EQ(road::Road::cutOff(&picker).join(u'\n').toStdString(), "");
            r.clickCell(r.find<QTableWidget>(QStringLiteral("mshflexPackage"), &picker), 2, 1);
            r.click(QStringLiteral("Accept"), &picker);
        });
        r.click(QStringLiteral("Hemo Package"), &charge);
        r.validateUser();
        r.answer(QStringLiteral("The charges are saved under Charge Slip No."));
        r.click(QStringLiteral("vkCommand1_0"), &charge);
        r.answer(QStringLiteral("Are you sure to close this program?"));
        r.pressButton(charge, QStringLiteral("Exit"));
    });
    r.click(QStringLiteral("cmdPostCharge"));
    // The package's two lines under the slip the message named.
    QString slip;
    for (const QString& text : r.metTexts())
        if (text.contains(QStringLiteral("Charge Slip No. ")))
            slip = text.section(QStringLiteral("Charge Slip No. "), 1).chopped(1);
    ASSERT_FALSE(slip.isEmpty());
    const db::Recordset lines =
        r.rows(QStringLiteral("select ItemID, Quantity, Amount, PackageCode from HEMODIALYSIS..tbHemoCharging where "
                              "IdNum = '260140' and RefNum = ? order by ItemID"),
               {slip});
    ASSERT_EQ(lines.recordCount(), 2);
    EXPECT_EQ(lines.at(0, QStringLiteral("ItemID")).toString().toStdString(), "CBC");
    EXPECT_EQ(lines.at(0, QStringLiteral("Amount")).toDouble(), 250.0);
    EXPECT_EQ(lines.at(1, QStringLiteral("ItemID")).toString().toStdString(), "CREA");
    EXPECT_EQ(lines.at(1, QStringLiteral("PackageCode")).toString().toStdString(), "AP363");
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
}

} // namespace

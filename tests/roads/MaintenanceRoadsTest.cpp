// Roads of the maintenance windows: each opens from its menu item, shows whole on
// the screen and closes.
#include "RoadHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(MaintenanceRoads, EachWindowOpensWholeAndCloses)
{
    struct Item {
        QStringList path;
        bool gated;                // behind the maintenance password
        const char* closeQuestion; // asked when the window closes
    };
    const QList<Item> items = {
        {{QStringLiteral("Maintenance"), QStringLiteral("Discharge Notice")}, false, nullptr},
        {{QStringLiteral("Maintenance"), QStringLiteral("Assessment Status")}, false, "Are you sure to close"},
        {{QStringLiteral("Maintenance"), QStringLiteral("HemoDialysis Setup")}, true, nullptr},
        {{QStringLiteral("Maintenance"), QStringLiteral("User Logs")}, true, nullptr},
        {{QStringLiteral("View Previous Patients")}, false, nullptr},
        {{QStringLiteral("File"), QStringLiteral("User Settings")}, true, nullptr},
    };
    road::Road r;
    for (const Item& item : items) {
        const std::string name = item.path.join(QStringLiteral(" > ")).toStdString();
        if (item.gated)
            r.onModal(QStringLiteral("Password"), [&](QWidget& gate) {
                r.type(QStringLiteral("txtPassword"), QStringLiteral("KELVORhd2026"), &gate);
                r.press(Qt::Key_Return);
            });
        r.onModal(QString(), [&](QWidget& w) {
            EXPECT_EQ(road::Road::cutOff(&w).join(u'\n').toStdString(), "") << name;
            if (item.closeQuestion)
                r.answer(QString::fromLatin1(item.closeQuestion));
            r.closeWindow(w);
        });
        r.menu(item.path);
        road::Road::waitFor([&] { return r.allAnswered(); }, 2000);
        EXPECT_TRUE(r.allAnswered()) << name << ": " << r.metTexts().join(u'\n').toStdString();
    }
}

} // namespace

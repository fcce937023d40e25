#include "WorkbenchTestSupport.h"

#include "registration/frmSearchPatient.h"
#include "shared/MainWindowControls.h"

#include <QTabWidget>
#include <QTreeWidget>

using workbench::frmFinal;

namespace {

class Openers : public test::WorkbenchFixture {};

// The patient search's links open the workbench modeless on pages 0, 2 and 5
// for the patient clicked in its list.
TEST_F(Openers, PatientSearchLinksOpenTheWorkbenchOnTheirPages)
{
    shared::MainWindowControls main;
    registration::frmSearchPatient s(tc.ctx, main, {});
    s.Load();
    s.txtSearch[2]->setText(QStringLiteral("260140"));
    s.txtSearch_Enter(2);
    ASSERT_GE(s.ListView1->topLevelItemCount(), 1);
    s.ListView1->setCurrentItem(s.ListView1->topLevelItem(0));
    s.ListView1_Click();
    selectedType = QStringLiteral("I");

    struct Case {
        int link;
        int page;
    };
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{2, 5}}) {
        SCOPED_TRACE(c.link);
        s.Label7_Click(c.link);
        frmFinal* w = frmFinal::loaded(tc.ctx);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->tabSSTab1->currentIndex(), c.page);
        EXPECT_EQ(w->txtId->text(), QStringLiteral("260140"));
        w->Timer1_Timer();
        EXPECT_EQ(w->txtPatient->text(), QStringLiteral("DELA CRUZ ,JUAN SANTOS"));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const auto& m : tc.messages.shown())
        EXPECT_NE(m.text, QStringLiteral("This function is not available yet."));
}

} // namespace

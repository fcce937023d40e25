// The workbench's Pharmacy and Central Supplies buttons open the pharmacy and
// supplies menu for the banner's patient.

#include "WorkbenchTestSupport.h"

#include "requests/frmPharmacyRequest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PharmacyMenuButtons : public test::WorkbenchFixture {};

TEST_F(PharmacyMenuButtons, OpenTheMenuOfTheirKind)
{
    workbench::frmFinal& w = open(QStringLiteral("260158"), QStringLiteral("10020219"), QStringLiteral("I"));
    w.show();
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
    QStringList opened;
    for (int i = 0; i < 2; ++i)
        tc.modal.then([&](QDialog& d) {
            auto& menu = dynamic_cast<requests::frmPharmacyRequest&>(d);
            opened.append(menu.lblPharmacy->text() + u'|' + menu.SetRevenue + u'|' + tc.ctx.workbench.gRequestType +
                          u'|' + menu.IdNum + u'|' + menu.HospNum + u'|' + menu.cmdRequest[1]->text());
            return int(QDialog::Rejected);
        });
    const int before = int(tc.messages.shown().size());
    w.cmdNextPatient[7]->click();
    w.cmdNextPatient[8]->click();
    EXPECT_EQ(opened, (QStringList{"Pharmacy Menu|PH|PH|260158|10020219|Post Returned Medicines",
                                   "Supplies Menu|CS|CS|260158|10020219|Post Returned Supplies"}));
    EXPECT_EQ(int(tc.messages.shown().size()), before); // no placeholder message any more
}

} // namespace

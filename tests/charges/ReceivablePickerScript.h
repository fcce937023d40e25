#pragma once

// Scripts the next showing of "Search Patient": it runs its search and
// selects the row of `idNum`, or closes when the number is empty or not
// listed. What the caller handed to it is kept in `handed` when given.

#include "charges/frmARPatients.h"
#include "support/ScriptedMessages.h"

#include <QTableWidget>

namespace test {

struct PickerHandOver {
    QString patientType;
    QString searchText;
};

inline void pickAdmission(ScriptedModal& modal, const QString& idNum, PickerHandOver* handed = nullptr)
{
    modal.then([idNum, handed](QDialog& d) {
        auto& p = dynamic_cast<charges::frmARPatients&>(d);
        if (handed)
            *handed = {p.PatientType, p.SearchText};
        p.Form_Load();
        for (int r = 0; r < p.grdTable->rowCount(); ++r)
            if (!idNum.isEmpty() && p.grdTable->item(r, 1)->text() == idNum) {
                p.grdTable->setCurrentCell(r, 0);
                p.cmdSelect_Click();
                return int(QDialog::Accepted);
            }
        return int(QDialog::Rejected);
    });
}

} // namespace test

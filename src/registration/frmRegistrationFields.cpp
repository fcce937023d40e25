// The registration window's routines over its person's entries that the
// window's own commands do not reach: the lock of the entries, the plain
// unload and the civil-status list of the master file; and the medicare type
// list that the window's panel and the stand-alone picker share.

#include "registration/frmRegistration.h"

#include "components/codefinder/CodeLists.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace registration {

void frmRegistration::LockPatientFields()
{
    for (QLineEdit* b :
         {txtLastName,   txtFirstName,     txtMiddleName,  txtAge,     txtBirthPlace, txtHouseStreet, txtBarangay,
          txtOccupation, txtNationalityID, txtNationality, txtEmail,   txtMobile,     txtTelNum,      txtReligionID,
          txtReligion,   txtAccountID,     txtAccount,     txtZipCode, txtHospNum,    txtIDNum})
        b->setReadOnly(true);
    cboCivilStatus->setEnabled(false);
    for (QRadioButton* o : {optMale, optFemale, optHospPlan[0], optHospPlan[1]})
        o->setEnabled(false);
    cmdClear->setEnabled(false);
}

void frmRegistration::CloseRegistrationWindow()
{
    close();
}

void frmRegistration::LoadCivilStatusList()
{
    const db::Recordset rs = ctx_.db().query(QStringLiteral("select * from BUILD_FILE..tbCoCivilStatus"));
    cboCivilStatus->clear();
    for (int r = 0; r < rs.recordCount(); ++r) {
        const QVariant id = rs.at(r, QStringLiteral("CivilStatusid"));
        const QVariant status = rs.at(r, QStringLiteral("CivilStatus"));
        const QString line = (id.isNull() ? QString() : id.toString()) + QLatin1Char('-') +
                             (status.isNull() ? QString() : status.toString());
        if (!line.isEmpty())
            cboCivilStatus->addItem(line);
    }
    cboCivilStatus->setEnabled(true);
}

void LoadMedicareTypeList(db::Connection& c, QTableWidget* grid, const QString& searchText)
{
    QString sql = QStringLiteral("Select isnull(PHICCode,'') AS CODE, isnull(PHICDescription,'') AS DESCRIPTION, "
                                 "isnull(Member,'') AS Member From MEDICARE..tbAdmPHICtable where status = '1' ");
    QVariantList params;
    if (!searchText.isEmpty()) {
        sql += QStringLiteral("and PHICDescription like ? ESCAPE '\\' ");
        params << components::codefinder::likeLiteral(searchText) + QLatin1Char('%');
    }
    sql += QStringLiteral("Order By Sequence, PHICCode");
    const db::Recordset rs = c.query(sql, params);
    if (rs.isEmpty())
        return;
    grid->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r) {
        for (int col = 0; col < 3; ++col) {
            const QVariant v = rs.at(r, col);
            grid->setItem(r, col, new QTableWidgetItem(v.isNull() ? QString() : v.toString()));
        }
    }
}

} // namespace registration

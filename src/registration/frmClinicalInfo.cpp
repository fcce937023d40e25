#include "registration/frmClinicalInfo.h"
#include "registration/ListGrid.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace registration {

frmClinicalInfo::frmClinicalInfo(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Clinical Information"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(561, 363);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(9.75);
    setFont(tahoma);
    auto* outer = new QVBoxLayout(this);
    auto* upper = new QGroupBox(this);
    auto* g = new QGridLayout(upper);
    auto box = [this, upper, g](const char* caption, int row, int column) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), upper), row, column);
        auto* e = new QLineEdit(upper);
        e->setReadOnly(true);
        g->addWidget(e, row, column + 1);
        return e;
    };
    txtLastName = box("Last Name", 0, 0);
    txtFirstName = box("First Name", 1, 0);
    txtMiddleName = box("Middle Name", 2, 0);
    txtHospNum = box("HospNum", 0, 2);
    txtBirthDate = box("BirthDate", 1, 2);
    txtAge = box("Age", 2, 2);
    outer->addWidget(upper);
    auto* lower = new QGroupBox(QStringLiteral("List of Consultation"), this);
    auto* ll = new QVBoxLayout(lower);
    grdConsultation = makeListGrid(lower);
    ll->addWidget(grdConsultation);
    outer->addWidget(lower, 1);
}

void frmClinicalInfo::Load()
{
    LoadMasterFile();
    LoadCosultation();
}

void frmClinicalInfo::LoadMasterFile()
{
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_MasterPatientSearch"),
                                {QString(), QString(), QString(), QString(), ctx_.patient.gSelectedHospNum.trimmed(),
                                 QString(), QString(), QString()});
    if (rs.isEmpty())
        return;
    txtLastName->setText(rs.at(0, QStringLiteral("Last Name")).toString());
    txtFirstName->setText(rs.at(0, QStringLiteral("First Name")).toString());
    txtMiddleName->setText(rs.at(0, QStringLiteral("Middle Name")).toString());
    txtBirthDate->setText(rs.at(0, QStringLiteral("birth Date")).toString());
    txtAge->setText(rs.at(0, QStringLiteral("Age")).toString());
}

void frmClinicalInfo::LoadCosultation()
{
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_AOPD_LoadConsultation"),
                                {ctx_.patient.gSelectedHospNum.trimmed()});
    if (rs.isEmpty())
        return;
    grdConsultation->setColumnCount(rs.fieldCount());
    grdConsultation->setHorizontalHeaderLabels(rs.fields());
    grdConsultation->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int c = 0; c < rs.fieldCount(); ++c)
            grdConsultation->setItem(r, c, new QTableWidgetItem(rs.at(r, c).toString()));
    const int widths[] = {1, 1000, 2000, 2000, 2000, 3000};
    for (int c = 0; c < 6 && c < rs.fieldCount(); ++c)
        grdConsultation->setColumnWidth(c, widths[c] / 15);
    grdConsultation->setColumnHidden(0, true);
}

} // namespace registration

#pragma once

#include "patients/PatientListView.h"
#include "patients/frmHemoPatients.h"
#include "shared/MainWindowControls.h"
#include "support/TestDatabase.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace test {

// The main window's controls that the patient list writes, on a plain widget.
struct MainStrip {
    QWidget host;
    QWidget* fraPat = new QWidget(&host);
    QLineEdit* txtHospNum = new QLineEdit(fraPat);
    QLineEdit* txtIDNum = new QLineEdit(fraPat);
    QLineEdit* txtPatName = new QLineEdit(fraPat);
    QLineEdit* txtPatInOut = new QLineEdit(fraPat);
    QLabel* lblStatus = new QLabel(fraPat);
    QLineEdit* txtBillingDate = new QLineEdit(&host);
    QPushButton* cmdDatasheet = new QPushButton(QStringLiteral("&Datasheet"), &host);
    QMenu* mnuEntries = new QMenu(QStringLiteral("&Data Entries"), &host);

    MainStrip()
    {
        fraPat->hide();
        cmdDatasheet->hide();
        mnuEntries->addAction(QStringLiteral("PhilHealth CF4 Entry"));
    }

    shared::MainWindowControls controls()
    {
        shared::MainWindowControls c;
        c.fraPat = fraPat;
        c.txtHospNum = txtHospNum;
        c.txtIDNum = txtIDNum;
        c.txtPatName = txtPatName;
        c.txtPatInOut = txtPatInOut;
        c.txtBillingDate = txtBillingDate;
        c.lblStatus = lblStatus;
        c.cmdDatasheet = cmdDatasheet;
        c.mnuEntries = mnuEntries;
        return c;
    }
};

// One open registration: the master row (unless `master` is false), the
// hemodialysis row and, for an out-patient visit (number ending in "B"), the visit.
struct Registration {
    QString hospNum;
    QString idNum;
    QString lastName;
    QString firstName;
    QVariant pwdId;
    QVariant billingDate;
    bool master = true;
};

inline void addRegistration(TestDatabase& db, const Registration& r)
{
    const QDateTime admitted(QDate(2026, 3, 1), QTime(8, 0));
    if (r.master)
        db.insert(QStringLiteral("PATIENT_DATA..tbMaster"), {{QStringLiteral("HospNum"), r.hospNum},
                                                             {QStringLiteral("LastName"), r.lastName},
                                                             {QStringLiteral("FirstName"), r.firstName},
                                                             {QStringLiteral("PWDID"), r.pwdId}});
    db.insert(QStringLiteral("HEMODIALYSIS..tbHemoMaster"), {{QStringLiteral("HemoNum"), r.idNum + QStringLiteral("H")},
                                                             {QStringLiteral("Hospnum"), r.hospNum},
                                                             {QStringLiteral("IDnum"), r.idNum},
                                                             {QStringLiteral("AdmDate"), admitted}});
    if (r.idNum.endsWith(u'B'))
        db.insert(QStringLiteral("PATIENT_DATA..tbOutPatient"), {{QStringLiteral("Hospnum"), r.hospNum},
                                                                 {QStringLiteral("Idnum"), r.idNum},
                                                                 {QStringLiteral("AdmDate"), admitted},
                                                                 {QStringLiteral("OPDStatus"), QStringLiteral("H")},
                                                                 {QStringLiteral("BillingDate"), r.billingDate}});
    else
        db.insert(QStringLiteral("PATIENT_DATA..tbPatient"), {{QStringLiteral("Idnum"), r.idNum},
                                                              {QStringLiteral("HospNum"), r.hospNum},
                                                              {QStringLiteral("AdmDate"), admitted},
                                                              {QStringLiteral("BillingDate"), r.billingDate}});
}

// A patient list over its own database, with the clock at a settable minute.
class PatientListFixture {
public:
    TestContext tc;
    MainStrip strip;
    QDateTime now{QDate(2026, 3, 2), QTime(9, 30)};
    std::unique_ptr<patients::frmHemoPatients> w;

    void open()
    {
        w = std::make_unique<patients::frmHemoPatients>(tc.ctx, strip.controls());
        w->clock = [this] { return now; };
        w->resize(1200, 700);
        w->show();
        (void)QTest::qWaitForWindowExposed(w.get());
    }

    void setMinute(int minute, int hour = 9) { now = QDateTime(QDate(2026, 3, 2), QTime(hour, minute)); }

    patients::PatientListView& list() { return *w->ListView1; }

    // Procedure calls of the patient list since the trace was last cleared.
    QList<db::TraceEntry> loads()
    {
        return tc.database.conn().trace().matching(QStringLiteral("spHemo_LoadPatientList"));
    }

    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        auto& v = list();
        const QPoint at = v.visualRect(v.model()->index(row, 0)).center();
        if (button == Qt::RightButton) {
            QTest::mousePress(v.viewport(), Qt::RightButton, {}, at);
            QTest::mouseRelease(v.viewport(), Qt::RightButton, {}, at);
        } else {
            QTest::mouseClick(v.viewport(), button, {}, at);
        }
    }

    void clickHeading(int column)
    {
        QHeaderView* h = list().header();
        const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
    }

    QStringList column(int index)
    {
        QStringList out;
        for (int i = 0; i < list().rowCountTotal(); ++i)
            out.append(list().itemText(i, index));
        return out;
    }
};

} // namespace test

#include "charges/frmPostReceivable.h"

#include "charges/ReceivablePatient.h"
#include "charges/frmARPatients.h"
#include "core/AppContext.h"
#include "shared/PatientLookups.h"
#include "shared/clsUserLogs.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace charges {

frmPostReceivable::frmPostReceivable(core::AppContext& ctx, QWidget* parent) : frmCharge(ctx, parent, true)
{
    setObjectName(QStringLiteral("frmPostReceivable"));
    setWindowTitle(QStringLiteral("Receivable Entry"));
    // The close box closes the window without asking.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* types = new QGroupBox(QStringLiteral("Patient Type"), this);
    auto* typesLayout = new QHBoxLayout(types);
    optType[0] = new QRadioButton(QStringLiteral("Out Patient"), types);
    optType[0]->setObjectName(QStringLiteral("optType0"));
    optType[1] = new QRadioButton(QStringLiteral("In Patient"), types);
    optType[1]->setObjectName(QStringLiteral("optType1"));
    for (QRadioButton* o : optType) {
        typesLayout->addWidget(o);
        o->installEventFilter(this);
    }
    typesLayout->addStretch(1);
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->insertWidget(0, types);
    txtPxName->setReadOnly(false);
    // One requesting doctor.
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, txtDoctorID2, txtDoctor2, cmdDoctor2})
        w->setVisible(false);
    // No package tab.
    SSTab1->removeTab(SSTab1->indexOf(fraPackage));
    entryGrid->model.DeleteRowEmptiesStat = true;
}

frmPostReceivable::~frmPostReceivable() = default;

frmARPatients& frmPostReceivable::picker()
{
    if (!picker_)
        picker_ = std::make_unique<frmARPatients>(ctx_, this);
    return *picker_;
}

void frmPostReceivable::Open()
{
    ensureLoaded();
    ui::runModal(ctx_, *this);
}

void frmPostReceivable::clearPatientType()
{
    for (QRadioButton* o : optType) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void frmPostReceivable::Form_Load()
{
    frmCharge::Form_Load();
    clearPatientType();
}

bool frmPostReceivable::txtPxName_KeyPress(int key)
{
    if (!optType[0]->isChecked() && !optType[1]->isChecked()) {
        ctx_.messages->show(this, QStringLiteral("Select Patient Type option first."), QString(), ui::Icon::Information,
                            ui::Buttons::Ok);
        return false;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return true;
    const bool outpatient = optType[0]->isChecked();
    const auto picked = PickReceivableAdmission(ctx_, this, picker(), txtPxName->text(), outpatient);
    if (!picked)
        return true;
    if (shared::RefusedRevokedRegistration(ctx_, picked->idNum, this))
        return true;
    remembered_ = picked->idNum;
    if (const auto& patient = picked->patient) {
        txtPxName->setText(patient->patientName);
        txtIDNum->setText(patient->idNum);
        txtHospNum->setText(patient->hospNum);
        txtRoomid->setText(outpatient ? QStringLiteral("OPD") : QString());
        if (!outpatient)
            GetPatientRoom(patient->idNum);
    }
    return true;
}

void frmPostReceivable::txtEntry_Click()
{
    if (txtPxName->text().isEmpty()) {
        ctx_.messages->information(this, QStringLiteral("Patient Name is Empty. Search for a patient to proceed."),
                                   QString());
        return;
    }
    vkcmdOption[0]->setVisible(false);
    vkcmdOption[1]->setVisible(false);
}

void frmPostReceivable::mshflexEntry_Click()
{
    vkcmdOption[0]->setVisible(false);
    vkcmdOption[1]->setVisible(false);
    entryGrid->run([this] { entryGrid->model.EnterCell(); });
}

void frmPostReceivable::entryClicked(bool onBox)
{
    if (onBox)
        guard(QStringLiteral("check the patient"), [this] { txtEntry_Click(); });
    else
        guard(QStringLiteral("enter the cell"), [this] { mshflexEntry_Click(); });
}

void frmPostReceivable::closeEvent(QCloseEvent* event)
{
    if (!loaded_) {
        frmCharge::closeEvent(event);
        return;
    }
    event->ignore();
    guard(QStringLiteral("close the window"), [this] { closeWindow(); });
}

bool frmPostReceivable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPxName && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (typing || k == Qt::Key_Return || k == Qt::Key_Enter) {
            guard(QStringLiteral("search the patient"), [&] { txtPxName_KeyPress(k); });
            // The key is typed upper-cased, refused or not.
            if (typing)
                txtPxName->insert(key->text().toUpper());
            return true;
        }
    }
    return frmCharge::eventFilter(watched, event);
}

} // namespace charges

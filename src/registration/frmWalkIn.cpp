#include "registration/frmWalkIn.h"

#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <stdexcept>

namespace registration {

frmWalkIn::frmWalkIn(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Walk-in Patient Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    auto box = [](QWidget* parent, int limit) {
        auto* e = new QLineEdit(parent);
        if (limit > 0)
            e->setMaxLength(limit);
        return e;
    };

    auto* names = new QGroupBox(QStringLiteral("Patient's Name"), this);
    auto* ng = new QGridLayout(names);
    ng->addWidget(new QLabel(QStringLiteral("Last Name "), names), 0, 0);
    ng->addWidget(txtSname = box(names, 30), 0, 1);
    ng->addWidget(new QLabel(QStringLiteral("First Name  "), names), 1, 0);
    ng->addWidget(txtFname = box(names, 30), 1, 1);
    ng->addWidget(new QLabel(QStringLiteral("Middle Name "), names), 2, 0);
    ng->addWidget(txtMname = box(names, 30), 2, 1);
    outer->addWidget(names);

    auto* row = new QHBoxLayout;
    auto* sex = new QGroupBox(QStringLiteral("Sex"), this);
    auto* sl = new QVBoxLayout(sex);
    optSex[0] = new QRadioButton(QStringLiteral("Male"), sex);
    optSex[1] = new QRadioButton(QStringLiteral("Female"), sex);
    sl->addWidget(optSex[0]);
    sl->addWidget(optSex[1]);
    optSex[0]->setChecked(true);
    row->addWidget(sex);
    auto* birth = new QGridLayout;
    birth->addWidget(new QLabel(QStringLiteral("Birth Date"), this), 0, 0);
    birth->addWidget(txtBirth = box(this, 10), 0, 1);
    birth->addWidget(new QLabel(QStringLiteral("Age"), this), 1, 0);
    birth->addWidget(txtAge = box(this, 3), 1, 1);
    row->addLayout(birth);
    auto* civil = new QGroupBox(QStringLiteral("Civil Status"), this);
    auto* cl = new QGridLayout(civil);
    const char* const civilNames[] = {"Child", "Single", "Married", "Widow/er", "Separated", "Divorced"};
    for (int i = 0; i < 6; ++i) {
        optCivil[i] = new QRadioButton(QString::fromLatin1(civilNames[i]), civil);
        cl->addWidget(optCivil[i], i / 2, i % 2);
    }
    optCivil[1]->setChecked(true);
    row->addWidget(civil);
    outer->addLayout(row);

    auto* address = new QGroupBox(QStringLiteral("Address"), this);
    auto* ag = new QGridLayout(address);
    ag->addWidget(new QLabel(QStringLiteral("House No./Street"), address), 0, 0);
    ag->addWidget(txtHouse = box(address, 30), 0, 1, 1, 3);
    ag->addWidget(new QLabel(QStringLiteral("Barangay"), address), 1, 0);
    ag->addWidget(txtBarangay = box(address, 30), 1, 1, 1, 3);
    ag->addWidget(new QLabel(QStringLiteral("Province/Town"), address), 2, 0);
    txtZipCode = box(address, 0);
    txtZipCode->setReadOnly(true);
    ag->addWidget(txtZipCode, 2, 1);
    cmdAddress = new QPushButton(QStringLiteral("..."), address);
    ag->addWidget(cmdAddress, 2, 2);
    txtTown = box(address, 0);
    txtTown->setReadOnly(true);
    ag->addWidget(txtTown, 2, 3);
    outer->addWidget(address);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdClose = new QPushButton(this);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    for (QLineEdit* e : {txtSname, txtFname, txtMname, txtBirth, txtAge, txtHouse, txtBarangay}) {
        components::KeyPressFilter::install(e, [](int key) { return components::KeyFilter().AllUppers(key); });
        e->installEventFilter(this);
    }
    txtZipCode->installEventFilter(this);
    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("save the walk-in patient"),
                       [this] { cmdSave_Click(); });
    ui::connectGuarded(ctx_, cmdAddress, &QPushButton::clicked, this, QStringLiteral("search the address"),
                       [this] { cmdAddress_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// An empty entry is refused: a walk-in patient needs at least a last and a first name.
void frmWalkIn::cmdSave_Click()
{
    if (txtSname->text().trimmed().isEmpty() || txtFname->text().trimmed().isEmpty()) {
        ctx_.messages->information(this, QStringLiteral("Please fill up the last name and first name."));
        (txtSname->text().trimmed().isEmpty() ? txtSname : txtFname)->setFocus();
        return;
    }
    const QString sex = optSex[1]->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
    QString civil;
    for (int i = 0; i < 6; ++i) {
        if (optCivil[i]->isChecked())
            civil = QString::number(i);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    ctx_.db().callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("spAddCashPatient"),
                            {txtSname->text(), txtFname->text(), txtMname->text(), civil, sex, txtBirth->text(),
                             txtAge->text(), txtHouse->text(), txtBarangay->text(), txtZipCode->text()});
    done(QDialog::Accepted);
}

void frmWalkIn::searchAddress(const QString& text)
{
    if (!ctx_.gCodeDialog)
        throw std::runtime_error("the code search component is not available");
    if (!ctx_.gCodeDialog->SearchListing(text, 0))
        return;
    const auto& pick = ctx_.gCodeDialog->AddressRecord();
    txtTown->setText(pick.Town + QStringLiteral(", ") + pick.Province);
    txtZipCode->setText(pick.ResultCode);
}

void frmWalkIn::cmdAddress_Click()
{
    searchAddress(QString());
}

void frmWalkIn::txtZipCode_Enter()
{
    searchAddress(txtZipCode->text());
}

bool frmWalkIn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == txtZipCode) {
                ui::guarded(ctx_, this, QStringLiteral("search the address"), [this] { txtZipCode_Enter(); });
            } else {
                focusNextChild();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace registration

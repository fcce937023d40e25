#include "assessment/frmCashWalkInPatient.h"

#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace assessment {

namespace {

const QString kTitle = QStringLiteral("Message");

components::CodeDialog& codeDialog(core::AppContext& ctx)
{
    if (!ctx.gCodeDialog)
        throw std::runtime_error("the code search component is not available");
    return *ctx.gCodeDialog;
}

bool isEnter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

frmCashWalkInPatient::frmCashWalkInPatient(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Register Cash Patient"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 9));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    auto label = [this, &bold](const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setFont(bold);
        return l;
    };
    for (QLineEdit*& e : txtInfo)
        e = new QLineEdit(this);
    txtInfo[3]->setMaxLength(2);
    mskBirth = new QLineEdit(this);
    mskBirth->setInputMask(QStringLiteral("99/99/9999; "));
    cmdTown = new QPushButton(QStringLiteral(".."), this);
    cmdCivil = new QPushButton(QStringLiteral(".."), this);
    auto withButton = [this](QLineEdit* e, QPushButton* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(e, 1);
        b->setFixedWidth(28);
        row->addWidget(b);
        return row;
    };
    cboSex = new QComboBox(this);
    cboSex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    cboSex->setCurrentIndex(0);

    form->addRow(label("Lastname :"), txtInfo[0]);
    form->addRow(label("Firstname :"), txtInfo[1]);
    form->addRow(label("Middlename :"), txtInfo[2]);
    form->addRow(label("Date of Birth :"), mskBirth);
    form->addRow(label("Age :"), txtInfo[3]);
    form->addRow(label("St./House No. :"), txtInfo[4]);
    form->addRow(label("Barangay :"), txtInfo[5]);
    form->addRow(label("Town/Province :"), withButton(txtInfo[6], cmdTown));
    form->addRow(label("Civil Status :"), withButton(txtInfo[7], cmdCivil));
    form->addRow(label("Sex :"), cboSex);
    outer->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOption[0] = new QPushButton(QStringLiteral("&Save"), this);
    cmdOption[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(cmdOption[0]);
    buttons->addWidget(cmdOption[1]);
    outer->addLayout(buttons);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    // Tab order follows the form, top to bottom.
    QWidget* order[] = {txtInfo[0], txtInfo[1], txtInfo[2], mskBirth, txtInfo[3], txtInfo[4],   txtInfo[5],
                        txtInfo[6], cmdTown,    txtInfo[7], cmdCivil, cboSex,     cmdOption[0], cmdOption[1]};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (int i : {0, 1, 2, 4, 5, 6, 7})
        components::KeyPressFilter::install(txtInfo[i], [](int key) { return components::KeyFilter().AllUppers(key); });
    for (QLineEdit* e : txtInfo)
        e->installEventFilter(this);
    mskBirth->installEventFilter(this);

    ui::connectGuarded(ctx_, cmdOption[0], &QPushButton::clicked, this, QStringLiteral("register the cash patient"),
                       [this] { cmdSave_Click(); });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::connectGuarded(ctx_, cmdTown, &QPushButton::clicked, this, QStringLiteral("search the town"),
                       [this] { cmdTown_Click(); });
    ui::connectGuarded(ctx_, cmdCivil, &QPushButton::clicked, this, QStringLiteral("search the civil status"),
                       [this] { cmdCivil_Click(); });
}

void frmCashWalkInPatient::lookupTown(const QString& text)
{
    components::CodeDialog& codes = codeDialog(ctx_);
    if (!codes.SearchListing(text, 0)) {
        ctx_.messages->information(this, QStringLiteral("Code not exist!"), QString());
        return;
    }
    const auto& pick = codes.AddressRecord();
    townCode_ = pick.ResultCode;
    txtInfo[6]->setText(pick.Town.trimmed() + QStringLiteral(", ") + pick.Province.trimmed());
    focusNextChild();
}

void frmCashWalkInPatient::lookupCivil(const QString& text)
{
    components::CodeDialog& codes = codeDialog(ctx_);
    if (!codes.SearchListing(text, 13)) {
        ctx_.messages->information(this, QStringLiteral("Code not exist!"), QString());
        return;
    }
    const auto& pick = codes.CivilStatusRecord();
    civilCode_ = pick.ResultCode;
    txtInfo[7]->setText(pick.CivilStatus);
    focusNextChild();
}

void frmCashWalkInPatient::cmdTown_Click()
{
    lookupTown(txtInfo[6]->text());
}

void frmCashWalkInPatient::txtTown_Enter()
{
    lookupTown(txtInfo[6]->text());
}

// The ".." lists every civil status; Enter searches the box's text.
void frmCashWalkInPatient::cmdCivil_Click()
{
    lookupCivil(QString());
}

void frmCashWalkInPatient::txtCivil_Enter()
{
    lookupCivil(txtInfo[7]->text());
}

QDate frmCashWalkInPatient::birthDate(bool* ok) const
{
    const QString typed = mskBirth->displayText().trimmed();
    if (typed == QStringLiteral("/  /")) {
        *ok = true;
        return {};
    }
    const QDate date = QDate::fromString(typed, QStringLiteral("MM/dd/yyyy"));
    *ok = date.isValid();
    return date;
}

// The age in whole years of 365 days up to the server date. An incomplete or
// impossible date leaves the age alone and keeps the focus for correction.
void frmCashWalkInPatient::mskBirth_Enter()
{
    bool ok = false;
    const QDate date = birthDate(&ok);
    if (!ok)
        return;
    if (date.isValid()) {
        const qint64 days = date.daysTo(ctx_.session.gServerDateTime.date());
        txtInfo[3]->setText(QString::number(days / 365));
    }
    focusNextChild();
}

void frmCashWalkInPatient::cmdSave_Click()
{
    if (txtInfo[0]->text().trimmed().isEmpty() || txtInfo[1]->text().trimmed().isEmpty()) {
        ctx_.messages->information(this, QStringLiteral("Please enter the Patient`s lastname and firstname!"), kTitle);
        txtInfo[0]->setFocus();
        return;
    }
    bool ok = false;
    const QDate birth = birthDate(&ok);
    if (!ok) {
        ctx_.messages->information(this, QStringLiteral("Please enter a valid Date of Birth (mm/dd/yyyy)."), kTitle);
        mskBirth->setFocus();
        return;
    }
    const QString sex = cboSex->currentText() == QStringLiteral("Male") ? QStringLiteral("M") : QStringLiteral("F");
    ctx_.db().callProcedure(QStringLiteral("CLINICAL_AREA"), QStringLiteral("sp_Add_PTCashPatient"),
                            {txtInfo[0]->text(), txtInfo[1]->text(), txtInfo[2]->text(), txtInfo[4]->text(),
                             txtInfo[5]->text(), townCode_, birth.isValid() ? QVariant(birth) : QVariant(),
                             txtInfo[3]->text(), sex, civilCode_});
    ctx_.patient.gPatientType = QStringLiteral("W");
    ctx_.flow.gCashSearchText = txtInfo[0]->text();
    done(QDialog::Accepted);
}

void frmCashWalkInPatient::cmdCancel_Click()
{
    if (ctx_.messages->askOkCancel(this, QStringLiteral("Are you sure to close this program?"), QString()))
        done(QDialog::Rejected);
}

bool frmCashWalkInPatient::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    if (watched == txtInfo[3]) {
        // Digits, "." and "/" are typed; any other character, Enter included, moves on.
        const QString text = k->text();
        const bool taken = k->key() == Qt::Key_Backspace ||
                           (text.size() == 1 && (text[0].isDigit() || text[0] == u'.' || text[0] == u'/'));
        if (taken || (!isEnter(k) && (text.isEmpty() || !text[0].isPrint())))
            return QDialog::eventFilter(watched, event);
        focusNextChild();
        return true;
    }
    if (!isEnter(k))
        return QDialog::eventFilter(watched, event);
    if (watched == txtInfo[6])
        ui::guarded(ctx_, this, QStringLiteral("search the town"), [this] { txtTown_Enter(); });
    else if (watched == txtInfo[7])
        ui::guarded(ctx_, this, QStringLiteral("search the civil status"), [this] { txtCivil_Enter(); });
    else if (watched == mskBirth)
        mskBirth_Enter();
    else
        focusNextChild();
    return true;
}

} // namespace assessment

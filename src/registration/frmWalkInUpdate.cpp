#include "registration/frmWalkInUpdate.h"
#include "registration/ListGrid.h"

#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace registration {

namespace {
const QDate kNoDate(1752, 9, 14); // the picker's "no date": its minimum, shown blank
}

frmWalkInUpdate::frmWalkInUpdate(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Update Walk-In File"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    ssWalkIn = new QTabWidget(this);
    outer->addWidget(ssWalkIn);

    auto* search = new QWidget(ssWalkIn);
    auto* sl = new QVBoxLayout(search);
    auto* by = new QHBoxLayout;
    by->addWidget(new QLabel(QStringLiteral("Search by"), search));
    cmbSearchBy = new QComboBox(search);
    cmbSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Hospital #")});
    cmbSearchBy->setEnabled(false);
    by->addWidget(cmbSearchBy);
    txtSearch = new QLineEdit(search);
    by->addWidget(txtSearch, 1);
    sl->addLayout(by);
    auto* list = new QGroupBox(QStringLiteral("Search List"), search);
    auto* ll = new QVBoxLayout(list);
    grdTable = makeListGrid(list);
    ll->addWidget(grdTable);
    sl->addWidget(list, 1);
    cmdEdit = new QPushButton(QStringLiteral("&Edit"), search);
    cmdEdit->setEnabled(false);
    sl->addWidget(cmdEdit);
    ssWalkIn->addTab(search, QStringLiteral("&Search Entry"));

    auto* edit = new QWidget(ssWalkIn);
    auto* el = new QGridLayout(edit);
    auto box = [](QWidget* parent) { return new QLineEdit(parent); };
    el->addWidget(new QLabel(QStringLiteral("Hospital #"), edit), 0, 0);
    el->addWidget(txtHospNum = box(edit), 0, 1);
    txtHospNum->setReadOnly(true);
    auto* name = new QGroupBox(QStringLiteral("Name"), edit);
    auto* nl = new QVBoxLayout(name);
    nl->addWidget(txtLastName = box(name));
    nl->addWidget(txtFirstName = box(name));
    nl->addWidget(txtMiddleName = box(name));
    el->addWidget(name, 1, 0, 1, 2);
    auto* personal = new QGroupBox(QStringLiteral("Personal Information"), edit);
    auto* pl = new QGridLayout(personal);
    pl->addWidget(new QLabel(QStringLiteral("Birth Date:"), personal), 0, 0);
    dtpBirthDate = new QDateEdit(personal);
    dtpBirthDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpBirthDate->setMinimumDate(kNoDate);
    dtpBirthDate->setSpecialValueText(QStringLiteral(" "));
    dtpBirthDate->setCalendarPopup(true);
    pl->addWidget(dtpBirthDate, 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("Age"), personal), 1, 0);
    pl->addWidget(txtAge = box(personal), 1, 1);
    pl->addWidget(new QLabel(QStringLiteral("Sex:"), personal), 2, 0);
    cmbSex = new QComboBox(personal);
    cmbSex->addItems({QStringLiteral("MALE"), QStringLiteral("FEMALE")});
    cmbSex->setCurrentIndex(-1);
    pl->addWidget(cmbSex, 2, 1);
    pl->addWidget(new QLabel(QStringLiteral("Civil Status"), personal), 3, 0);
    cmbCivil = new QComboBox(personal);
    cmbCivil->addItems({QStringLiteral("CHILD"), QStringLiteral("SINGLE"), QStringLiteral("MARRIED"),
                        QStringLiteral("WIDOW/ER"), QStringLiteral("SEPARATED"), QStringLiteral("DIVORCED"),
                        QString()});
    cmbCivil->setCurrentIndex(-1);
    pl->addWidget(cmbCivil, 3, 1);
    el->addWidget(personal, 2, 0, 1, 2);
    auto* address = new QGroupBox(QStringLiteral("Address"), edit);
    auto* al = new QGridLayout(address);
    al->addWidget(new QLabel(QStringLiteral("House # / Street"), address), 0, 0);
    al->addWidget(txtAddress1 = box(address), 0, 1, 1, 2);
    al->addWidget(new QLabel(QStringLiteral("Barangay"), address), 1, 0);
    al->addWidget(txtAddress2 = box(address), 1, 1, 1, 2);
    al->addWidget(txtZipCode = box(address), 2, 0);
    cmdZipCode = new QPushButton(QStringLiteral("..."), address);
    al->addWidget(cmdZipCode, 2, 1);
    al->addWidget(new QLabel(QStringLiteral("Town /  Province"), address), 3, 0);
    al->addWidget(txtAddress3 = box(address), 3, 1, 1, 2);
    txtAddress3->setReadOnly(true);
    el->addWidget(address, 3, 0, 1, 2);
    cmdSave = new QPushButton(QStringLiteral("&Save"), edit);
    el->addWidget(cmdSave, 4, 1);
    ssWalkIn->addTab(edit, QStringLiteral("&Edit Entry"));

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    outer->addWidget(cmdClose, 0, Qt::AlignRight);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    for (QLineEdit* e : {txtSearch, txtLastName, txtFirstName, txtMiddleName, txtAddress1, txtAddress2, txtZipCode})
        components::KeyPressFilter::install(e, [](int key) { return components::KeyFilter().AllUppers(key); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtSearch, grdTable, txtLastName, txtFirstName, txtMiddleName, dtpBirthDate,
                                         cmbSex, cmbCivil, txtAddress1, txtAddress2, txtZipCode})
        w->installEventFilter(this);
    dtpBirthDate->installEventFilter(this);
    ui::connectGuarded(ctx_, cmdEdit, &QPushButton::clicked, this, QStringLiteral("load the walk-in patient"),
                       [this] { cmdEdit_Click(); });
    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("save the walk-in patient"),
                       [this] { cmdSave_Click(); });
    ui::connectGuarded(ctx_, cmdZipCode, &QPushButton::clicked, this, QStringLiteral("search the address"),
                       [this] { searchAddress(QString()); });
    connect(grdTable, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdEdit->isEnabled())
            cmdEdit->click();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    setNoBirthDate();
}

bool frmWalkInUpdate::hasBirthDate() const
{
    return dtpBirthDate->date() != kNoDate;
}

void frmWalkInUpdate::setNoBirthDate()
{
    dtpBirthDate->setDate(QDate::currentDate());
    dtpBirthDate->setDate(kNoDate);
}

void frmWalkInUpdate::txtSearch_Enter()
{
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("spGlobal_ListWalkIn"),
                                {QString::number(cmbSearchBy->currentIndex()), txtSearch->text()});
    cmdEdit->setEnabled(!rs.isEmpty());
    grdTable->setUpdatesEnabled(false);
    grdTable->clear();
    grdTable->setColumnCount(std::max(5, rs.fieldCount() + 1));
    grdTable->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int c = 0; c < rs.fieldCount(); ++c)
            grdTable->setItem(r, c + 1, new QTableWidgetItem(rs.at(r, c).toString()));
    grdTable->setHorizontalHeaderLabels({QString(), QStringLiteral("Hospital #"), QStringLiteral("Last Name"),
                                         QStringLiteral("First Name"), QStringLiteral("Middle Name")});
    grdTable->setColumnHidden(0, true);
    grdTable->setColumnWidth(1, 100);
    for (int c = 2; c <= 4; ++c)
        grdTable->setColumnWidth(c, 150);
    grdTable->setUpdatesEnabled(true);
    if (rs.recordCount() > 0)
        grdTable->setCurrentCell(0, 1);
    txtSearch->setFocus();
}

void frmWalkInUpdate::cmdEdit_Click()
{
    QTableWidgetItem* item = grdTable->currentRow() >= 0 ? grdTable->item(grdTable->currentRow(), 1) : nullptr;
    LoadWalkIn(item ? item->text() : QString());
    ssWalkIn->setCurrentIndex(1);
}

void frmWalkInUpdate::LoadWalkIn(const QString& hospNum)
{
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("spGlobal_LoadWalkIn"), {hospNum});
    if (rs.isEmpty())
        return;
    auto text = [&rs](const char* f) { return rs.at(0, QString::fromLatin1(f)).toString(); };
    txtHospNum->setText(text("HospNum"));
    txtLastName->setText(text("LastName"));
    txtFirstName->setText(text("FirstName"));
    txtMiddleName->setText(text("MiddleName"));
    dtpBirthDate->setDate(QDate::currentDate());
    const QDate birth = rs.at(0, QStringLiteral("BirthDate")).toDate();
    if (rs.at(0, QStringLiteral("BirthDate")).isNull() || !birth.isValid())
        dtpBirthDate->setDate(kNoDate);
    else
        dtpBirthDate->setDate(birth);
    txtAge->setText(text("Age"));
    // A sex or civil status the lists do not know stays unselected and is kept by the save.
    const QString sex = text("Sex");
    cmbSex->setCurrentIndex(sex == QStringLiteral("M") ? 0 : sex == QStringLiteral("F") ? 1 : -1);
    const QString civil = text("CivilStatusid").trimmed();
    bool ok = false;
    const int position = civil.toInt(&ok);
    cmbCivil->setCurrentIndex(civil.isEmpty() ? 6 : (ok && position >= 0 && position <= 5 ? position : -1));
    txtAddress1->setText(text("Address1"));
    txtAddress2->setText(text("Address2"));
    txtAddress3->setText(text("Address3"));
    txtZipCode->setText(text("ZipCode"));
}

void frmWalkInUpdate::dtpBirthDate_LostFocus()
{
    if (!hasBirthDate())
        return;
    const int years = QDate::currentDate().year() - dtpBirthDate->date().year();
    bool ok = false;
    const int typed = txtAge->text().trimmed().toInt(&ok);
    if ((ok ? typed : 0) == years)
        return;
    ctx_.messages->show(this, QStringLiteral("The patient's age will be updated to %1.").arg(years), QString(),
                        ui::Icon::None, ui::Buttons::Ok);
    txtAge->setText(QString::number(years));
}

void frmWalkInUpdate::cmdSave_Click()
{
    // A date, not its text, so that the server reads it whatever the login's date order.
    const QVariant birth = hasBirthDate() ? QVariant(dtpBirthDate->date()) : QVariant(QMetaType::fromType<QDate>());
    const QString sex = cmbSex->currentIndex() >= 0 ? cmbSex->currentText().left(1) : QString();
    const QString civil = cmbCivil->currentIndex() >= 0 ? QString::number(cmbCivil->currentIndex()) : QString();
    ctx_.db().callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("spGlobal_UpdateWalkIn"),
                            {txtHospNum->text(), txtLastName->text(), txtFirstName->text(), txtMiddleName->text(),
                             birth, txtAge->text(), sex, civil, txtAddress1->text(), txtAddress2->text(),
                             txtZipCode->text()});
    ctx_.messages->information(this, QStringLiteral("Patient's information has been updated."), QString());
    ClearWalkInFields();
    ssWalkIn->setCurrentIndex(0);
    txtSearch_Enter();
}

void frmWalkInUpdate::ClearWalkInFields()
{
    for (QLineEdit* b : {txtAddress1, txtAddress2, txtAddress3, txtAge, txtFirstName, txtHospNum, txtLastName,
                         txtMiddleName, txtZipCode})
        b->clear();
    setNoBirthDate();
}

void frmWalkInUpdate::searchAddress(const QString& text)
{
    if (!ctx_.gCodeDialog)
        throw std::runtime_error("the code search component is not available");
    ctx_.gCodeDialog->SearchMode = true;
    if (!ctx_.gCodeDialog->SearchListing(text, 0))
        return;
    const auto& pick = ctx_.gCodeDialog->AddressRecord();
    txtZipCode->setText(pick.ResultCode);
    txtAddress3->setText(pick.Town + QStringLiteral(", ") + pick.Province);
    cmdSave->setFocus();
}

bool frmWalkInUpdate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == dtpBirthDate)
        ui::guarded(ctx_, this, QStringLiteral("compute the age"), [this] { dtpBirthDate_LostFocus(); });
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (watched == txtSearch && enter) {
        ui::guarded(ctx_, this, QStringLiteral("list the walk-in patients"), [this] { txtSearch_Enter(); });
        return true;
    }
    if (watched == txtSearch && k->key() == Qt::Key_Down) {
        grdTable->setFocus();
        return true;
    }
    if (watched == grdTable && enter) {
        if (cmdEdit->isEnabled())
            cmdEdit->click();
        return true;
    }
    if (watched == txtZipCode && enter) {
        ui::guarded(ctx_, this, QStringLiteral("search the address"), [this] { searchAddress(txtZipCode->text()); });
        return true;
    }
    const QList<QWidget*> order = {txtLastName, txtFirstName, txtMiddleName, dtpBirthDate, cmbSex,
                                   cmbCivil,    txtAddress1,  txtAddress2,   txtZipCode};
    const int at = order.indexOf(qobject_cast<QWidget*>(watched));
    if (enter && at >= 0 && at + 1 < order.size()) {
        order[at + 1]->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace registration

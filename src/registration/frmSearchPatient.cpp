#include "registration/frmSearchPatient.h"

#include "workbench/frmFinal.h"

#include <QIcon>
#include <QTabWidget>

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmRegistration.h"
#include "shared/PatientLookups.h"
#include "shared/StartupReadings.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace registration {

namespace {
QString cellText(const QVariant& v, bool isDate)
{
    if (v.isNull())
        return QString();
    if (isDate) {
        const QDateTime when = db::toDateTime(v);
        if (when.isValid())
            return when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    }
    return v.toString();
}

QFont verdana(double points, bool bold)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
} // namespace

frmSearchPatient::frmSearchPatient(core::AppContext& ctx, const shared::MainWindowControls& main,
                                   SearchPatientMainItems items, QWidget* parent)
    : QWidget(parent), ctx_(ctx), main_(main), items_(std::move(items))
{
    setObjectName(QStringLiteral("frmSearchPatient"));
    setWindowTitle(QStringLiteral(" "));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    outer->addLayout(left);

    Label1 = new QLabel(QStringLiteral("Patient Searching"), this);
    Label1->setFont(verdana(14.25, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 64);"));
    left->addWidget(Label1);

    const char* const captions[] = {"In Patient", "Out Patient", "Out Patient"};
    auto* options = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        optPatientType[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        optPatientType[i]->setObjectName(QStringLiteral("optPatientType%1").arg(i));
        optPatientType[i]->setFont(verdana(i == 2 ? 8.25 : 9.75, true));
        options->addWidget(optPatientType[i]);
        connect(optPatientType[i], &QRadioButton::clicked, this, [this, i] {
            ui::guarded(ctx_, this, QStringLiteral("search the admissions"), [this, i] { optPatientType_Click(i); });
        });
    }
    optPatientType[0]->setChecked(true);
    left->addLayout(options);

    auto* category = new QLabel(QStringLiteral("Search Category"), this);
    category->setFont(verdana(9, true));
    left->addWidget(category);
    const char* const labels[] = {"Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromLatin1(labels[i]), this);
        l->setFont(verdana(9, true));
        left->addWidget(l);
        txtSearch[i] = new QLineEdit(this);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch%1").arg(i));
        txtSearch[i]->installEventFilter(this);
        left->addWidget(txtSearch[i]);
        connect(txtSearch[i], &QLineEdit::returnPressed, this, [this, i] {
            ui::guarded(ctx_, this, QStringLiteral("search the admissions"), [this, i] { txtSearch_Enter(i); });
        });
    }
    vkCommand1 = new QPushButton(QStringLiteral("&Search"), this);
    vkCommand1->setFont(verdana(9, false));
    left->addWidget(vkCommand1);
    ui::connectGuarded(ctx_, vkCommand1, &QPushButton::clicked, this, QStringLiteral("search the admissions"),
                       [this] { vkCommand1_Click(); });

    lblEdit = new QLabel(QStringLiteral("( New Registration )"), this);
    lblEdit->setObjectName(QStringLiteral("lblEdit"));
    lblEdit->setFont(verdana(9, true));
    lblEdit->setAlignment(Qt::AlignCenter);
    lblEdit->setStyleSheet(QStringLiteral("background: rgb(192, 192, 255); color: rgb(0, 0, 128);"));
    lblEdit->setCursor(Qt::PointingHandCursor);
    lblEdit->installEventFilter(this);
    left->addWidget(lblEdit);

    auto* guidelines = new QLabel(QStringLiteral("Guidelines"), this);
    guidelines->setFont(verdana(9, true));
    left->addWidget(guidelines);
    for (const char* g : {"Double click the patient from", " the list to Register", "or click new Registration if",
                          " the patient not from the list"}) {
        auto* l = new QLabel(QString::fromLatin1(g), this);
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
        left->addWidget(l);
    }
    const char* const links[] = {"Send Requests / Post charges", "View Clinical Results", "Clinical Summary"};
    for (int i = 0; i < 3; ++i) {
        Label7[i] = new QLabel(QString::fromLatin1(links[i]), this);
        Label7[i]->setVisible(false);
        Label7[i]->installEventFilter(this);
        left->addWidget(Label7[i]);
    }
    chkPrevious = new QCheckBox(QStringLiteral("View &Previous Registration"), this);
    chkPrevious->setVisible(false);
    left->addWidget(chkPrevious);
    left->addStretch(1);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setUniformRowHeights(true);
    ListView1->installEventFilter(this);
    outer->addWidget(ListView1, 1);
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("select the admission"), [this] { ListView1_Click(); }); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("open the registration"), [this] { ListView1_DblClick(); });
    });
    ListView1->header()->setSectionsClickable(true);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        sortOrder_ =
            (sortColumn_ == column && sortOrder_ == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
        if (sortColumn_ != column)
            sortOrder_ = Qt::AscendingOrder;
        sortColumn_ = column;
        ListView1->sortItems(column, sortOrder_);
    });
}

frmSearchPatient::~frmSearchPatient()
{
    if (registration_)
        delete registration_.data();
}

void frmSearchPatient::Load()
{
    ListView1->clear();
    ListView1->setHeaderLabels({QStringLiteral("HOSPITAL #"), QStringLiteral("ADMISSION #"),
                                QStringLiteral("PATIENT NAME"), QStringLiteral("ADMISSION DATE"),
                                QStringLiteral("BILLING DATE")});
    const int widths[] = {1500, 1500, 3200, 2500, 2000};
    for (int i = 0; i < 5; ++i)
        ListView1->setColumnWidth(i, widths[i] / 15);
    for (QLineEdit* b : txtSearch)
        b->clear();
    optPatientType[0]->setChecked(true);
    LoadAdmissions();
    ctx_.flow.gSearchPatientOpened = true;
    ctx_.flow.gRegisterSelectedPatient = false;
    const bool allowRegister = ctx_.unit.gAllowRegisterPatient;
    lblEdit->setVisible(allowRegister);
    optPatientType[1]->setVisible(allowRegister);
    shared::LoadHemoSettings(ctx_);
    optPatientType[1]->setVisible(ctx_.surcharge.gAllowToRegisterOPD);
}

QString frmSearchPatient::modeLetter(bool previous) const
{
    if (optPatientType[0]->isChecked())
        return previous ? QStringLiteral("T") : QStringLiteral("I");
    if (optPatientType[1]->isChecked())
        return previous ? QStringLiteral("D") : QStringLiteral("O");
    return QStringLiteral("C");
}

void frmSearchPatient::search(const QString& mode, bool withPicture)
{
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_GetPatient"),
                                {mode, txtSearch[0]->text(), txtSearch[1]->text(), txtSearch[2]->text()});
    static const char* const fields[] = {"Hospital #", "Admission #", "Patient Name", "admission date", "Billing Date"};
    // One icon shared by every row: an icon made per row renders and keeps pictures of its own.
    const QIcon picture = withPicture ? style()->standardIcon(QStyle::SP_FileIcon) : QIcon();
    QList<QTreeWidgetItem*> items;
    for (int r = 0; r < rs.recordCount(); ++r) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < 5; ++c)
            item->setText(c, cellText(rs.at(r, QString::fromLatin1(fields[c])), c >= 3));
        if (withPicture)
            item->setIcon(0, picture);
        items.append(item);
    }
    ListView1->addTopLevelItems(items);
}

void frmSearchPatient::LoadAdmissions()
{
    ctx_.patient.gPatientType = optPatientType[0]->isChecked()   ? QStringLiteral("I")
                                : optPatientType[1]->isChecked() ? QStringLiteral("O")
                                                                 : QStringLiteral("C");
    search(modeLetter(false), true);
}

void frmSearchPatient::LoadPreviousRegistrations()
{
    ctx_.patient.gPatientType = optPatientType[0]->isChecked()   ? QStringLiteral("I")
                                : optPatientType[1]->isChecked() ? QStringLiteral("O")
                                                                 : QStringLiteral("C");
    search(modeLetter(true), true);
}

void frmSearchPatient::optPatientType_Click(int)
{
    ListView1->clear();
    LoadAdmissions();
}

void frmSearchPatient::vkCommand1_Click()
{
    const bool allEmpty = txtSearch[0]->text().trimmed().isEmpty() && txtSearch[1]->text().trimmed().isEmpty() &&
                          txtSearch[2]->text().trimmed().isEmpty();
    if (allEmpty && chkPrevious->isChecked()) {
        ctx_.messages->show(this, QStringLiteral("Please enter a search text."), QString(), ui::Icon::Information,
                            ui::Buttons::Ok);
        txtSearch[0]->setFocus();
        return;
    }
    ListView1->clear();
    if (chkPrevious->isChecked())
        LoadPreviousRegistrations();
    else
        LoadAdmissions();
}

void frmSearchPatient::txtSearch_Enter(int)
{
    const QString mode = modeLetter(false);
    ListView1->clear();
    search(mode, false);
    ListView1->setFocus();
    if (ListView1->topLevelItemCount() > 0 && !ListView1->currentItem())
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void frmSearchPatient::ListView1_Click()
{
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) {
        ctx_.messages->show(this, QStringLiteral("No Patient searched."), QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    ctx_.patient.gSelectedHospNum = item->text(0);
    ctx_.patient.gSelectedIdNum = item->text(1);
    if (items_.mnuMLedger)
        items_.mnuMLedger->setEnabled(true);
    if (main_.txtHospNum)
        main_.txtHospNum->setText(item->text(0));
    if (main_.txtIDNum)
        main_.txtIDNum->setText(item->text(1));
    if (main_.txtPatName)
        main_.txtPatName->setText(item->text(2));
    if (main_.txtBillingDate)
        main_.txtBillingDate->setText(item->text(4));
    if (main_.txtPatInOut)
        main_.txtPatInOut->setText(ctx_.patient.gPatientType == QStringLiteral("I") ? QStringLiteral("I")
                                                                                    : QStringLiteral("O"));
    if (main_.fraPat)
        main_.fraPat->show();
}

frmRegistration* frmSearchPatient::registration()
{
    if (!registration_) {
        registration_ = new frmRegistration(ctx_, main_, window());
        registration_->searchWindow = this;
    }
    registration_->pressPatientListSearch = pressPatientListSearch;
    registration_->openMasterSearch = [this] {
        frmMasterSearch search(ctx_, window());
        search.ReturnColumn = 3;
        search.registrationWindow = [this] { return registration(); };
        search.Load();
        ui::runModal(ctx_, search);
    };
    return registration_;
}

void frmSearchPatient::ListView1_DblClick()
{
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) {
        ctx_.messages->show(this, QStringLiteral("No patient found."), QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    ctx_.patient.gSelectedHospNum = item->text(0);
    ctx_.patient.gSelectedIdNum = item->text(1);
    if (shared::HasOpenHemoAdmission(ctx_, ctx_.patient.gSelectedHospNum, ctx_.patient.gSelectedIdNum)) {
        ctx_.messages->information(this, QStringLiteral("This patient is already registered as Hemodialysis patient."));
        for (QLineEdit* b : {main_.txtHospNum, main_.txtPatName, main_.txtIDNum, main_.txtPatInOut}) {
            if (b)
                b->clear();
        }
        return;
    }
    ctx_.flow.gRegisterSelectedPatient = true;
    ctx_.flow.gEditFromPatientList = false;
    frmRegistration* r = registration();
    // Opened again for another admission: the load empties and refills it.
    r->Load();
    r->setModal(false);
    r->show();
    r->raise();
    r->activateWindow();
}

void frmSearchPatient::lblEdit_Click()
{
    frmMasterSearch search(ctx_, window());
    search.registrationWindow = [this] { return registration(); };
    search.Load();
    ui::runModal(ctx_, search);
}

void frmSearchPatient::Label7_Click(int index)
{
    // The patient was put into gSelectedHospNum and gSelectedIdNum by a click on the list.
    static const int pages[3] = {0, 2, 5};
    if (index < 0 || index > 2)
        return;
    ui::guarded(ctx_, this, QStringLiteral("open the clinical procedures"), [this, index] {
        // Every page of the clinical record loads again at its next visit.
        ctx_.workbench.setAllTabFlags();
        workbench::frmFinal& w = workbench::frmFinal::instance(ctx_);
        w.tabSSTab1->setCurrentIndex(pages[index]);
        if (index == 1)
            w.tabSSTab2->setCurrentIndex(0); // x-ray
        workbench::frmFinal::Open(ctx_, -1, false);
    });
}

bool frmSearchPatient::CheckCash(const QString& idNum)
{
    const db::Recordset rs =
        ctx_.db().query(QStringLiteral("Select * from Patient_data..tboutPatient where idnum = ?"), {idNum});
    if (rs.isEmpty())
        return false;
    if (rs.isNull(QStringLiteral("HospNum")) || rs.isNull(QStringLiteral("AccountNum")))
        return false;
    return rs.text(QStringLiteral("PatientType")) == QStringLiteral("W") &&
           rs.text(QStringLiteral("HospNum")) == rs.text(QStringLiteral("AccountNum"));
}

bool frmSearchPatient::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtSearch[0]) {
            for (QLineEdit* b : txtSearch)
                b->clear();
        } else if (watched == txtSearch[1]) {
            txtSearch[0]->clear();
            txtSearch[2]->clear();
        } else if (watched == txtSearch[2]) {
            txtSearch[0]->clear();
            txtSearch[1]->clear();
        }
    }
    if (watched == lblEdit) {
        if (event->type() == QEvent::Enter)
            lblEdit->setStyleSheet(QStringLiteral("background: rgb(192, 192, 255); color: rgb(255, 0, 0);"));
        else if (event->type() == QEvent::Leave)
            lblEdit->setStyleSheet(QStringLiteral("background: rgb(192, 192, 255); color: rgb(0, 0, 128);"));
        else if (event->type() == QEvent::MouseButtonRelease)
            // After the release: the search runs modally, and a registration saved
            // from it closes (and deletes) this window and the link.
            QMetaObject::invokeMethod(
                this, [this] { lblEdit_Click(); }, Qt::QueuedConnection);
    }
    for (int i = 0; i < 3; ++i) {
        if (watched == Label7[i] && event->type() == QEvent::MouseButtonRelease)
            Label7_Click(i);
    }
    if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool character = !k->text().isEmpty() && (k->text().at(0).isPrint() || k->key() == Qt::Key_Return ||
                                                        k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape);
        if (character) {
            ui::guarded(ctx_, this, QStringLiteral("open the registration"), [this] { ListView1_DblClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSearchPatient::closeEvent(QCloseEvent* event)
{
    for (QAbstractButton* b : items_.buttons) {
        if (b)
            b->setEnabled(true);
    }
    if (items_.mnuViewResults)
        items_.mnuViewResults->setEnabled(true);
    if (items_.mnuMLedger)
        items_.mnuMLedger->setEnabled(false);
    QWidget::closeEvent(event);
}

} // namespace registration

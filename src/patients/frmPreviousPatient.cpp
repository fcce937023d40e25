#include "patients/frmPreviousPatient.h"

#include "components/finder/FinderDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/frmLedger.h"
#include "shared/reports/ReportFrame.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace patients {

namespace {

struct GridColumn {
    const char* caption;
    int widthTwips;
    const char* field;
};

// Grid columns 1 to 10 of a search; column 0 is the fixed column.
constexpr GridColumn kColumns[] = {
    {"Hospital #", 1200, "Hospital #"},
    {"ADM. Num.", 1200, "Admission #"},
    {" Patient Name", 3840, "Patient Name"},
    {"Admission Date", 2160, "admission date"},
    {"Discharged Date", 2160, "Discharged Date"},
    {"Billing Date", 2160, "Billing Date"},
    {"PatientType", 960, "PatientType"},
    {"Hemo No.", 960, "HemoNum"},
    {"", 960, "OPDStatus"},
    {"", 960, "Class"},
};

const QString kSearchAction = QStringLiteral("search the previous patients");

QString dateText(const QDateTime& t)
{
    return t.isValid() ? t.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) : QString();
}

} // namespace

frmPreviousPatient::frmPreviousPatient(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmPreviousPatient"));
    setWindowTitle(QStringLiteral("Hemo Patient Searching"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QWidget(this);
    left->setFixedWidth(4215 / 15);
    auto* l = new QVBoxLayout(left);
    auto* band = new QLabel(QStringLiteral("Hemo Patient Searching"), left);
    band->setStyleSheet(QStringLiteral("background-color: #000080; color: white; font-weight: bold; "
                                       "font-size: 12pt; padding: 4px;"));
    l->addWidget(band);
    auto* type = new QGroupBox(QStringLiteral("Patient Type"), left);
    auto* typeRow = new QHBoxLayout(type);
    optPatientType[0] = new QRadioButton(QStringLiteral("In Patient"), type);
    optPatientType[1] = new QRadioButton(QStringLiteral("Out Patient"), type);
    for (auto* o : optPatientType)
        typeRow->addWidget(o);
    optPatientType[0]->setChecked(true);
    l->addWidget(type);
    auto* heading = new QLabel(QStringLiteral("Search Category"), left);
    heading->setStyleSheet(QStringLiteral("font-weight: bold; color: #000080;"));
    l->addWidget(heading);
    const char* const captions[3] = {"Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :"};
    for (int i = 0; i < 3; ++i) {
        l->addWidget(new QLabel(QString::fromLatin1(captions[i]), left));
        txtSearch[i] = new QLineEdit(left);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch%1").arg(i));
        txtSearch[i]->installEventFilter(this);
        l->addWidget(txtSearch[i]);
    }
    chkAdmDate = new QCheckBox(QStringLiteral("Date Registered"), left);
    l->addWidget(chkAdmDate);
    fmAdmDate = new QGroupBox(left);
    auto* dateRow = new QHBoxLayout(fmAdmDate);
    dtpDateRegistered = new QDateEdit(fmAdmDate);
    dtpDateRegistered->setCalendarPopup(true);
    dtpDateRegistered->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpDateRegistered->setDate(ctx_.session.gServerDateTime.isValid() ? ctx_.session.gServerDateTime.date()
                                                                      : QDate::currentDate());
    dateRow->addWidget(dtpDateRegistered);
    fmAdmDate->setEnabled(false);
    dtpDateRegistered->setEnabled(false);
    l->addWidget(fmAdmDate);
    auto* buttons = new QHBoxLayout;
    Command1[0] = new QPushButton(QStringLiteral("&Search"), left);
    Command1[1] = new QPushButton(QStringLiteral("&Refresh"), left);
    for (auto* b : Command1) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    Command1[0]->setEnabled(false);
    l->addLayout(buttons);
    auto* counter = new QHBoxLayout;
    counter->addWidget(new QLabel(QStringLiteral("Rec. No."), left));
    lblRecNum = new QLabel(left);
    lblRecNum->setObjectName(QStringLiteral("lblRecNum"));
    counter->addWidget(lblRecNum, 1);
    l->addLayout(counter);
    l->addStretch(1);
    layout->addWidget(left);

    MSHFlexList = new QTableWidget(this);
    MSHFlexList->setObjectName(QStringLiteral("MSHFlexList"));
    MSHFlexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexList->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexList->verticalHeader()->hide();
    MSHFlexList->installEventFilter(this);
    layout->addWidget(MSHFlexList, 1);
    resetGrid();

    // The last-name box refuses digits and upper-cases the rest.
    components::KeyPressFilter::install(txtSearch[0], [](int key) {
        const components::KeyFilter f;
        return f.IsNumber(key) ? 0 : f.AllUppers(key);
    });

    for (int i = 0; i < 2; ++i) {
        connect(optPatientType[i], &QRadioButton::clicked, this, [this] {
            ctx_.patient.gSelectedHospNum.clear();
            ctx_.patient.gSelectedIdNum.clear();
            lblRecNum->clear();
            resetGrid();
            txtSearch[0]->setFocus();
        });
    }
    for (int i = 0; i < 3; ++i) {
        connect(txtSearch[i], &QLineEdit::textChanged, this,
                [this](const QString& t) { Command1[0]->setEnabled(!t.isEmpty()); });
    }
    connect(chkAdmDate, &QCheckBox::toggled, this, [this](bool on) {
        fmAdmDate->setEnabled(on);
        dtpDateRegistered->setEnabled(on);
    });
    ui::connectGuarded(ctx_, Command1[0], &QPushButton::clicked, this, kSearchAction, [this] {
        ctx_.patient.gSelectedHospNum.clear();
        ListPreviousPatients();
    });
    ui::connectGuarded(ctx_, Command1[1], &QPushButton::clicked, this, kSearchAction,
                       [this] { ListPreviousPatients(); });
    connect(MSHFlexList, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            TakeCurrentRow();
    });
    connect(MSHFlexList, &QTableWidget::cellClicked, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("select the patient"), [this] { RowClick(); }); });
    connect(MSHFlexList, &QTableWidget::cellDoubleClicked, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("print the patient's ledger"), [this] { PrintPatientLedger(); });
    });
}

void frmPreviousPatient::resetGrid()
{
    MSHFlexList->clear();
    MSHFlexList->setColumnCount(11);
    MSHFlexList->setRowCount(1);
    QStringList headers{QString()};
    for (int c = 0; c < 10; ++c)
        headers.append(c < 6 ? QString::fromLatin1(kColumns[c].caption) : QString());
    MSHFlexList->setHorizontalHeaderLabels(headers);
    const int widths[11] = {1, 960, 960, 3840, 2160, 2160, 2160, 0, 0, 0, 0};
    for (int c = 0; c < 11; ++c) {
        MSHFlexList->setColumnWidth(c, widths[c] / 15);
        MSHFlexList->setColumnHidden(c, widths[c] == 0);
    }
    MSHFlexList->setEnabled(false);
}

QString frmPreviousPatient::cell(int row, int column) const
{
    const QTableWidgetItem* item = MSHFlexList->item(row, column);
    return item ? item->text() : QString();
}

void frmPreviousPatient::ListPreviousPatients()
{
    ctx_.patient.gSelectedHospNum.clear();
    ctx_.patient.gSelectedIdNum.clear();
    lblRecNum->clear();
    MSHFlexList->setEnabled(true);
    MSHFlexList->setUpdatesEnabled(false);
    struct Redraw {
        QTableWidget* grid;
        ~Redraw() { grid->setUpdatesEnabled(true); }
    } redraw{MSHFlexList};
    const QSignalBlocker block(MSHFlexList);

    MSHFlexList->clear();
    MSHFlexList->setRowCount(1);
    MSHFlexList->setColumnCount(11);
    QStringList headers{QString()};
    for (const GridColumn& c : kColumns)
        headers.append(QString::fromLatin1(c.caption));
    MSHFlexList->setHorizontalHeaderLabels(headers);
    MSHFlexList->setColumnWidth(0, 1);
    for (int c = 0; c < 10; ++c) {
        MSHFlexList->setColumnHidden(c + 1, false);
        MSHFlexList->setColumnWidth(c + 1, kColumns[c].widthTwips / 15);
    }

    ctx_.patient.gPatientType = optPatientType[0]->isChecked() ? QStringLiteral("I") : QStringLiteral("O");
    // The filter date stays this window's own: gAdmissionDate is the selected
    // patient's admission date, which the windows opened afterwards read.
    filterDate_ =
        chkAdmDate->isChecked() ? dtpDateRegistered->date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
    const db::Recordset rs = ctx_.db().callProcedure(
        QStringLiteral("HEMODIALYSIS"), QStringLiteral("sp_ListPrevious_HemoPatient"),
        {ctx_.patient.gPatientType, txtSearch[0]->text(), txtSearch[1]->text(), txtSearch[2]->text(), filterDate_});
    if (rs.isEmpty()) {
        MSHFlexList->setEnabled(false);
        return;
    }
    int fields[10];
    for (int c = 0; c < 10; ++c)
        fields[c] = rs.fieldIndex(QString::fromLatin1(kColumns[c].field));
    MSHFlexList->setRowCount(int(rs.rows().size()));
    int row = 0;
    for (const QVariantList& r : rs.rows()) {
        MSHFlexList->setItem(row, 0, new QTableWidgetItem);
        for (int c = 0; c < 10; ++c) {
            const QVariant v = fields[c] < 0 ? QVariant() : r.value(fields[c]);
            QString text;
            if (!v.isNull())
                text = v.metaType().id() == QMetaType::QDateTime ? dateText(v.toDateTime()) : v.toString();
            MSHFlexList->setItem(row, c + 1, new QTableWidgetItem(text));
        }
        ++row;
    }
    MSHFlexList->setCurrentCell(0, 1);
    TakeCurrentRow();
}

void frmPreviousPatient::TakeCurrentRow()
{
    const int row = MSHFlexList->currentRow();
    if (row < 0)
        return;
    ctx_.patient.gSelectedHospNum = cell(row, 1);
    ctx_.patient.gSelectedIdNum = cell(row, 2);
    gPreviousPatientRow = row + 1;
    ctx_.patient.gPatientType = cell(row, 7) == u"I" ? QStringLiteral("I") : QStringLiteral("O");
    lblRecNum->setText(QString::number(row + 1) + QStringLiteral("  out of  ") +
                       QString::number(MSHFlexList->rowCount()));
}

void frmPreviousPatient::clearAdmissionDetails()
{
    ctx_.patient.gRoomClassID.clear();
    ctx_.workbench.gAdmissionDate.clear();
    ctx_.workbench.gDischargeDate.clear();
    ctx_.workbench.gRoomID.clear();
}

void frmPreviousPatient::RowClick()
{
    if (!MSHFlexList->isEnabled() || MSHFlexList->currentRow() < 0)
        return;
    ctx_.patient.gSelectedHospNum.clear();
    ctx_.patient.gSelectedIdNum.clear();
    TakeCurrentRow();
    const int row = MSHFlexList->currentRow();
    const QString hospNum = ctx_.patient.gSelectedHospNum;
    const QString idNum = ctx_.patient.gSelectedIdNum;
    if (hospNum.isEmpty() && idNum.isEmpty())
        return;
    auto dateOf = [](const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("MM/dd/yyyy")) : QString(); };

    if (cell(row, 9) != u"H") {
        const db::Recordset rs =
            ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("sp_Get_CashInfo"), {hospNum});
        if (rs.isEmpty()) {
            clearAdmissionDetails();
            return;
        }
        ctx_.patient.gRoomClassID = QStringLiteral("A");
        ctx_.workbench.gAdmissionDate = dateOf(rs.value(QStringLiteral("AdmDate")).toDateTime());
        ctx_.workbench.gDischargeDate.clear();
        ctx_.workbench.gRoomID = QStringLiteral("OPD");
        return;
    }
    components::FinderDialog* finder = ctx_.gFinderDialog;
    if (ctx_.patient.gPatientType != u"I") {
        if (!finder || !finder->PatientClass().clsOutPatient.OpenOutPatient(idNum, hospNum)) {
            clearAdmissionDetails();
            return;
        }
        const components::FinderOutPatient& visit = finder->PatientClass().clsOutPatient;
        ctx_.patient.gRoomClassID = QStringLiteral("A");
        ctx_.workbench.gAdmissionDate = dateOf(visit.AdmissionDate);
        ctx_.workbench.gDischargeDate = dateOf(visit.dischargeDate);
        ctx_.workbench.gRoomID = QStringLiteral("OPD");
        return;
    }
    if (!finder || !finder->ValidateAdmission(idNum)) {
        clearAdmissionDetails();
        ctx_.messages->show(this, QStringLiteral("No Records Found!"), QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    const components::FinderAdmission& a = finder->Admission();
    ctx_.patient.gRoomClassID = a.Room.RoomClassID;
    ctx_.workbench.gRoomID = a.Room.RoomID;
    ctx_.workbench.gAdmissionDate = dateOf(a.AdmissionDate);
    ctx_.workbench.gDischargeDate = dateOf(a.dischargeDate);
}

void frmPreviousPatient::PrintPatientLedger()
{
    const int row = gPreviousPatientRow - 1;
    if (!MSHFlexList->isEnabled() || row < 0 || row >= MSHFlexList->rowCount())
        return;
    const QString hospNum = cell(row, 1);
    const QString idNum = cell(row, 2);
    if (hospNum.isEmpty() && idNum.isEmpty())
        return;
    QVariantList values = shared::ledgerStatementValues(ctx_, idNum, QString(), hospNum, idNum, true);
    values[6] = hospNum; // the row's hospital number, as shown
    shared::LoadReportForDatabase(
        ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\StatementOfAccountPatientsLedgerByDepartment.rpt")),
        QStringLiteral("BILLING"), values);
    shared::ShowReportViewer(ctx_, false, QStringLiteral("Patient Ledger"), false, this);
}

bool frmPreviousPatient::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 3; ++i) {
            if (watched != txtSearch[i])
                continue;
            for (int j = 0; j < 3; ++j) {
                if (j != i)
                    txtSearch[j]->clear();
            }
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && (watched == txtSearch[0] || watched == txtSearch[1] || watched == txtSearch[2])) {
            ui::guarded(ctx_, this, kSearchAction, [this] {
                ctx_.patient.gSelectedHospNum.clear();
                ListPreviousPatients();
            });
            return true;
        }
        if (enter && watched == MSHFlexList) {
            ui::guarded(ctx_, this, QStringLiteral("select the patient"), [this] { RowClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace patients

#include "treatment/frmHemoResultEntry.h"

#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "flowsheet/FlowSheetStore.h"
#include "flowsheet/frmHemoSheet.h"
#include "shared/PatientLookups.h"
#include "treatment/frmTreatmentSheet.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QSize>

#include <QDateEdit>
#include <QGridLayout>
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

namespace treatment {

namespace {

const QString kHemo = QStringLiteral("HEMODIALYSIS");

int twips(int t)
{
    return t / 15;
}

void layOut(QTableWidget* grid, const QList<int>& widths, const QStringList& headers = {})
{
    grid->clear();
    grid->setColumnCount(int(widths.size()));
    grid->setRowCount(1);
    QStringList h = headers;
    while (h.size() < widths.size())
        h << QString();
    grid->setHorizontalHeaderLabels(h);
    for (int c = 0; c < widths.size(); ++c) {
        grid->setColumnWidth(c, twips(widths.at(c)));
        grid->setColumnHidden(c, widths.at(c) <= 30);
    }
}

} // namespace

QString patientTypeOf(const QString& admissionNumber)
{
    return shared::IsNumericText(admissionNumber) ? QStringLiteral("I") : QStringLiteral("O");
}

void openResultSelector(core::AppContext& ctx, QWidget* parent, const QString& mode)
{
    ctx.flow.gResultEntryMode = mode;
    if (mode == QLatin1String("RESULTENTRY")) {
        auto& session = components::SessionContext::instance(ctx);
        session.Dialysis(true);
        session.CheckHemologbook();
        if (session.checkLogbook().trimmed().toDouble() == 0) {
            ctx.messages->information(parent, QStringLiteral("No Records Found..."), QStringLiteral("Verification"));
            return;
        }
    }
    frmHemoResultEntry selector(ctx, parent);
    ui::runModal(ctx, selector);
}

void bindGrid(QTableWidget* grid, const db::Recordset& rs)
{
    grid->setRowCount(0);
    if (grid->columnCount() < rs.fieldCount() + 1)
        grid->setColumnCount(rs.fieldCount() + 1);
    for (int f = 0; f < rs.fieldCount(); ++f)
        if (!grid->horizontalHeaderItem(f + 1) || grid->horizontalHeaderItem(f + 1)->text().isEmpty())
            grid->setHorizontalHeaderItem(f + 1, new QTableWidgetItem(rs.fields().at(f)));
    const int rows = std::max(rs.recordCount(), 1);
    grid->setRowCount(rows);
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int f = 0; f < rs.fieldCount(); ++f) {
            const QVariant v = rs.at(r, f);
            grid->setItem(r, f + 1, new QTableWidgetItem(v.isNull() ? QString() : v.toString()));
        }
    if (grid->currentRow() < 0)
        grid->setCurrentCell(0, 1);
}

frmHemoResultEntry::frmHemoResultEntry(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmHemoResultEntry"));
    setWindowTitle(QStringLiteral("Hemodialysis Patient"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    build();

    if (entryMode()) {
        Frame1->hide();
        MSHKidneyPatient->setMinimumHeight(twips(6465));
        cmdExit[1]->hide();
        Label1->show();
        dtAdmDate->setEnabled(true);
        dtAdmDate->setDate(QDate::currentDate());
        preparePatientGrid();
    } else {
        Frame1->show();
        MSHKidneyPatient->setMinimumHeight(twips(2625));
        cmdExit[1]->show();
        Label1->hide();
        dtAdmDate->setEnabled(false);
    }
    prepareResultList();

    ui::connectGuarded(ctx_, cmdSearch, &QPushButton::clicked, this, QStringLiteral("search the patients"),
                       [this] { cmdSearch_Click(); });
    for (QRadioButton* b : optType)
        connect(b, &QRadioButton::clicked, this, [this] { optType_Click(); });
    ui::connectGuarded(ctx_, MSHKidneyPatient, &QTableWidget::cellClicked, this,
                       QStringLiteral("list the patient's sheets"), [this] { MSHKidneyPatient_Click(); });
    ui::connectGuarded(ctx_, MSHKidneyPatient, &QTableWidget::cellDoubleClicked, this,
                       QStringLiteral("open the treatment sheet"), [this] { MSHKidneyPatient_DblClick(); });
    connect(MSHFlexKidneyList, &QTableWidget::cellClicked, this, [this] { MSHFlexKidneyList_Click(); });
    ui::connectGuarded(ctx_, MSHFlexKidneyList, &QTableWidget::cellDoubleClicked, this,
                       QStringLiteral("open the treatment sheet"), [this] { MSHFlexKidneyList_DblClick(); });
    connect(cmdExit[0], &QPushButton::clicked, this, &QDialog::reject);
    ui::connectGuarded(ctx_, cmdFlowSheet, &QPushButton::clicked, this, QStringLiteral("open the flow sheet"),
                       [this] { cmdFlowSheet_Click(); });
    ui::connectGuarded(ctx_, cmdExit[1], &QPushButton::clicked, this, QStringLiteral("open the treatment sheet"),
                       [this] { MSHFlexKidneyList_DblClick(); });
    txtSearch->installEventFilter(this);
    MSHKidneyPatient->installEventFilter(this);
    MSHFlexKidneyList->installEventFilter(this);

    if (entryMode())
        ui::guarded(ctx_, this, QStringLiteral("load the patient list"),
                    [this] { ListKidneyPatients(QStringLiteral("1")); });
}

bool frmHemoResultEntry::entryMode() const
{
    return ctx_.flow.gResultEntryMode == QLatin1String("RESULTENTRY");
}

void frmHemoResultEntry::build()
{
    auto* root = new QVBoxLayout(this);
    fraGuide = new QGroupBox(QStringLiteral("Guidelines"));
    lblGuide =
        new QLabel(QStringLiteral("Type the Lastname to search then Press the <Enter> Key / click the search button"));
    (new QVBoxLayout(fraGuide))->addWidget(lblGuide);
    root->addWidget(fraGuide);

    auto* top = new QGridLayout;
    Frame3 = new QGroupBox;
    Frame3->setEnabled(false);
    auto* types = new QHBoxLayout(Frame3);
    Label4 = new QLabel(QStringLiteral("Patient Type"));
    optType[0] = new QRadioButton(QStringLiteral("In-Patient"));
    optType[1] = new QRadioButton(QStringLiteral("Out-Patient"));
    types->addWidget(Label4);
    types->addWidget(optType[0]);
    types->addWidget(optType[1]);
    Label2 = new QLabel(QStringLiteral("Last Name:"));
    txtSearch = new QLineEdit;
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    Label3 = new QLabel(QStringLiteral("Transaction Date:"));
    dtAdmDate = new QDateEdit;
    dtAdmDate->setObjectName(QStringLiteral("dtAdmDate"));
    dtAdmDate->setCalendarPopup(true);
    dtAdmDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    cmdSearch = new QPushButton(QStringLiteral("Search"));
    top->addWidget(Frame3, 0, 0, 1, 4);
    top->addWidget(Label2, 1, 0);
    top->addWidget(txtSearch, 1, 1);
    top->addWidget(Label3, 1, 2);
    top->addWidget(dtAdmDate, 1, 3);
    top->addWidget(cmdSearch, 1, 4);
    root->addLayout(top);

    Frame2 = new QGroupBox(QStringLiteral("Patient List"));
    MSHKidneyPatient = new QTableWidget;
    MSHKidneyPatient->setObjectName(QStringLiteral("MSHKidneyPatient"));
    Frame1 = new QGroupBox(QStringLiteral("Result List"));
    MSHFlexKidneyList = new QTableWidget;
    MSHFlexKidneyList->setObjectName(QStringLiteral("MSHFlexKidneyList"));
    for (QTableWidget* g : {MSHKidneyPatient, MSHFlexKidneyList}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->verticalHeader()->hide();
        g->setWordWrap(false);
    }
    (new QVBoxLayout(Frame2))->addWidget(MSHKidneyPatient);
    (new QVBoxLayout(Frame1))->addWidget(MSHFlexKidneyList);
    MSHFlexKidneyList->setMinimumHeight(twips(2625));
    root->addWidget(Frame2, 1);
    root->addWidget(Frame1, 1);

    auto* bottom = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Note: Double Click the Patient's name to select"));
    cmdExit[0] = new QPushButton(QStringLiteral("&Exit"));
    cmdExit[1] = new QPushButton(QStringLiteral("&Select"));
    cmdFlowSheet = new QPushButton(QStringLiteral("&Flow Sheet"));
    cmdFlowSheet->setObjectName(QStringLiteral("cmdFlowSheet"));
    bottom->addWidget(Label1);
    bottom->addStretch();
    bottom->addWidget(cmdFlowSheet);
    bottom->addWidget(cmdExit[1]);
    bottom->addWidget(cmdExit[0]);
    root->addLayout(bottom);
    ui::fitToScreen(*this, QSize(twips(15500), sizeHint().height()));
}

void frmHemoResultEntry::preparePatientGrid()
{
    if (entryMode())
        layOut(MSHKidneyPatient, {1, 1200, 1200, 4000, 1800, 1500, 4000, 2, 0, 0});
    else
        layOut(MSHKidneyPatient, {1, 3000, 10000});
}

void frmHemoResultEntry::prepareResultList()
{
    layOut(MSHFlexKidneyList, {1, 1500, 2000, 7000, 1, 1000, 1000, 1000, 1000, 1000},
           {QString(), QStringLiteral("HOSP. #"), QStringLiteral("IDNUM #"), QStringLiteral("ADMISSION DATE"),
            QStringLiteral("REQUESTNUM")});
}

QString frmHemoResultEntry::cell(QTableWidget* grid, int column) const
{
    const QTableWidgetItem* item = grid->item(grid->currentRow(), column);
    return item ? item->text() : QString();
}

void frmHemoResultEntry::ListKidneyPatients(const QString& type)
{
    const db::Recordset rs = ctx_.db().callProcedure(kHemo, QStringLiteral("spKidney_ListKidneyPatient"),
                                                     {type, txtSearch->text(), dtAdmDate->date()});
    bindGrid(MSHKidneyPatient, rs);
}

void frmHemoResultEntry::optType_Click()
{
    if (optType[0]->isChecked()) {
        Label3->setText(QStringLiteral("Transaction Date:"));
        typeCode_ = QStringLiteral("0");
    } else {
        Label3->setText(QStringLiteral("Admission Date:"));
        typeCode_ = QStringLiteral("1");
    }
}

void frmHemoResultEntry::cmdSearch_Click()
{
    if (entryMode()) {
        Frame3->setEnabled(true);
        if (!optType[0]->isChecked() && !optType[1]->isChecked()) {
            ctx_.messages->information(this, QStringLiteral("Select Patient Type."), QString());
            return;
        }
        ListKidneyPatients(typeCode_);
    } else {
        Frame3->setEnabled(false);
        preparePatientGrid();
        bindGrid(MSHKidneyPatient,
                 ctx_.db().callProcedure(kHemo, QStringLiteral("spSearchPatientsWithResult"), {txtSearch->text()}));
    }
}

bool frmHemoResultEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        if (entryMode()) {
            // Only Search lists in entry mode: Enter must not reach the default button.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        } else {
            // The search runs on the text as it stands before the key takes effect.
            ui::guarded(ctx_, this, QStringLiteral("search the patients"), [this] { txtSearch_KeyPress(); });
        }
    }
    // Enter on a grid row does what the mouse does on it, rather than pressing Search.
    if ((watched == MSHKidneyPatient || watched == MSHFlexKidneyList) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* grid = static_cast<QTableWidget*>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid->currentRow() >= 0) {
            if (watched == MSHFlexKidneyList)
                ui::guarded(ctx_, this, QStringLiteral("open the treatment sheet"),
                            [this] { MSHFlexKidneyList_DblClick(); });
            else if (entryMode())
                ui::guarded(ctx_, this, QStringLiteral("open the treatment sheet"),
                            [this] { MSHKidneyPatient_DblClick(); });
            else
                ui::guarded(ctx_, this, QStringLiteral("list the patient's sheets"),
                            [this] { MSHKidneyPatient_Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmHemoResultEntry::txtSearch_KeyPress()
{
    preparePatientGrid();
    bindGrid(MSHKidneyPatient,
             ctx_.db().callProcedure(kHemo, QStringLiteral("spSearchPatientsWithResult"), {txtSearch->text()}));
}

void frmHemoResultEntry::MSHKidneyPatient_Click()
{
    if (entryMode())
        return;
    cmdExit[1]->setEnabled(false);
    const QString text = cell(MSHKidneyPatient, MSHKidneyPatient->currentColumn());
    if (text.isEmpty())
        return;
    prepareResultList();
    bindGrid(MSHFlexKidneyList, ctx_.db().callProcedure(kHemo, QStringLiteral("spGetResults"), {text}));
}

void frmHemoResultEntry::MSHFlexKidneyList_Click()
{
    cmdExit[1]->setEnabled(true);
}

void frmHemoResultEntry::showSheet(frmTreatmentSheet& sheet)
{
    sheet_ = &sheet;
    const int result = ui::runModal(ctx_, sheet);
    sheet_ = nullptr;
    // A saved request is done: list again so that it cannot be entered twice.
    if (result == QDialog::Accepted && entryMode())
        ListKidneyPatients(typeCode_.isEmpty() ? QStringLiteral("1") : typeCode_);
}

void frmHemoResultEntry::noRecordFound()
{
    ctx_.messages->information(this, QStringLiteral("No record found."), QStringLiteral("Hemodialysis"));
}

void frmHemoResultEntry::MSHKidneyPatient_DblClick()
{
    if (!entryMode())
        return;
    const QString idNum = cell(MSHKidneyPatient, 2);
    if (idNum.trimmed().isEmpty())
        return; // a blank row is no request
    auto& session = components::SessionContext::instance(ctx_);
    session.strGlobalIdnum(idNum);
    session.strGlobalHospnum(cell(MSHKidneyPatient, 1));
    session.strRequestNumber(cell(MSHKidneyPatient, 3));

    const db::Recordset rs = ctx_.db().callProcedure(kHemo, QStringLiteral("spGetHemoAdmDetails"), {idNum});
    if (rs.isEmpty()) {
        noRecordFound();
        return;
    }
    frmTreatmentSheet sheet(ctx_, this);
    auto text = [&rs](const char* column) { return rs.text(QString::fromLatin1(column)).trimmed(); };
    sheet.txtHospNum->setText(text("HospNum"));
    sheet.txtIdNum->setText(text("IdNum"));
    sheet.txtName->setText(text("PatientName"));
    sheet.txtAge->setText(text("Age"));
    sheet.txtSex->setText(text("Sex"));
    sheet.txtCV->setText(text("CivilStatus"));
    sheet.txtRoomID->setText(text("RoomID"));
    sheet.txtAdmDate->setText(text("AdmDate"));
    sheet.txtRefnum->setText(cell(MSHKidneyPatient, 5).trimmed());
    sheet.txtItemID->setText(cell(MSHKidneyPatient, 7).trimmed());
    session.strGlobalPatientType(patientTypeOf(idNum));
    showSheet(sheet);
}

void frmHemoResultEntry::MSHFlexKidneyList_DblClick()
{
    if (entryMode())
        return;
    if (cell(MSHFlexKidneyList, 4).trimmed().isEmpty())
        return; // no stored sheet chosen
    auto& session = components::SessionContext::instance(ctx_);
    const QString idNum = cell(MSHFlexKidneyList, 2);
    session.strGlobalIdnum(idNum);
    session.strGlobalHospnum(cell(MSHFlexKidneyList, 1));
    session.strRequestNumber(cell(MSHFlexKidneyList, 4));

    const db::Recordset rs =
        ctx_.db().callProcedure(kHemo, QStringLiteral("spretrieveresults"), {session.strRequestNumber()});
    if (rs.isEmpty()) {
        noRecordFound();
        return;
    }
    frmTreatmentSheet sheet(ctx_, parentWidget());
    sheet.setEntries(entriesFromStored(rs));
    session.strGlobalPatientType(patientTypeOf(idNum));
    hide();
    done(QDialog::Accepted);
    showSheet(sheet);
}

void frmHemoResultEntry::cmdFlowSheet_Click()
{
    const bool entry = entryMode();
    QTableWidget* grid = entry ? MSHKidneyPatient : MSHFlexKidneyList;
    flowsheet::HemoSheetOpening o;
    o.dialysis = entry;
    o.hospNum = cell(grid, 1);
    o.idNum = cell(grid, 2);
    o.requestNumber = cell(grid, entry ? 3 : 4);
    if (grid->currentRow() < 0 || o.idNum.trimmed().isEmpty()) {
        ctx_.messages->information(this, QStringLiteral("Select a patient."), QStringLiteral("Hemodialysis Sheet"));
        return;
    }
    o.patientType = patientTypeOf(o.idNum);
    if (entry) {
        // A request whose sheet is stored already opens that sheet, never a blank one that
        // would be saved over it.
        o.dialysis = !flowsheet::hasStoredFlowSheet(ctx_, o.idNum, o.requestNumber);
    } else {
        // The flow sheet of a stored treatment sheet is the one of its log-book request, the
        // key under which Result Entry stores it.
        const db::Recordset sheet = ctx_.db().firstRows(
            QStringLiteral("SELECT RefNum FROM HEMODIALYSIS..tbHemoTreatmentSheet WHERE RequestNum = ?"), 1,
            {o.requestNumber});
        const QString request = sheet.eof() ? QString() : sheet.text(QStringLiteral("RefNum")).trimmed();
        if (!request.isEmpty())
            o.requestNumber = request;
    }
    flowsheet::OpenHemoSheet(ctx_, this, o);
}

} // namespace treatment

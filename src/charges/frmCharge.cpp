#include "charges/frmCharge.h"

#include "charges/ChargeLineEntry.h"
#include "charges/ChargePosting.h"
#include "charges/frmCancellation.h"
#include "packages/AdmissionPackagePicker.h"
#include "packages/frmListPackageCharges.h"

#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "components/logon/ActiveUser.h"
#include "components/pharmapick/DrugItem.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/PatientLookups.h"
#include "shared/StartupReadings.h"
#include "shared/clsUserLogs.h"
#include "shared/frmUserValidation.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace charges {

namespace {

// The window's SQL.
const QString kGetDoctor = QStringLiteral("spHemo_GetDoctor");
const QString kChargingCodes = QStringLiteral("spKidney_ChargingCodes");
const QString kPatientRoom = QStringLiteral("Select roomid from patient_data..tbpatient where idnum = ?");
const QString kSeniorCitizen = QStringLiteral("SELECT SeniorCitizen FROM PATIENT_DATA..tbMaster Where HospNum = ?");
const QString kIpdPrice = QStringLiteral("SELECT isnull(HEMODIALYSIS.dbo.fn_HemoIPDPrice(?),'N') as IPDPrice");
const QString kLocation = QStringLiteral("Select isnull(locationid,'') AS LocationID, "
                                         "Isnull(StockcardRevenueID,'') AS StockcardRevenueID "
                                         "from BUILD_FILE..tbCoRevenueCode where revenueid = ?");
const QString kCancelRight =
    QStringLiteral("Select isCancelCharges from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?");

const QStringList kHeaders = {"# ",        "Dept.Code",  "Item Code", " Item   Description    ",
                              "Quantity ", "Unit Price", "Amount ",   " Stat ",
                              " Location", QString(),    QString()};

const QStringList kListHeaders = {QStringLiteral("  "),          QStringLiteral("Dept. "),
                                  QStringLiteral("Item. #"),     QStringLiteral(" Item   Description    "),
                                  QStringLiteral("QTY"),         QStringLiteral("Amount "),
                                  QStringLiteral("ChargeSlip "), QStringLiteral("Initial "),
                                  QStringLiteral(" Location #")};
bool flagIsSet(const QVariant& v)
{
    return FlagIsSet(v);
}

QLabel* label(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

} // namespace

frmCharge::frmCharge(core::AppContext& ctx, QWidget* parent) : frmCharge(ctx, parent, false) {}

frmCharge::frmCharge(core::AppContext& ctx, QWidget* parent, bool receivable)
    : QDialog(parent), ctx_(ctx), receivable_(receivable)
{
    setObjectName(QStringLiteral("frmCharge"));
    setWindowTitle(QStringLiteral("Post Charges"));
    // No close box; a fixed single border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(9);
    setFont(arial);
    build();
    buildOlderControls();
    lineEntry = std::make_unique<ChargeLineEntry>(ctx_, *this);
    columnStep = [this](int column) { return lineEntry->step(column); };

    ui::EntryGridModel& m = entryGrid->model;
    m.Check_LocationID = [this](const QString& dept) { return Check_LocationID(dept); };
    m.upperCaseKey = [](int key) { return components::KeyFilter().AllUppers(key); };
    m.columnStep = [this](int column) { return columnStep ? columnStep(column) : acceptTyped(column); };
    // Save and Print/Save, disabled by a quantity or unit-price refusal, come back only here.
    m.quantityEntered = [this] {
        for (int index : {0, 5}) {
            vkCommand1[index]->setEnabled(true);
            Command1[index]->setEnabled(true);
        }
    };
    entryGrid->handlerGuard = [this](const std::function<void()>& op) {
        ui::guarded(ctx_, this, QStringLiteral("enter the charge line"), op);
    };
    entryGrid->messageLabel = lblMessage;
    entryGrid->totalBox = txtTotal;
    connect(entryGrid, &ui::EntryGrid::clicked, this, [this](bool onBox) { entryClicked(onBox); });

    // The posted lists: a click shows the re-print and cancel commands again.
    auto showOptions = [this] {
        vkcmdOption[0]->setVisible(true);
        vkcmdOption[1]->setVisible(true);
    };
    connect(mshflexList, &QTableWidget::cellClicked, this, showOptions);
    connect(mshflexList, &QTableWidget::cellDoubleClicked, this, [this] {
        guard(QStringLiteral("cancel the charges"), [this] {
            CancelCharges();
            ApplyCancelRight(employeeCode());
        });
    });
    connect(mshflexPackage, &QTableWidget::cellClicked, this, [this, showOptions](int row) {
        showOptions();
        guard(QStringLiteral("list the package's items"), [this, row] { mshflexPackage_Click(row); });
    });
    connect(mshflexPackage, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        guard(QStringLiteral("cancel the package"), [this, row] {
            CancelPackage(row);
            ApplyCancelRight(employeeCode());
        });
    });
    showPackageCharges = [this](const QString& idNum, const QString& refNum, const QString& packageCode,
                                const QString& packageName) {
        packages::ShowPackageBreakdown(ctx_, this, idNum, refNum, packageCode, packageName);
    };

    // Keys are previewed: F3 reaches the grid wherever the focus is.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Enter belongs to the boxes: no button is pressed by it.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
}

frmCharge::~frmCharge() = default;

void frmCharge::entryClicked(bool)
{
    vkcmdOption[0]->setVisible(false);
    vkcmdOption[1]->setVisible(false);
}

frmCharge& frmCharge::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmCharge)
        ctx.gFrmCharge = std::make_shared<frmCharge>(ctx);
    return *ctx.gFrmCharge;
}

void frmCharge::guard(const QString& action, const std::function<void()>& handler)
{
    ui::guarded(ctx_, this, action, handler);
}

QString frmCharge::employeeCode() const
{
    return ctx_.session.gActiveUser ? ctx_.session.gActiveUser->EmployeeCode() : ctx_.session.gLoginEmployeeCode;
}

void frmCharge::build()
{
    auto* outer = new QVBoxLayout(this);

    // Patient header.
    auto* header = new QGridLayout;
    llbPatientName = label(QStringLiteral("Patient Name : "), this);
    txtPxName = new QLineEdit(this);
    txtPxName->setObjectName(QStringLiteral("txtPxName"));
    txtPxName->setReadOnly(true);
    txtPxName->setMinimumWidth(260);
    Label8 = label(QStringLiteral("Hosp #: "), this);
    txtHospNum = new QLineEdit(this);
    txtHospNum->setObjectName(QStringLiteral("txtHospNum"));
    txtHospNum->setReadOnly(true);
    Label7 = label(QStringLiteral("Adm #: "), this);
    txtIDNum = new QLineEdit(this);
    txtIDNum->setObjectName(QStringLiteral("txtIDNum"));
    txtIDNum->setReadOnly(true);
    txtRoomid = new QLineEdit(this);
    txtRoomid->setObjectName(QStringLiteral("txtRoomid"));
    txtRoomid->setVisible(false);
    header->addWidget(llbPatientName, 0, 0);
    header->addWidget(txtPxName, 0, 1);
    header->addWidget(Label8, 0, 2);
    header->addWidget(txtHospNum, 0, 3);
    header->addWidget(Label7, 0, 4);
    header->addWidget(txtIDNum, 0, 5);

    auto doctorRow = [this, header](int row, QLabel*& caption, const QString& text, QLineEdit*& code, QLineEdit*& name,
                                    QPushButton*& button, const char* codeName, const char* nameName,
                                    const char* buttonName) {
        caption = label(text, this);
        code = new QLineEdit(this);
        code->setObjectName(QString::fromLatin1(codeName));
        code->setMaxLength(10);
        name = new QLineEdit(this);
        name->setObjectName(QString::fromLatin1(nameName));
        name->setReadOnly(true);
        name->setEnabled(false);
        button = new QPushButton(QStringLiteral(". . ."), this);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setFixedWidth(36);
        header->addWidget(caption, row, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(code);
        line->addWidget(name, 1);
        line->addWidget(button);
        header->addLayout(line, row, 1, 1, 3);
        code->installEventFilter(this);
        name->installEventFilter(this);
    };
    doctorRow(1, Label4, QStringLiteral("Requesting Doctor 1: "), txtDoctorID, txtDoctor, cmdDoctor, "txtDoctorID",
              "txtDoctor", "cmdDoctor");
    doctorRow(2, Label9, QStringLiteral("Requesting Doctor 2: "), txtDoctorID2, txtDoctor2, cmdDoctor2, "txtDoctorID2",
              "txtDoctor2", "cmdDoctor2");
    txtDoctorID->setMaximumWidth(90);
    txtDoctorID2->setMaximumWidth(90);

    fmSenior = new QGroupBox(this);
    fmSenior->setObjectName(QStringLiteral("fmSenior"));
    auto* seniorLayout = new QHBoxLayout(fmSenior);
    Label5 = label(QStringLiteral("Senior Citizen"), fmSenior);
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    QPalette red = Label5->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label5->setPalette(red);
    seniorLayout->addWidget(Label5);
    fmSenior->setVisible(false);
    header->addWidget(fmSenior, 1, 4, 2, 2);
    outer->addLayout(header);

    // Switches and package buttons.
    auto* tools = new QHBoxLayout;
    chkDiscounted = new QCheckBox(QStringLiteral("&Discounted Price"), this);
    chkDiscounted->setObjectName(QStringLiteral("chkDiscounted"));
    vkbtnHemoPckge = new QPushButton(QStringLiteral("Hemo Package"), this);
    vkbtnHemoPckge->setObjectName(QStringLiteral("vkbtnHemoPckge"));
    btnHemoPckge = new QPushButton(QStringLiteral("HEMO Package"), this);
    btnHemoPckge->setObjectName(QStringLiteral("btnHemoPckge"));
    btnHemoPckge->setVisible(false);
    vkcmdHelpCode = new QPushButton(QStringLiteral("View help Code"), this);
    vkcmdHelpCode->setObjectName(QStringLiteral("vkcmdHelpCode"));
    tools->addWidget(chkDiscounted);
    tools->addStretch(1);
    tools->addWidget(vkbtnHemoPckge);
    tools->addWidget(vkcmdHelpCode);
    outer->addLayout(tools);

    // The entry grid with the department-code list beside it.
    auto* middle = new QHBoxLayout;
    auto* gridFrame = new QGroupBox(this);
    auto* gridLayout = new QVBoxLayout(gridFrame);
    entryGrid = new ui::EntryGrid(gridFrame);
    mshflexEntry = entryGrid->table;
    txtEntry = entryGrid->entry;
    gridLayout->addWidget(entryGrid);
    middle->addWidget(gridFrame, 1);
    fraDept = new QGroupBox(QStringLiteral("Department Codes                            Close X"), this);
    fraDept->setObjectName(QStringLiteral("fraDept"));
    auto* deptLayout = new QVBoxLayout(fraDept);
    lblDepartment = label(QString(), fraDept);
    grdRevenue = new QTableWidget(fraDept);
    grdRevenue->setObjectName(QStringLiteral("grdRevenue"));
    grdRevenue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRevenue->verticalHeader()->hide();
    deptLayout->addWidget(lblDepartment);
    deptLayout->addWidget(grdRevenue);
    fraDept->setMinimumWidth(2900 / 15);
    fraDept->setVisible(false);
    fraDept->installEventFilter(this);
    middle->addWidget(fraDept);
    outer->addLayout(middle, 1);

    // Prompt line and grand total.
    auto* bottom = new QHBoxLayout;
    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    auto* msgLayout = new QHBoxLayout(fraMessage);
    lblMessage = label(QString(), fraMessage);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    msgLayout->addWidget(lblMessage);
    bottom->addWidget(fraMessage, 1);
    auto* totalFrame = new QGroupBox(QStringLiteral("Grand Total"), this);
    auto* totalLayout = new QHBoxLayout(totalFrame);
    txtTotal = new QLineEdit(totalFrame);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    totalLayout->addWidget(txtTotal);
    bottom->addWidget(totalFrame);
    outer->addLayout(bottom);

    // Commands.
    auto* commands = new QHBoxLayout;
    const std::pair<int, QString> captions[] = {{0, QStringLiteral("&Save")},
                                                {5, QStringLiteral("&Print/Save")},
                                                {1, QStringLiteral("&Clear")},
                                                {8, QStringLiteral("&Delete")},
                                                {3, QStringLiteral("&List of Charges Entered")},
                                                {2, QStringLiteral("E&xit")}};
    for (const auto& [index, caption] : captions) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("vkCommand1_%1").arg(index));
        b->setAutoDefault(false);
        vkCommand1[index] = b;
        commands->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, index] {
            guard(QStringLiteral("carry out the command"), [this, index] { vkCommand1_Click(index); });
        });
    }
    commands->addStretch(1);
    vkcmdOption[0] = new QPushButton(QStringLiteral("Re-print ChargeSlip"), this);
    vkcmdOption[1] = new QPushButton(QStringLiteral("Cancel Charges"), this);
    for (int i = 0; i < 2; ++i) {
        vkcmdOption[i]->setObjectName(QStringLiteral("vkcmdOption_%1").arg(i));
        vkcmdOption[i]->setAutoDefault(false);
        commands->addWidget(vkcmdOption[i]);
        connect(vkcmdOption[i], &QPushButton::clicked, this, [this, i] {
            guard(i == 0 ? QStringLiteral("re-print the charge slip") : QStringLiteral("cancel the charges"),
                  [this, i] {
                      if (i == 0)
                          ReprintCharges();
                      else
                          CancelCharges();
                      ApplyCancelRight(employeeCode());
                  });
        });
    }
    outer->addLayout(commands);

    // Lists of the posted charges.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    fraList = new QGroupBox(QStringLiteral("List of Charges Entered"));
    auto* listLayout = new QVBoxLayout(fraList);
    mshflexList = new QTableWidget(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setColumnCount(kListHeaders.size());
    mshflexList->setHorizontalHeaderLabels(kListHeaders);
    txtMessage = new QLineEdit(QStringLiteral("No Charges Entered........"), fraList);
    txtMessage->setReadOnly(true);
    lblLabel[0] = label(QStringLiteral("Double-click on the entry you want to be canceled."), fraList);
    listLayout->addWidget(mshflexList);
    listLayout->addWidget(txtMessage);
    listLayout->addWidget(lblLabel[0]);
    SSTab1->addTab(fraList, QStringLiteral("Individual Charges"));
    fraPackage = new QGroupBox(QStringLiteral("List of Charges Entered"));
    auto* packLayout = new QVBoxLayout(fraPackage);
    mshflexPackage = new QTableWidget(fraPackage);
    mshflexPackage->setObjectName(QStringLiteral("mshflexPackage"));
    mshflexPackageList = new QTableWidget(fraPackage);
    mshflexPackageList->setObjectName(QStringLiteral("mshflexPackageList"));
    for (QTableWidget* grid : {mshflexList, mshflexPackage, mshflexPackageList}) {
        grid->setColumnCount(kListHeaders.size());
        grid->setHorizontalHeaderLabels(kListHeaders);
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->verticalHeader()->setVisible(false);
        grid->setColumnWidth(0, 8);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setWordWrap(false);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    }
    Text1 = new QLineEdit(QStringLiteral("No Charges Entered........"), fraPackage);
    Text1->setReadOnly(true);
    lblLabel[1] = label(QStringLiteral("Double-click on the Package to Cancel"), fraPackage);
    // The packages beside the clicked package's items.
    auto* packGrids = new QHBoxLayout;
    packGrids->addWidget(mshflexPackage);
    packGrids->addWidget(mshflexPackageList);
    packLayout->addLayout(packGrids, 1);
    packLayout->addWidget(Text1);
    packLayout->addWidget(lblLabel[1]);
    SSTab1->addTab(fraPackage, QStringLiteral("Package Charges"));
    SSTab1->setMaximumHeight(170);
    outer->addWidget(SSTab1);

    auto* slip = new QHBoxLayout;
    Label6 = label(QStringLiteral("Next Chargeslip No."), this);
    lblCSNum = label(QString(), this);
    lblDeptCode = label(QString(), this);
    slip->addWidget(Label6);
    slip->addWidget(lblCSNum);
    slip->addStretch(1);
    slip->addWidget(lblDeptCode);
    outer->addLayout(slip);

    // The VISA percentage frames (hidden, with a hidden and disabled opener).
    fraVisaOuter = new QGroupBox(this);
    fraVisaOuter->setFlat(true);
    auto* visaOuter = new QVBoxLayout(fraVisaOuter);
    fraVisa = new QGroupBox(fraVisaOuter);
    auto* visa = new QGridLayout(fraVisa);
    visa->addWidget(label(QStringLiteral("WITH VISA"), fraVisa), 0, 0, 1, 2);
    visa->addWidget(label(QStringLiteral("PERCENTAGE %"), fraVisa), 1, 0);
    txtVisa = new QLineEdit(fraVisa);
    txtVisa->setObjectName(QStringLiteral("txtVisa"));
    visa->addWidget(txtVisa, 1, 1);
    Command3 = new QPushButton(QStringLiteral("SAVE"), fraVisa);
    Command4 = new QPushButton(QStringLiteral("CANCEL"), fraVisa);
    visa->addWidget(Command3, 2, 0);
    visa->addWidget(Command4, 2, 1);
    visaOuter->addWidget(fraVisa);
    fraVisaOuter->setVisible(false);
    Command2 = new QPushButton(QStringLiteral("With VISA"), this);
    Command2->setVisible(false);
    Command2->setEnabled(false);
    outer->addWidget(fraVisaOuter);
    connect(Command2, &QPushButton::clicked, this, [this] {
        fraVisaOuter->setVisible(true);
        fraVisa->setVisible(true);
    });
    for (QPushButton* b : {Command3, Command4})
        connect(b, &QPushButton::clicked, this, [this] {
            fraVisaOuter->setVisible(false);
            fraVisa->setVisible(false);
        });

    // Handlers.
    connect(chkDiscounted, &QCheckBox::clicked, this,
            [this] { guard(QStringLiteral("reprice the charges"), [this] { chkDiscounted_Click(); }); });
    connect(cmdDoctor, &QPushButton::clicked, this,
            [this] { guard(QStringLiteral("search the doctors"), [this] { cmdDoctor_Click(1); }); });
    connect(cmdDoctor2, &QPushButton::clicked, this,
            [this] { guard(QStringLiteral("search the doctors"), [this] { cmdDoctor_Click(2); }); });
    for (QPushButton* b : {vkbtnHemoPckge, btnHemoPckge})
        connect(b, &QPushButton::clicked, this,
                [this] { guard(QStringLiteral("add the package items"), [this] { vkbtnHemoPckge_Click(); }); });
    connect(vkcmdHelpCode, &QPushButton::clicked, this, [this] { vkcmdHelpCode_Click(); });

    resize(1000, 700);
}

// --- opening and closing ---------------------------------------------------

void frmCharge::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void frmCharge::PostChargeFromMainWindow(const QString& patientName)
{
    ensureLoaded();
    txtPxName->setText(patientName);
    txtHospNum->setText(ctx_.patient.gPostingHospNum);
    txtIDNum->setText(ctx_.patient.gPostingIdNum);
    if (main.txtPatInOut && main.txtPatInOut->text() == QStringLiteral("O"))
        txtRoomid->setText(QStringLiteral("OPD"));
    ui::runModal(ctx_, *this);
}

bool frmCharge::Open_PostCharges(core::AppContext& ctx, const QString& patientName, const QString& hospNum,
                                 const QString& idNum)
{
    if (shared::RefusedRevokedRegistration(ctx, idNum))
        return false;
    ctx.patient.gPostingHospNum = hospNum;
    ctx.patient.gPostingIdNum = idNum;
    if (shared::IsPersonalAccount(ctx, ctx.patient.gPostingIdNum)) {
        ctx.messages->information(nullptr,
                                  QStringLiteral("This patient is under personal account. Please update account if "
                                                 "necessary."),
                                  QStringLiteral("Information"));
        return false;
    }
    frmCharge& w = instance(ctx);
    w.ensureLoaded();
    w.txtPxName->setText(patientName);
    w.txtHospNum->setText(ctx.patient.gPostingHospNum);
    w.txtIDNum->setText(ctx.patient.gPostingIdNum);
    if (ctx.patient.gPatientType == QStringLiteral("O"))
        w.txtRoomid->setText(QStringLiteral("OPD"));
    w.setModal(false);
    w.show();
    w.raise();
    w.activateWindow();
    return true;
}

void frmCharge::Form_Load()
{
    ctx_.flow.gChargeSlipDrawn = false;
    ctx_.flow.gPackageForReceivable = false;
    ui::EntryGridModel& m = entryGrid->model;
    m.ColumnMaxLength = {0, 6, 8, 35, 0, 0, 0, 0};
    m.NumericColumns = {false, false, false, false, true, true, true, false, false};
    m.allowEditAmount = ctx_.unit.gAllowEditAmount;
    if (ApplyUserRights)
        ApplyUserRights(employeeCode());
    setWindowTitle(receivable_ ? QStringLiteral("Receivable Entry") : QStringLiteral("Post Charges"));
    if (!receivable_ && ctx_.flow.gReceivableEntryMode) {
        setWindowTitle(QStringLiteral("Receivable Entry"));
        for (QWidget* w : receivableModeButtons)
            if (w)
                w->setEnabled(false);
    }
    txtEntry->clear();
    m.box.text.clear();
    fraDept->setVisible(false);

    // The receivable window keeps its own patient and doctor.
    if (!receivable_)
        loadPostingPatient();

    // The entry grid: one numbered row, the box on column 1 of row 1.
    m.RowCounter = 1;
    m.reset(kHeaders, 11);
    {
        const int col3Natural = (fontMetrics().horizontalAdvance(kHeaders.at(3)) + 16) * 15;
        const int col0 = col3Natural / 3 + 50;
        entryGrid->setColumnWidthsTwips({col0, 2 * col0 - 300, 2 * col0 - 300, 4400, 1100, 1000, 1200, 700, 700, 0, 0});
    }
    m.setCurrent(1, 1);
    m.GotFocus();
    m.PutTextBox(1, 1);
    m.EnterCell();

    vkcmdOption[0]->setEnabled(false);
    vkcmdOption[1]->setEnabled(false);
    LoadChargingCodes();
    InitDepartmentGrid();
    SSTab1->setCurrentIndex(0);
    if (shared::IsNumericText(txtIDNum->text()))
        GetPatientRoom(txtIDNum->text());
    mshflexList->setEnabled(false);
    listedCharges.clear();
    listedPackages.clear();
    for (QTableWidget* grid : {mshflexList, mshflexPackage, mshflexPackageList})
        grid->setRowCount(0);
    if (!receivable_) {
        shared::LoadHemoSettings(ctx_);
        lblLabel[1]->setVisible(ctx_.surcharge.gIsAllowCancelBatchPackage);
    }
    entryGrid->refresh();
    shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode, QStringLiteral("Open Charge Entry; "));
}

void frmCharge::loadPostingPatient()
{
    txtIDNum->setText(ctx_.patient.gPostingIdNum);
    txtHospNum->setText(ctx_.patient.gPostingHospNum);
    LoadSeniorCitizenFlag(ctx_.patient.gPostingHospNum);

    // The first requesting doctor; the posting admission decides its column.
    const db::Recordset doctor = shared::UserConnection(ctx_).callProcedure(QStringLiteral("HEMODIALYSIS"), kGetDoctor,
                                                                            {ctx_.patient.gPostingIdNum});
    if (!doctor.isEmpty()) {
        const bool outpatient = ctx_.patient.gPostingIdNum.trimmed().endsWith(u'B', Qt::CaseInsensitive);
        const QVariant code = doctor.value(outpatient ? QStringLiteral("DoctorID1") : QStringLiteral("attendingdr1"));
        txtDoctorID->setText(code.isNull() ? QString() : code.toString().trimmed());
        const QVariant name = doctor.value(QStringLiteral("Doctor"));
        txtDoctor->setText(name.isNull() ? QString() : QStringLiteral("Dr. ") + name.toString().trimmed());
    } else {
        txtDoctorID->clear();
        txtDoctor->clear();
    }
}

void frmCharge::Form_Activate()
{
    ApplyCancelRight(employeeCode());
}

void frmCharge::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_)
        guard(QStringLiteral("apply the user's rights"), [this] { Form_Activate(); });
    QDialog::changeEvent(event);
}

void frmCharge::closeWindow()
{
    // The remark and the log-in row update are written before the window goes,
    // so that a failure leaves it open and usable.
    shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode, QStringLiteral("Exit program;"));
    shared::UserLoginUpdate(ctx_, ctx_.session.gLoginEmployeeCode);
    unloadControls();
    loaded_ = false;
    closing_ = true;
    done(QDialog::Accepted);
    closing_ = false;
}

void frmCharge::closeEvent(QCloseEvent* event)
{
    // The window closes through Exit only.
    if (!closing_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmCharge::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The box over the current cell takes the focus once the window is laid out.
    QTimer::singleShot(0, this, [this] {
        entryGrid->refresh();
        if (txtEntry->isVisible())
            txtEntry->setFocus();
    });
}

void frmCharge::reject()
{
    // Escape does not close the window.
}

void frmCharge::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    if (event->key() == Qt::Key_F3) {
        guard(QStringLiteral("delete the charge line"), [this] { F3(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmCharge::unloadControls()
{
    for (QLineEdit* box : {txtPxName, txtHospNum, txtIDNum, txtRoomid, txtDoctorID, txtDoctor, txtDoctorID2, txtDoctor2,
                           txtTotal, txtVisa})
        box->clear();
    txtDoctor->setEnabled(false);
    txtDoctor2->setEnabled(false);
    lblMessage->clear();
    lblDeptCode->clear();
    chkDiscounted->setChecked(false);
    fmSenior->setVisible(false);
    fraDept->setVisible(false);
    vkcmdOption[0]->setVisible(true);
    vkcmdOption[1]->setVisible(true);
    for (QPushButton* b : vkCommand1)
        if (b)
            b->setEnabled(true);
}

// --- queries -------------------------------------------------------------

void frmCharge::GetPatientRoom(const QString& idnum)
{
    const db::Recordset rs = shared::UserConnection(ctx_).firstRows(kPatientRoom, 1, {idnum});
    if (rs.isEmpty())
        return;
    const QVariant room = rs.value(QStringLiteral("roomid"));
    // A Null room leaves the box empty.
    txtRoomid->setText(room.isNull() ? QString() : room.toString().trimmed());
}

void frmCharge::LoadChargingCodes()
{
    const db::Recordset rs = shared::UserConnection(ctx_).callProcedure(QStringLiteral("HEMODIALYSIS"), kChargingCodes);
    grdRevenue->clear();
    grdRevenue->setColumnCount(3);
    grdRevenue->setRowCount(rs.recordCount());
    QStringList codes{QStringLiteral("Code ")};
    for (int r = 0; r < rs.recordCount(); ++r) {
        const QString code = rs.at(r, 0).toString();
        const QString description = rs.fieldCount() > 1 ? rs.at(r, 1).toString() : QString();
        grdRevenue->setItem(r, 1, new QTableWidgetItem(code));
        grdRevenue->setItem(r, 2, new QTableWidgetItem(description));
        codes.append(code);
    }
    entryGrid->model.departmentCodes = codes;
}

void frmCharge::InitDepartmentGrid()
{
    entryGrid->model.LockedColumns = {false, false, false, true, false, true, true, true, true};
    grdRevenue->setHorizontalHeaderLabels(
        {QStringLiteral("  "), QStringLiteral("Code "), QStringLiteral("  Description ")});
    grdRevenue->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdRevenue->setColumnWidth(0, 35 / 15 + 2);
    grdRevenue->setColumnWidth(1, 600 / 15);
    grdRevenue->setColumnWidth(2, 2200 / 15);
}

void frmCharge::LoadSeniorCitizenFlag(const QString& hospnum)
{
    const db::Recordset rs = shared::UserConnection(ctx_).firstRows(kSeniorCitizen, 1, {hospnum});
    if (!rs.isEmpty() && flagIsSet(rs.value(QStringLiteral("SeniorCitizen"))))
        fmSenior->setVisible(true);
}

QString frmCharge::GetIpdPriceFlag(const QString& idnum)
{
    const db::Recordset rs = shared::UserConnection(ctx_).firstRows(kIpdPrice, 1, {idnum});
    if (rs.isEmpty())
        return QStringLiteral("N");
    return rs.value(QStringLiteral("IPDPrice")).toString();
}

bool frmCharge::Check_LocationID(const QString& strRevenueID)
{
    const db::Recordset rs = shared::UserConnection(ctx_).firstRows(kLocation, 1, {strRevenueID.trimmed()});
    if (rs.isEmpty())
        return false;
    const QString location = rs.value(QStringLiteral("LocationID")).toString();
    if (location.isEmpty())
        return false;
    ctx_.flow.gLocationID = location;
    StockcardRevenueID = rs.value(QStringLiteral("StockcardRevenueID")).toString();
    return true;
}

void frmCharge::ApplyCancelRight(const QString& employeeCode)
{
    const db::Recordset rs = shared::UserConnection(ctx_).firstRows(kCancelRight, 1, {employeeCode});
    // With no rights row the command keeps its state.
    if (rs.isEmpty())
        return;
    vkcmdOption[1]->setEnabled(flagIsSet(rs.value(QStringLiteral("isCancelCharges"))));
}

void frmCharge::ComputeGrandTotal()
{
    entryGrid->run([this] { entryGrid->model.ComputeGrandTotal(); });
}

// --- the grid ----------------------------------------------------------------

ui::StepResult frmCharge::acceptTyped(int column)
{
    ui::EntryGridModel& m = entryGrid->model;
    m.setCell(m.row(), column, m.box.text);
    if (column == 1)
        m.DepartmentAccepted(m.box.text);
    return ui::StepResult::Accept;
}

void frmCharge::F3()
{
    entryGrid->run([this] { entryGrid->model.F3(); });
}

// --- commands -----------------------------------------------------------------

void frmCharge::vkCommand1_Click(int index)
{
    ui::EntryGridModel& m = entryGrid->model;
    switch (index) {
    case 1: // Clear
        clearCurrentRow();
        shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode,
                                            QStringLiteral("Click Clear Button On Charge-Entry;"));
        shared::UserLoginUpdate(ctx_, ctx_.session.gLoginEmployeeCode);
        break;
    case 8: // Delete
        if (m.QualifiedRow(m.row())) {
            if (ctx_.messages->askYesNo(this, QStringLiteral("Are you sure to delete the request?"),
                                        QStringLiteral("Confirmation"))) {
                entryGrid->run([&m] {
                    if (m.rows() == 2) {
                        for (int c = 1; c < m.cols(); ++c)
                            m.setCell(1, c, QString());
                        m.box.text.clear();
                    } else {
                        m.removeRow(m.row());
                        --m.RowCounter;
                        m.box.text = m.cell(m.row(), m.col());
                    }
                    m.box.visible = false;
                    m.Renumber();
                });
            }
        } else {
            ctx_.messages->information(this, QStringLiteral("Row cannot be deleted because there are no entries yet."),
                                       QStringLiteral("Notification"));
        }
        ComputeGrandTotal();
        break;
    case 2: // Exit
        if (ctx_.messages->askOkCancel(this, QStringLiteral("Are you sure to close this program?"),
                                       QStringLiteral("Hemo Dialysis Module")))
            closeWindow();
        return;
    case 0: // Save
        SaveCharges(false);
        break;
    case 5: // Print/Save
        SaveCharges(true);
        break;
    case 3: // List of Charges Entered
        ListCharges();
        ListPackages();
        break;
    default:
        break;
    }
    ApplyCancelRight(employeeCode());
}

PostingHeader frmCharge::postingHeader() const
{
    PostingHeader h;
    h.hospNum = txtHospNum->text().trimmed();
    h.idNum = txtIDNum->text().trimmed();
    h.patientName = txtPxName->text();
    h.roomId = txtRoomid->text().trimmed();
    h.deptCode = lblDeptCode->text();
    h.doctorId = txtDoctorID->text().trimmed();
    h.doctorName = txtDoctor->text().trimmed();
    h.doctorId2 = txtDoctorID2->text().trimmed();
    h.lateCharge = receivable_ || ctx_.flow.gReceivableEntryMode;
    return h;
}

void frmCharge::SaveCharges(bool print)
{
    const ui::EntryGridModel& m = entryGrid->model;
    const QString refusal = CheckPostingLines(ctx_, m, txtVisa->text());
    if (!refusal.isEmpty()) {
        ctx_.messages->information(this, refusal, QStringLiteral("Information"));
        return;
    }
    if (receivable_ && shared::HasBillingDate(ctx_, txtIDNum->text().trimmed())) {
        ctx_.messages->information(
            this, QStringLiteral("Patient's bill has been closed.  Please verify with Billing section."),
            QStringLiteral("MESSAGE"));
        return;
    }
    // A billing date set since the window opened closes the account too.
    if (!receivable_ && !ctx_.flow.gReceivableEntryMode && shared::HasBillingDate(ctx_, txtIDNum->text().trimmed())) {
        ctx_.messages->warning(this, shared::kAccountClosedPostChargeText, QStringLiteral("Message"));
        return;
    }
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return;

    const PostingHeader header = postingHeader();
    PostingResult posted;
    // A failure rolls everything back and keeps the lines for another try.
    if (!ui::guarded(ctx_, this, QStringLiteral("save the charges"), [&] {
            // Billing's late-charge information goes with the receivable charges.
            std::function<void()> billing;
            if (receivable_)
                billing = [this, &header] {
                    ctx_.db().callProcedure(QStringLiteral("BILLING"),
                                            QStringLiteral("sp_Pars_UpdateReceivableOtherInfo"),
                                            {header.idNum, QStringLiteral("0")});
                };
            posted = PostCharges(ctx_, header, ReadPostingLines(m), ctx_.validated.gValidatedUserId, billing);
        }))
        return;

    // The charges are saved: what follows reports its own failure and saves nothing twice.
    ui::guarded(ctx_, this, QStringLiteral("write the log-in remark"), [this] {
        shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode,
                                            QStringLiteral("Click Save Button On Charge-Entry;"));
        shared::UserLoginUpdate(ctx_, ctx_.session.gLoginEmployeeCode);
    });
    const QString saved =
        QStringLiteral("The charges are saved under Charge Slip No. ") + posted.slip + QStringLiteral(".");
    if (!print) {
        ctx_.messages->information(this, saved);
    } else if (!ui::guarded(ctx_, this, QStringLiteral("print the charge slip"),
                            [&] { PrintChargeSlip(ctx_, posted.slip, header.idNum, this); })) {
        ctx_.messages->information(this, saved + QStringLiteral(" Re-print ChargeSlip prints the slip."));
    }
    Form_Load();
    ComputeGrandTotal(); // the posted lines' total goes with them
    if (receivable_)
        txtEntry->setFocus();
}

void frmCharge::chkDiscounted_Click()
{
    const QString flag = GetIpdPriceFlag(txtIDNum->text().trimmed());
    const bool checked = chkDiscounted->isChecked();
    auto& drug = components::DrugItem::instance(ctx_).Drug;
    ui::EntryGridModel& m = entryGrid->model;
    for (int r = 1; r < m.rows(); ++r) {
        if (m.cell(r, 1).trimmed().isEmpty() || m.cell(r, 2).trimmed().isEmpty() || m.cell(r, 7).trimmed().isEmpty())
            continue;
        QString location = m.cell(r, 7).trimmed();
        if (!drug.SearchDrug(m.cell(r, 2), location))
            continue;
        const core::Money quantity = ui::leadingNumber(m.cell(r, 4));
        const core::Money price =
            checked || flag != QStringLiteral("Y") ? drug.Invent.SellingPriceOut : drug.Invent.SellingPriceIn;
        // Plain text of the number: no fixed decimals.
        auto plain = [](const core::Money& v) { return v.format(QStringLiteral("0.####")); };
        m.setCell(r, 5, plain(price));
        m.setCell(r, 6, plain(ui::leadingNumber(plain(price)) * quantity));
        m.ComputeGrandTotal();
    }
    entryGrid->refresh();
}

// --- posted charges ------------------------------------------------------------

void frmCharge::showPostedLines(QTableWidget* grid, const QList<PostedLine>& lines)
{
    grid->clearContents();
    grid->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList cells = PostedLineCells(lines.at(r));
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            if (c == 3 || c == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c + 1, item);
        }
    }
    grid->resizeColumnsToContents();
    grid->setColumnWidth(0, 8);
}

void frmCharge::ListCharges()
{
    listedCharges = ListPostedCharges(ctx_, txtIDNum->text().trimmed(), ctx_.unit.gHemoPackageId);
    showPostedLines(mshflexList, listedCharges);
    const bool none = listedCharges.isEmpty();
    txtMessage->setVisible(none);
    if (none)
        txtMessage->setText(QStringLiteral("No Charges Entered........"));
    mshflexList->setEnabled(!none);
    vkcmdOption[0]->setEnabled(!none);
    vkcmdOption[0]->setVisible(true);
    vkcmdOption[1]->setVisible(true);
    SSTab1->setCurrentIndex(0);
    if (!none)
        mshflexList->setCurrentCell(0, 1);
}

void frmCharge::ListPackages()
{
    listedPackages = ListPostedPackages(ctx_, txtIDNum->text().trimmed(), ctx_.unit.gHemoPackageId);
    showPostedLines(mshflexPackage, listedPackages);
    showPostedLines(mshflexPackageList, {});
    Text1->setVisible(listedPackages.isEmpty());
}

void frmCharge::mshflexPackage_Click(int row)
{
    if (row < 0 || row >= listedPackages.size()) {
        showPostedLines(mshflexPackageList, {});
        return;
    }
    const PostedLine& p = listedPackages.at(row);
    showPostedLines(mshflexPackageList, PackageItems(ctx_, txtIDNum->text().trimmed(), p.slip, p.packageCode));
}

void frmCharge::ReprintCharges()
{
    const int row = mshflexList->currentRow();
    if (row < 0 || row >= listedCharges.size() || listedCharges.at(row).slip.isEmpty()) {
        ctx_.messages->critical(this, QStringLiteral("There is no charge slip to re-print."),
                                QStringLiteral("Message"));
        return;
    }
    ReprintChargeSlip(ctx_, listedCharges.at(row).slip, txtIDNum->text(), this);
    shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode,
                                        QStringLiteral("Click Re-print ChargeSlip On Charge-Entry;"));
    shared::UserLoginUpdate(ctx_, ctx_.session.gLoginEmployeeCode);
}

bool frmCharge::hasCancelRight()
{
    return HasCancelRight(ctx_, employeeCode());
}

void frmCharge::CancelCharges()
{
    const int row = mshflexList->currentRow();
    if (!hasCancelRight()) {
        ctx_.messages->critical(this, kNoCancelRight, QStringLiteral("Message"));
        return;
    }
    if (row < 0 || row >= listedCharges.size() || listedCharges.at(row).department.isEmpty()) {
        ctx_.messages->critical(this, kNothingToRevoke, QStringLiteral("Message"));
        return;
    }
    const PostedLine line = listedCharges.at(row);
    if (!line.isPackage) {
        cancelLines({line}, false);
        return;
    }
    cancelLines(PackageItems(ctx_, txtIDNum->text().trimmed(), line.slip, line.packageCode), true);
}

void frmCharge::CancelPackage(int row)
{
    if (!hasCancelRight()) {
        ctx_.messages->critical(this, kNoCancelRight, QStringLiteral("Message"));
        return;
    }
    if (row < 0 || row >= listedPackages.size()) {
        ctx_.messages->critical(this, kNothingToRevoke, QStringLiteral("Message"));
        return;
    }
    const PostedLine& p = listedPackages.at(row);
    cancelLines(PackageItems(ctx_, txtIDNum->text().trimmed(), p.slip, p.packageCode), true);
}

void frmCharge::cancelLines(const QList<PostedLine>& lines, bool isPackage)
{
    const QString idNum = txtIDNum->text().trimmed();
    if (isPackage && !ctx_.surcharge.gIsAllowCancelBatchPackage) {
        ctx_.messages->critical(this, kBatchNotAllowed, QStringLiteral("Message"));
        return;
    }
    QList<PostedLine> left;
    for (const PostedLine& l : lines)
        if (CancelRefusal(ctx_, idNum, l).isEmpty())
            left.append(l);
    // A package is refused only when nothing of it is left; a single charge when it is.
    if (left.isEmpty() || (!isPackage && left.size() != lines.size())) {
        ctx_.messages->critical(this, kAlreadyZero, QStringLiteral("Message"));
        return;
    }
    Cancellation order;
    order.idNum = idNum;
    order.patientName = txtPxName->text();
    order.roomId = txtRoomid->text().trimmed();
    if (!ConfirmCancellation(ctx_, this, kConfirmCancel, order))
        return;
    // A failure rolls the whole cancellation back; the list is read again either way.
    const bool done = ui::guarded(ctx_, this, QStringLiteral("cancel the charges"),
                                  [&] { charges::CancelCharges(ctx_, order, left); });
    if (done) {
        shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode,
                                            QStringLiteral("Click Cancel Charges On Charge-Entry;"));
        shared::UserLoginUpdate(ctx_, ctx_.session.gLoginEmployeeCode);
    }
    ListCharges();
    ListPackages();
}

void frmCharge::mshflexList_MouseDown(Qt::MouseButton button)
{
    const int row = mshflexList->currentRow();
    if (button != Qt::RightButton || row < 0 || row >= listedCharges.size())
        return;
    const PostedLine& l = listedCharges.at(row);
    if (l.department.isEmpty() || l.department != ctx_.unit.gHemoPackageId)
        return;
    if (showPackageCharges)
        showPackageCharges(txtIDNum->text(), l.slip, l.item, l.description);
}

// --- doctors ------------------------------------------------------------------

void frmCharge::txtDoctorID_Enter(int doctor)
{
    QLineEdit* code = doctor == 1 ? txtDoctorID : txtDoctorID2;
    QLineEdit* name = doctor == 1 ? txtDoctor : txtDoctor2;
    if (code->text() == u'0') {
        name->setEnabled(true);
        name->setFocus();
        return;
    }
    components::CodeDialog* search = ctx_.gCodeDialog;
    if (!search)
        throw std::runtime_error("the code search is not available");
    search->SearchMode = true;
    if (!search->SearchListing(code->text(), 1))
        return;
    const auto& d = search->DoctorRecord();
    name->setText(QStringLiteral("DR. ") + d.FirstName + u' ' + d.LastName);
    code->setText(d.ResultCode);
    focusNextChild();
}

void frmCharge::cmdDoctor_Click(int doctor)
{
    QLineEdit* code = doctor == 1 ? txtDoctorID : txtDoctorID2;
    QLineEdit* name = doctor == 1 ? txtDoctor : txtDoctor2;
    components::CodeDialog* search = ctx_.gCodeDialog;
    if (!search)
        throw std::runtime_error("the code search is not available");
    if (!search->SearchListing(name->text(), 1))
        return;
    const auto& d = search->DoctorRecord();
    name->setText(QStringLiteral("DR. ") + d.LastName + u',' + d.FirstName + u' ' + d.MiddleName);
    code->setText(d.ResultCode);
}

void frmCharge::txtDoctor_Enter()
{
    if (mshflexEntry->isEnabled()) {
        txtEntry->setFocus();
    }
}

// --- buttons ----------------------------------------------------------------

void frmCharge::vkbtnHemoPckge_Click()
{
    if (!listPackage_)
        listPackage_ = std::make_unique<packages::frmListPackage>(ctx_, this);
    ui::EntryGridModel& m = entryGrid->model;
    listPackage_->SourceGrid = &m;
    listPackage_->ShowPicker();
    entryGrid->run([&m] {
        m.box.visible = false;
        m.RowCounter = m.rows() - 1; // a line added later is numbered after the package's
        m.ComputeGrandTotal();
    });
}

void frmCharge::vkcmdHelpCode_Click()
{
    fraDept->setVisible(true);
}

void frmCharge::fraDept_Click()
{
    fraDept->setVisible(false);
}

bool frmCharge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mshflexList->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            const int row = mshflexList->indexAt(press->position().toPoint()).row();
            if (row >= 0)
                mshflexList->setCurrentCell(row, 1);
            guard(QStringLiteral("show the package's charges"), [this] { mshflexList_MouseDown(Qt::RightButton); });
            return true;
        }
    }
    if (watched == fraDept && event->type() == QEvent::MouseButtonPress) {
        fraDept_Click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F3) {
            guard(QStringLiteral("delete the charge line"), [this] { F3(); });
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtDoctorID || watched == txtDoctorID2) {
                const int which = watched == txtDoctorID ? 1 : 2;
                guard(QStringLiteral("search the doctors"), [this, which] { txtDoctorID_Enter(which); });
                return true;
            }
            if (watched == txtDoctor || watched == txtDoctor2) {
                txtDoctor_Enter();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace charges

#include "requests/frmRequestEntry.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "requests/RequestSave.h"
#include "shared/PatientLookups.h"
#include "shared/clsUserLogs.h"
#include "shared/frmUserValidation.h"
#include "shared/reports/ReportFrame.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace requests {

namespace {

const QString kSaveError = QStringLiteral("Error While Saving Pharmacy Requests  ");
const QString kNoRights = QStringLiteral("You don't have enough rights to perform this operation.");

// isPHRequest (kind "PH") or isCSRReqeust ("CS") of an employee's user setting.
bool holdsRequestRight(core::AppContext& ctx, const QString& kind, const QString& employee)
{
    const QString column = kind == QLatin1String("PH") ? QStringLiteral("isPHRequest") : QStringLiteral("isCSRReqeust");
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("SELECT %1 AS Allowed FROM HEMODIALYSIS..tbHemoUserSetting WHERE EmpID = ?").arg(column), 1,
        {employee});
    const QVariant v = rs.isEmpty() ? QVariant() : rs.value(QStringLiteral("Allowed"));
    return !v.isNull() && (v.toInt() != 0 || v.toString().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0);
}

QString errorText(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::Error*>(&e))
        return d->driverText().isEmpty() ? d->userMessage() : d->driverText();
    return QString::fromLocal8Bit(e.what());
}

QPushButton* commandButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumSize(1815 / 15, 735 / 15);
    QFont f(QStringLiteral("Verdana"), 9);
    f.setBold(true);
    b->setFont(f);
    return b;
}

} // namespace

frmRequestEntry::frmRequestEntry(core::AppContext& ctx, RequestLayout layout, QWidget* parent)
    : QDialog(parent), ctx_(ctx), layout_(std::move(layout))
{
    const bool pharmacy = layout_.kind == QLatin1String("PH");
    setObjectName(pharmacy ? QStringLiteral("frmPHEntry") : QStringLiteral("frmCSREntry"));
    setWindowTitle(layout_.caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    entryGrid = new ui::EntryGrid(this);
    mshflexEntry = entryGrid->table;
    txtEntry = entryGrid->entry;
    txtEntry->setStyleSheet(QStringLiteral("background-color: #C0FFFF;"));
    QFont boxFont(QStringLiteral("Arial"), 9);
    boxFont.setBold(true);
    txtEntry->setFont(boxFont);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setStyleSheet(QStringLiteral("color: #000080; font: bold 9pt \"Verdana\";"));
    entryGrid->messageLabel = lblMessage;
    entryGrid->handlerGuard = [this](const std::function<void()>& op) {
        ui::guarded(ctx_, this, QStringLiteral("request entry"), op);
    };

    cmdReprint = commandButton(pharmacy ? QStringLiteral("cmdReprint") : QStringLiteral("cmdRePrint"),
                               pharmacy ? QStringLiteral("Reprint") : QStringLiteral("&Reprint"), this);
    cmdSave = commandButton(pharmacy ? QStringLiteral("vkCommand1") : QStringLiteral("vkcmdSave"),
                            QStringLiteral("&Save"), this);
    vkcmdDelete = commandButton(QStringLiteral("vkcmdDelete"), QStringLiteral("&Delete"), this);
    vkcmdClose = commandButton(QStringLiteral("vkcmdClose"), QStringLiteral("&Close"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(entryGrid, 1);
    left->addWidget(lblMessage);
    auto* right = new QVBoxLayout;
    right->addWidget(cmdReprint);
    right->addStretch(1);
    right->addWidget(cmdSave);
    right->addWidget(vkcmdDelete);
    right->addWidget(vkcmdClose);
    // The designed area keeps its height; the older buttons stand below it,
    // where only an enlarged window shows them.
    const int designedHeight = (pharmacy ? 5970 : 5775) / 15;
    auto* body = new QWidget(this);
    body->setMaximumHeight(designedHeight);
    auto* outer = new QHBoxLayout(body);
    outer->addLayout(left, 1);
    outer->addLayout(right);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(body, 1);
    page->addStretch(0);
    struct Older {
        const char* caption;
        int left, top; // twips
    };
    const Older older[3] = {{"&Save", 8160, pharmacy ? 7980 : 8520},
                            {"", 9600, pharmacy ? 7980 : 8760},
                            {"&Delete", 6840, pharmacy ? 7980 : 8640}};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = new QPushButton(QString::fromLatin1(older[i].caption), this);
        b->setObjectName(QStringLiteral("cmdMedOption(%1)").arg(i));
        b->setGeometry(older[i].left / 15, older[i].top / 15, 975 / 15, 615 / 15);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::ClickFocus); // no Tab lands on a button the window may hide
        // Their access keys would share Alt+S and Alt+D with the visible Save and Delete,
        // which then only take the focus: the keys stay with the visible buttons.
        b->setShortcut(QKeySequence());
        if (i == 1)
            b->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        cmdMedOption[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
    }
    const int gridWidth = pharmacy ? 10860 : 10395;
    // The grid keeps its designed width beside the button column.
    entryGrid->setMinimumWidth(gridWidth / 15 + 20);
    resize((pharmacy ? 13125 : 12600) / 15 + 40, designedHeight);
    if (pharmacy)
        setFixedSize(size());

    grid_ = std::make_unique<RequestGrid>(ctx_, entryGrid->model, layout_);
    grid_->parent = this;

    // Width rules in twips, in the order the layout gives them.
    const int h = 1000; // the Dosage column's width from the header layout
    QList<int> w(layout_.cols + 1, 0);
    w[4] = gridWidth / 11;
    w[0] = h / 3 + 50;
    w[1] = w[0] + (pharmacy ? 800 : 900);
    w[2] = w[1] * 4;
    w[3] = pharmacy ? w[0] + 500 : 0;
    w[5] = w[4];
    w[6] = w[4] * 2;
    if (pharmacy)
        w[7] = 0; // the flag column
    entryGrid->refresh();
    entryGrid->setColumnWidthsTwips(w);

    connect(cmdSave, &QPushButton::clicked, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("save"), [this] { Save(); }); });
    connect(cmdReprint, &QPushButton::clicked, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("reprint"), [this] { Reprint(); }); });
    connect(vkcmdDelete, &QPushButton::clicked, this, [this] { Delete(); });
    connect(vkcmdClose, &QPushButton::clicked, this, [this] { reject(); });
    for (QWidget* w2 : findChildren<QWidget*>())
        w2->installEventFilter(this);
}

frmRequestEntry::~frmRequestEntry() = default;

QString frmRequestEntry::title() const
{
    return layout_.caption;
}

void frmRequestEntry::Form_Load()
{
    grid_->admission = txtIDNum;
    entryGrid->run([this] { grid_->Open(); });
    cmdReprint->setVisible(ctx_.unit.gAllowPrintRequestForm);
}

bool frmRequestEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        entryGrid->run([this] { ui::guarded(ctx_, this, QStringLiteral("delete row"), [this] { grid_->F3(); }); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmRequestEntry::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (txtEntry->isVisible())
        txtEntry->setFocus(Qt::OtherFocusReason);
}

void frmRequestEntry::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        txtEntry->isVisible() && QApplication::focusWidget() != txtEntry) {
        txtEntry->setFocus(Qt::OtherFocusReason);
        QKeyEvent again(event->type(), event->key(), event->modifiers(), typed, event->isAutoRepeat());
        QCoreApplication::sendEvent(txtEntry, &again);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmRequestEntry::noData()
{
    ui::EntryGridModel& m = entryGrid->model;
    bool complete = false;
    for (int r = 1; r < m.rows(); ++r)
        complete |= grid_->CompleteRow(r);
    if (m.row() > 1 && !m.cell(m.row() - 1, kDescription).isEmpty() && complete)
        return false;
    ctx_.messages->show(this, QStringLiteral("Cannot continue. No Data to save !"), QStringLiteral("Information"),
                        ui::Icon::Question, ui::Buttons::Ok);
    return true;
}

void frmRequestEntry::Save()
{
    const bool pharmacy = layout_.kind == QLatin1String("PH");
    RequestHeader h;
    h.hospNum = txtHospNum;
    h.idNum = txtIDNum;
    h.kind = layout_.kind;
    h.patientType = Get_PatientType(ctx_, h.idNum);
    h.doctor = GetOutpatientDoctor(ctx_, h.idNum);
    auto billClosed = [&] {
        if (!shared::HasBillingDate(ctx_, h.idNum.trimmed()))
            return false;
        ctx_.messages->information(
            this, QStringLiteral("Patient's bill has been closed.  Please verify with Billing section."),
            QStringLiteral("MESSAGE"));
        return true;
    };
    if (pharmacy ? (billClosed() || noData()) : (noData() || billClosed()))
        return;
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return;
    // The request is stored under the validated user, who must hold the right too.
    if (!holdsRequestRight(ctx_, layout_.kind, ctx_.validated.gValidatedUserId)) {
        ctx_.messages->information(this, kNoRights, QStringLiteral("Information"));
        return;
    }
    h.encoder = ctx_.validated.gValidatedUserId;
    h.numbered = ctx_.unit.gAllowPrintRequestForm;

    QList<RequestLine> lines;
    const ui::EntryGridModel& m = entryGrid->model;
    for (int r = 1; r < m.rows(); ++r) {
        if (!grid_->CompleteRow(r))
            continue;
        lines.append({m.cell(r, kCode), m.cell(r, kAmount), m.cell(r, kQuantity), m.cell(r, kDosage),
                      m.cell(r, kRemarks), m.cell(r, kDescription), layout_.flagColumn ? m.cell(r, kFlag) : QString()});
    }
    QString number;
    try {
        number = SaveRequestLines(ctx_, h, lines);
    } catch (const std::exception& e) {
        ctx_.messages->show(this, kSaveError + errorText(e), QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    ctx_.messages->information(this, QStringLiteral("Successfully Saved..."), QStringLiteral("Hemodialysis"));
    afterCommit(number);
}

void frmRequestEntry::afterCommit(const QString& number)
{
    const bool pharmacy = layout_.kind == QLatin1String("PH");
    // The rows are saved: a later failure reports itself and saves nothing twice.
    ui::guarded(ctx_, this, QStringLiteral("log-in remark"), [&] {
        shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode,
                                            pharmacy
                                                ? QStringLiteral("Click Save Button On Pharmacy Requesting;")
                                                : QStringLiteral("Click Save Button On Central Supply Requesting;"));
        shared::UserLoginUpdate(ctx_, ctx_.session.gLoginEmployeeCode);
    });
    const QString idNum = txtIDNum;
    accept();
    if (!ctx_.unit.gAllowPrintRequestForm)
        return;
    ui::guarded(ctx_, parentWidget(), QStringLiteral("print the request form"), [&] {
        shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\PHCSRequestForm.rpt")),
                           {idNum, number, layout_.kind, ctx_.hospital.gCompany, ctx_.hospital.gAddress1});
        shared::ShowReportViewer(ctx_, false,
                                 pharmacy ? QStringLiteral("Print Pharmacy Request Form")
                                          : QStringLiteral("Print CSR Request Form"),
                                 false, parentWidget());
    });
}

void frmRequestEntry::Reprint()
{
    frmReprintRequestForm f(ctx_, this);
    f.WhatRevenueID = layout_.kind;
    f.setWindowTitle(layout_.kind == QLatin1String("PH") ? QStringLiteral("Reprint Pharmacy Request Form")
                                                         : QStringLiteral("Reprint CSR Request Form"));
    ui::runModal(ctx_, f);
}

void frmRequestEntry::Delete()
{
    ui::EntryGridModel& m = entryGrid->model;
    if (m.row() <= 1 || m.cell(m.row() - 1, kDescription).isEmpty()) {
        ctx_.messages->show(this, QStringLiteral("Cannot continue. No Data to delete !"), QStringLiteral("Information"),
                            ui::Icon::Question, ui::Buttons::Ok);
        return;
    }
    deleteQualifiedRow();
}

void frmRequestEntry::deleteQualifiedRow()
{
    ui::EntryGridModel& m = entryGrid->model;
    if (!grid_->QualifiedRow(m.row())) {
        ctx_.messages->information(this, QStringLiteral("Row cannot be deleted because there are no entries yet."),
                                   QStringLiteral("MESSAGE"));
        return;
    }
    const bool yes =
        ctx_.messages->askYesNo(this, QStringLiteral("Are you sure to delete the request?"), QStringLiteral("MESSAGE"));
    entryGrid->run([&] {
        if (yes && m.removeCurrentRow())
            --m.RowCounter;
        grid_->Renumber();
    });
}

void frmRequestEntry::cmdMedOption_Click(int index)
{
    try {
        switch (index) {
        case 0:
            // The validated save with its checks, audit lines and request form,
            // after the right that the openers test.
            if (HasRequestRight(ctx_, layout_.kind, this))
                Save();
            break;
        case 1:
            if (layout_.kind != QLatin1String("PH") ||
                ctx_.messages->askOkCancel(this, QStringLiteral("Are you sure to close this program?"), QString()))
                reject();
            break;
        case 2:
            deleteQualifiedRow();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        ctx_.messages->show(this, kSaveError + errorText(e), QString(), ui::Icon::None, ui::Buttons::Ok);
    }
}

bool HasRequestRight(core::AppContext& ctx, const QString& kind, QWidget* parent)
{
    if (holdsRequestRight(ctx, kind, ctx.session.gLoginEmployeeCode))
        return true;
    ctx.messages->show(parent, kNoRights, QString(), ui::Icon::Warning, ui::Buttons::Ok);
    return false;
}

frmRequestEntry& frmPHEntry(core::AppContext& ctx)
{
    if (!ctx.gFrmPHEntry)
        ctx.gFrmPHEntry = std::make_shared<frmRequestEntry>(ctx, RequestLayout::pharmacy());
    return static_cast<frmRequestEntry&>(*ctx.gFrmPHEntry);
}

frmRequestEntry& frmCSREntry(core::AppContext& ctx)
{
    if (!ctx.gFrmCSREntry)
        ctx.gFrmCSREntry = std::make_shared<frmRequestEntry>(ctx, RequestLayout::supply());
    return static_cast<frmRequestEntry&>(*ctx.gFrmCSREntry);
}

namespace {

void openEntry(core::AppContext& ctx, frmRequestEntry& (*window)(core::AppContext&), const QString& kind,
               const QString& hospNum, const QString& idNum)
{
    ui::guarded(ctx, nullptr, QStringLiteral("open the request entry"), [&] {
        if (!HasRequestRight(ctx, kind, nullptr))
            return;
        if (shared::RefusedRevokedRegistration(ctx, idNum))
            return;
        frmRequestEntry& f = window(ctx);
        f.txtHospNum = hospNum;
        f.txtIDNum = idNum;
        f.Form_Load();
        ui::runModal(ctx, f);
    });
}

} // namespace

void OpenPharmacyRequest(core::AppContext& ctx, const QString& hospNum, const QString& idNum)
{
    openEntry(ctx, frmPHEntry, QStringLiteral("PH"), hospNum, idNum);
}

void OpenSupplyRequest(core::AppContext& ctx, const QString& hospNum, const QString& idNum)
{
    openEntry(ctx, frmCSREntry, QStringLiteral("CS"), hospNum, idNum);
}

// ---------------------------------------------------------------------------

frmReprintRequestForm::frmReprintRequestForm(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmReprintRequestForm"));
    setWindowTitle(QStringLiteral("Reprint Request Form"));
    grdList = new QTableWidget(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList->verticalHeader()->hide();
    cmdReprint = new QPushButton(QStringLiteral("&Reprint"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdReprint);
    buttons->addWidget(cmdClose);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(grdList, 1);
    outer->addLayout(buttons);
    resize(720, 360);
    connect(cmdReprint, &QPushButton::clicked, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("reprint"), [this] { Reprint(); }); });
    connect(grdList, &QTableWidget::cellDoubleClicked, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("reprint"), [this] { Reprint(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReprintRequestForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("list the request forms"), [this] { Form_Load(); });
}

void frmReprintRequestForm::Form_Load()
{
    const QStringList headers = {QStringLiteral(" "),           QStringLiteral("Request.#"),
                                 QStringLiteral("RequestDate"), QStringLiteral(" PatientName"),
                                 QStringLiteral(" HostNum"),    QStringLiteral(" Idnum"),
                                 QStringLiteral(" DoctorName")};
    grdList->clear();
    grdList->setColumnCount(int(headers.size()));
    grdList->setHorizontalHeaderLabels(headers);
    grdList->setRowCount(0);
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HemoDialysis"), QStringLiteral("spHemo_LoadPHCSRequest"),
                                {ctx_.patient.gListIdNum, WhatRevenueID});
    grdList->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int c = 0; c < rs.fieldCount() && c + 1 < grdList->columnCount(); ++c) {
            QVariant v = rs.at(r, c);
            // An aggregated date comes back from the embedded database as its text (with or without
            // its milliseconds).
            if (v.typeId() == QMetaType::QString) {
                const QDateTime at = db::toDateTime(v);
                if (at.isValid())
                    v = at;
            }
            grdList->setItem(r, c + 1, new QTableWidgetItem(ui::boundCellText(v)));
        }
    const bool any = rs.recordCount() > 0;
    grdList->setEnabled(any);
    cmdReprint->setEnabled(any);
    if (any)
        grdList->selectRow(0);
}

void frmReprintRequestForm::Reprint()
{
    const int r = grdList->currentRow();
    if (r < 0 || !cmdReprint->isEnabled())
        return;
    auto text = [&](int c) { return grdList->item(r, c) ? grdList->item(r, c)->text() : QString(); };
    shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\PHCSRequestForm.rpt")),
                       {text(5), text(1), WhatRevenueID, ctx_.hospital.gCompany, ctx_.hospital.gAddress1});
    shared::ShowReportViewer(ctx_, false, QStringLiteral("RePrint Pharmacy Request Form"), false, this);
}

} // namespace requests

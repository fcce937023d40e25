#include "assessment/frmAssessStatus.h"

#include "assessment/AssessmentSave.h"
#include "components/audit/DepartmentAudit.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ProcedureBuilders.h"
#include "shared/frmUserValidation.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace assessment {

namespace {

constexpr int kStatusColumns = 10;
const QString kCouldNotRevokeText = QStringLiteral("The assessment could not be revoked. Please load the list again.");

// The two pictures of the blinking marker: a lit and a dim lamp.
QPixmap markerPicture(bool lit)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.setBrush(lit ? QColor(255, 0, 0) : QColor(255, 224, 224));
    painter.drawEllipse(4, 4, 24, 24);
    return p;
}

} // namespace

QString ReprintTitle(const QString& status, const QString& number)
{
    if (status.startsWith(QStringLiteral("OR")))
        return QStringLiteral("OR NUMBER :") + status;
    return QStringLiteral(" Assessment Slip :") + number;
}

QString RevokeAssessment(core::AppContext& ctx, const QString& transNum, const QString& number, const QString& eighth,
                         const QString& validatedUser)
{
    db::Connection& c = ctx.db();
    auto tx = c.transaction(db::TransactionMode::Immediate);
    c.callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_AssessRevoke"),
                    {transNum, number, eighth, validatedUser.trimmed()});
    // What the revocation left: a line paid meanwhile, or one not revoked, refuses it all.
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT COUNT(*) AS Lines, "
                               "SUM(CASE WHEN COALESCE(RecordStatus, '') = 'R' THEN 1 ELSE 0 END) AS Revoked, "
                               "SUM(CASE WHEN LTRIM(RTRIM(COALESCE(ORNumber, ''))) <> '' THEN 1 ELSE 0 END) AS Paid "
                               "FROM BILLING..tbCashAssessment WHERE Refnum = ?"),
                {number});
    const qint64 lines = rs.value(QStringLiteral("Lines")).toLongLong();
    if (rs.value(QStringLiteral("Paid")).toLongLong() > 0)
        return kProcessedByCashierText;
    if (lines == 0 || rs.value(QStringLiteral("Revoked")).toLongLong() != lines)
        return kCouldNotRevokeText;
    components::SaveAuditTrail_UserLogFile(ctx, QStringLiteral("HD"), validatedUser,
                                           QStringLiteral("Cancel Assessment : ") + transNum + QStringLiteral(";"));
    tx.commit();
    return {};
}

frmAssessStatus::frmAssessStatus(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmAssessStatus"));
    setWindowTitle(QStringLiteral("Assessment Status"));
    // A fixed dialog without a control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twipsToPixels(12030), ui::twipsToPixels(6240));
    setModal(true);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 6);
    auto* band = new QLabel(QStringLiteral("Assessment Status     "), this);
    band->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    band->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    band->setStyleSheet(QStringLiteral("background: #000080; color: #C0FFFF; padding: 6px;"));
    band->setMinimumHeight(36);
    v->addWidget(band);

    auto* search = new QHBoxLayout;
    search->setContentsMargins(8, 4, 8, 0);
    search->addWidget(new QLabel(QStringLiteral("Enter Lastname : "), this));
    txtEntry = new QLineEdit(this);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFont(QFont(QStringLiteral("Arial"), 10));
    txtEntry->setFixedWidth(260);
    search->addWidget(txtEntry);
    chkShowPrevious = new QCheckBox(QStringLiteral("&Show Previous Assessments"), this);
    chkShowPrevious->setObjectName(QStringLiteral("chkShowPrevious"));
    search->addWidget(chkShowPrevious);
    search->addStretch();
    v->addLayout(search);

    grdTable = new QTableWidget(this);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTable->verticalHeader()->hide();
    grdTable->verticalHeader()->setDefaultSectionSize(20);
    auto* gridRow = new QHBoxLayout;
    gridRow->setContentsMargins(8, 0, 8, 0);
    gridRow->addWidget(grdTable);
    v->addLayout(gridRow, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 0, 8, 0);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(ui::twipsToPixels(435), ui::twipsToPixels(435));
    Picture1->setScaledContents(true);
    bottom->addWidget(Picture1);
    lblLabel = new QLabel(QStringLiteral("Double-click on the entry you want to be revoked."), this);
    lblLabel->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    lblLabel->setStyleSheet(QStringLiteral("color: #000080;"));
    bottom->addWidget(lblLabel);
    bottom->addStretch();
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdRevoke = new QPushButton(QStringLiteral("&Revoke"), this);
    cmdRevoke->setObjectName(QStringLiteral("cmdRevoke"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdPrint, cmdRevoke, cmdClose}) {
        b->setAutoDefault(false);
        b->setMinimumSize(90, 32);
        bottom->addWidget(b);
    }
    v->addLayout(bottom);

    ImageList1[0] = markerPicture(true);
    ImageList1[1] = markerPicture(false);
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);

    ui::connectGuarded(ctx_, txtEntry, &QLineEdit::returnPressed, this, QStringLiteral("load the assessments"),
                       [this] { txtEntry_Enter(); });
    connect(chkShowPrevious, &QCheckBox::clicked, this, [this] { chkShowPrevious_Click(); });
    ui::connectGuarded(ctx_, cmdPrint, &QPushButton::clicked, this, QStringLiteral("reprint the assessment slip"),
                       [this] { cmdPrint_Click(); });
    ui::connectGuarded(ctx_, cmdRevoke, &QPushButton::clicked, this, QStringLiteral("revoke the assessment"),
                       [this] { cmdRevoke_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

QString frmAssessStatus::cell(int column) const
{
    return ui::cellText(grdTable, grdTable->currentRow(), column);
}

void frmAssessStatus::Form_Load()
{
    closeConfirmed_ = false;
    txtEntry->clear();
    chkShowPrevious->setChecked(false);
    Timer1->start();
    LoadAssessmentStatus();
}

void frmAssessStatus::LoadAssessmentStatus()
{
    static const int widths[kStatusColumns] = {0, 0, 3500, 0, 3600, 1250, 1000, 1500, 1000, -1};
    const QString showPrevious = chkShowPrevious->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    ui::setEmptyLayout(grdTable, {}, kStatusColumns);
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_AssessmentStatusNew"),
                                {txtEntry->text(), showPrevious});
    const bool rows = !rs.isEmpty();
    if (rows)
        ui::bindRecordset(grdTable, rs, 1);
    const int defaultWidth = grdTable->horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < grdTable->columnCount(); ++c) {
        const int w = c < kStatusColumns && widths[c] >= 0 ? ui::twipsToPixels(widths[c]) : defaultWidth;
        grdTable->setColumnHidden(c, w == 0);
        if (w > 0)
            grdTable->setColumnWidth(c, w);
    }
    if (rows)
        grdTable->setCurrentCell(0, kStatusPatientName);
    grdTable->setEnabled(rows);
    cmdPrint->setEnabled(rows);
    cmdRevoke->setEnabled(rows);
}

void frmAssessStatus::txtEntry_Enter()
{
    LoadAssessmentStatus();
}

void frmAssessStatus::chkShowPrevious_Click()
{
    if (txtEntry->text().trimmed().isEmpty())
        ctx_.messages->information(this, QStringLiteral("Please enter a search text."), QString());
}

void frmAssessStatus::cmdPrint_Click()
{
    const QString number = cell(kStatusNumber).trimmed();
    const QString idNum = cell(kStatusIdNum).trimmed();
    const QString status = cell(kStatusStatus).trimmed();
    if (status == kRevokedStatus) {
        ctx_.messages->information(this, kCannotReprintRevokedText, QString());
        return;
    }
    // The line names the employee signed in at this workstation, who asks for the reprint.
    components::SaveAuditTrail_UserLogFile(ctx_, QStringLiteral("HD"), shared::SignedInEmployeeCode(ctx_),
                                           QStringLiteral("Re-Print Assessment Slip : ") + number);
    PrintAssessmentSlip(ctx_, ReprintTitle(status, number), number, idNum, QStringLiteral("REPRINT COPY"), this);
}

void frmAssessStatus::cmdRevoke_Click()
{
    const QString status = cell(kStatusStatus).trimmed();
    if (status == kRevokedStatus) {
        ctx_.messages->information(this, kCannotReprintRevokedText, QString());
        return;
    }
    if (status.startsWith(QStringLiteral("OR"))) {
        ctx_.messages->show(this, kProcessedByCashierText, QStringLiteral("Message"), ui::Icon::Warning,
                            ui::Buttons::Ok);
        return;
    }
    if (!ctx_.messages->askYesNo(this, QStringLiteral("Are you sure to revoke?"), QString())) {
        LoadAssessmentStatus();
        return;
    }
    const QString transNum = cell(kStatusTransNum);
    const QString number = cell(kStatusNumber);
    const QString eighth = cell(kStatusEighth);
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return;
    const QString refusal = RevokeAssessment(ctx_, transNum, number, eighth, ctx_.validated.gValidatedUserId);
    if (!refusal.isEmpty()) {
        ctx_.messages->show(this, refusal, QStringLiteral("Message"), ui::Icon::Warning, ui::Buttons::Ok);
        LoadAssessmentStatus();
        return;
    }
    ctx_.messages->information(this, QStringLiteral("Assessment has been revoked."), QString());
    LoadAssessmentStatus();
}

void frmAssessStatus::cmdClose_Click()
{
    close();
}

void frmAssessStatus::reject()
{
    close(); // Escape asks the closing question too
}

void frmAssessStatus::closeEvent(QCloseEvent* event)
{
    if (!closeConfirmed_ && !ctx_.messages->askOkCancel(this, QStringLiteral("Are you sure to close this program?"),
                                                        QStringLiteral("Assessment Status"))) {
        event->ignore();
        return;
    }
    closeConfirmed_ = true;
    Timer1->stop();
    QDialog::reject();
    event->accept();
}

void frmAssessStatus::Timer1_Timer()
{
    Picture1->setPixmap(ImageList1[blink ? 0 : 1]);
    blink = !blink;
}

void OpenAssessmentStatus(core::AppContext& ctx, QWidget* parent)
{
    frmAssessStatus w(ctx, parent);
    w.Form_Load();
    ui::runModal(ctx, w);
}

} // namespace assessment

#include "charges/frmReceivableEntry.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace charges {

namespace {

const QStringList kHeadings = {QStringLiteral("  "),           QStringLiteral("Idnum.# "),
                               QStringLiteral("Hospnum #"),    QStringLiteral(" PatientName    "),
                               QStringLiteral("AdmDate "),     QStringLiteral("DcrDate "),
                               QStringLiteral("PatientType "), QStringLiteral("BillingDate "),
                               QStringLiteral(" DoctorID "),   QStringLiteral(" DoctorName ")};
// Widths in twips: column 0 hidden, then admission, hospital number, name, and 2500 for the rest.
constexpr int kWidths[] = {0, 1200, 1300, 4500, 2500, 2500, 2500, 2500, 2500, 2500};

// Grid columns the pick reads (the result's columns follow the fixed column 0).
enum Column { IdNum = 1, HospNum = 2, PatientName = 3, PatientType = 6 };

int px(int twips)
{
    return twips / 15;
}

} // namespace

QPoint frmReceivableEntry::fixedPlace()
{
    return {px(1000), px(1000)};
}

QSize frmReceivableEntry::fixedSize()
{
    return {px(12660), px(7410)};
}

frmReceivableEntry::frmReceivableEntry(core::AppContext& ctx, const ReceivableEntryMainWindow& main, QWidget* parent)
    : QWidget(parent), ctx_(ctx), main_(main)
{
    setObjectName(QStringLiteral("frmReceivableEntry"));
    setWindowTitle(QStringLiteral("Receivable Entry List"));
    auto* outer = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdSearch = new QPushButton(QStringLiteral("Seach"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    txtSearchbyIdnum = new QLineEdit(this);
    txtSearchbyIdnum->setObjectName(QStringLiteral("txtSearchbyIdnum"));
    cmdSearchIdnum = new QPushButton(QStringLiteral("Seach"), this);
    cmdSearchIdnum->setObjectName(QStringLiteral("cmdSearchIdnum"));
    search->addWidget(new QLabel(QStringLiteral("Last Name"), this));
    search->addWidget(txtSearch, 2);
    search->addWidget(cmdSearch);
    search->addSpacing(24);
    search->addWidget(new QLabel(QStringLiteral("Admission #"), this));
    search->addWidget(txtSearchbyIdnum, 1);
    search->addWidget(cmdSearchIdnum);
    outer->addLayout(search);
    mshflexList = new QTableWidget(this);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexList->verticalHeader()->setVisible(false);
    mshflexList->setWordWrap(false);
    outer->addWidget(mshflexList, 1);
    auto* buttons = new QHBoxLayout;
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
    for (QPushButton* b : {cmdSearch, cmdSearchIdnum, cmdClose})
        b->setAutoDefault(false);
    prepareList();

    ui::connectGuarded(ctx_, cmdSearch, &QPushButton::clicked, this, QStringLiteral("search the patients"),
                       [this] { SearchByLastName(); });
    ui::connectGuarded(ctx_, txtSearch, &QLineEdit::returnPressed, this, QStringLiteral("search the patients"),
                       [this] { SearchByLastName(); });
    ui::connectGuarded(ctx_, cmdSearchIdnum, &QPushButton::clicked, this, QStringLiteral("search the patients"),
                       [this] { SearchByIdNum(); });
    ui::connectGuarded(ctx_, txtSearchbyIdnum, &QLineEdit::returnPressed, this, QStringLiteral("search the patients"),
                       [this] { SearchByIdNum(); });
    connect(mshflexList, &QTableWidget::cellClicked, this, [this](int row, int) { mshflexList_Click(row); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

frmReceivableEntry::~frmReceivableEntry() = default;

void frmReceivableEntry::Open()
{
    if (QMdiArea* area = main_.strip.mdiArea) {
        sub_ = area->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub_->setAttribute(Qt::WA_DeleteOnClose);
        sub_->installEventFilter(this);
    } else {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    Form_Load();
    QWidget* frame = sub_ ? static_cast<QWidget*>(sub_) : this;
    frame->show();
}

void frmReceivableEntry::Form_Load()
{
    QWidget* frame = sub_ ? static_cast<QWidget*>(sub_) : this;
    frame->setFixedSize(fixedSize());
    frame->move(fixedPlace());
    ctx_.flow.gReceivableEntryMode = true;
    setMainButtons(false);
    ui::guarded(ctx_, this, QStringLiteral("list the receivable patients"), [this] { ListReceivablePatients(); });
}

void frmReceivableEntry::prepareList()
{
    ui::setEmptyLayout(mshflexList, kHeadings, int(kHeadings.size()));
    for (int c = 0; c < int(std::size(kWidths)); ++c)
        mshflexList->setColumnWidth(c, px(kWidths[c]));
    mshflexList->setColumnHidden(0, true);
}

void frmReceivableEntry::ListReceivablePatients()
{
    prepareList();
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadReceivable_Patient"));
    if (!rs.isEmpty())
        ui::bindRecordset(mshflexList, rs, 1);
}

void frmReceivableEntry::showSearch(const QString& procedure, const QString& text)
{
    prepareList();
    const db::Recordset rs = ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), procedure, {text});
    // Nobody found: the list stays empty.
    if (!rs.isEmpty())
        ui::bindRecordset(mshflexList, rs, 1);
    mshflexList->viewport()->update();
}

void frmReceivableEntry::SearchByLastName()
{
    showSearch(QStringLiteral("spHemo_LoadReceivable_Patient_Seach"), txtSearch->text());
}

void frmReceivableEntry::SearchByIdNum()
{
    showSearch(QStringLiteral("spHemo_LoadReceivable_Patient_SeachbyIdnum"), txtSearchbyIdnum->text());
}

void frmReceivableEntry::mshflexList_Click(int row)
{
    const QString idNum = ui::cellText(mshflexList, row, IdNum);
    // The blank row of an empty list picks nobody.
    if (row < 0 || idNum.trimmed().isEmpty())
        return;
    const shared::MainWindowControls& m = main_.strip;
    if (m.txtHospNum)
        m.txtHospNum->setText(ui::cellText(mshflexList, row, HospNum));
    if (m.txtIDNum)
        m.txtIDNum->setText(idNum);
    if (m.txtPatInOut)
        m.txtPatInOut->setText(ui::cellText(mshflexList, row, PatientType));
    if (m.txtPatName)
        m.txtPatName->setText(ui::cellText(mshflexList, row, PatientName));
    if (m.fraPat)
        m.fraPat->setVisible(true);
    if (main_.cmdPostCharge)
        setPostChargeCaption(QStringLiteral("Receivable Entry"));
    setMainButtons(false);
}

void frmReceivableEntry::cmdClose_Click()
{
    ctx_.flow.gReceivableEntryMode = false;
    setMainButtons(true);
    if (main_.cmdPostCharge)
        setPostChargeCaption(QStringLiteral("Post Charge"));
    closing_ = true;
    if (sub_)
        sub_->close();
    else
        close();
}

void frmReceivableEntry::setPostChargeCaption(const QString& caption)
{
    QAbstractButton* b = main_.cmdPostCharge;
    if (!postChargeWidth_)
        postChargeWidth_ = std::pair{b->minimumWidth(), b->maximumWidth()};
    b->setText(caption);
    // A fixed-width button widens for the longer caption rather than cut it short.
    const int needed = b->sizeHint().width();
    if (needed > postChargeWidth_->second) {
        b->setFixedWidth(needed);
    } else {
        b->setMinimumWidth(postChargeWidth_->first);
        b->setMaximumWidth(postChargeWidth_->second);
    }
}

void frmReceivableEntry::setMainButtons(bool enabled)
{
    for (QAbstractButton* b : main_.buttons)
        if (b)
            b->setEnabled(enabled);
}

bool frmReceivableEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sub_) {
        switch (event->type()) {
        case QEvent::Close:
            // Only Close leaves receivable mode.
            if (!closing_) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // The title bar neither moves nor maximises the window.
            if (static_cast<QMouseEvent*>(event)->position().y() < geometry().top())
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmReceivableEntry::closeEvent(QCloseEvent* event)
{
    if (!sub_ && !closing_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace charges

#include "flowsheet/frmSearcher.h"

#include "components/codefinder/CodeLists.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "flowsheet/RecordGrid.h"
#include "ui/ErrorBoundary.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace flowsheet {

namespace {

const QString kAllMachines = QStringLiteral("select Code,Description from HemoDialysis..tbHemoMachine");
const QString kMachinesLike = QStringLiteral("select Code,Description from HemoDialysis..tbHemoMachine "
                                             "where Description like ? ESCAPE '\\'");
const QString kAllExams =
    QStringLiteral("select ultraexam as UtraExam, ultraexamid as UltraExamId from build_file..tbcoultraexam");
// Named in the query, so the header reads as written on both backends.
const QString kExamsLike = QStringLiteral("select ultraexam as ultraexam, ultraexamid as ultraexamid "
                                          "from build_file..tbcoultraexam where ultraexam like ? ESCAPE '\\'");

// A key the search box takes as a typed character: Backspace and Enter among
// them, but not Tab, Delete, Escape or keys without text.
bool typesCharacter(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 0x7F;
}

} // namespace

frmSearcher::frmSearcher(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Search Ultra Exam"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    setFixedSize(px(8310), px(6765) - 30);

    auto* band = new QWidget(this);
    band->setAutoFillBackground(true);
    QPalette bandPalette = band->palette();
    bandPalette.setColor(QPalette::Window, palette().color(QPalette::Inactive, QPalette::Highlight));
    band->setPalette(bandPalette);
    band->setFixedHeight(px(600));
    Image1 = new QLabel(band);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    lblTitle = new QLabel(QStringLiteral("Ultra Exam "), band);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Tahoma"), 18);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette titlePalette = lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, palette().color(QPalette::Window));
    lblTitle->setPalette(titlePalette);
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(px(180), 0, 8, 0);
    bandLayout->addWidget(Image1);
    bandLayout->addWidget(lblTitle, 1);

    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    QFont searchFont(QStringLiteral("Arial"), 9);
    searchFont.setBold(true);
    txtSearchStr->setFont(searchFont);
    QPalette searchPalette = txtSearchStr->palette();
    searchPalette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    searchPalette.setColor(QPalette::Base, QColor(0xC8, 0xC8, 0xC8));
    txtSearchStr->setPalette(searchPalette);

    cmdSelect = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Cancel"));
    for (QPushButton* b : {cmdSelect, cmdCancel}) {
        // Enter belongs to the search box and the list.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFixedSize(px(1185), px(645));
    }

    fraDispWinFrame = new QGroupBox(QStringLiteral("Records List"), this);
    QFont frameFont(QStringLiteral("Arial"), 9);
    frameFont.setBold(true);
    frameFont.setItalic(true);
    fraDispWinFrame->setFont(frameFont);
    grdDispWindow = newRecordGrid(fraDispWinFrame);
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));
    QFont listFont = font(); // the frame's bold italic is its caption's only
    listFont.setBold(false);
    listFont.setItalic(false);
    grdDispWindow->setFont(listFont);
    auto* frameLayout = new QVBoxLayout(fraDispWinFrame);
    frameLayout->addWidget(grdDispWindow);

    chkAutoSearch = new QCheckBox(QStringLiteral("AutoSearch"), this);
    chkAutoSearch->setObjectName(QStringLiteral("chkAutoSearch"));
    chkAutoSearch->setChecked(true);

    auto* helpPicture = new QLabel(this);
    helpPicture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    lblHelpTip = new QLabel(
        QStringLiteral("Press [Select] Enter or Double Click on the Table to Select, Cancel to Abort"), this);
    lblHelpTip->setObjectName(QStringLiteral("lblHelpTip"));
    QFont helpFont(QStringLiteral("Arial"), 8);
    helpFont.setBold(true);
    helpFont.setItalic(true);
    lblHelpTip->setFont(helpFont);

    auto* body = new QGridLayout;
    body->setContentsMargins(px(195), 4, px(195), 0);
    body->addWidget(txtSearchStr, 0, 0);
    body->addWidget(cmdSelect, 0, 1);
    body->addWidget(fraDispWinFrame, 1, 0, 3, 1);
    body->addWidget(cmdCancel, 1, 1);
    body->setRowStretch(2, 1);
    body->addWidget(chkAutoSearch, 3, 1, Qt::AlignBottom);
    auto* help = new QHBoxLayout;
    help->setContentsMargins(0, 0, 0, 4);
    help->addWidget(helpPicture);
    help->addWidget(lblHelpTip, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(band);
    layout->addLayout(body, 1);
    layout->addLayout(help);

    setTabOrder(txtSearchStr, cmdSelect);
    setTabOrder(cmdSelect, cmdCancel);
    setTabOrder(cmdCancel, grdDispWindow);
    setTabOrder(grdDispWindow, chkAutoSearch);

    txtSearchStr->installEventFilter(this);
    grdDispWindow->installEventFilter(this);
    ui::connectGuarded(ctx_, grdDispWindow, &QTableWidget::cellDoubleClicked, this, QStringLiteral("pick the row"),
                       [this] { Pick(); });
    ui::connectGuarded(ctx_, cmdSelect, &QPushButton::clicked, this, QStringLiteral("pick the row"),
                       [this] { Pick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    ui::guarded(ctx_, this, QStringLiteral("load the list"), [this] { Form_Load(); });
}

void frmSearcher::Form_Load()
{
    machineMode_ = ctx_.flow.gSearcherMachineMode;
    txtSearchStr->setText(ctx_.flow.gSearcherText);
    ShowAll();
    txtSearchStr->setFocus();
}

void frmSearcher::ShowAll()
{
    fillRecordGrid(grdDispWindow, ctx_.db().query(machineMode_ ? kAllMachines : kAllExams));
    setGridWidths(grdDispWindow, machineMode_ ? QList<int>{0, 1200, 5000} : QList<int>{100, 4200, 1500});
}

void frmSearcher::SearchFor(const QString& text)
{
    // The text as typed, wildcards matching themselves.
    const QString pattern = components::codefinder::likeLiteral(text) + u'%';
    fillRecordGrid(grdDispWindow, ctx_.db().query(machineMode_ ? kMachinesLike : kExamsLike, {pattern}));
    setGridWidths(grdDispWindow, machineMode_ ? QList<int>{0, 1200, 5000} : QList<int>{100, 4200, 1500});
}

void frmSearcher::Pick()
{
    const int row = grdDispWindow->currentRow();
    if (row < 0 || row >= grdDispWindow->rowCount())
        return; // nothing listed: nothing to pick
    if (machineMode_) {
        emit machinePicked(gridText(grdDispWindow, row, 1), gridText(grdDispWindow, row, 2));
    } else if (!ctx_.db().firstRows(kAllExams, 1).isEmpty()) {
        ctx_.flow.gSearcherPickName = gridText(grdDispWindow, row, 1);
        ctx_.flow.gSearcherPick = gridText(grdDispWindow, row, 2);
    }
    ctx_.flow.gSearcherMachineMode = false;
    done(QDialog::Accepted);
}

void frmSearcher::cmdCancel_Click()
{
    ctx_.flow.gSearcherPick.clear();
    ctx_.flow.gSearcherMachineMode = false;
    done(QDialog::Rejected);
}

bool frmSearcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearchStr && event->type() == QEvent::FocusIn) {
        ui::guarded(ctx_, this, QStringLiteral("search the list"), [this] { SearchFor(txtSearchStr->text()); });
    } else if (watched == txtSearchStr && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (typesCharacter(key)) {
            // The text before this key; the key still reaches the box.
            ui::guarded(ctx_, this, QStringLiteral("search the list"), [this] { SearchFor(txtSearchStr->text()); });
            grdDispWindow->setFocus();
        }
    } else if (watched == grdDispWindow && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (typesCharacter(key)) {
            ui::guarded(ctx_, this, QStringLiteral("pick the row"), [this] { Pick(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSearcher::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace flowsheet

#include "workbench/frmRemarks.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"

#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace workbench {

namespace {

constexpr int kTwipsPerPixel = 15;

QPlainTextEdit* remarksBox(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    box->setFixedHeight(48);
    return box;
}

} // namespace

frmRemarks::frmRemarks(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Remarks Entry"));
    // No close box: Enter is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    setFont(f);
    setMinimumSize(5895 / kTwipsPerPixel, 3690 / kTwipsPerPixel);

    auto* v = new QVBoxLayout(this);
    lblExam = new QLabel(QStringLiteral("Examination Type"), this);
    v->addWidget(lblExam);
    auto* options = new QHBoxLayout;
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(11.25);
    Option1[0] = new QRadioButton(QStringLiteral("Routine"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Stat"), this);
    for (QRadioButton* o : Option1) {
        o->setFont(big);
        options->addWidget(o);
    }
    options->addStretch();
    v->addLayout(options);

    auto* specimen = new QHBoxLayout;
    lblSpecimen[0] = new QLabel(QStringLiteral("Specimen"), this);
    lblSpecimen[1] = new QLabel(this);
    lblSpecimen[1]->setFrameShape(QFrame::Box);
    lblSpecimen[1]->setAutoFillBackground(true);
    QPalette pink = lblSpecimen[1]->palette();
    pink.setColor(QPalette::Window, QColor(255, 192, 192));
    lblSpecimen[1]->setPalette(pink);
    lblSpecimen[1]->setMinimumWidth(180);
    cmdSpecimen = new QPushButton(QStringLiteral("..."), this);
    QFont bold = cmdSpecimen->font();
    bold.setBold(true);
    cmdSpecimen->setFont(bold);
    cmdSpecimen->setFixedWidth(32);
    specimen->addWidget(lblSpecimen[0]);
    specimen->addWidget(lblSpecimen[1], 1);
    specimen->addWidget(cmdSpecimen);
    v->addLayout(specimen);

    lblRemarks[2] = new QLabel(QStringLiteral("Remarks (PLS. CONFIRM TO NURSE ON DUTY)"), this);
    lblRemarks[2]->setFont(bold);
    v->addWidget(lblRemarks[2]);
    txtRemarks = remarksBox(this);
    v->addWidget(txtRemarks);
    lblRemarks[1] = new QLabel(QStringLiteral("Reason of Procedure ( Excluding Additional Requests )"), this);
    lblRemarks[1]->setFont(bold);
    v->addWidget(lblRemarks[1]);
    txtReason = remarksBox(this);
    v->addWidget(txtReason);

    Command1 = new QPushButton(QStringLiteral("Enter"), this);
    Command1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    v->addLayout(buttons);

    DTPicker1 = new QDateTimeEdit(this);
    DTPicker2 = new QDateTimeEdit(this);
    DTPicker1->setVisible(false);
    DTPicker2->setVisible(false);

    // The specimen panel lies over the middle of the dialog.
    picSpecimen = new QWidget(this);
    picSpecimen->setAutoFillBackground(true);
    QPalette teal = picSpecimen->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    picSpecimen->setPalette(teal);
    auto* pv = new QVBoxLayout(picSpecimen);
    lblHeading = new QLabel(QStringLiteral("Click on the list to select specimen"), picSpecimen);
    QFont heading = lblHeading->font();
    heading.setBold(true);
    lblHeading->setFont(heading);
    lblHeading->setStyleSheet(QStringLiteral("color: white"));
    pv->addWidget(lblHeading);
    mshflexSpecimen = new QTableWidget(picSpecimen);
    mshflexSpecimen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexSpecimen->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexSpecimen->verticalHeader()->setVisible(false);
    pv->addWidget(mshflexSpecimen);
    picSpecimen->resize(3795 / kTwipsPerPixel, 2745 / kTwipsPerPixel);
    picSpecimen->setVisible(false);

    txtRemarks->installEventFilter(this);
    txtReason->installEventFilter(this);
    connect(txtRemarks, &QPlainTextEdit::textChanged, this, [this] {
        // The box refuses what goes past its length.
        const QString t = txtRemarks->toPlainText();
        if (t.size() > kMaxRemarks) {
            const QSignalBlocker quiet(txtRemarks);
            txtRemarks->setPlainText(t.left(kMaxRemarks));
            txtRemarks->moveCursor(QTextCursor::End);
        }
    });
    connect(txtReason, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtReason->toPlainText();
        if (t.size() > kMaxRemarks) {
            const QSignalBlocker quiet(txtReason);
            txtReason->setPlainText(t.left(kMaxRemarks));
            txtReason->moveCursor(QTextCursor::End);
        }
    });
    // Choosing Routine or Stat only disables the unused date pickers.
    for (QRadioButton* o : Option1)
        connect(o, &QRadioButton::toggled, this, [this] {
            DTPicker1->setEnabled(false);
            DTPicker2->setEnabled(false);
        });
    connect(cmdSpecimen, &QPushButton::clicked, this, [this] { cmdSpecimen_Click(); });
    connect(mshflexSpecimen, &QTableWidget::cellClicked, this, [this](int row) { mshflexSpecimen_Click(row); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Form_Load();
}

QString frmRemarks::ExamID() const
{
    return ctx_.workbench.remarksExamID;
}
void frmRemarks::setExamID(const QString& examId)
{
    ctx_.workbench.remarksExamID = examId;
}
QString frmRemarks::DeptID() const
{
    return ctx_.workbench.remarksDeptID;
}
void frmRemarks::setDeptID(const QString& deptId)
{
    ctx_.workbench.remarksDeptID = deptId;
}

void frmRemarks::Form_Load()
{
    ctx_.workbench.gRequestRemarks.clear();
    ctx_.workbench.gRequestSpecimen.clear();
    resetSpecimenList();
    Option1[0]->setChecked(true);
    txtRemarks->clear();
    txtReason->clear();
    lblSpecimen[1]->clear();
    picSpecimen->setVisible(false);
}

void frmRemarks::resetSpecimenList()
{
    mshflexSpecimen->clear();
    mshflexSpecimen->setColumnCount(3);
    mshflexSpecimen->setRowCount(1);
    mshflexSpecimen->setHorizontalHeaderLabels({QString(), QString(), QStringLiteral("List of Specimens")});
    mshflexSpecimen->setColumnHidden(0, true);
    mshflexSpecimen->setColumnHidden(1, true);
    mshflexSpecimen->setColumnWidth(2, 3000 / kTwipsPerPixel);
}

void frmRemarks::cmdSpecimen_Click()
{
    resetSpecimenList();
    const db::Recordset rs = ctx_.db().callProcedure(
        QStringLiteral("STATION"), QStringLiteral("sp_Nurse_GetLabExam_Specimen"), {ExamID().trimmed()});
    if (rs.isEmpty())
        return;
    for (int r = 0; r < rs.recordCount(); ++r) {
        // A row goes into the first data row while its code is empty.
        int row = 0;
        const QTableWidgetItem* first = mshflexSpecimen->item(0, 1);
        if (first && !first->text().isEmpty()) {
            row = mshflexSpecimen->rowCount();
            mshflexSpecimen->setRowCount(row + 1);
        }
        const QVariant code = rs.at(r, QStringLiteral("Code"));
        const QVariant description = rs.at(r, QStringLiteral("Description"));
        mshflexSpecimen->setItem(row, 1, new QTableWidgetItem(code.isNull() ? QString() : code.toString()));
        mshflexSpecimen->setItem(row, 2,
                                 new QTableWidgetItem(description.isNull() ? QString() : description.toString()));
    }
    picSpecimen->move((width() - picSpecimen->width()) / 2, (height() - picSpecimen->height()) / 2);
    picSpecimen->raise();
    picSpecimen->setVisible(true);
}

void frmRemarks::mshflexSpecimen_Click(int row)
{
    const QTableWidgetItem* code = mshflexSpecimen->item(row, 1);
    const QTableWidgetItem* description = mshflexSpecimen->item(row, 2);
    ctx_.workbench.gRequestSpecimen = code ? code->text() : QString();
    lblSpecimen[1]->setText(description ? description->text() : QString());
    picSpecimen->setVisible(false);
}

void frmRemarks::Command1_Click()
{
    ctx_.workbench.gRequestStat = Option1[1]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // As typed: the save takes care of what the remarks hold.
    ctx_.workbench.gRequestRemarks = txtRemarks->toPlainText();
    accept();
}

void frmRemarks::reject() {}

void frmRemarks::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void frmRemarks::mousePressEvent(QMouseEvent* event)
{
    // A click on the dialog's surface closes the specimen panel.
    if (picSpecimen->isVisible())
        picSpecimen->setVisible(false);
    QDialog::mousePressEvent(event);
}

bool frmRemarks::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = watched == txtRemarks ? txtRemarks : watched == txtReason ? txtReason : nullptr;
    if (event->type() == QEvent::KeyPress && box) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter in the remarks box moves on instead of breaking the line.
        if (box == txtRemarks && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
        // A full box refuses a further character.
        const QString typed = key->text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && !box->textCursor().hasSelection() &&
            box->toPlainText().size() >= kMaxRemarks)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace workbench

#include "shared/frmSpecimenEntry.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shared {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kListWidth = 3975 / kTwipsPerPixel;

QString text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}
} // namespace

frmSpecimenEntry::frmSpecimenEntry(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11.25);
    setFont(f);
    setMinimumSize(4530 / kTwipsPerPixel, 3165 / kTwipsPerPixel);

    auto* v = new QVBoxLayout(this);
    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    QPalette strip = Picture1->palette();
    strip.setColor(QPalette::Window, palette().color(QPalette::Inactive, QPalette::Highlight));
    Picture1->setPalette(strip);
    auto* ph = new QHBoxLayout(Picture1);
    Label1 = new QLabel(QStringLiteral("Specimen Entry"), Picture1);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(14.25);
    heading.setBold(true);
    Label1->setFont(heading);
    Label1->setStyleSheet(QStringLiteral("color: rgb(187, 17, 85)"));
    ph->addWidget(Label1);
    v->addWidget(Picture1);

    auto* row = new QHBoxLayout;
    txtSpecimen = new QLineEdit(this);
    txtSpecimen->setFixedWidth(kListWidth);
    QFont button(QStringLiteral("Arial"));
    button.setPointSizeF(9.75);
    button.setBold(true);
    cmdSearch = new QPushButton(QStringLiteral("..."), this);
    cmdSearch->setFont(button);
    cmdSearch->setFixedWidth(32);
    cmdSearch->setAutoDefault(false);
    row->addWidget(txtSpecimen);
    row->addWidget(cmdSearch);
    row->addStretch();
    v->addLayout(row);

    grdSpecimen = new QTableWidget(this);
    grdSpecimen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSpecimen->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSpecimen->horizontalHeader()->setVisible(false);
    grdSpecimen->verticalHeader()->setVisible(false);
    grdSpecimen->setFixedSize(kListWidth, 1455 / kTwipsPerPixel);
    grdSpecimen->setVisible(false);
    v->addWidget(grdSpecimen);

    cmdEnter = new QPushButton(QStringLiteral("&Enter"), this);
    cmdEnter->setFont(button);
    cmdEnter->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdEnter);
    v->addLayout(buttons);
    v->addStretch();

    connect(grdSpecimen, &QTableWidget::cellDoubleClicked, this, [this](int r) { grdSpecimen_DblClick(r); });
    connect(txtSpecimen, &QLineEdit::textChanged, this, [this] { txtSpecimen_Change(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearch_Click(); });
    connect(cmdEnter, &QPushButton::clicked, this, [this] { cmdEnter_Click(); });
}

void frmSpecimenEntry::LoadData()
{
    morethan1_ = false;
    ctx_.workbench.gSpecimenID.clear();
    const db::Recordset rs =
        ctx_.db().query(QStringLiteral("Select A.SpecimenID, B.Specimen from Build_File..tbcoLabSpecimenExam A "
                                       "Left Outer Join Build_File..tbcoLabSpecimen B on A.SpecimenID = B.SpecimenID "
                                       "where A.LabExamID = ? order by Specimen"),
                        {itemId_});
    const QSignalBlocker quiet(txtSpecimen);
    if (rs.recordCount() == 1) {
        txtSpecimen->setText(text(rs.value(QStringLiteral("Specimen"))));
        txtSpecimen->setReadOnly(true);
        ctx_.workbench.gSpecimenID = text(rs.value(QStringLiteral("SpecimenID")));
        grdSpecimen->setVisible(false);
        return;
    }
    if (rs.isEmpty()) {
        txtSpecimen->clear();
        grdSpecimen->setVisible(false);
        return;
    }
    grdSpecimen->setEnabled(true);
    grdSpecimen->setRowCount(rs.recordCount());
    grdSpecimen->setColumnCount(2);
    for (int r = 0; r < rs.recordCount(); ++r) {
        grdSpecimen->setItem(r, 0, new QTableWidgetItem(text(rs.at(r, QStringLiteral("SpecimenID")))));
        grdSpecimen->setItem(r, 1, new QTableWidgetItem(text(rs.at(r, QStringLiteral("Specimen")))));
    }
    Grid_Init();
    grdSpecimen->setVisible(true);
    txtSpecimen->setReadOnly(false);
    morethan1_ = true;
}

void frmSpecimenEntry::Grid_Init()
{
    grdSpecimen->setColumnCount(2);
    grdSpecimen->setColumnWidth(0, 0);
    grdSpecimen->setColumnHidden(0, true);
    grdSpecimen->setColumnWidth(1, kListWidth);
}

void frmSpecimenEntry::grdSpecimen_DblClick(int row)
{
    const QTableWidgetItem* id = grdSpecimen->item(row, 0);
    const QTableWidgetItem* name = grdSpecimen->item(row, 1);
    ctx_.workbench.gSpecimenID = id ? id->text() : QString();
    {
        const QSignalBlocker quiet(txtSpecimen);
        txtSpecimen->setText(name ? name->text() : QString());
    }
    grdSpecimen->setVisible(false);
}

void frmSpecimenEntry::showList()
{
    grdSpecimen->setVisible(true);
    if (grdSpecimen->rowCount() > 0)
        grdSpecimen->setCurrentCell(0, 1);
}

void frmSpecimenEntry::txtSpecimen_Change()
{
    // Clearing the box brings the list back; what is typed picks nothing.
    if (txtSpecimen->text().trimmed().isEmpty() && morethan1_)
        showList();
}

void frmSpecimenEntry::cmdSearch_Click()
{
    if (txtSpecimen->text().trimmed().isEmpty() && morethan1_)
        showList();
}

void frmSpecimenEntry::cmdEnter_Click()
{
    accept();
}

void frmSpecimenEntry::reject() {}

void frmSpecimenEntry::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace shared

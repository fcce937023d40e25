#include "registration/frmMedicareType.h"

#include "core/AppContext.h"
#include "registration/frmRegistration.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace registration {

frmMedicareType::frmMedicareType(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmMedicareType"));
    setWindowTitle(QStringLiteral("    MedicareType"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(this);
    lblTitle = new QLabel(QStringLiteral("    Medicare Type"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    layout->addWidget(lblTitle);

    grdTable = new QTableWidget(0, 3, this);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Description"), QString()});
    grdTable->setColumnWidth(0, 67);
    grdTable->setColumnWidth(1, 267);
    grdTable->setColumnHidden(2, true);
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->verticalHeader()->setVisible(false);
    layout->addWidget(grdTable);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    // Escape is the dialog's reject, the same as Close.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 300);
}

void frmMedicareType::LoadMedicareType(const QString& searchText)
{
    LoadMedicareTypeList(ctx_.db(), grdTable, searchText);
}

} // namespace registration

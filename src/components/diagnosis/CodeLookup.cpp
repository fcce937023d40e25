#include "components/diagnosis/CodeLookup.h"

#include "components/codefinder/CodeLists.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/ErrorBoundary.h"
#include "ui/Modal.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace components {

CodeLookupWindow::CodeLookupWindow(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmICDCodes"));
    setWindowTitle(QStringLiteral("Diagnosis Codes"));
    auto* v = new QVBoxLayout(this);
    auto* prompt = new QLabel(QStringLiteral("Code or &description:"), this);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setMaxLength(60);
    prompt->setBuddy(txtSearch);
    v->addWidget(prompt);
    v->addWidget(txtSearch);
    grdCodes = new QTableWidget(0, 2, this);
    grdCodes->setObjectName(QStringLiteral("grdCodes"));
    grdCodes->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Description")});
    grdCodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCodes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCodes->verticalHeader()->setVisible(false);
    grdCodes->horizontalHeader()->setStretchLastSection(true);
    grdCodes->setColumnWidth(0, 90);
    v->addWidget(grdCodes, 1);
    auto* buttons = new QDialogButtonBox(this);
    cmdClose = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(buttons);
    connect(txtSearch, &QLineEdit::textChanged, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("search the diagnosis codes"), [this] { Search(); }); });
    resize(560, 420);
}

void CodeLookupWindow::Search()
{
    const QString typed = txtSearch->text().trimmed();
    QString sql = QStringLiteral("SELECT ICDCode, Description FROM BUILD_FILE..tbCoICD10");
    QVariantList params;
    if (!typed.isEmpty()) {
        const QString pattern = codefinder::likeLiteral(typed) + u'%';
        sql += QStringLiteral(" WHERE ICDCode LIKE ? ESCAPE '\\' OR Description LIKE ? ESCAPE '\\'");
        params << pattern << pattern;
    }
    sql += QStringLiteral(" ORDER BY ICDCode");
    const db::Recordset rs = ctx_.db().firstRows(sql, MaxRows, params);
    grdCodes->setRowCount(0);
    grdCodes->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r) {
        grdCodes->setItem(r, 0, new QTableWidgetItem(rs.at(r, 0).toString()));
        grdCodes->setItem(r, 1, new QTableWidgetItem(rs.at(r, 1).toString()));
    }
}

CodeLookup& CodeLookup::instance(core::AppContext& ctx)
{
    if (!ctx.gCodeLookup)
        ctx.gCodeLookup = std::make_shared<CodeLookup>(ctx);
    return *ctx.gCodeLookup;
}

void CodeLookup::ValidateICDCode(QWidget* parent)
{
    CodeLookupWindow window(ctx_, parent);
    window.Search();
    ui::runModal(ctx_, window);
}

} // namespace components

#include "shared/frmSearch.h"

#include "components/codefinder/CodeLists.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/ErrorBoundary.h"
#include "ui/Modal.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace shared {

namespace {

const QString kMarker = QStringLiteral("##");

// Twips to pixels at 96 dots per inch.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

QString displayText(const QVariant& v)
{
    if (v.isNull())
        return QString();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
    return v.toString();
}

// Whether the SQL so far ends with the word LIKE (a pattern follows).
bool afterLike(const QString& sql)
{
    const QString tail = sql.trimmed().right(5);
    return tail.size() == 5 && tail.right(4).compare(QStringLiteral("LIKE"), Qt::CaseInsensitive) == 0 &&
           !tail[0].isLetterOrNumber() && tail[0] != u'_';
}

} // namespace

// --- SearchQuery -------------------------------------------------------------

SearchQuery SearchQuery::sql(const QString& text)
{
    SearchQuery q;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\'') { // a literal; '' is a quote inside it
            QString content;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (text[j] == u'\'') {
                    if (j + 1 < n && text[j + 1] == u'\'') {
                        content += u'\'';
                        j += 2;
                        continue;
                    }
                    ++j;
                    closed = true;
                    break;
                }
                content += text[j++];
            }
            if (closed && content.contains(kMarker)) {
                const bool pattern = afterLike(q.sql_);
                q.sql_ += pattern ? QStringLiteral("? ESCAPE '\\'") : QStringLiteral("?");
                q.parts_.append(content);
                q.patterns_.append(pattern);
            } else {
                q.sql_ += QStringView(text).mid(i, j - i);
            }
            i = j;
            continue;
        }
        if (c == u'-' && i + 1 < n && text[i + 1] == u'-') { // comment to the end of the line
            qsizetype j = text.indexOf(u'\n', i);
            j = j < 0 ? n : j;
            q.sql_ += QStringView(text).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            qsizetype j = text.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            q.sql_ += QStringView(text).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'"' || c == u'[') { // a quoted name
            qsizetype j = text.indexOf(c == u'"' ? u'"' : u']', i + 1);
            j = j < 0 ? n : j + 1;
            q.sql_ += QStringView(text).mid(i, j - i);
            i = j;
            continue;
        }
        if (QStringView(text).mid(i, 2) == kMarker) {
            q.sql_ += u'?';
            q.parts_.append(kMarker);
            q.patterns_.append(false);
            i += 2;
            continue;
        }
        q.sql_ += c;
        ++i;
    }
    return q;
}

SearchQuery SearchQuery::procedure(const QString& database, const QString& name, const QStringList& values)
{
    SearchQuery q;
    q.database_ = database;
    q.name_ = name;
    q.args_ = values;
    return q;
}

QVariantList SearchQuery::values(const QString& criteria) const
{
    QVariantList out;
    if (!name_.isEmpty()) {
        for (const QString& arg : args_)
            out.append(QString(arg).replace(kMarker, criteria));
        return out;
    }
    const QString typed = components::codefinder::likeLiteral(criteria);
    for (qsizetype i = 0; i < parts_.size(); ++i) {
        if (!patterns_[i]) {
            out.append(QString(parts_[i]).replace(kMarker, criteria));
            continue;
        }
        // The literal's own wildcards stay; its escape character and the typed text match themselves.
        QStringList pieces = parts_[i].split(kMarker);
        for (QString& piece : pieces)
            piece.replace(u'\\', QStringLiteral("\\\\"));
        out.append(pieces.join(typed));
    }
    return out;
}

db::Recordset SearchQuery::run(db::Connection& conn, const QString& criteria) const
{
    const QVariantList bound = values(criteria);
    if (name_.isEmpty())
        return conn.query(sql_, bound);
    QList<db::ProcArg> args;
    for (const QVariant& v : bound)
        args.append(db::ProcArg(v));
    return conn.callProcedure(database_, name_, args);
}

// --- the grid's rows ---------------------------------------------------------

class frmSearch::GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QStringList columns, QList<QStringList> rows)
    {
        beginResetModel();
        columns_ = std::move(columns);
        rows_ = std::move(rows);
        endResetModel();
    }
    QString text(int row, int column) const
    {
        if (row < 0 || row >= rows_.size() || column < 0 || column >= rows_[row].size())
            return QString();
        return rows_[row][column];
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return text(index.row(), index.column());
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return section < columns_.size() ? columns_[section] : QString();
        return QString(); // the narrow selector column shows no numbers
    }

private:
    QStringList columns_;
    QList<QStringList> rows_;
};

// --- frmSearch ---------------------------------------------------------------

frmSearch::frmSearch(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(8400), px(6870));
    setModal(true);

    QFont titleFont(QStringLiteral("Tahoma"), 18);
    titleFont.setBold(true);

    auto* band = new QWidget(this);
    band->setAutoFillBackground(true);
    QPalette bandPalette = band->palette();
    bandPalette.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    band->setPalette(bandPalette);

    auto* picture = new QLabel(band);
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));

    // lblSTitle lies over lblTitle two pixels up and left, in white: a raised caption.
    auto* title = new QWidget(band);
    lblTitle = new QLabel(title);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setStyleSheet(QStringLiteral("color: #000040;"));
    lblTitle->setContentsMargins(2, 2, 0, 0);
    lblSTitle = new QLabel(title);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblSTitle->setFont(titleFont);
    lblSTitle->setAlignment(Qt::AlignCenter);
    lblSTitle->setAttribute(Qt::WA_TranslucentBackground);
    lblSTitle->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblSTitle->setContentsMargins(0, 0, 2, 2);
    auto* titleLayout = new QGridLayout(title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addWidget(lblTitle, 0, 0);
    titleLayout->addWidget(lblSTitle, 0, 0);

    lblHospital = new QLabel(band);
    lblHospital->setObjectName(QStringLiteral("lblHospital"));
    lblHospital->setAlignment(Qt::AlignCenter);
    lblHospital->setStyleSheet(QStringLiteral("color: yellow;"));

    auto* bandLayout = new QGridLayout(band);
    bandLayout->addWidget(picture, 0, 0, 2, 1);
    bandLayout->addWidget(title, 0, 1);
    bandLayout->addWidget(lblHospital, 1, 1);
    bandLayout->setColumnStretch(1, 1);

    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    QFont searchFont(QStringLiteral("Arial"), 9);
    searchFont.setBold(true);
    txtSearchStr->setFont(searchFont);
    QPalette searchPalette = txtSearchStr->palette();
    searchPalette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    searchPalette.setColor(QPalette::Base, QColor(0xC8, 0xC8, 0xC8));
    txtSearchStr->setPalette(searchPalette);

    fraRecords = new QGroupBox(QStringLiteral("Records List"), this);
    model_ = new GridModel(this);
    grdDispWindow = new QTableView(fraRecords);
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));
    grdDispWindow->setModel(model_);
    grdDispWindow->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDispWindow->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDispWindow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDispWindow->setWordWrap(false);
    grdDispWindow->verticalHeader()->setDefaultSectionSize(grdDispWindow->fontMetrics().height() + 6);
    grdDispWindow->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdDispWindow->verticalHeader()->setFixedWidth(px(200));
    grdDispWindow->horizontalHeader()->setHighlightSections(false);
    grdDispWindow->horizontalHeader()->setStretchLastSection(true);
    auto* recordsLayout = new QVBoxLayout(fraRecords);
    recordsLayout->addWidget(grdDispWindow);

    cmdSelect = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter belongs to the search box and the grid, never to a default button.
    for (QPushButton* b : {cmdSelect, cmdCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    chkAutoSearch = new QCheckBox(QStringLiteral("AutoSearch"), this);
    chkAutoSearch->setChecked(true);

    auto* helpIcon = new QLabel(this);
    helpIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    lblHelp = new QLabel(QStringLiteral("Help Tip: type to narrow the list; Enter or a double click selects, "
                                        "Esc cancels."),
                         this);
    lblHelp->setWordWrap(true);

    auto* help = new QHBoxLayout;
    help->addWidget(helpIcon);
    help->addWidget(lblHelp, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkAutoSearch);
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(band);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addWidget(txtSearchStr);
    body->addWidget(fraRecords, 1);
    body->addLayout(help);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    setTabOrder(txtSearchStr, grdDispWindow);
    setTabOrder(grdDispWindow, cmdSelect);
    setTabOrder(cmdSelect, cmdCancel);
    setTabOrder(cmdCancel, chkAutoSearch);

    // Key handlers: the box's own keys first, then upper-casing of what is typed.
    components::KeyPressFilter::install(txtSearchStr, [](int key) { return components::KeyFilter().AllUppers(key); });
    txtSearchStr->installEventFilter(this);
    grdDispWindow->installEventFilter(this);

    ui::connectGuarded(ctx_, txtSearchStr, &QLineEdit::textChanged, this, QStringLiteral("search the list"),
                       [this](const QString& text) { txtSearchStr_Change(text); });
    ui::connectGuarded(ctx_, grdDispWindow->selectionModel(), &QItemSelectionModel::currentChanged, this,
                       QStringLiteral("search the list"), [this] { grdDispWindow_RowColChange(); });
    connect(grdDispWindow, &QTableView::doubleClicked, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

frmSearch::~frmSearch() = default;

frmSearch& frmSearch::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmSearch)
        ctx.gFrmSearch = std::make_shared<frmSearch>(ctx);
    return *ctx.gFrmSearch;
}

void frmSearch::setSearchCaption(const QString& caption)
{
    searchCaption_ = caption;
}

void frmSearch::FillGrid(const QStringList& columns, const QList<QStringList>& rows)
{
    programmaticMove_ = true;
    model_->setRows(columns, rows);
    programmaticMove_ = false;
    cmdSelect->setEnabled(model_->rowCount() > 0);
}

int frmSearch::dataRowCount() const
{
    return model_->rowCount();
}

QString frmSearch::cellText(int row, int column) const
{
    return model_->text(row, column);
}

int frmSearch::currentRow() const
{
    const QModelIndex i = grdDispWindow->currentIndex();
    return i.isValid() ? i.row() : -1;
}

bool frmSearch::ShowModal()
{
    Form_Load();
    ui::runModal(ctx_, *this);
    return valid_;
}

void frmSearch::Form_Load()
{
    valid_ = false;
    searchPending_ = false;
    lblHospital->setText(ctx_.hospital.gCompany);
    setWindowTitle(searchCaption_);
    lblTitle->setText(searchCaption_);
    lblSTitle->setText(searchCaption_);

    if (disableSearch_) {
        txtSearchStr->setEnabled(false);
    } else {
        txtSearchStr->setEnabled(true);
        programmaticMove_ = true;
        txtSearchStr->setText(criteria_); // shown as the search text; not a search of its own
        programmaticMove_ = false;
        RunLookup();
    }

    QFont bold = grdDispWindow->horizontalHeader()->font();
    bold.setBold(true);
    grdDispWindow->horizontalHeader()->setFont(bold);
    if (model_->rowCount() > 0) {
        programmaticMove_ = true;
        grdDispWindow->setCurrentIndex(model_->index(0, 0));
        programmaticMove_ = false;
    }
    setColumnWidths();

    if (disableSearch_)
        grdDispWindow->setFocus();
    else
        txtSearchStr->setFocus();
}

void frmSearch::setColumnWidths()
{
    // The description and the code; further columns of a result are not shown.
    const int widths[] = {px(4150), px(1500)};
    for (int c = 0; c < model_->columnCount(); ++c) {
        grdDispWindow->setColumnHidden(c, c >= 2);
        if (c < 2)
            grdDispWindow->setColumnWidth(c, widths[c]);
    }
}

void frmSearch::setGridRows(const db::Recordset& rs)
{
    QList<QStringList> rows;
    rows.reserve(rs.recordCount());
    for (const QVariantList& r : rs.rows()) {
        QStringList texts;
        texts.reserve(r.size());
        for (const QVariant& v : r)
            texts.append(displayText(v));
        rows.append(std::move(texts));
    }
    programmaticMove_ = true;
    model_->setRows(rs.fields(), std::move(rows));
    if (model_->rowCount() > 0)
        grdDispWindow->setCurrentIndex(model_->index(0, 0));
    programmaticMove_ = false;
    setColumnWidths();
}

void frmSearch::RunLookup()
{
    if (query_.isEmpty())
        throw std::logic_error("the lookup has no query");
    const db::Recordset rs = query_.run(ctx_.db(), criteria_);
    setGridRows(rs);
    cmdSelect->setEnabled(model_->rowCount() > 0);
}

void frmSearch::txtSearchStr_Change(const QString& text)
{
    if (programmaticMove_ || !searchPending_)
        return;
    criteria_ = text;
    searchPending_ = false;
    RunLookup();
}

void frmSearch::grdDispWindow_RowColChange()
{
    if (programmaticMove_)
        return;
    const int row = currentRow();
    if (row < 0)
        return;
    txtSearchStr->setText(model_->text(row, 0));
}

void frmSearch::selectTopVisibleRow()
{
    if (model_->rowCount() == 0)
        return;
    int top = grdDispWindow->rowAt(0);
    if (top < 0)
        top = 0;
    programmaticMove_ = true;
    grdDispWindow->setCurrentIndex(model_->index(top, 0));
    programmaticMove_ = false;
}

void frmSearch::cmdSelect_Click()
{
    int row = currentRow();
    if (row < 0)
        row = 0;
    resultCode_ = model_->text(row, 1);
    valid_ = true;
    accept();
}

void frmSearch::reject()
{
    valid_ = false;
    QDialog::reject();
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == txtSearchStr) {
        QMetaObject::invokeMethod(txtSearchStr, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;

    if (watched == txtSearchStr) {
        if (key->key() == Qt::Key_Down) {
            selectTopVisibleRow();
            grdDispWindow->setFocus();
            return true;
        }
        if (enter) {
            if (model_->rowCount() > 0) {
                selectTopVisibleRow();
                cmdSelect_Click();
            }
            return true;
        }
        // Tab and Escape leave the box (or the window) and never reach it as keys.
        if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            searchPending_ = true;
        return false;
    }
    if (watched == grdDispWindow && enter) {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shared

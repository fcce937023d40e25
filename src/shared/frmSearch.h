#pragma once

#include "db/Recordset.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace shared {

// The lookup frmSearch runs. Every "##" marks where the search text goes; the
// search text is always a bound value and never becomes part of the SQL.
class SearchQuery {
public:
    SearchQuery() = default;

    // SQL text. A quoted literal holding "##" ('##', '%##%') becomes one bound
    // value, the literal's text with every "##" replaced by the search text; a
    // ## outside quotes becomes a bound value of the search text itself. After
    // LIKE, the literal becomes "? ESCAPE '\'" and the search text matches
    // itself: a typed %, _ or [ is no wildcard.
    static SearchQuery sql(const QString& text);
    // A procedure call; each value holding "##" is sent with every "##"
    // replaced by the search text.
    static SearchQuery procedure(const QString& database, const QString& name, const QStringList& values);

    bool isEmpty() const { return sql_.isEmpty() && name_.isEmpty(); }
    db::Recordset run(db::Connection& conn, const QString& criteria) const;

    // The SQL text with its placeholders, and the values bound for a search text.
    const QString& statement() const { return sql_; }
    QVariantList values(const QString& criteria) const;

private:
    QString sql_;
    QStringList parts_;    // SQL: the text of each bound value, "##" still in it
    QList<bool> patterns_; // SQL: whether the part is a LIKE pattern
    QString database_;
    QString name_;
    QStringList args_;
};

// The generic pick-a-code dialog: the rows of a lookup (or rows the caller
// fills in), narrowed as the user types; Select (Enter, double click) hands
// back the second column of the row picked. One shared instance per run
// (instance()); the properties keep their values between showings.
class frmSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmSearch(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmSearch() override;

    // The one instance of the run (ctx.gFrmSearch), created on first use.
    static frmSearch& instance(core::AppContext& ctx);

    // Properties set before the showing.
    void setSearchCaption(const QString& caption);
    QString SearchCaption() const { return searchCaption_; }
    void setQuery(const SearchQuery& query) { query_ = query; }
    void setCriteria(const QString& criteria) { criteria_ = criteria; }
    QString Criteria() const { return criteria_; }
    // True: no lookup runs; the grid keeps the rows the caller filled and the search box is disabled.
    void setDisableSearch(bool disable) { disableSearch_ = disable; }
    bool DisableSearch() const { return disableSearch_; }

    // Fills the grid (with DisableSearch): the column names and the rows, one
    // text per column.
    void FillGrid(const QStringList& columns, const QList<QStringList>& rows);

    // Loads the window (runs the lookup unless DisableSearch), shows it
    // modally and answers Valid. A failing lookup at load rises to the caller.
    bool ShowModal();

    // Results, read after the showing.
    QString ResultCode() const { return resultCode_; }
    bool Valid() const { return valid_; }

    // The grid's data rows and their texts (column 0 = the first column of the result).
    int dataRowCount() const;
    QString cellText(int row, int column) const;
    int currentRow() const;

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* lblHospital = nullptr;
    QLineEdit* txtSearchStr = nullptr;
    QGroupBox* fraRecords = nullptr;
    QTableView* grdDispWindow = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;
    QCheckBox* chkAutoSearch = nullptr;
    QLabel* lblHelp = nullptr;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class GridModel;

    void Form_Load();
    void RunLookup();
    void txtSearchStr_Change(const QString& text);
    void grdDispWindow_RowColChange();
    void selectTopVisibleRow();
    void cmdSelect_Click();
    void setGridRows(const db::Recordset& rs);
    void setColumnWidths();

    core::AppContext& ctx_;
    GridModel* model_ = nullptr;
    QString searchCaption_;
    SearchQuery query_;
    QString criteria_;
    bool disableSearch_ = false;
    QString resultCode_;
    bool valid_ = false;
    bool searchPending_ = false;
    bool programmaticMove_ = false;
};

} // namespace shared

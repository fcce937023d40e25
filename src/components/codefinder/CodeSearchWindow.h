#pragma once

#include "components/codefinder/CodeLists.h"
#include "db/Recordset.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace core {
class AppContext;
}

namespace components::codefinder {

// The search window of one list: the rows follow the search box as the user
// types (a code or the first letters of a name); Enter or a double click picks
// the current row, Escape closes without a pick.
class CodeSearchWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 300; // rows shown at once; typing narrows the search

    CodeSearchWindow(core::AppContext& ctx, db::Connection& connection, const CodeList& list, QString section,
                     QWidget* parent = nullptr);

    QLineEdit* txtSearch;
    QTableWidget* grdCodes;
    QLabel* lblFound;

    // Searches for the text (also when it is the box's text already) and shows the rows.
    void search(const QString& text);
    const db::Recordset& rows() const { return rows_; }
    // The row picked by the last Enter or double click; -1 before one.
    int pickedRow() const { return picked_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRows();
    void pick(int row);

    core::AppContext& ctx_;
    db::Connection& connection_;
    const CodeList& list_;
    QString section_;
    QList<int> shown_; // the list's columns shown, in order
    db::Recordset rows_;
    QString searched_;
    int picked_ = -1;
};

} // namespace components::codefinder

#pragma once

#include <QStringList>
#include <QTreeView>

namespace patients {

// A list view in report mode over a flat model, with the operations the
// patient list and the main window's loader use. Column 0 is the row's own
// text; columns 1..n are its sub-items. Widths are in twips (15 to a pixel);
// a column of width 0 is hidden. A shown column is widened where its heading
// or the text of one of the first rows would not fit. Icon keys are accepted;
// rows show no picture.
class PatientListView : public QTreeView {
    Q_OBJECT
public:
    explicit PatientListView(QWidget* parent = nullptr);
    ~PatientListView() override;

    void clearColumns();
    void addColumn(const QString& caption, int widthTwips);
    void clearRows();
    // text = column 0; subItems = columns 1..n.
    void addRow(const QString& text, const QString& iconKey, const QStringList& subItems);
    // Replaces all rows at once (fast path for large loads).
    void setRows(QList<QStringList> rows);

    int columnCountTotal() const;
    int rowCountTotal() const;
    QString columnCaption(int index) const;
    // Text of a row's column (0 = row text) in the displayed order.
    QString itemText(int row, int index) const;
    // The selected row in the displayed order, -1 when none.
    int selectedRow() const;
    void selectRow(int row);

    // Sorting as the list keeps it across loads.
    void sortByColumnClick(int index);
    int sortKey() const;
    Qt::SortOrder sortOrder() const;

Q_SIGNALS:
    // A left click on a row, or a key that selects another row: the selected
    // row is then the one the user chose.
    void rowClicked(int row);
    void rowRightClicked(int row); // right button pressed on a row

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Widens a column to its heading and the texts of the given rows.
    void widenToFit(int column, int firstRow, int rowCount);

    struct Impl;
    Impl* d;
};

} // namespace patients

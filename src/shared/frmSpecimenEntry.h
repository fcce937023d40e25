#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace core {
class AppContext;
}

namespace shared {

// The specimen of one laboratory exam. The caller sets ItemID and calls
// LoadData: an exam with one specimen gets it at once, one with none gets
// none, and only when Morethan1 is true is the window shown (modally) for the
// user to double-click one. The choice comes back in gSpecimenID; Enter is
// the only way out.
class frmSpecimenEntry : public QDialog {
    Q_OBJECT
public:
    frmSpecimenEntry(core::AppContext& ctx, QWidget* parent = nullptr);

    QString ItemID() const { return itemId_; }
    void setItemID(const QString& itemId) { itemId_ = itemId; }
    bool Morethan1() const { return morethan1_; }
    // Always empty: the specimen travels in gSpecimenID.
    QString SpecimenID() const { return QString(); }

    void LoadData();
    void Grid_Init();
    void grdSpecimen_DblClick(int row);
    void txtSpecimen_Change();
    void cmdSearch_Click();
    void cmdEnter_Click();

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtSpecimen = nullptr;
    QPushButton* cmdSearch = nullptr;
    QTableWidget* grdSpecimen = nullptr;
    QPushButton* cmdEnter = nullptr;

protected:
    void reject() override; // Escape does not close it
    void closeEvent(QCloseEvent* event) override;

private:
    void showList();

    core::AppContext& ctx_;
    QString itemId_;
    bool morethan1_ = false;
};

} // namespace shared

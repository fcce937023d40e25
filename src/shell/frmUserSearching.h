#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace shell {

// "  User Searching": finds an employee of the hospital's password database by code (any
// department) or by the start of the last name (departments "00" and "9"). The pick is
// given back as pickedCode / pickedName when the window is accepted.
class frmUserSearching : public QDialog {
    Q_OBJECT
public:
    // Opens with the code box holding `code` and that code searched.
    frmUserSearching(core::AppContext& ctx, const QString& code, QWidget* parent = nullptr);

    void SearchEmployeeById(const QString& code);
    void SearchEmployeeByName(const QString& lastName);

    QString pickedCode;
    QString pickedName;

    QLineEdit* txtSearchID = nullptr;
    QLineEdit* txtSearchName = nullptr;
    QTableWidget* mshflexList = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fill(const QString& sql, const QVariantList& params);
    void cmdSelect_Click();

    core::AppContext& ctx_;
    bool searched_ = false;
};

} // namespace shell

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace core {
class AppContext;
}

namespace shell {

class frmMain;

// The lock screen: "STAND BY MODE" over the main window until someone signs in again with
// "&Unlock". Another employee takes the session over (rights, status bar and log-in row);
// the same employee goes on as before; a failed sign-in ends the program through its
// shut-down. While it is shown an opaque cover hides the main window and every other open
// window, so that no patient data stays readable on a locked workstation. Neither the cover
// nor the dialog offers a minimise or close button; one the window manager iconifies anyway is
// shown again at once, and the cover ignores a close.
class frmStandBy : public QDialog {
    Q_OBJECT
public:
    frmStandBy(core::AppContext& ctx, frmMain& main);
    ~frmStandBy() override;

    void setVisible(bool visible) override;

    void vkCmdOK_Click();

    QLabel* lblShadow = nullptr; // the title in the default colour, behind
    QLabel* lblTitle = nullptr;  // the yellow title
    QPushButton* vkCmdOK = nullptr;
    QWidget* cover = nullptr; // the lock screen's own window, over the whole desktop

public slots:
    // Neither Escape nor the window manager unlocks.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The new employee's rights, status bar and log-in row; the first employee's row is
    // closed. Nothing changes unless the log-in rows are written.
    void takeOver(const QString& employeeCode, const QString& employeeName);
    // Ends the program as closing the main window does.
    void endProgram();
    // Shows the cover and the dialog again after either was iconified, once the event is done.
    void showAgainSoon();

    core::AppContext& ctx_;
    frmMain& main_;
    bool leaving_ = false;
};

} // namespace shell

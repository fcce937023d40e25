#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QTimer;

namespace shell {

// A window that runs Form_Load in place of its first showing, and again after each hiding,
// so that it can fade in from the start.
class FadingDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void setVisible(bool visible) override;
    virtual void Form_Load() = 0;

protected:
    // Shows the window itself, without loading it.
    void showLoaded() { QDialog::setVisible(true); }

private:
    bool loaded_ = false;
};

// The product's name, family and maker. Both windows fade in with SetWindowAlpha as they
// are first shown; the about window also fades out as it closes.
class frmSplash : public FadingDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Fades in to 198, then starts Timer1 (5 ms), whose first tick closes the window.
    void Form_Load() override;
    void Timer1_Timer();

    QList<QLabel*> lblLetters; // the product's name, one label a letter
    QLabel* lblFamily = nullptr;
    QLabel* lblPlatform = nullptr; // "For Windows"
    QLabel* lblMaker = nullptr;
    QLabel* imgLogo = nullptr;
    QTimer* Timer1 = nullptr;
};

class frmAbout : public FadingDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Fades out to 0 before the window goes, whatever closes it.
    void done(int result) override;

    // Fades in to 255.
    void Form_Load() override;

    QLabel* lblProduct = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblMaker = nullptr;
    QLabel* imgLogo = nullptr;

private:
    bool closing_ = false;
};

} // namespace shell

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace core {
class AppContext;
}

namespace registration {

// The deceased notice: names the person and says that the registration
// cannot go on. Only its Close button leaves it.
class frmMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmMessage(core::AppContext& ctx, QWidget* parent = nullptr);

    QLabel* lblPatientName = nullptr;
    QLabel* lblText = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void reject() override {}

private:
    core::AppContext& ctx_;
};

} // namespace registration

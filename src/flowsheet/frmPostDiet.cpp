#include "flowsheet/frmPostDiet.h"

#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "flowsheet/RecordGrid.h"
#include "shared/TextHelpers.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace flowsheet {

namespace {

constexpr int kDietList = 6;

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(QFont(QStringLiteral("Arial"), 12));
    return l;
}

// A box in its own frame, as the dialog lays out each of its three boxes.
QGroupBox* framed(QWidget* box, QWidget* parent)
{
    auto* frame = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    box->setParent(frame);
    layout->addWidget(box);
    return frame;
}

} // namespace

frmPostDiet::frmPostDiet(core::AppContext& ctx, const WorkbenchBanner& banner, QWidget* parent)
    : QDialog(parent), ctx_(ctx), banner_(banner)
{
    // No control box: the two buttons are the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Post New Diet"));

    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSizeF(11.25);
    txtOldDiet = new QLineEdit(this);
    txtOldDiet->setObjectName(QStringLiteral("txtOldDiet"));
    txtOldDiet->setReadOnly(true);
    txtOldDiet->setFont(boxFont);
    txtNewDiet = new QLineEdit(this);
    txtNewDiet->setObjectName(QStringLiteral("txtNewDiet"));
    txtNewDiet->setFont(boxFont);
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setFont(QFont(QStringLiteral("Arial"), 9));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setFixedHeight(px(615));
    txtDietCode = new QLineEdit(this);
    txtDietCode->setObjectName(QStringLiteral("txtDietCode"));
    txtDietCode->setReadOnly(true);
    txtDietCode->hide();
    chkExtraMeal = new QCheckBox(QStringLiteral("Extra Meal"), this);
    chkExtraMeal->setObjectName(QStringLiteral("chkExtraMeal"));
    chkExtraMeal->setFont(QFont(QStringLiteral("Arial"), 12));
    Command1[0] = new QPushButton(QStringLiteral("Save New diet"), this);
    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
    Command1[1] = new QPushButton(QStringLiteral("Cancel"), this);
    Command1[1]->setObjectName(QStringLiteral("Command1_1"));
    for (QPushButton* b : Command1) {
        // Enter belongs to the new-diet box; no button is the default.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setFont(QFont(QStringLiteral("Arial"), 9));
    }

    auto* grid = new QGridLayout;
    grid->addWidget(caption(QStringLiteral("Old Diet"), this), 0, 0, Qt::AlignTop);
    grid->addWidget(framed(txtOldDiet, this), 0, 1);
    grid->addWidget(caption(QStringLiteral("New Diet"), this), 1, 0, Qt::AlignTop);
    grid->addWidget(framed(txtNewDiet, this), 1, 1);
    grid->addWidget(caption(QStringLiteral("Remarks"), this), 2, 0, Qt::AlignVCenter);
    grid->addWidget(framed(txtRemarks, this), 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkExtraMeal);
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(180), 2, px(120), px(60));
    layout->setSpacing(4);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    setFixedSize(px(5070), std::max(px(2535) - 25, layout->sizeHint().height()));

    setTabOrder(txtNewDiet, txtRemarks);
    setTabOrder(txtRemarks, chkExtraMeal);
    setTabOrder(chkExtraMeal, Command1[0]);
    setTabOrder(Command1[0], Command1[1]);
    txtOldDiet->setFocusPolicy(Qt::NoFocus);

    components::KeyPressFilter::install(txtNewDiet, [](int key) { return components::KeyFilter().AllUppers(key); });
    txtNewDiet->installEventFilter(this);
    for (int i = 0; i < 2; ++i)
        ui::connectGuarded(ctx_, Command1[i], &QPushButton::clicked, this,
                           i == 0 ? QStringLiteral("save the new diet") : QStringLiteral("close the window"),
                           [this, i] { Command1_Click(i); });

    txtOldDiet->setText(banner_.txtAdiet ? banner_.txtAdiet->text() : QString());
    txtNewDiet->setFocus();
}

void frmPostDiet::DietSearch()
{
    components::CodeDialog* finder = ctx_.gCodeDialog;
    if (!finder)
        throw std::runtime_error("the code search is not available");
    if (!finder->SearchListing(txtNewDiet->text(), kDietList))
        return; // nothing chosen: an earlier choice stays
    const components::codefinder::DietRecord& diet = finder->DietRecord();
    txtNewDiet->setText(diet.Diet);
    txtDietCode->setText(diet.ResultCode);
    txtRemarks->setPlainText(diet.Remarks);
    chosenDiet_ = diet.Diet;
}

void frmPostDiet::txtNewDiet_Validate()
{
    validatePending_ = false;
    ui::guarded(ctx_, this, QStringLiteral("search the diets"), [this] { DietSearch(); });
}

void frmPostDiet::Command1_Click(int index)
{
    if (index == 1) {
        done(QDialog::Rejected);
        return;
    }
    // Leaving the new-diet box for Save searches first, also when Save is pressed from the box.
    if (validatePending_ || txtNewDiet->hasFocus())
        txtNewDiet_Validate();
    Save();
}

void frmPostDiet::Save()
{
    extraMeal_ = chkExtraMeal->isChecked() ? QStringLiteral("Y") : QString();
    QVariant code = txtDietCode->text();
    if (shared::NullToBlank(code).isEmpty()) {
        ctx_.messages->show(this, QStringLiteral("Invalid Diet Name!"), QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }

    QString failure;
    try {
        db::Connection& conn = ctx_.db();
        auto tx = conn.transaction();
        if (!ctx_.session.gActiveUser)
            throw std::runtime_error("no one is signed in");
        conn.callProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_AppendDiet"),
                           {banner_.txtId ? banner_.txtId->text() : QString(),
                            banner_.txtPno ? banner_.txtPno->text() : QString(), txtDietCode->text(), conn.serverNow(),
                            txtRemarks->toPlainText(), ctx_.session.gActiveUser->EmployeeName(), extraMeal_});
        tx.commit();
    } catch (const db::Error& e) {
        failure = e.driverText();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isNull()) {
        ctx_.messages->show(this, QStringLiteral("Error While Saving New Diet  ") + failure, QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return;
    }
    if (banner_.txtAdiet)
        banner_.txtAdiet->setText(chosenDiet_);
    done(QDialog::Accepted);
}

bool frmPostDiet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtNewDiet)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            txtNewDiet_Validate();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* next = QApplication::focusWidget();
        // Only a move to another control of this window validates, and Cancel does not.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !next || next == txtNewDiet ||
            next->window() != this || next == Command1[1])
            return false;
        validatePending_ = true;
        // A press on Save searches in its click, so that the click is not lost to the search window.
        if (next != Command1[0] || (reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason))
            QTimer::singleShot(0, this, [this] {
                if (validatePending_)
                    txtNewDiet_Validate();
            });
    }
    return false;
}

void frmPostDiet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace flowsheet

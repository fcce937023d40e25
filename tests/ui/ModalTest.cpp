#include "support/ScriptedMessages.h"

#include "core/AppContext.h"
#include "ui/Modal.h"

#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ModalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctx.modalHook = &modal;
        dialog.setWindowTitle(QStringLiteral("Patient Finder"));
    }

    test::ScriptedModal modal;
    core::AppContext ctx;
    QDialog dialog;
};

TEST_F(ModalTest, HookActsOnTheShownDialogAndItsResultIsReturned)
{
    auto* edit = new QLineEdit(&dialog);
    bool wasVisible = false;
    modal.then([&](QDialog& d) {
        wasVisible = d.isVisible();
        edit->setText(QStringLiteral("typed"));
        d.accept();
        return d.result();
    });

    EXPECT_EQ(ui::runModal(ctx, dialog), QDialog::Accepted);
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("typed"));
    EXPECT_EQ(modal.shownCount(), 1);
    EXPECT_EQ(modal.titles(), QStringList{QStringLiteral("Patient Finder")});
}

TEST_F(ModalTest, DialogLeftOpenByTheHandlerIsHidden)
{
    modal.then([](QDialog&) { return 7; }); // e.g. an entry the dialog refused

    EXPECT_EQ(ui::runModal(ctx, dialog), 7);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ModalTest, HandlersAreTakenInOrderAndAnUnscriptedShowingIsRejected)
{
    modal.then([](QDialog& d) {
        d.accept();
        return d.result();
    });

    EXPECT_EQ(ui::runModal(ctx, dialog), QDialog::Accepted);
    dialog.setWindowTitle(QStringLiteral("Second"));
    EXPECT_EQ(ui::runModal(ctx, dialog), QDialog::Rejected);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(modal.shownCount(), 2);
    EXPECT_EQ(modal.titles(), (QStringList{QStringLiteral("Patient Finder"), QStringLiteral("Second")}));
}

TEST_F(ModalTest, HandlerThatThrowsLeavesTheDialogHidden)
{
    modal.then([](QDialog&) -> int { throw std::runtime_error("handler failed"); });

    EXPECT_THROW(ui::runModal(ctx, dialog), std::runtime_error);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

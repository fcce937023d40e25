#include "ui/ErrorBoundary.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "ui/Messages.h"

#include <cstdio>
#include <exception>

namespace ui {

namespace {

QString couldNot(const QString& action)
{
    return QStringLiteral("Could not %1.").arg(action.isEmpty() ? QStringLiteral("complete the operation") : action);
}

void report(core::AppContext& ctx, QWidget* parent, const QString& text) noexcept
{
    try {
        if (ctx.messages) {
            ctx.messages->critical(parent, text);
            return;
        }
    } catch (...) {
        // The message service itself failed; fall through to stderr.
    }
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

void rollBack(core::AppContext& ctx) noexcept
{
    try {
        if (ctx.session.gConnection)
            ctx.session.gConnection->rollbackAll();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Could not roll back the transaction: %s\n", e.what());
    } catch (...) {
        std::fputs("Could not roll back the transaction.\n", stderr);
    }
}

} // namespace

bool guarded(core::AppContext& ctx, QWidget* parent, const QString& action, const std::function<void()>& handler)
{
    QString text;
    try {
        try {
            if (handler)
                handler();
            return true;
        } catch (const db::Error& e) {
            text = e.userMessage();
        } catch (const std::exception& e) {
            text = couldNot(action);
            const QString what = QString::fromUtf8(e.what());
            if (!what.isEmpty())
                text += QStringLiteral("\n\n") + what;
        } catch (...) {
            text = couldNot(action);
        }
    } catch (...) {
        // Building the text failed (out of memory): say at least what failed.
        text = QStringLiteral("Could not complete the operation.");
    }
    // Roll back before the message waits for the user, so no lock is held meanwhile.
    rollBack(ctx);
    report(ctx, parent, text);
    return false;
}

} // namespace ui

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

// Rolls back what the handler left open: the levels above those that were open
// when it began (an outer handler's transaction stays its own to finish).
void rollBack(core::AppContext& ctx, int depthAtEntry) noexcept
{
    try {
        if (ctx.session.gConnection)
            ctx.session.gConnection->rollbackTo(depthAtEntry);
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
    const int depthAtEntry = ctx.session.gConnection ? ctx.session.gConnection->transactionDepth() : 0;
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
    rollBack(ctx, depthAtEntry);
    report(ctx, parent, text);
    return false;
}

} // namespace ui

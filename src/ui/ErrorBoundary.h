#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

namespace core {
class AppContext;
}

namespace ui {

// Runs an event handler. A db::Error (or any exception) inside it rolls back
// the transaction levels the handler left open on the shared connection, is
// shown to the user, and the program goes on. Returns false when the handler failed. Never throws.
bool guarded(core::AppContext& ctx, QWidget* parent, const QString& action, const std::function<void()>& handler);

// Connects a signal to a handler that runs through guarded(): an exception
// never reaches Qt's event loop. The handler takes either all the signal's
// arguments or none. The connection ends with `parent` (or with the sender
// when there is no parent); `parent` also owns the error message.
//
//   ui::connectGuarded(ctx, cmdSave, &QPushButton::clicked, this, "save the slip", [this] { Save(); });
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(core::AppContext& ctx, Sender* sender, Signal signal, QWidget* parent,
                                       const QString& action, Handler&& handler)
{
    QObject* context = parent ? static_cast<QObject*>(parent) : static_cast<QObject*>(sender);
    return QObject::connect(sender, signal, context,
                            [&ctx, parent, action, handler = std::forward<Handler>(handler)](auto&&... args) mutable {
                                guarded(ctx, parent, action, [&] {
                                    if constexpr (std::is_invocable_v<std::decay_t<Handler>&, decltype(args)...>)
                                        handler(std::forward<decltype(args)>(args)...);
                                    else
                                        handler();
                                });
                            });
}

} // namespace ui

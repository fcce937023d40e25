#include "support/ScriptedMessages.h"

#include <QDialog>

namespace test {

ui::Answer ScriptedMessages::show(QWidget*, const QString& text, const QString& title, ui::Icon icon,
                                  ui::Buttons buttons, std::optional<ui::Answer> defaultButton)
{
    shown_.append({text, title, icon, buttons, defaultButton});
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    if (defaultButton)
        return *defaultButton;
    switch (buttons) {
    case ui::Buttons::Ok:
    case ui::Buttons::OkCancel:
        return ui::Answer::Ok;
    case ui::Buttons::YesNo:
    case ui::Buttons::YesNoCancel:
        break;
    }
    return ui::Answer::Yes;
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const auto& m : shown_)
        out.append(m.text);
    return out;
}

int ScriptedModal::run(QDialog& dialog)
{
    ++shown_;
    titles_.append(dialog.windowTitle());
    if (handlers_.isEmpty()) {
        dialog.reject();
        return QDialog::Rejected;
    }
    const Handler h = handlers_.takeFirst();
    return h(dialog);
}

} // namespace test

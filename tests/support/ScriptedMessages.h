#pragma once

#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QList>
#include <QString>
#include <functional>

class QDialog;

namespace test {

// Records every message shown and answers from a queue.
class ScriptedMessages : public ui::Messages {
public:
    struct Shown {
        QString text;
        QString title;
        ui::Icon icon;
        ui::Buttons buttons;
        std::optional<ui::Answer> defaultButton;
    };

    using ui::Messages::show;
    // With no answer queued, answers the default button (Enter), else Yes or OK.
    ui::Answer show(QWidget* parent, const QString& text, const QString& title, ui::Icon icon, ui::Buttons buttons,
                    std::optional<ui::Answer> defaultButton) override;

    void answer(ui::Answer a) { answers_.append(a); }
    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    const Shown& last() const { return shown_.last(); }
    void clear() { shown_.clear(); }

private:
    QList<Shown> shown_;
    QList<ui::Answer> answers_;
};

// Acts on modal dialogs instead of blocking: each showing takes the next
// handler from the queue; with none queued the dialog is rejected.
class ScriptedModal : public ui::ModalHook {
public:
    using Handler = std::function<int(QDialog&)>;
    int run(QDialog& dialog) override;
    void then(Handler h) { handlers_.append(std::move(h)); }
    int shownCount() const { return shown_; }
    QStringList titles() const { return titles_; }

private:
    QList<Handler> handlers_;
    int shown_ = 0;
    QStringList titles_;
};

} // namespace test

#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace ui {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Every message box of the program goes through this service. The application
// installs the real one; tests install ScriptedMessages.
class Messages {
public:
    virtual ~Messages() = default;

    // An empty title gives the application's default title. `defaultButton` is
    // the button Enter presses; none gives Yes (or OK).
    virtual Answer show(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons,
                        std::optional<Answer> defaultButton) = 0;
    Answer show(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons)
    {
        return show(parent, text, title, icon, buttons, std::nullopt);
    }

    void information(QWidget* parent, const QString& text, const QString& title = QStringLiteral("Message"))
    {
        show(parent, text, title, Icon::Information, Buttons::Ok);
    }
    void warning(QWidget* parent, const QString& text, const QString& title = QStringLiteral("Warning"))
    {
        show(parent, text, title, Icon::Warning, Buttons::Ok);
    }
    void critical(QWidget* parent, const QString& text, const QString& title = QStringLiteral("Error"))
    {
        show(parent, text, title, Icon::Critical, Buttons::Ok);
    }
    bool askYesNo(QWidget* parent, const QString& text, const QString& title, Icon icon = Icon::Question)
    {
        return show(parent, text, title, icon, Buttons::YesNo) == Answer::Yes;
    }
    bool askOkCancel(QWidget* parent, const QString& text, const QString& title, Icon icon = Icon::Question)
    {
        return show(parent, text, title, icon, Buttons::OkCancel) == Answer::Ok;
    }
};

// The real message boxes (QMessageBox).
class BoxMessages : public Messages {
public:
    explicit BoxMessages(QString defaultTitle) : defaultTitle_(std::move(defaultTitle)) {}
    using Messages::show;
    Answer show(QWidget* parent, const QString& text, const QString& title, Icon icon, Buttons buttons,
                std::optional<Answer> defaultButton) override;

private:
    QString defaultTitle_;
};

// The title of a message box that gives none of its own: the program's.
inline const QString kProgramTitle = QStringLiteral("Hemodialysis");

} // namespace ui

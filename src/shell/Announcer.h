#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace shell {

// The announcer character: a small frameless tool window with the character's
// picture and, above it, a speech balloon. It stays over the window it is handed
// to (setParent), while the dialogs and windows opened later cover it. Requests run one
// after another in its own queue, driven by short timer steps; callers do not
// wait for them.
//
// Character file (e.g. merlin.acs), a small INI-style text file:
//
//   ; comment (also '#')
//   [character]
//   name    = merlin              ; the name doubleClicked() reports
//   picture = merlin/rest.png     ; resting picture, relative to the file
//
//   [animation announce]          ; one section per animation, by name
//   frames   = merlin/wave1.png, merlin/wave2.png   ; pictures, in order
//   interval = 150                ; milliseconds per step (default 150)
//   effect   = bounce             ; optional: bounce | none
//
// An animation needs frames, an effect, or both; the character returns to its
// resting picture when the animation ends. Every picture is read when the
// file is loaded, so a missing or unreadable one fails load().
class Announcer : public QWidget {
    Q_OBJECT
public:
    // Loads a character file; null with *error set when it cannot be read.
    static std::unique_ptr<Announcer> load(const QString& file, QString* error = nullptr);
    ~Announcer() override;

    QString characterName() const;
    QStringList animationNames() const;

    // Queued requests.
    void Show();
    void Hide();
    // Places the character's top-left corner at screen position (x, y),
    // kept on the screen.
    void MoveTo(int x, int y);
    void Play(const QString& animation); // an unknown name is ignored
    // Shows the text in the balloon for a few seconds (when the balloon
    // style is on).
    void Speak(const QString& text);
    void setBalloonStyle(int style); // 0 = balloon off, otherwise on
    void setBalloonVisible(bool visible);

    // Drops the queued requests and ends the one running (picture back at
    // rest, balloon hidden).
    void Stop();
    // Runs every queued request to its end at once (tests, shut-down).
    void flush();

    bool isCharacterVisible() const;
    bool isBalloonVisible() const;
    QString balloonText() const;
    QString lastSpoken() const;
    QString currentAnimation() const; // the one playing, or the last played
    QPoint position() const;          // the character's top-left on the screen
    int pendingSteps() const;

Q_SIGNALS:
    void doubleClicked(const QString& characterName);

protected:
    Announcer();

    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;

    void enqueue(std::function<void()> run, int holdMs = 0);
    void runSteps();
    void refresh();
    QImage composeImage() const;
};

} // namespace shell

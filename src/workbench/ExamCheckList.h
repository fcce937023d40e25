#pragma once

#include <QListWidget>
#include <functional>

namespace core {
class AppContext;
}

namespace workbench {

// A sorted list with a check box on every line, in a fixed-pitch font: the
// exam lists of the workbench and its pickers. Lines sort without regard to
// case. A click on a line ticks or unticks it and reports it; Space does the
// same for the current line; moving with the keys reports the new current
// line without changing its tick. Ticks set by the program report nothing.
class ExamCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit ExamCheckList(QWidget* parent = nullptr);

    // Adds a line, unticked, at its sorted place; returns its index.
    int addLine(const QString& text);
    QString lineText(int index) const;
    bool isTicked(int index) const;
    void setTicked(int index, bool ticked);
    // Unticks a line the way the workbench does: removes it and adds its text
    // back, which puts it at its own place again.
    void untick(int index);
    // Removes the line at the index and adds `text` back unticked.
    void replaceLine(int index, const QString& text);

    // What a user's click on a line does: toggles the tick, makes the line
    // current and reports it.
    void clickLine(int index);
    // What a move with the keys does: makes the line current and reports it.
    void selectLine(int index);

    // Whether the last report changed the line's tick (a click) or not (a move).
    bool lastReportToggled() const { return toggled_; }

signals:
    void lineClicked(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int pressedRow_ = -1;
    bool toggled_ = false;
};

// Runs the handler of a click reported by the list through the error
// boundary; when it fails, the line's tick goes back to what it was before.
void runListClick(core::AppContext& ctx, QWidget* parent, ExamCheckList* list, int index, const QString& action,
                  const std::function<void()>& handler);

} // namespace workbench

#pragma once

#include <QLabel>

namespace patients {

// A label drawn as a link of the patient list's left panel: red while the
// pointer is over it, its action on a click (the button released over it).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& caption, QWidget* parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setColour(const QColor& colour);
};

} // namespace patients

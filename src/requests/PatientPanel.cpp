#include "requests/PatientPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace requests {

QGroupBox* makePatientPanel(QWidget* parent, QLabel** labels, const std::array<int, 8>& indices)
{
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    auto* frame = new QGroupBox(QStringLiteral("Patient Information"), parent);
    frame->setFont(bold);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(3);
    // Caption, grid row, column and column span of the label.
    const struct {
        const char* caption;
        int row, column, span;
    } places[8] = {{"&Admission No.", 0, 0, 1}, {"Hospital No.", 0, 2, 1}, {"Room No.", 0, 4, 1}, {"Name", 1, 0, 3},
                   {"Doctor", 1, 4, 1},         {"Station", 2, 0, 3},      {"Age", 2, 4, 1},      {"Sex", 3, 4, 1}};
    for (size_t k = 0; k < 8; ++k) {
        auto* caption = new QLabel(QString::fromUtf8(places[k].caption), frame);
        auto* value = new QLabel(frame);
        value->setObjectName(QStringLiteral("lblPatInfo%1").arg(indices[k]));
        value->setStyleSheet(QStringLiteral("QLabel { background-color: white; border: 1px solid gray; }"));
        value->setMinimumHeight(20);
        caption->setBuddy(value);
        labels[indices[k]] = value;
        grid->addWidget(caption, places[k].row, places[k].column);
        grid->addWidget(value, places[k].row, places[k].column + 1, 1, places[k].span);
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 2);
    grid->setColumnStretch(5, 3);
    return frame;
}

} // namespace requests

#pragma once

// The patient panel of the return windows: eight bordered white labels beside
// their captions (admission number, hospital number, room; name, doctor;
// station, age; sex), each holding one blank followed by its value.

#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QWidget;

namespace requests {

// Builds the "Patient Information" frame; labels[indices[k]] receives the k-th
// label in the order above.
QGroupBox* makePatientPanel(QWidget* parent, QLabel** labels, const std::array<int, 8>& indices);

} // namespace requests

#pragma once

// The heart-station page's statements without widgets: the result statement,
// template, caption and report values of each form letter, and the report
// rows the double-click writes.

#include "db/Recordset.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace workbench {

// What a form prints: the banner and row values it is built from.
struct HeartBanner {
    QString transaction;     // column 1 of the row, untrimmed
    QString cardiologist;    // column 7
    QString patient;         // txtPatient
    QString age;             // txtAge
    QString sex;             // txtSex
    QString status;          // txtStatus
    QString room;            // txtRoom
    QString doctor2;         // txtDoctor2
    QString hospitalNumber;  // txtPno
    QString patientAddress;  // gPatientAddress
    QString hospitalAddress; // gAddress1 (trimmed when used)
    QString employeeName;
};

struct HeartForm {
    QString procedure; // of STATION
    QVariantList statementValues;
    QString templatePath; // "\Reports\..."
    QString caption;
    QVariantList reportValues;
};

// The form of a letter, compared exactly ("A" 2D echo, "B" venous duplex,
// "C" cerebro, "D" ECG); none for any other text.
std::optional<HeartForm> HeartFormFor(const QString& letter, const HeartBanner& b);

// A doctor label of the page: "DR. " + first name + " " + last name.
QString HeartDoctorLabel(const QString& firstName, const QString& lastName);

// The values of the report rows, from the first row of sp_hrtsearchresult:
// a field of the search result goes with one blank appended.
struct HeartReportRow {
    QString patient, age, room, sex, admission, resultDate, attending, cardiologist;
};
QVariantList EcgReportValues(const db::Recordset& search, const HeartReportRow& r);
QVariantList PulmoReportValues(const db::Recordset& search, const HeartReportRow& r);

} // namespace workbench

#include "workbench/ClinicalSummaryDocument.h"

#include "components/finder/FinderDialog.h"
#include "db/Recordset.h"
#include "shared/DateHelpers.h"
#include "shared/RichTextMarkup.h"
#include "shared/TextHelpers.h"
#include "workbench/ResultGrid.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

namespace workbench {

namespace {

const QString kBreak = QStringLiteral("\r\n");

QString blanks(int n)
{
    return QString(std::max(0, n), u' ');
}

QString padded(const QString& text, int width)
{
    return shared::PadRight(text, width, 1);
}

// A record's value as the summary writes it: Null as the empty text.
QString valueText(const QVariant& v)
{
    return ResultValueText(v);
}

QString dateOnly(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate) {
        const QDate d = db::toDate(v);
        if (d.isValid())
            return ResultValueText(QVariant(d));
    }
    return v.toString();
}

// The interpretation as readable text: the markup's paragraphs one a line.
QString interpretationText(const QVariant& v)
{
    QString text = shared::RichTextToPlain(v.toString());
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', kBreak);
    return text;
}

void add(shared::ClinicalSummary& s, const QString& text, int size, const QString& font, qint32 colour, bool italic)
{
    s.AppendClinicalText(text, qint16(size), font, colour, italic, false);
}

} // namespace

int CentringBlanks(int length, int centre)
{
    // centre - length / 2, an exact half rounded to the even neighbour.
    const int whole = centre - length / 2;
    int n = whole;
    if (length % 2 != 0)
        n = (whole % 2 == 0) ? whole : whole - 1; // between whole - 1 and whole
    return std::max(0, n);
}

bool IsOutpatientNumber(const QString& admission)
{
    const QString t = admission.trimmed();
    return !t.isEmpty() && t.back() == u'B';
}

QString SexText(const QString& code)
{
    return code == QStringLiteral("M") ? QStringLiteral("Male") : QStringLiteral("Female");
}

QString SummaryDateText(const QString& gridText)
{
    const QString t = gridText.trimmed();
    if (t.isEmpty())
        return QString();
    const QDate d = shared::parseDateText(t.section(u' ', 0, 0));
    return d.isValid() ? ResultValueText(QVariant(d)) : gridText;
}

int RecordPercent(int position, int count)
{
    if (count <= 0)
        return 0;
    const float percent = float(position) / float(count) * 100.0f;
    return std::clamp(int(percent), 0, 100);
}

SummaryPatient InPatientSummary(const components::FinderAdmission& a, const QString& admitted,
                                const QString& discharged)
{
    SummaryPatient p;
    p.lastName = a.Patient.LastName;
    p.age = valueText(a.Age);
    p.admissionNumber = a.IDNumber;
    p.firstName = a.Patient.FirstName;
    p.sexCode = a.Patient.Sex;
    p.hospitalNumber = a.HospitalNumber;
    p.middleName = a.Patient.MiddleName;
    p.civilStatus = a.Patient.CivilStatus.Description;
    p.room = a.Room.text;
    p.birthDate = shared::RTrim(valueText(a.Patient.BirthDate));
    p.dateAdmitted = SummaryDateText(admitted);
    p.dateDischarged = SummaryDateText(discharged);
    p.attendingPhysician = a.AttendingDoctor1.completename;
    p.admittingDoctor = a.AdmittingDoctor.completename;
    p.admittingDiagnosis = a.History.AdmittingDiagnosis;
    p.chiefComplaints = a.History.ChiefComplaint;
    p.finalDiagnosis = a.History.FinalDiagnosis;
    return p;
}

SummaryPatient OutPatientSummary(const components::FinderOutPatient& v, const components::FinderPatient& person,
                                 const QString& admitted, const QString& discharged)
{
    SummaryPatient p;
    p.outpatient = true;
    p.lastName = person.LastName;
    p.age = valueText(person.Age);
    p.admissionNumber = v.IDNumber;
    p.firstName = person.FirstName;
    p.sexCode = person.Sex;
    p.hospitalNumber = v.HospitalNumber;
    p.middleName = person.MiddleName;
    p.civilStatus = person.CivilStatus.Description;
    p.room = QStringLiteral("ER/OPD");
    p.birthDate = shared::RTrim(valueText(person.BirthDate));
    p.dateAdmitted = SummaryDateText(admitted);
    p.dateDischarged = SummaryDateText(discharged);
    p.attendingPhysician = v.doctor1.completename;
    p.chiefComplaints = v.OPDHistory.ChiefComplaint;
    return p;
}

void AppendSummaryHeader(shared::ClinicalSummary& s, const QString& company, const QString& address)
{
    add(s, kBreak, 14, kSummaryArial, kSummaryBlue, false);
    for (const QString& line : {company.trimmed(), address.trimmed()})
        add(s, blanks(CentringBlanks(int(line.size()), 40)) + line + kBreak, 10, kSummaryCourier, kSummaryBlack, false);
    const QString title = QStringLiteral("Clinical Summary");
    add(s, blanks(CentringBlanks(int(title.size()), 70)) + title + kBreak, 14, kSummaryCorsiva, kSummaryBlue, false);
    add(s, kBreak, 14, kSummaryArial, kSummaryBlue, false);
}

void AppendPatientBlock(shared::ClinicalSummary& s, const SummaryPatient& p)
{
    auto label = [&s](const QString& text) { add(s, text, 10, kSummaryCourier, kSummaryBlue, false); };
    auto value = [&s](const QString& text) { add(s, text, 10, kSummaryCourier, kSummaryBlack, false); };
    struct Line {
        const char* label1;
        QString value1;
        const char* label2;
        QString value2;
        const char* label3;
        QString value3;
    };
    const Line lines[3] = {
        {"Lastname   :", p.lastName, "Age         :", p.age, "Admission Number :", p.admissionNumber},
        {"Firstname  :", p.firstName, "Sex         :", SexText(p.sexCode), "Hospital Number  :", p.hospitalNumber},
        {"Middlename :", p.middleName, "Civil Status:", p.civilStatus, "Room/Ward Number :", p.room},
    };
    for (const Line& l : lines) {
        label(QString::fromLatin1(l.label1));
        value(QLatin1Char(' ') + padded(l.value1, 15));
        label(QLatin1Char(' ') + QString::fromLatin1(l.label2));
        value(QLatin1Char(' ') + padded(l.value2, 10));
        label(QLatin1Char(' ') + QString::fromLatin1(l.label3));
        value(QLatin1Char(' ') + l.value3 + kBreak);
    }
    label(QStringLiteral("Birthdate  :"));
    value(QLatin1Char(' ') + p.birthDate + kBreak);

    add(s, QString(57, u'_') + kBreak, 14, kSummaryArial, kSummaryBlack, false);
    add(s, kBreak, 14, kSummaryArial, kSummaryBlue, false);

    struct Clinical {
        const char* label;
        const QString* value; // null: the label alone
    };
    const Clinical clinical[7] = {
        {"Date Admitted        :", &p.dateAdmitted},
        {"Date Discharged      :", &p.dateDischarged},
        {"Attending Physician  :", &p.attendingPhysician},
        {"Admitting Doctor     :", &p.admittingDoctor},
        {"Admitting Diagnosis  :", &p.admittingDiagnosis},
        {"Chief Complaints     :", &p.chiefComplaints},
        {"Final Diagnosis      :", p.outpatient ? nullptr : &p.finalDiagnosis},
    };
    for (const Clinical& c : clinical) {
        add(s, QString::fromLatin1(c.label), 10, kSummaryCourier, kSummaryBlue, true);
        if (c.value)
            add(s, blanks(5) + *c.value + kBreak, 8, kSummaryArial, kSummaryBlack, false);
    }
    add(s, kBreak, 14, kSummaryArial, kSummaryBlue, true);
}

void AppendMedications(shared::ClinicalSummary& s, db::Recordset& rs, const SummaryProgress& progress)
{
    if (!rs.eof()) {
        add(s, QStringLiteral("Medications :") + kBreak, 10, kSummaryArial, kSummaryBlue, true);
        add(s,
            blanks(7) + padded(QStringLiteral("Rx Date"), 13) + padded(QStringLiteral("Brand Name"), 35) +
                padded(QStringLiteral("Dosage"), 25) + padded(QStringLiteral("Qty"), 5) + kBreak,
            8, kSummaryCourier, kSummaryBlack, false);
    }
    const int count = rs.recordCount();
    while (!rs.eof()) {
        if (progress)
            progress(RecordPercent(rs.position() + 1, count));
        const QVariant date = rs.value(QStringLiteral("TransDate"));
        if (!date.isNull())
            add(s,
                padded(dateOnly(date), 10) + blanks(3) + padded(valueText(rs.value(QStringLiteral("Drug Name"))), 30) +
                    blanks(5) + padded(valueText(rs.value(QStringLiteral("Dosage"))), 20) + blanks(5) +
                    padded(valueText(rs.value(QStringLiteral("Quantity"))), 3) + blanks(2) + kBreak,
                8, kSummaryCourier, kSummaryBlack, false);
        rs.next();
    }
    add(s, kBreak, 14, kSummaryArial, kSummaryBlue, true);
}

void AppendExaminations(shared::ClinicalSummary& s, db::Recordset& rs, const QString& heading, bool closingLine,
                        const SummaryProgress& progress)
{
    if (!rs.eof())
        add(s, heading + kBreak, 10, kSummaryArial, kSummaryBlue, true);
    const int count = rs.recordCount();
    while (!rs.eof()) {
        if (progress)
            progress(RecordPercent(rs.position() + 1, count));
        add(s,
            blanks(10) + valueText(rs.value(QStringLiteral("Examination"))) + QLatin1Char(' ') +
                valueText(rs.value(QStringLiteral("Exam. Date"))) + kBreak,
            8, kSummaryArial, kSummaryBlue, false);
        add(s, interpretationText(rs.value(QStringLiteral("INTERPRETATION"))) + kBreak, 8, kSummaryArial, kSummaryBlack,
            false);
        add(s, kBreak, 8, kSummaryArial, kSummaryBlack, false);
        rs.next();
    }
    if (closingLine)
        add(s, kBreak, 14, kSummaryArial, kSummaryBlue, true);
}

QString InstalledSummaryFamily(const QString& family)
{
    static QHash<QString, QString> chosen;
    if (const auto it = chosen.constFind(family); it != chosen.constEnd())
        return *it;
    const QStringList installed = QFontDatabase::families();
    // Families may carry their foundry ("Nimbus Sans [urw]").
    auto installedName = [&installed](const QString& name) {
        for (const QString& f : installed) {
            const qsizetype foundry = f.indexOf(QStringLiteral(" ["));
            const QString plain = foundry < 0 ? f : f.left(foundry);
            if (plain.compare(name, Qt::CaseInsensitive) == 0)
                return plain;
        }
        return QString();
    };
    QStringList candidates;
    bool fixedPitch = false;
    QFontDatabase::SystemFont last = QFontDatabase::GeneralFont;
    if (family == kSummaryCourier) {
        candidates = {kSummaryCourier,
                      QStringLiteral("Liberation Mono"),
                      QStringLiteral("Cousine"),
                      QStringLiteral("Nimbus Mono PS"),
                      QStringLiteral("Nimbus Mono L"),
                      QStringLiteral("Courier"),
                      QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Noto Sans Mono"),
                      QStringLiteral("Noto Mono")};
        fixedPitch = true;
        last = QFontDatabase::FixedFont;
    } else if (family == kSummaryArial) {
        candidates = {kSummaryArial,
                      QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Nimbus Sans L"),
                      QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans")};
    } else if (family == kSummaryCorsiva) {
        candidates = {kSummaryCorsiva, QStringLiteral("Z003"), QStringLiteral("URW Chancery L"),
                      QStringLiteral("TeX Gyre Chorus"), QStringLiteral("Chancery")};
    } else {
        candidates = {family};
    }
    QString found;
    for (const QString& c : candidates) {
        const QString name = installedName(c);
        if (!name.isEmpty() && (!fixedPitch || QFontDatabase::isFixedPitch(name))) {
            found = name;
            break;
        }
    }
    if (found.isEmpty())
        found = QFontDatabase::systemFont(last).family();
    chosen.insert(family, found);
    return found;
}

shared::ClinicalSummary WithInstalledFonts(const shared::ClinicalSummary& summary)
{
    shared::ClinicalSummary out;
    for (const shared::ClinicalRun& r : summary.runs())
        out.AppendClinicalText(r.text, qint16(r.size), InstalledSummaryFamily(r.fontName), r.colour, r.italic, false);
    return out;
}

} // namespace workbench

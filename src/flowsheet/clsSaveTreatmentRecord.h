#pragma once

// The flow-sheet record: one hemodialysis session as 204 texts in member order
// (TreatmentRecordFields.h), with its storage in tbHemodialysisResultEntry.
// The program keeps one instance, gTreatmentRecord (instance()).

#include "flowsheet/TreatmentRecordFields.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>

namespace core {
class AppContext;
}

namespace flowsheet {

// ResultDate as the record holds it: "mm/dd/yyyy", followed by " hh:mm:ss AM/PM"
// when the time of day is not midnight, whatever the workstation's locale.
QString resultDateText(const QDateTime& value);
// The date-time of such a text (the date alone or with its time); invalid when
// the text is neither.
QDateTime resultDateValue(const QString& text);

class clsSaveTreatmentRecord {
public:
    explicit clsSaveTreatmentRecord(core::AppContext& ctx) : ctx_(ctx) {}

    // gTreatmentRecord, created on first use.
    static clsSaveTreatmentRecord& instance(core::AppContext& ctx);

    const QString& get(TreatmentField f) const { return values_[size_t(fieldIndex(f))]; }
    void let(TreatmentField f, const QString& value) { values_[size_t(fieldIndex(f))] = value; }

#define HD_FIELD_ACCESSORS(name, section, kind, control, a, b, choice)                                                 \
    const QString& name() const                                                                                        \
    {                                                                                                                  \
        return get(TreatmentField::name);                                                                              \
    }                                                                                                                  \
    void set##name(const QString& value)                                                                               \
    {                                                                                                                  \
        let(TreatmentField::name, value);                                                                              \
    }
    HD_TREATMENT_RECORD_FIELDS(HD_FIELD_ACCESSORS)
#undef HD_FIELD_ACCESSORS

    // Empties all 204 fields.
    void clear();

    // The 203 values of the save call in position order; ResultDate as a
    // date-time (Null when its text is no date), every other value as its text.
    QVariantList saveValues() const;

    // Stores the record (all fields but MachineName) as the row of its IdNum and
    // RequestNum, inserted or replaced. A database error passes to the caller.
    void SaveDialysisTreatmentRecord();
    // Loads the stored sheet of an admission and request number into the record;
    // with no stored row, nothing changes and false is returned.
    bool UpdateDialysisTreatmentRecord(const QString& strIdnum, const QString& strRequestnum);

    static const QString& loadStatement();

private:
    static int fieldIndex(TreatmentField f);

    core::AppContext& ctx_;
    std::array<QString, kTreatmentFieldCount> values_;
};

} // namespace flowsheet

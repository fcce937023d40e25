#include "flowsheet/TreatmentRecordFields.h"

#include <stdexcept>

namespace flowsheet {

namespace {

constexpr std::array<TreatmentFieldInfo, kTreatmentFieldCount> kFields{{
#define HD_FIELD_INFO(name, section, kind, control, a, b, choice)                                                      \
    {TreatmentField::name,  #name, FieldSection::section, FieldKind::kind, SheetControl::control, a, b,                \
     TreatmentField::choice},
    HD_TREATMENT_RECORD_FIELDS(HD_FIELD_INFO)
#undef HD_FIELD_INFO
}};

// Each field sits at its own enumerator's place.
constexpr bool inMemberOrder()
{
    for (int i = 0; i < kTreatmentFieldCount; ++i)
        if (int(kFields[size_t(i)].field) != i)
            return false;
    return true;
}
static_assert(inMemberOrder());

constexpr int countStored()
{
    int n = 0;
    for (const auto& f : kFields)
        n += f.kind != FieldKind::Shown ? 1 : 0;
    return n;
}
static_assert(countStored() == kTreatmentSaveCount);

struct Positions {
    std::array<int, kTreatmentFieldCount> ofField{};
    std::array<TreatmentField, kTreatmentSaveCount + 1> atPosition{};
};

constexpr Positions makePositions()
{
    Positions p{};
    int next = 1;
    for (const auto& f : kFields) {
        if (f.kind == FieldKind::Shown)
            continue;
        p.ofField[size_t(f.field)] = next;
        p.atPosition[size_t(next)] = f.field;
        ++next;
    }
    return p;
}
constexpr Positions kPositions = makePositions();

} // namespace

const std::array<TreatmentFieldInfo, kTreatmentFieldCount>& treatmentFields()
{
    return kFields;
}

const TreatmentFieldInfo& fieldInfo(TreatmentField f)
{
    const int i = int(f);
    if (i < 0 || i >= kTreatmentFieldCount)
        throw std::out_of_range("no such flow-sheet field");
    return kFields[size_t(i)];
}

QString fieldName(TreatmentField f)
{
    return QString::fromLatin1(fieldInfo(f).name);
}

int savePosition(TreatmentField f)
{
    return kPositions.ofField[size_t(int(fieldInfo(f).field))];
}

TreatmentField fieldAtSavePosition(int position)
{
    if (position < 1 || position > kTreatmentSaveCount)
        throw std::out_of_range("no such save position");
    return kPositions.atPosition[size_t(position)];
}

QString loaderColumn(TreatmentField f)
{
    return f == TreatmentField::MachineName ? QStringLiteral("Description") : fieldName(f);
}

} // namespace flowsheet

#include "workbench/ClinicalRecord.h"

namespace workbench {

bool MaskedBoxEmpty(const QString& shown)
{
    for (const QChar c : shown)
        if (c.isDigit())
            return false;
    return true;
}

int RateBoxKey(int key)
{
    if (key == 8)
        return key;
    static const QString allowed = QStringLiteral("1234567890. ");
    if (key > 0 && key <= 0xFFFF && allowed.contains(QChar(char16_t(key))))
        return key;
    return 0;
}

namespace {

QStringList numberCodes(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

const ProfileGroup& AllergyGroup()
{
    static const ProfileGroup g{
        {QStringLiteral("Fish (tuna)"), QStringLiteral("Eggs"), QStringLiteral("Shrimps"), QStringLiteral("Crabs"),
         QStringLiteral("Chicken"), QStringLiteral("Salted Fish"), QStringLiteral("Anchovy Sauce"),
         QStringLiteral("Penicillin"), QStringLiteral("Aspirin"), QStringLiteral("Urobison (IVP)"),
         QStringLiteral("Pollens"), QStringLiteral("House Dust")},
        {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"),
         QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3"),
         QStringLiteral("O1"), QStringLiteral("O2")},
        5,
        QStringLiteral("Choose only Five")};
    return g;
}

const ProfileGroup& PastHistoryGroup()
{
    static const ProfileGroup g{{QStringLiteral("Measles"), QStringLiteral("Whooping Cough"), QStringLiteral("Mumps"),
                                 QStringLiteral("Chicken Pox"), QStringLiteral("Tonsilitis"),
                                 QStringLiteral("Scarlet Fever"), QStringLiteral("Diptheria"),
                                 QStringLiteral("Rhuematic Fever"), QStringLiteral("Typhoid Fever"),
                                 QStringLiteral("Malaria"), QStringLiteral("Pleurisy"), QStringLiteral("Asthma"),
                                 QStringLiteral("Influenza"), QStringLiteral("Arthritis"), QStringLiteral("Amebiasis"),
                                 QStringLiteral("Lues"), QStringLiteral("Gonorhea"), QStringLiteral("Cyphilis")},
                                numberCodes(18),
                                4,
                                QStringLiteral("Choose only Four")};
    return g;
}

const ProfileGroup& FamilyHistoryGroup()
{
    static const ProfileGroup g{{QStringLiteral("Cancer"), QStringLiteral("Tuberculosis"),
                                 QStringLiteral("Kidney Disease"), QStringLiteral("Heart Disease"),
                                 QStringLiteral("Diabetes"), QStringLiteral("Henophilia"), QStringLiteral("Arthritis"),
                                 QStringLiteral("Nervous")},
                                numberCodes(8),
                                4,
                                QStringLiteral("Choose only Four")};
    return g;
}

const ProfileGroup& PersonalHistoryGroup()
{
    static const ProfileGroup g{
        {QStringLiteral("Smoking"), QStringLiteral("Alcohol Intake"), QStringLiteral("Use/Abuse of Prohibited Drugs")},
        numberCodes(3),
        0,
        QString()};
    return g;
}

int DecodeBox(const ProfileGroup& group, const QString& code)
{
    if (code.isEmpty())
        return -1;
    return int(group.codes.indexOf(code));
}

void TickStoredCodes(const ProfileGroup& group, QList<bool>& ticked, const QStringList& codes)
{
    while (ticked.size() < group.codes.size())
        ticked << false;
    for (const QString& code : codes)
        if (const int box = DecodeBox(group, code); box >= 0)
            ticked[box] = true;
}

QStringList EncodeTicks(const ProfileGroup& group, const QList<bool>& ticked, int count)
{
    QStringList out;
    for (int i = 0; i < group.codes.size() && i < ticked.size() && out.size() < count; ++i)
        if (ticked.at(i))
            out << group.codes.at(i);
    while (out.size() < count)
        out << QString();
    return out;
}

QVariantList AllergySaveValues(const ProfileTexts& texts, const ProfileCodes& codes)
{
    QVariantList v{texts.hospitalNumber};
    for (int i = 0; i < 5; ++i)
        v << codes.allergySlots[i];
    v << texts.allergyOthers;
    for (int i = 5; i < 12; ++i)
        v << codes.allergySlots[i];
    return v;
}

QVariantList ProfileSaveValues(const ProfileTexts& texts, const ProfileCodes& codes, const QDateTime& savedAt,
                               const QString& employee)
{
    QVariantList v{texts.hospitalNumber, texts.admission, texts.briefHistory};
    for (const QString& e : texts.examination)
        v << e;
    for (const QString& c : codes.pastHistory)
        v << c;
    for (const QString& c : codes.personalHistory)
        v << c;
    for (const QString& c : codes.familyHistory)
        v << c;
    v << savedAt << employee << texts.familyOthers << texts.otherFindings;
    return v;
}

QString SummaryRowNumber(int row)
{
    // Written from the end: the digits, the sign, the blank before them.
    char16_t buf[13];
    char16_t* const end = buf + 13;
    char16_t* p = end;
    unsigned v = row < 0 ? 0u - unsigned(row) : unsigned(row);
    do {
        *--p = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    if (row < 0)
        *--p = u'-';
    *--p = u' ';
    return QString(reinterpret_cast<const QChar*>(p), end - p);
}

} // namespace workbench

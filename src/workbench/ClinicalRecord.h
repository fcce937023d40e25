#pragma once

// The rules of the workbench's vital-signs, profile and summary-of-medicines
// pages that need no window: the masked boxes' empty test, the rate boxes' key
// rule, the four check-box groups of the nursing profile with their codes, and
// the values the profile's two save calls send.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>

namespace workbench {

// The masks of the vital-sign boxes and the text each shows untouched.
inline const QString kBloodPressureMask = QStringLiteral("000/000; ");
inline const QString kTemperatureMask = QStringLiteral("00.00; ");

// True when a masked box's shown text holds no digit (its empty form).
bool MaskedBoxEmpty(const QString& shown);

// The respiratory-rate and pulse-rate boxes: a digit, the point, the blank and
// Backspace pass (the key comes back); any other character is dropped (0).
int RateBoxKey(int key);

// One check-box group of the nursing profile: the captions in box order, the
// code each box is stored as, and how many boxes may be ticked at once (0: no
// limit).
struct ProfileGroup {
    QStringList captions;
    QStringList codes;
    int limit = 0;
    QString limitMessage;
};

const ProfileGroup& AllergyGroup();         // chkAllergy: "F1".."F7", "M1".."M3", "O1", "O2"; five
const ProfileGroup& PastHistoryGroup();     // chkPH: "1".."18"; four
const ProfileGroup& FamilyHistoryGroup();   // chkFH: "1".."8"; four
const ProfileGroup& PersonalHistoryGroup(); // chkPSH: "1".."3"; no limit

// The box that carries a stored code; -1 for a code of no box (Null, empty,
// another group's or an unknown one).
int DecodeBox(const ProfileGroup& group, const QString& code);

// Ticks the boxes of stored codes, as the load does: every stored code shows,
// beyond the group's limit too (the limit is for the nurse's own ticks); a code
// of no box changes nothing.
void TickStoredCodes(const ProfileGroup& group, QList<bool>& ticked, const QStringList& codes);

// The codes of the ticked boxes in box order, the first `count` of them,
// padded with empty texts to `count` values.
QStringList EncodeTicks(const ProfileGroup& group, const QList<bool>& ticked, int count);

// What the profile's load keeps for its save.
struct ProfileCodes {
    std::array<QString, 12> allergySlots; // AllergyID1 .. AllergyID12
    std::array<QString, 4> pastHistory;
    std::array<QString, 4> familyHistory;
    std::array<QString, 3> personalHistory;
};

// The texts of the profile page that the save sends.
struct ProfileTexts {
    QString hospitalNumber;
    QString admission;
    QString briefHistory;
    std::array<QString, 9> examination; // skin, head/neck, thorax, abdomen, extremities, lymph nodes,
                                        // genitalia, rectal, neurological
    QString allergyOthers;
    QString familyOthers;
    QString otherFindings;
};

// The fourteen values of HemoDialysis..Nurse_Save_Allergy: the hospital
// number, slots 1 to 5, the other allergies, slots 6 to 12.
QVariantList AllergySaveValues(const ProfileTexts& texts, const ProfileCodes& codes);

// The twenty-seven values of HemoDialysis..Nurse_Save_Profile; `savedAt` is
// value 24 and `employee` value 25.
QVariantList ProfileSaveValues(const ProfileTexts& texts, const ProfileCodes& codes, const QDateTime& savedAt,
                               const QString& employee);

// A summary row's number as column 0 shows it: a blank and the number.
QString SummaryRowNumber(int row);

} // namespace workbench

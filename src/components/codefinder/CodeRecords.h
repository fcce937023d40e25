#pragma once

// The records of the code search lists: each describes the row last picked in
// its list. Texts are trimmed and a Null reads as empty text; a Null rate
// reads as 0.

#include "core/Money.h"

#include <QString>

namespace components::codefinder {

struct AddressRecord {  // list 0
    QString ResultCode; // zip code
    QString Town;
    QString Province;
};

struct DoctorRecord {   // list 1
    QString ResultCode; // doctor code
    QString LastName;
    QString FirstName;
    QString MiddleName;
};

struct ReligionRecord { // list 2
    QString ResultCode;
    QString Religion;
};

struct CompanyRecord { // list 3
    QString ResultCode;
    QString AccountNumber; // the same code
    QString CompanyName;
};

struct DietRecord { // list 6
    QString ResultCode;
    QString Diet;
    QString Remarks;
};

struct NationalityRecord { // list 7
    QString ResultCode;
    QString Nationality;
};

struct CivilStatusRecord { // list 13
    QString ResultCode;
    QString CivilStatus;
};

struct DosageRecord {   // list 16
    QString ResultCode; // dosage code
    QString Dosage;     // its description
    QString Frequency;  // doses a day, as text ("3"); empty when not given
};

// The rates of an exam by rate letter.
struct ExamRates {
    QString ResultCode; // exam code
    core::Money RateA, RateB, RateC, RateD, RateE, RateF, RateG;
};

struct AudioExamRecord : ExamRates { // list 12
    QString AudioExam;
};
struct CTExamRecord : ExamRates { // list 14
    QString ctExam;
};
struct HSExamRecord : ExamRates { // list 17
    QString hsExam;
};
struct LABExamRecord : ExamRates { // list 18
    QString LabExam;
    QString LabSectionID;
};
struct NuclearExamRecord : ExamRates { // list 20
    QString nuclearExam;
};
struct PTExamRecord : ExamRates { // list 23
    QString PTExam;
};
struct RTSExamRecord : ExamRates { // list 25
    QString RtsExam;
};
struct UltraSoundRecord : ExamRates { // list 27
    QString Ultraexam;
};
struct XRayExamRecord : ExamRates { // list 29
    QString XrayExam;
};

struct OtherRevenueRecord { // list 21, limited to one department
    QString ResultCode;     // item code
    QString OtherRevenue;
    QString Fixrate; // "Y" for a fixed-rate item
    core::Money RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, RateI;
};

// Fills the nine room-class rates A to I, in order, with rate(0) to rate(8).
template <typename Rate>
void fillRates(OtherRevenueRecord& o, Rate rate)
{
    core::Money* const each[] = {&o.RateA, &o.RateB, &o.RateC, &o.RateD, &o.RateE,
                                 &o.RateF, &o.RateG, &o.RateH, &o.RateI};
    for (int i = 0; i < 9; ++i)
        *each[i] = rate(i);
}

} // namespace components::codefinder

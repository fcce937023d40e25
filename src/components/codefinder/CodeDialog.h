#pragma once

#include "components/codefinder/CodeRecords.h"

#include <QString>

namespace core {
class AppContext;
}
namespace db {
class Connection;
class Recordset;
} // namespace db

namespace components {

namespace codefinder {
struct CodeList;
}

// The code search component: finds a code of the hospital's master files by
// code or by the first letters of a name. SearchListing(search text, list
// number) answers True when a row was picked; the list's record then describes
// that row. The lists:
//   0 addresses, 1 doctors, 2 religions, 3 companies, 6 diets, 7 nationalities,
//   12 audiometry, 13 civil statuses, 14 CT scan, 16 dosages, 17 heart station,
//   18 laboratory, 20 nuclear medicine, 21 other revenues of OtherSectionID,
//   23 physical therapy, 25 pulmonary, 27 ultrasound, 29 x-ray.
class CodeDialog {
public:
    explicit CodeDialog(core::AppContext& ctx);
    CodeDialog(const CodeDialog&) = delete;
    CodeDialog& operator=(const CodeDialog&) = delete;

    QString MTS_Server;      // kept; the component works on Connection
    bool SearchMode = false; // True: a text that is exactly one row's code picks it without the window
    QString OtherSectionID;  // department of the next list 21 search (trimmed when used)
    QString CompanyName;     // kept; not shown
    db::Connection* Connection = nullptr;

    // Empties every record.
    void Initialize_Classes();

    // Looks the text up in the list. With SearchMode, a text that is the code of
    // exactly one row picks that row at once; otherwise the search window opens
    // on the text and the user picks a row (Enter, double click) or closes it
    // (Escape). False when nothing was picked; the list's record is then empty.
    // A list number that does not exist throws std::invalid_argument; database
    // errors rise to the caller's error boundary.
    bool SearchListing(const QString& searchText, int listNumber);

    const codefinder::AddressRecord& AddressRecord() const { return address_; }
    const codefinder::DoctorRecord& DoctorRecord() const { return doctor_; }
    const codefinder::ReligionRecord& ReligionRecord() const { return religion_; }
    const codefinder::CompanyRecord& CompanyRecord() const { return company_; }
    const codefinder::DietRecord& DietRecord() const { return diet_; }
    const codefinder::NationalityRecord& NationalityRecord() const { return nationality_; }
    const codefinder::AudioExamRecord& AudioExamRecord() const { return audio_; }
    const codefinder::CivilStatusRecord& CivilStatusRecord() const { return civilStatus_; }
    const codefinder::CTExamRecord& CTExamRecord() const { return ct_; }
    const codefinder::DosageRecord& DosageRecord() const { return dosage_; }
    const codefinder::HSExamRecord& HSExamRecord() const { return hs_; }
    const codefinder::LABExamRecord& LABExamRecord() const { return lab_; }
    const codefinder::NuclearExamRecord& NuclearExamRecord() const { return nuclear_; }
    const codefinder::OtherRevenueRecord& OtherRevenueRecord() const { return otherRevenue_; }
    const codefinder::PTExamRecord& PTExamRecord() const { return pt_; }
    const codefinder::RTSExamRecord& RTSExamRecord() const { return rts_; }
    const codefinder::UltraSoundRecord& UltraSoundRecord() const { return ultra_; }
    const codefinder::XRayExamRecord& XRayExamRecord() const { return xray_; }

private:
    // Fills (or, with no rows, empties) the record of the list from one row.
    void take(const codefinder::CodeList& list, const db::Recordset* rows, int row);

    core::AppContext& ctx_;
    codefinder::AddressRecord address_;
    codefinder::DoctorRecord doctor_;
    codefinder::ReligionRecord religion_;
    codefinder::CompanyRecord company_;
    codefinder::DietRecord diet_;
    codefinder::NationalityRecord nationality_;
    codefinder::AudioExamRecord audio_;
    codefinder::CivilStatusRecord civilStatus_;
    codefinder::CTExamRecord ct_;
    codefinder::DosageRecord dosage_;
    codefinder::HSExamRecord hs_;
    codefinder::LABExamRecord lab_;
    codefinder::NuclearExamRecord nuclear_;
    codefinder::OtherRevenueRecord otherRevenue_;
    codefinder::PTExamRecord pt_;
    codefinder::RTSExamRecord rts_;
    codefinder::UltraSoundRecord ultra_;
    codefinder::XRayExamRecord xray_;
};

} // namespace components

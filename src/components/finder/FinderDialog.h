#pragma once

#include "db/Connection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace components {

class FinderDialog;

struct FinderCivilStatus {
    QString CivilStatusID; // the master's code ('0' Child, '1' Single, ...)
    QString Description;
};

struct FinderPatientAccount {
    QString AccountNumber;
    QString Company; // the company of a company or HMO account; empty for a personal one
};

struct FinderAddress {
    QString CompleteAddress; // house and street, barangay, zip code, joined by ", "
    QString HouseStreet;
    QString Barangay;
    QString Town; // of the zip code (BUILD_FILE..tbCoAddress); empty when unknown
    QString Province;
};

struct FinderDescription {
    QString Code;
    QString Description;
};

struct FinderSpouse {
    QString SpouseName;
};
struct FinderFather {
    QString FatherName;
};
struct FinderMother {
    QString MotherName;
};

struct FinderAllergy {
    QString Code; // an allergy code; empty when none
};

class FinderOutPatient;

// A person of the patient master.
class FinderPatient {
public:
    QString HospitalNumber;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString Sex;
    QVariant Age; // Null when the master has none
    FinderCivilStatus CivilStatus;
    QVariant BirthDate; // as stored; Null when the master has none
    QString bloodtype;
    FinderAddress Address;
    QString BirthPlace;
    FinderDescription Nationality;
    FinderDescription Religion;
    FinderSpouse Spouse;
    FinderFather Father;
    FinderMother Mother;
    FinderAllergy Allergy1;
    FinderAllergy Allergy2;
    FinderAllergy Allergy3;
    FinderAllergy Allergy4;
    FinderAllergy Allergy5;
    // The account the record belongs to: the admission's or visit's account
    // for the patient of an admission or visit, the person's own (the
    // hospital number) for the patient master.
    FinderPatientAccount Account;

    // Reads the person of a hospital number; false (and nothing changed) when
    // there is none.
    bool LoadPatient(const QString& hospitalNumber);

private:
    friend class FinderDialog;
    friend class FinderAdmission;
    const FinderDialog* owner_ = nullptr;
    const FinderOutPatient* visit_ = nullptr; // the visit whose patient this is
};

struct FinderRoom {
    QString text; // the room as shown: its code, "OPD" for an out-patient visit
    QString RoomClassID;
    QString RoomID;
};

struct FinderDoctor {
    QString DoctorID;
    QString Code; // the same code
    QString FirstName;
    QString LastName;
    QString completename; // first, middle and last name; empty for an unknown doctor
};

struct FinderHowAdmitted {
    QString HowAdmittedID;
    QString Description;
};

struct FinderHistory {
    QString FinalDiagnosis;
    QString Procedures;
    QString AdmittingDiagnosis;
    QString ChiefComplaint;
    QString AdmittingImpression;
};

// The admission's account: its number (the hospital number for a personal
// account) and the company's name. Reads as the account number.
struct FinderAccount {
    QString AccountNumber;
    QString Company;
    operator QString() const { return AccountNumber; }
    bool operator==(const QString& other) const { return AccountNumber == other; }
};

// The history of an out-patient visit.
struct FinderOPDHistory {
    QString ChiefComplaint;
    FinderHowAdmitted HowAdmitted;
    QString BloodPressure;
    QString Temperature;
    QString Weight;
};

// The current admission (in-patient) or visit (out-patient). A date that is
// not set (Null, or the zero date) is an invalid QDateTime: dischargeDate
// while not discharged, BillingDate while billing has not closed the account.
class FinderAdmission {
public:
    QString IDNumber;
    QString HospitalNumber;
    bool InPatient = false;
    FinderPatient Patient;
    FinderAccount Account;
    QVariant Age; // the age at admission; the master's when the admission has none
    QDateTime AdmissionDate;
    QDateTime dischargeDate;
    QDateTime BillingDate;
    FinderRoom Room;
    FinderDoctor AttendingDoctor1;
    FinderDoctor AttendingDoctor2;
    FinderDoctor AdmittingDoctor;
    FinderHistory History;
    FinderHowAdmitted HowAdmitted;
    // Billing's clearances of the admission (PATIENT_DATA..tbpatient2); Null and
    // a missing row read as no. Out-patient visits have none.
    bool Okeylab = false;
    bool Okeyxray = false;
    bool Okeyultra = false;
    bool OkeyPT = false;
    bool OkeyCT = false;
    bool OkeyRTS = false;
    bool OkeyAU = false;
    bool OkeyNU = false;
    bool OkeyHS = false;

    // Reads the held admission again (BillingDate, discharge, ...). False when
    // it is no longer found; the record is then left as it was.
    bool Refresh();

private:
    friend class FinderDialog;
    const FinderDialog* owner_ = nullptr;
};

// An out-patient visit opened by OpenOutPatient.
class FinderOutPatient {
public:
    QString IDNumber;
    QString HospitalNumber;
    QDateTime AdmissionDate;
    QDateTime dischargeDate;
    QDateTime BillingDate;
    QString AccountNum;
    FinderDoctor doctor1;
    FinderDoctor doctor2;
    FinderDoctor doctor3;
    FinderOPDHistory OPDHistory;
    FinderPatient Patient; // the visit's patient, read by OpenOutPatient (and Patient.LoadPatient)

    // Opens the visit of an admission number and hospital number; false (and
    // nothing changed) when there is none.
    bool OpenOutPatient(const QString& idNumber, const QString& hospitalNumber);
    // Reads the held visit again (billing date, discharge, doctors, history);
    // false when none is held or it is no longer found.
    bool Refresh();

private:
    friend class FinderDialog;
    const FinderDialog* owner_ = nullptr;
};

class FinderPatientClass {
public:
    // Runs a query on the component's connection; values are bound ('?').
    db::Recordset ExecuteCommand(const QString& sql, const QVariantList& params = {}) const;
    // Runs a procedure of the patient databases (the last-name check, the master search),
    // given as its database, name and values, on either backend; values are bound.
    db::Recordset ExecuteCommand(const QString& database, const QString& name, const QList<db::ProcArg>& args) const;

    FinderOutPatient clsOutPatient;

private:
    friend class FinderDialog;
    const FinderDialog* owner_ = nullptr;
};

// The patient finder component: holds one current admission record and runs
// patient-data queries on the session's connection.
class FinderDialog {
public:
    FinderDialog();
    FinderDialog(const FinderDialog&) = delete;
    FinderDialog& operator=(const FinderDialog&) = delete;

    // First link of start-up's connection chain: true when the connection is
    // open and the component now works on it.
    bool InitConnection(QString& serverName, db::Connection* connection);

    db::Connection* connection() const { return connection_; }

    // True when the admission (in-patient, else out-patient visit) exists; it
    // then becomes the current Admission(). False leaves Admission() as it was.
    bool ValidateAdmission(const QString& idNumber);
    // True when the hospital number has a person record; it then becomes the
    // current PatientMaster(). False leaves PatientMaster() as it was.
    bool ValidatePatient(const QString& hospitalNumber);
    // The two-value form: the admission number is whichever value is not
    // empty (callers pass it first or second).
    bool ValidateAdmission(const QString& first, const QString& second);

    FinderAdmission& Admission() { return admission_; }
    const FinderAdmission& Admission() const { return admission_; }
    FinderPatientClass& PatientClass() { return patientClass_; }
    // The patient master record of the last PatientMaster().LoadPatient.
    FinderPatient& PatientMaster() { return patientMaster_; }

    // The connection, or a db::Error naming the action when there is none.
    db::Connection& requireConnection(const QString& action) const;

private:
    db::Connection* connection_ = nullptr;
    FinderAdmission admission_;
    FinderPatientClass patientClass_;
    FinderPatient patientMaster_;
};

} // namespace components

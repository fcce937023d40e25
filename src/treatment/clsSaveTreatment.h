#pragma once

#include <QString>

namespace treatment {

// The treatment record's older holder: nine texts of the sheet's patient and
// request, and a save and an update that do nothing. Nothing creates it; the
// sheet is saved by its own SAVE.
class clsSaveTreatment {
public:
    QString RequestNum() const { return requestNum_; }
    void RequestNum(const QString& vNewValue) { requestNum_ = vNewValue; }
    QString HospNum() const { return hospNum_; }
    void HospNum(const QString& vNewValue) { hospNum_ = vNewValue; }
    QString IdNum() const { return idNum_; }
    void IdNum(const QString& vNewValue) { idNum_ = vNewValue; }
    QString PatientType() const { return patientType_; }
    void PatientType(const QString& vNewValue) { patientType_ = vNewValue; }
    QString Age() const { return age_; }
    void Age(const QString& vNewValue) { age_ = vNewValue; }
    QString Sex() const { return sex_; }
    void Sex(const QString& vNewValue) { sex_ = vNewValue; }
    QString CivilStatus() const { return civilStatus_; }
    void CivilStatus(const QString& vNewValue) { civilStatus_ = vNewValue; }
    QString RoomID() const { return roomID_; }
    void RoomID(const QString& vNewValue) { roomID_ = vNewValue; }
    QString AdmDate() const { return admDate_; }
    void AdmDate(const QString& vNewValue) { admDate_ = vNewValue; }

    void SaveTreatment() {}
    void UpdateTreatment() {}

private:
    QString requestNum_;
    QString hospNum_;
    QString idNum_;
    QString patientType_;
    QString age_;
    QString sex_;
    QString civilStatus_;
    QString roomID_;
    QString admDate_;
};

} // namespace treatment

#pragma once

#include <QString>

namespace core {
class AppContext;
}

namespace shell {

// InitStationInfo: the station constants for a station code ("8").
void InitStationInfo(core::AppContext& ctx, const QString& stationCode);
// Start-up's read of PATIENT_DATA..tbhospitalInfo (company, client, address,
// senior-citizen price switch, ByGeneric). False when the table has no row.
bool ReadHospitalInfo(core::AppContext& ctx);
// GetHospitalInfo: phone number and zero-stock switch. True when a row came back.
bool GetHospitalInfo(core::AppContext& ctx);
// LoadKidneySettings: the unit settings. False when the table has no row
// (every setting then keeps its value). EnableAssessment lands in
// ctx.unit.gEnableAssessment.
bool LoadKidneySettings(core::AppContext& ctx);

} // namespace shell

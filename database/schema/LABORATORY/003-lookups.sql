-- Charge slips the laboratory already holds (Verifiy_Chargeslip).

CREATE TABLE IF NOT EXISTS LABORATORY..tbLabChargeSlip (
    ChargeSlip TEXT,
    IdNum TEXT,
    TransDate DATETIME
);
CREATE INDEX IF NOT EXISTS LABORATORY..ix_tbLabChargeSlip_ChargeSlip ON tbLabChargeSlip (ChargeSlip);

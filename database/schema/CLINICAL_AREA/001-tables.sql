-- Tables of CLINICAL_AREA, with every column the client reads or writes.

CREATE TABLE CLINICAL_AREA..tbChargeSlipSetUp (
    DepartmentCode TEXT,
    IPDSlip NUMERIC,
    OPDSlip NUMERIC
);

-- The cashier's paid lines of three references, one for each kind of paying
-- patient (in-patient SANTOS, outpatient DOMINGO, walk-in AGUSTIN, who has no
-- admission), the unit's exams of the empty station section, and a paid
-- request with a doctor's fee, so that the cash communication windows and the
-- paid-request processing can be tried.

INSERT INTO BILLING..tbCashCommunication (refnum, idnum, HospNum, PatientName, RevenueID, ItemID, Description,
    Quantity, Amount, TransDate) VALUES
    ('OR46001', '260143', '10020045', 'SANTOS, MARIA', '', '4601', 'HEMODIALYSIS TREATMENT (CASH)', 1, 2800,
     '2026-03-01 09:00:00'),
    ('OR46001', '260143', '10020045', 'SANTOS, MARIA', '', '4602', 'DIALYZER (CASH)', 2, 700,
     '2026-03-01 09:00:00'),
    ('OR46002', '5001B', '10020333', 'DOMINGO, CORAZON', '', '4601', 'HEMODIALYSIS TREATMENT (CASH)', 1,
     2800, '2026-03-01 09:10:00'),
    ('OR46002', '5001B', '10020333', 'DOMINGO, CORAZON', 'MD', 'D012', '(PF) DR. OCAMPO, ERNESTO', 1, 1500,
     '2026-03-01 09:10:00'),
    ('OR46003', NULL, 'W0000001', 'AGUSTIN, NESTOR', '', '4603', 'BLOOD CHEMISTRY PANEL (CASH)', NULL, 950,
     '2026-03-01 09:20:00'),
    ('OR46003', NULL, 'W0000001', 'AGUSTIN, NESTOR', '', '4602', 'DIALYZER (CASH)', 0, 350,
     '2026-03-01 09:20:00');

-- Exams of the unit's station section, which the station set-up leaves empty.
INSERT INTO BUILD_FILE..TbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, FixRate, RateA, RateB, RateC,
    RateD, RateE, RateF, RateG, RateH, RateI)
SELECT v.column1, v.column2, v.column3, 'Y', v.column4, v.column4, v.column4, v.column4, v.column4, v.column4,
    v.column4, v.column4, v.column4
FROM (VALUES
    ('', '4601', 'HEMODIALYSIS TREATMENT (CASH)', 2800),
    ('', '4602', 'DIALYZER (CASH)', 350),
    ('', '4603', 'BLOOD CHEMISTRY PANEL (CASH)', 950)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..TbCoOtherRevenue o
                         WHERE o.OtherSectionID = v.column1 AND o.OtherRevenueID = v.column2);

-- Writes the nursing profile of an admission (one row per hospital and
-- admission number), replacing the row there was.
-- :p1 hospital number, :p2 admission number, :p3 brief history, :p4 to :p12
-- the examination (skin, head/neck, thorax, abdomen, extremities, lymph nodes,
-- genitalia, rectal, neurological), :p13 to :p16 past-history codes, :p17 to
-- :p19 personal and social history codes, :p20 to :p23 family-history codes,
-- :p24 date-time of the save, :p25 employee, :p26 other family history,
-- :p27 other physical findings.
DELETE FROM STATION..tbNurseProfile WHERE Hospnum = :p1 AND IDNum = :p2;
INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, briefhistory, PEskin, PEheadneck, PEthorax, PEabdomen,
    PEextremeties, PElympnodes, PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2, PSH3,
    FH1, FH2, FH3, FH4, RequestDate, UserID, FMOthers, OtherPE)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13, :p14, :p15, :p16, :p17, :p18, :p19,
    :p20, :p21, :p22, :p23, :p24, :p25, :p26, :p27);

-- Keys and search indexes of BUILD_FILE.

CREATE INDEX BUILD_FILE..ix_tbCoCompany_AccountNum ON tbCoCompany (AccountNum);
CREATE INDEX BUILD_FILE..ix_tbCoDoctor_DoctorID ON tbCoDoctor (DoctorID);
CREATE INDEX BUILD_FILE..ix_tbCoDiet_DietID ON tbCoDiet (DietID);
CREATE INDEX BUILD_FILE..ix_tbcoroom_roomid ON tbcoroom (roomid);
CREATE INDEX BUILD_FILE..ix_tbCoRoomClass_roomclassid ON tbCoRoomClass (roomclassid);
CREATE INDEX BUILD_FILE..ix_tbCoRevenueCode_RevenueID ON tbCoRevenueCode (RevenueID);
CREATE INDEX BUILD_FILE..ix_TbCoOtherRevenue_Item ON TbCoOtherRevenue (OtherSectionID, OtherRevenueID);
CREATE INDEX BUILD_FILE..ix_tbcoLabExam_LabExamID ON tbcoLabExam (LabExamID);
CREATE INDEX BUILD_FILE..ix_tbcoLabSpecimenExam_LabExamID ON tbcoLabSpecimenExam (LabExamID);
CREATE INDEX BUILD_FILE..ix_tbcoultraexam_ultraexamid ON tbcoultraexam (ultraexamid);
CREATE INDEX BUILD_FILE..ix_tbcoultraexam_Ultraexam ON tbcoultraexam (Ultraexam COLLATE NOCASE);

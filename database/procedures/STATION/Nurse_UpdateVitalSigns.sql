-- Records one set of vital signs of an admission, texts as given.
-- :p1 admission number, :p2 date-time of the set, :p3 blood pressure,
-- :p4 temperature, :p5 pulse rate, :p6 respiratory rate, :p7 encoder.
INSERT INTO STATION..tbNurseVitalSigns (IdNum, VitalDate, BloodPressure, Temperature, PulseRate, RespiratoryRate,
    Encoder)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7);

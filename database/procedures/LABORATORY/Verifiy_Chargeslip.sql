-- A row when the laboratory already holds the charge slip. :p1 slip number.
SELECT ChargeSlip FROM LABORATORY..tbLabChargeSlip WHERE ChargeSlip = :p1;

-- Empties a user's rows of the laboratory request form. :p1 user code.
DELETE FROM LABORATORY..tbLabRequestForm WHERE UserID = :p1;

-- Tables of REPORTS, with every column the client reads or writes.

-- The client uses no table of this database.

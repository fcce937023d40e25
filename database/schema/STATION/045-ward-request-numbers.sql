-- The ward log book's rows of one request (a cancellation marks them by request
-- number), found by an index.
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseLogBook_RequestNum ON tbNurseLogBook (RequestNum);

-- The log book's rows of one request (a cancellation marks them by request
-- number) and the log-in rows of a span of days (User Logs), found by an index.
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbHemodialysisLogbook_RefNum ON tbHemodialysisLogbook (RefNum);
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbHemo_UserLogin_LogInDate ON tbHemo_UserLogin (LogInDate);

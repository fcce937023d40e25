-- The charges of one request, read by the request cancellation.
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbHemoCharging_RequestNum ON tbHemoCharging (RequestNum);

-- Cards made together share a batch, so the console can show each batch's
-- used and unused cards. Cards issued before have the batch ''.
ALTER TABLE scratch_cards ADD COLUMN batch_id TEXT NOT NULL DEFAULT '';
CREATE INDEX scratch_cards_by_batch ON scratch_cards (batch_id);

-- The console's hourly and daily series read these by time.
CREATE INDEX play_sessions_by_start ON play_sessions (started_at);
CREATE INDEX users_by_creation ON users (created_at);
CREATE INDEX ledger_by_time ON ledger (at);
CREATE INDEX data_grants_by_time ON data_grants (granted_at);

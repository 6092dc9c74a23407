-- Every change of a player's row (a new best, a name, a block, a new
-- token generation), numbered; each node polls it to keep its in-memory
-- board in step. AUTOINCREMENT: numbers are never reused after a prune.
CREATE TABLE player_changes (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id TEXT NOT NULL,
  changed_at BIGINT NOT NULL
);
CREATE INDEX player_changes_by_time ON player_changes (changed_at);

-- A player's open sessions in the order the start of play trims them
-- (newest first, ties by id): the trim reads at most the cap's rows from
-- the index, with no sort, however many sessions the player has played.
CREATE INDEX play_sessions_open_in_order ON play_sessions (user_id, started_at, id) WHERE ended_at IS NULL;
DROP INDEX play_sessions_open;

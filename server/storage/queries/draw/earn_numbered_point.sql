-- PostgreSQL only (a WITH that writes): earn_point, add_number with the
-- number $5 and the ledger row of both, in one round trip. One row: whether
-- the point was earned, and whether the number was free and so written
-- with its ledger row; with a point but no number the caller picks again.
WITH earned AS (
  INSERT INTO draw_entries (draw_id, user_id, points, earned, earned_day)
  SELECT id, $2, 1, 1, $3 FROM draws WHERE id = $1 AND state = 'open'
  ON CONFLICT (draw_id, user_id) DO UPDATE SET
    points = draw_entries.points + 1, earned = draw_entries.earned + 1, earned_day = excluded.earned_day
  WHERE draw_entries.earned_day <> excluded.earned_day AND draw_entries.earned < $4::int
  RETURNING points
), numbered AS (
  INSERT INTO draw_numbers (draw_id, user_id, number, earned_at)
  SELECT $1, $2, $5::int, $6::bigint FROM earned
  ON CONFLICT DO NOTHING
  RETURNING number
), recorded AS (
  INSERT INTO ledger (user_id, entry, play_session, draw_points, lives, amount_cents, reference, at)
  SELECT $2, 'draw_point_earned', NULLIF($7, ''), 1, 0, 0, number::text, $6::bigint FROM numbered
  RETURNING seq
)
SELECT (SELECT count(*) FROM earned), (SELECT count(*) FROM recorded)

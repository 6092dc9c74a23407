-- One more draw point for the player while draw $1 is open: on a day ($3)
-- without one yet, and no more than $4 in the draw. No row otherwise.
INSERT INTO draw_entries (draw_id, user_id, points, earned, earned_day)
SELECT id, $2, 1, 1, $3 FROM draws WHERE id = $1 AND state = 'open'
ON CONFLICT (draw_id, user_id) DO UPDATE SET
  points = draw_entries.points + 1, earned = draw_entries.earned + 1, earned_day = excluded.earned_day
WHERE draw_entries.earned_day <> excluded.earned_day AND draw_entries.earned < $4
RETURNING points

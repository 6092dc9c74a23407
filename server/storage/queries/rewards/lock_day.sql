-- The player's reward grants of the day ($2), the row locked until commit:
-- the player's redeems on other writers wait and count after this one.
INSERT INTO reward_days (user_id, day, grants) VALUES ($1, $2, 0)
ON CONFLICT (user_id, day) DO UPDATE SET grants = reward_days.grants
RETURNING grants

-- Each player's prize-draw points, as the balance call reports them.
ALTER TABLE users ADD COLUMN draw_points BIGINT NOT NULL DEFAULT 0;

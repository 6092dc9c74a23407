-- A card is used once: two requests racing for it cannot both take it.
UPDATE scratch_cards SET used_by = $2, used_session = $3, used_at = $4
WHERE pin_hash = $1 AND used_by IS NULL
RETURNING serial, lives

-- wrk: start of play, then its signed end, over and over. Each wrk thread
-- plays as a player of its own (tokens from BRISKO_TOKENS_FILE); sessions
-- opened by a thread's connections are ended by whichever of them is free
-- next. BRISKO_PLAY_DELAY_MS paces each connection.
dofile(os.getenv("BRISKO_BENCH_DIR") .. "/sha256.lua")
dofile(os.getenv("BRISKO_BENCH_DIR") .. "/report.lua")
local saltA = os.getenv("BRISKO_SALT_A")
local saltB = os.getenv("BRISKO_SALT_B")
local pause = tonumber(os.getenv("BRISKO_PLAY_DELAY_MS") or "0")
local tokens = {}
for line in io.lines(os.getenv("BRISKO_TOKENS_FILE")) do tokens[#tokens + 1] = line end
local open = {}
ends = 0

function init(args)
  wrk.headers["Authorization"] = tokens[(id or 0) % #tokens + 1]
  wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
end

function request()
  local session = table.remove(open)
  if session then
    local score = 10
    local hash = sha256_hex(saltA .. session .. saltB .. score .. saltA)
    return wrk.format("POST", "/v2/play/end/" .. session, nil, "score=" .. score .. "&hash=" .. hash)
  end
  return wrk.format("POST", "/v2/play", nil, "")
end

function response(status, headers, body)
  if status == 201 then
    local session = body:match('"play_session":"(%x+)"')
    if session then table.insert(open, session) end
  elseif status == 200 then
    ends = ends + 1
  end
end

if pause > 0 then
  function delay() return pause end
end

-- wrk: start of play, then its signed end, over and over. Sessions opened
-- by a thread's connections are ended by whichever of them is free next.
dofile(os.getenv("BRISKO_BENCH_DIR") .. "/sha256.lua")
dofile(os.getenv("BRISKO_BENCH_DIR") .. "/report.lua")
local saltA = os.getenv("BRISKO_SALT_A")
local saltB = os.getenv("BRISKO_SALT_B")
wrk.headers["Authorization"] = os.getenv("BRISKO_TOKEN")
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
local open = {}
ends = 0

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

-- One machine-readable line per wrk run: rate, latency percentiles, errors,
-- and (for play.lua) the play ends answered per second.
local threads = {}

function setup(thread)
  table.insert(threads, thread)
  thread:set("id", #threads)
end

function done(summary, latency, requests)
  local e = summary.errors
  local seconds = summary.duration / 1e6
  local ended = 0
  for _, thread in ipairs(threads) do ended = ended + (thread:get("ends") or 0) end
  io.write(string.format("RESULT rps=%.0f p50_ms=%.3f p99_ms=%.3f errors=%d ends_per_s=%.0f\n",
    summary.requests / seconds, latency:percentile(50) / 1000, latency:percentile(99) / 1000,
    e.connect + e.read + e.write + e.status + e.timeout, ended / seconds))
end

-- wrk: the static file nginx serves for comparison.
dofile(os.getenv("BRISKO_BENCH_DIR") .. "/report.lua")
wrk.path = "/leaderboard.json"

-- wrk: the overall leaderboard read, as a logged-in player.
dofile(os.getenv("BRISKO_BENCH_DIR") .. "/report.lua")
wrk.method = "GET"
wrk.path = "/v2/play/leaderboard"
wrk.headers["Authorization"] = os.getenv("BRISKO_TOKEN")

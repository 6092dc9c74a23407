#pragma once

#include "server/http/Router.h"
#include "server/routes/ServiceContext.h"

namespace brisko {

// Each group adds its calls to the router; `context` outlives the router.
void AddStartupRoutes(Router& router, ServiceContext& context);      // review and version checks
void AddAccountRoutes(Router& router, ServiceContext& context);      // login, PIN, nickname
void AddPlayRoutes(Router& router, ServiceContext& context);         // start and end of play
void AddLeaderboardRoutes(Router& router, ServiceContext& context);  // overall leaderboard
void AddRewardRoutes(Router& router, ServiceContext& context);       // reward nonce and redeem
void AddWalletRoutes(Router& router, ServiceContext& context);       // draw-point balance and revives
void AddDrawRoutes(Router& router, ServiceContext& context);         // the prize draw's six reads
void AddChallengeRoutes(Router& router, ServiceContext& context);    // daily challenge and its board
void AddWebRoutes(Router& router, ServiceContext& context);          // the browser build at /play/, when set

}  // namespace brisko

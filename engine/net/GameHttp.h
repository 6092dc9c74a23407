#pragma once

#include <memory>

#include "engine/net/HttpClient.h"

namespace brisko {

// The process-wide HTTP client the game's service calls use. The engine's
// frame polls it (app/HttpPolling.h), so a task waiting on a request
// resumes once its reply is in, whichever scene started it.
HttpClient& GameHttp();

// Replaces the client (requests still in flight on the old one complete as
// network failures); null installs a fresh one with the default timeouts.
void InstallGameHttp(std::unique_ptr<HttpClient> client);

}  // namespace brisko

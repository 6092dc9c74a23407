/*
 * Logs failures here, so the event header needs no log include.
 */
#include "platform/ui/UiEvent.h"

#include "platform/log/Log.h"

namespace brisko {

void ReportListenerFailure(const char* what) { LogError("An interface listener failed: {}", what); }

}  // namespace brisko

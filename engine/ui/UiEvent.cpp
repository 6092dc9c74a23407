/*
 * Logs what a throwing listener reported, keeping the logger out of the template header.
 */
#include "engine/ui/UiEvent.h"

#include "engine/log/Log.h"

namespace brisko {

void ReportListenerFailure(const char* what) { LogError("An interface listener failed: {}", what); }

}  // namespace brisko

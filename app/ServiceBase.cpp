/*
 * Overwrites all four service addresses in the settings with one string, so none of them keeps its
 * earlier value.
 */
#include "app/ServiceBase.h"

#include "engine/settings/GameSettings.h"

namespace brisko {

void UseServiceBase(GameSettings& settings, const std::string& base) {
  settings.URL_TXT = base;
  settings.URL_TXT_Debug = base;
  settings.URL_TXT_Review = base;
  settings.prizeDraw.host = base;
}

void UseNoService(GameSettings& settings) { UseServiceBase(settings, ""); }

}  // namespace brisko

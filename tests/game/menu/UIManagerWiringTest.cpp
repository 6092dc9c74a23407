// The menu's controller checks what its scene handed it before it shows anything.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/menu/UIManager.h"
#include "tests/support/LogErrors.h"

namespace brisko {
namespace {

using testing::ExpectLogErrors;

TEST(UIManagerWiringTest, AMenuLeftUnwiredNamesWhatIsMissingAndStaysOff) {
  // The first match counts: the named parts before the catch-all.
  ExpectLogErrors panel("UIManager: brisko::UIManager.PanelLanguage is not set");
  ExpectLogErrors services("UIManager.servicesManager is not set");
  ExpectLogErrors font("UIManager.fonts.EnglishFont is not set");
  ExpectLogErrors models("UIManager.obAry");
  ExpectLogErrors settings("UIManager.settings");
  ExpectLogErrors others("is not set");

  Engine engine;
  UIManager* menu = nullptr;
  engine.scenes().Register(0, "Menu", [&menu](Scene& scene) {
    menu = &scene.CreateObject("UIManager").AddComponent<UIManager>();
    menu->Wire({});
  });
  ASSERT_TRUE(engine.scenes().LoadNow(0));
  // Off, it neither starts (which calls the service) nor runs its frames.
  engine.Frame(Time::fixedDeltaTime);
  engine.Frame(Time::fixedDeltaTime);

  EXPECT_EQ(panel.count(), 1);
  EXPECT_EQ(services.count(), 1);
  EXPECT_EQ(font.count(), 1);
  EXPECT_GT(others.count(), 40) << "every missing part is named, not only the first";
  EXPECT_EQ(models.count(), 0) << "the models may be left out";
  EXPECT_EQ(settings.count(), 0) << "the settings may be left out";
  EXPECT_FALSE(menu->enabled());
}

}  // namespace
}  // namespace brisko

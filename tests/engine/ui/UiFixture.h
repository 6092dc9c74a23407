#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiDriver.h"

namespace brisko::testing {

// An engine with one interface scene built by the test, a 1080 x 1920 screen
// (one pixel per canvas unit) and a driver.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Screen::Reset();
    Input::Reset();
  }
  ~UiFixture() override { Input::Reset(); }

  void Load(std::function<void(Scene&)> build) {
    engine.scenes().Register(0, "ui", [this, build = std::move(build)](Scene& scene) {
      GameObject& canvasObject = scene.CreateObject("Canvas");
      canvas = &canvasObject.AddComponent<Canvas>();
      scene.CreateObject("EventSystem").AddComponent<EventSystem>();
      build(scene);
    });
    ASSERT_TRUE(engine.scenes().LoadNow(0));
    driver.Step();
  }

  // An element under `parent` (the canvas by default), anchored at its centre.
  static RectLayout& Element(Scene& scene, const std::string& name, Vector2 position, Vector2 size,
                             GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent ? &parent->transform() : &scene.Find("Canvas")->transform());
    RectLayout& rect = object.AddComponent<RectLayout>();
    rect.Set({0.5f, 0.5f}, position, size);
    return rect;
  }

  // A button with an image; clicks counted in `clicks`.
  static Button& MakeButton(Scene& scene, const std::string& name, Vector2 position, int& clicks,
                            GameObject* parent = nullptr) {
    RectLayout& rect = Element(scene, name, position, {200, 100}, parent);
    rect.gameObject().AddComponent<Image>();
    Button& button = rect.gameObject().AddComponent<Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }

  Engine engine;
  UiDriver driver{engine};
  Canvas* canvas = nullptr;
};

}  // namespace brisko::testing

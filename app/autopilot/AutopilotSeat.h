#pragma once

#include <cstdint>
#include <optional>

#include "app/autopilot/ArAutopilot.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/EngineModule.h"

namespace brisko {

// Keeps an autopilot on the scene showing, for a window played with
// --autoplay: each runner or AR game scene gets its pilot as it loads, and
// loses it as it unloads, so no pilot steps a scene that is gone (the pause
// panel's Home leaves the runner between two frames).
class AutopilotSeat : public EngineModule {
 public:
  // Seats a pilot on `scene` when it is one a pilot plays; for the scene
  // already showing when the seat is added to the engine.
  void Seat(Scene& scene);
  // This frame's touches, from the pilot seated, if any.
  void Frame(std::int64_t frame);
  [[nodiscard]] bool seated() const { return mRunner.has_value() || mAr.has_value(); }

  void OnSceneUnloading(Scene& scene) override;
  void OnSceneLoaded(Scene& scene) override { Seat(scene); }

 private:
  std::optional<Autopilot> mRunner;
  std::optional<ArAutopilot> mAr;
};

}  // namespace brisko

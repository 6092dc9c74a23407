// Solid contacts: two volumes that are not triggers meet with collision
// calls when one of them is on a body, and not at all without one; a
// trigger in the pair makes it a trigger contact whatever else is there.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/core/Recorder.h"

namespace brisko {
namespace {

using testing::Recorder;
using Log = std::vector<std::string>;

struct PairCase {
  const char* name;
  bool boxTrigger, wallTrigger;
  bool boxBody, wallBody;
  Log expected;  // what the two objects hear when the box moves in and out again
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class CollisionTest : public ::testing::TestWithParam<PairCase> {
 protected:
  void SetUp() override { Physics::ResetLayerMatrix(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(Time::fixedDeltaTime);
  }

  Log log;  // outlives the engine, whose teardown still writes to it
  Engine engine;
};

TEST_P(CollisionTest, PairReportsItsKindOfContactOnceEachWay) {
  const PairCase& c = GetParam();
  GameObject* box = nullptr;
  engine.scenes().Register(0, "Solids", [&](Scene& scene) {
    box = &scene.CreateObject("Box");
    auto& boxVolume = box->AddComponent<Collider>();
    boxVolume.moving = true;
    boxVolume.isTrigger = c.boxTrigger;
    if (c.boxBody) box->AddComponent<Rigidbody>();
    box->AddComponent<Recorder>(log);
    GameObject& wall = scene.CreateObject("Wall");
    wall.transform().SetLocalPosition({5, 0, 0});
    wall.AddComponent<Collider>().isTrigger = c.wallTrigger;
    if (c.wallBody) wall.AddComponent<Rigidbody>();
    wall.AddComponent<Recorder>(log);
  });
  ASSERT_TRUE(engine.scenes().LoadNow(0));
  Step();
  log.clear();

  box->transform().SetLocalPosition({4.5f, 0, 0});
  Step(4);
  box->transform().SetLocalPosition({0, 0, 0});
  Step(2);
  EXPECT_EQ(log, c.expected);
}

const Log kCollision{"Box.Hit:Wall", "Wall.Hit:Box", "Box.Part:Wall", "Wall.Part:Box"};
const Log kTrigger{"Box.Enter:Wall", "Wall.Enter:Box", "Box.Exit:Wall", "Wall.Exit:Box"};

INSTANTIATE_TEST_SUITE_P(Pairs, CollisionTest,
                         ::testing::Values(PairCase{"SolidBodyIntoSolidWall", false, false, true, false, kCollision},
                                           PairCase{"SolidIntoSolidWallWithBody", false, false, false, true, kCollision},
                                           PairCase{"SolidsWithoutBodyPassUnreported", false, false, false, false, {}},
                                           PairCase{"TriggerBodyIntoSolidWall", true, false, true, false, kTrigger},
                                           PairCase{"SolidBodyIntoTriggerWall", false, true, true, true, kTrigger},
                                           PairCase{"TriggersAsBefore", true, true, false, false, kTrigger}),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

}  // namespace
}  // namespace brisko

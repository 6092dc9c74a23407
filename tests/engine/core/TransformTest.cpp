/*
 * Checks how transforms combine a parent's position, rotation and scale with a child's. The
 * fixture leaves both objects at the root, and the tests do the parenting, since what SetParent
 * keeps or refuses is the main subject.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/LogErrors.h"

namespace brisko {
namespace {

// Compares axis by axis with a small tolerance, as rotations in floating point rarely give exact
// values.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

class TransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register(0, "T", [&](Scene& scene) {
      parent = &scene.CreateObject("Parent");
      parent->transform().SetLocalPosition({10, 0, 0});
      parent->transform().SetLocalEulerAngles({0, 0, 90});
      parent->transform().SetLocalScale({2, 2, 2});
      child = &scene.CreateObject("Child");
      child->transform().SetLocalPosition({1, 0, 0});
    });
    engine.scenes().LoadNow(0);
  }
  Engine engine;
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
};

TEST_F(TransformTest, ParentingKeepingTheWorldPlace) {
  child->transform().SetParent(&parent->transform(), true);
  ExpectNear(child->transform().position(), {1, 0, 0});
  ExpectNear(child->transform().lossyScale(), {1, 1, 1});
  // From the parent at x = 10 the child is at (-9, 0, 0). Undoing the 90 degree turn gives (0, 9,
  // 0), and halving for the scale gives 4.5.
  ExpectNear(child->transform().localPosition(), {0, 4.5f, 0});
}

TEST_F(TransformTest, ParentingKeepingTheLocalValues) {
  child->transform().SetParent(&parent->transform(), false);
  ExpectNear(child->transform().localPosition(), {1, 0, 0});
  // 90 degrees about z turns +x into +y, scaled by 2.
  ExpectNear(child->transform().position(), {10, 2, 0});
  // Sets a world position, which has to be converted back through the parent; the local value
  // becomes (0, 5, 0).
  child->transform().SetPosition({0, 0, 0});
  ExpectNear(child->transform().position(), {0, 0, 0});
}

TEST_F(TransformTest, ParentingIntoOwnDescendantOrItselfIsRefusedWithAnErrorNamingBoth) {
  testing::ExpectLogErrors cycle("cannot put 'Parent' under 'Parent/Child': it would be its own ancestor");
  testing::ExpectLogErrors self("cannot put 'Parent' under 'Parent': it would be its own ancestor");
  // This one is legal and logs nothing. It makes the next call a cycle, and both refused calls
  // must leave the tree as it is here.
  child->transform().SetParent(&parent->transform());
  parent->transform().SetParent(&child->transform());
  parent->transform().SetParent(&parent->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
  EXPECT_EQ(parent->transform().childCount(), 1);
  EXPECT_EQ(cycle.count(), 1);
  EXPECT_EQ(self.count(), 1);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  // 270 and 315 must come back as such, not as the equal turns -90 and -45.
  for (Vector3 e : {Vector3(10, 20, 30), Vector3(0, 270, 0), Vector3(45, 0, 315)}) {
    child->transform().SetLocalEulerAngles(e);
    ExpectNear(child->transform().localEulerAngles(), e);
  }
}

}  // namespace
}  // namespace brisko

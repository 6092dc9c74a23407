// A character in a scene: its pose follows its animation controller, bends
// its own copy of the body, and what a frame shows never depends on the
// frames drawn before it.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/characters/CharacterLooks.h"
#include "game/common/characters/CharacterPose.h"
#include "game/common/characters/Characters.h"
#include "tools/alloc_counter/AllocationCounter.h"

namespace brisko {
namespace {

constexpr float kFrame = 1.0f / 60;

class CharacterPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register(0, "Characters", [this](Scene& s) {
      const CharacterLooks looks = CharacterLooks::Make();
      for (CharacterParts* parts : {&a, &b}) {
        *parts = AddCharacter(s, s.CreateObject("Stand").transform(), 3, looks);
        parts->root->SetActive(true);
      }
    });
    ASSERT_TRUE(engine.scenes().LoadNow(0));
  }
  // The same parameters to both, frame by frame: a run, a jump, a roll.
  void Play(int frame) {
    for (CharacterParts* parts : {&a, &b}) {
      parts->animator->SetFloat("Speed", 1);
      parts->animator->SetInteger("Turn", frame >= 30 && frame < 80 ? 3 : (frame >= 100 && frame < 130 ? 4 : 0));
    }
    engine.Frame(kFrame);
  }

  Engine engine;
  CharacterParts a, b;
};

TEST_F(CharacterPoseTest, AFramesPoseDoesNotDependOnTheFramesDrawnBeforeIt) {
  for (int frame = 0; frame < 140; ++frame) {
    Play(frame);
    a.pose->PrepareDraw();  // drawn every frame; b only now and then
    if (frame % 37 == 36 || frame == 139) {
      b.pose->PrepareDraw();
      ASSERT_EQ(a.pose->posedBody()->positions, b.pose->posedBody()->positions) << "frame " << frame;
      EXPECT_EQ(a.head->transform().localPosition(), b.head->transform().localPosition());
      EXPECT_EQ(a.back->localRotation(), b.back->localRotation());
    }
  }
}

TEST_F(CharacterPoseTest, EachCharacterBendsItsOwnBodyAndAPosedFrameAllocatesNothing) {
  ASSERT_NE(a.body->mesh, b.body->mesh);
  EXPECT_EQ(a.body->mesh, a.pose->posedBody());
  b.animator->SetBool("End", true);
  // A glow beside each, kept round its head.
  Scene& scene = *engine.scenes().active();
  for (CharacterParts* parts : {&a, &b}) {
    parts->pose->halo = &scene.CreateObject("Glow", parts->root->transform().parent()).transform();
  }
  for (int frame = 0; frame < 60; ++frame) engine.Frame(kFrame);
  a.pose->PrepareDraw();
  b.pose->PrepareDraw();
  EXPECT_NE(a.pose->posedBody()->positions, b.pose->posedBody()->positions) << "one runs, one lies";
  // The head and its glow went down with the body.
  EXPECT_GT(b.head->transform().localPosition().z, -0.25f);
  EXPECT_LT(a.head->transform().localPosition().z, -0.4f);
  EXPECT_GT(b.pose->halo->localPosition().z, -0.25f);
  EXPECT_LT(a.pose->halo->localPosition().z, -0.45f);

  const AllocationScope allocations;
  for (int frame = 0; frame < 100; ++frame) {
    Play(frame);
    a.pose->PrepareDraw();
  }
  EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace brisko

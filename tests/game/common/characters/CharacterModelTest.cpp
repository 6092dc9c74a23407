// The six characters as built: each a whole body standing on its origin,
// and each unlike the others.
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "game/common/characters/CharacterModel.h"
#include "game/common/characters/Characters.h"

namespace brisko {
namespace {

// Heights above the feet (the characters' up is -z).
float Lowest(const Mesh& mesh, Vector3 offset = {0, 0, 0}) {
  float lowest = -1e9f;
  for (const Vector3& p : mesh.positions) lowest = std::max(lowest, p.z + offset.z);
  return -lowest;
}
float Highest(const Mesh& mesh, Vector3 offset = {0, 0, 0}) {
  float highest = 1e9f;
  for (const Vector3& p : mesh.positions) highest = std::min(highest, p.z + offset.z);
  return -highest;
}

class CharacterModelTest : public ::testing::TestWithParam<int> {};

TEST_P(CharacterModelTest, HasAHeadATorsoArmsAndLegsAndStandsOnItsOrigin) {
  const CharacterModel model = CharacterModel::Of(GetParam());
  ASSERT_NE(model.body, nullptr);
  ASSERT_NE(model.head, nullptr);
  ASSERT_TRUE(model.body->IsValid());
  ASSERT_EQ(model.bodyBones.size(), model.body->vertexCount());
  std::set<int> bones(model.bodyBones.begin(), model.bodyBones.end());
  for (Bone bone : {Bone::kPelvis, Bone::kChest, Bone::kUpperArmLeft, Bone::kForearmLeft, Bone::kUpperArmRight,
                    Bone::kForearmRight, Bone::kThighLeft, Bone::kShinLeft, Bone::kThighRight, Bone::kShinRight}) {
    EXPECT_TRUE(bones.contains(Index(bone))) << "no part moves with bone " << Index(bone);
  }
  EXPECT_NEAR(Lowest(*model.body), 0, 0.005f) << "its soles are on the ground";
  const float top = Highest(*model.head, model.skeleton.Joint(Bone::kHead));
  EXPECT_GT(top, 0.55f);
  EXPECT_LT(top, 0.75f) << "it must look as if it fits under a bar when rolled up";
  EXPECT_GT(Lowest(*model.head, model.skeleton.Joint(Bone::kHead)), 0.4f) << "the head sits on the shoulders";
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, CharacterModelTest, ::testing::Range(0, kCharacterCount));

// The colours a character shows: its body's paints and its head's.
std::set<std::vector<float>> Colours(const CharacterModel& model) {
  std::set<std::vector<float>> colours;
  for (const Vector2& uv : model.body->uvs) colours.insert({uv.x, uv.y});
  for (const Color& c : model.head->colors) colours.insert({c.r, c.g, c.b});
  return colours;
}

TEST(CharacterModels, NoTwoCharactersWearTheSameColours) {
  for (int a = 0; a < kCharacterCount; ++a) {
    for (int b = a + 1; b < kCharacterCount; ++b) {
      EXPECT_NE(Colours(CharacterModel::Of(a)), Colours(CharacterModel::Of(b))) << a << " and " << b;
    }
  }
}

}  // namespace
}  // namespace brisko

/*
 * Turns a character's design into its meshes. The skeleton is made first, because the torso, limbs
 * and gear take their places from its joints and are added to one body mesh, each shape tied to a
 * single bone. The head becomes a mesh of its own. Here x points forward, y to the left and z
 * down, so a height above the feet is a negative z.
 */
#include "game/common/characters/CharacterModel.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "game/common/characters/CharacterDesigns.h"
#include "game/common/kit/MeshBuilder.h"

namespace brisko {

namespace {

// Builds the body: every shape is painted by its atlas cell and recorded
// with the bone it moves with.
class BodyBuilder {
 public:
  explicit BodyBuilder(const char* name) : mMesh(name) {}

  void Box(Bone bone, Vector3 centre, Vector3 size, Paint paint) {
    Begin(paint);
    mMesh.Box(centre, size, kWhite);
    End(bone);
  }
  void Taper(Bone bone, Vector3 bottom, Vector2 bottomSize, Vector3 top, Vector2 topSize, Paint paint) {
    Begin(paint);
    mMesh.Taper(bottom, bottomSize, top, topSize, kWhite);
    End(bone);
  }

  // Moves the bone list out, so the builder is spent afterwards.
  CharacterModel& Finish(CharacterModel& model) {
    model.body = mMesh.Finish();
    model.bodyBones = std::move(mBones);
    return model;
  }

 private:
  // Gives the shape's vertices one texture coordinate, the middle of the paint's cell. The shapes
  // themselves are white, so the paint shows unchanged.
  void Begin(Paint paint) { mMesh.SetFlatUv(PaintUv(paint)); }
  // Resizing fills only the new entries: if 24 vertices had bones and the mesh now has 48, entries
  // 24 to 47 get this bone and the first 24 keep theirs. It has to run after each shape, or the
  // next shape's bone would claim these vertices too.
  void End(Bone bone) { mBones.resize(mMesh.vertexCount(), static_cast<std::uint8_t>(Index(bone))); }

  MeshBuilder mMesh;
  std::vector<std::uint8_t> mBones;
};

// The joints already lie on their own side, so `side` only signs the small extra offsets. Bare
// arms and legs are the same shapes painted in skin.
void AddLimbs(BodyBuilder& b, const CharacterDesign& d, const Skeleton& s, bool shortSleeves, bool shorts) {
  const float h = d.height;
  const float w = d.width;
  for (const float side : {1.0f, -1.0f}) {
    const bool left = side > 0;
    const Bone upperArm = left ? Bone::kUpperArmLeft : Bone::kUpperArmRight;
    const Bone forearm = left ? Bone::kForearmLeft : Bone::kForearmRight;
    const Bone thigh = left ? Bone::kThighLeft : Bone::kThighRight;
    const Bone shin = left ? Bone::kShinLeft : Bone::kShinRight;
    // Arms hang a little out from the shoulder joint.
    const Vector3 shoulder = s.Joint(upperArm) + Vector3(0, side * 0.012f * w, 0);
    // The offset runs along y, the axis of a forward swing, so this point stays put when the
    // forearm swings about its joint, and the two halves of the arm keep meeting there.
    const Vector3 elbow = s.Joint(forearm) + Vector3(0, side * 0.014f * w, 0);
    const Vector3 wrist = elbow + Vector3(0, side * 0.002f, 0.085f * h);
    b.Taper(upperArm, elbow, {0.046f * w, 0.044f * w}, shoulder + Vector3(0, 0, -0.01f), {0.056f * w, 0.054f * w},
            d.top);
    b.Taper(forearm, wrist, {0.038f * w, 0.036f * w}, elbow, {0.044f * w, 0.042f * w}, shortSleeves ? d.skin : d.top);
    // There is no hand bone, so the hand moves with the forearm; it starts slightly above the
    // wrist to leave no gap.
    b.Box(forearm, wrist + Vector3(0.004f, 0, 0.018f * h), {0.046f * w, 0.042f * w, 0.042f * h}, d.hands);

    const Vector3 hip = s.Joint(thigh);
    const Vector3 knee = s.Joint(shin);
    const Vector3 ankle{knee.x, knee.y, -0.035f * h};
    b.Taper(thigh, knee, {0.056f * w, 0.054f * w}, hip, {0.068f * w, 0.064f * w}, d.legs);
    b.Taper(shin, ankle, {0.046f * w, 0.044f * w}, knee, {0.054f * w, 0.052f * w}, shorts ? d.skin : d.legs);
    // The hem of the shorts sits above the knee and follows the thigh, so a bending shin leaves it
    // in place.
    if (shorts) b.Box(thigh, knee + Vector3(0, 0, -0.055f * h), {0.062f * w, 0.06f * w, 0.03f * h}, d.trim);
    // Centred 0.02 up and 0.04 tall (times the height), the shoe reaches from the ground to just
    // past the ankle at 0.035. It is set forward to make a toe.
    b.Box(shin, {ankle.x + 0.018f, ankle.y, -0.02f * h}, {0.09f, 0.058f * w, 0.04f * h}, d.shoes);
    b.Box(shin, {ankle.x + 0.018f, ankle.y, -0.003f}, {0.092f, 0.06f * w, 0.008f}, d.trim);
  }
}

void AddTorso(BodyBuilder& b, const CharacterDesign& d, const Skeleton& s) {
  const float h = d.height;
  const float w = d.width;
  // Joint heights are negative z, so these are turned into positive heights and negated again
  // where a shape is placed.
  const float waist = -s.Joint(Bone::kChest).z;
  const float shoulders = -s.Joint(Bone::kUpperArmLeft).z;
  // Reaches down to 0.215 of the height, below the hip joints at 0.27, so it covers the tops of
  // the thighs.
  b.Taper(Bone::kPelvis, {0, 0, -0.215f * h}, {0.098f, 0.15f * w}, {0, 0, -(waist + 0.005f)}, {0.1f, 0.145f * w},
          d.legs);
  // The chest's joint is at the waist, so the belt covers the place where the upper body bends
  // away from the pelvis.
  b.Box(Bone::kPelvis, {0, 0, -waist}, {0.106f, 0.152f * w, 0.022f * h}, d.trim);
  b.Taper(Bone::kChest, {0, 0, -waist}, {0.096f, 0.14f * w}, {0, 0, -(shoulders + 0.012f * h)}, {0.118f, 0.2f * w},
          d.top);
  // A stripe down the back and a collar: what the camera sees of a runner.
  b.Box(Bone::kChest, {-0.057f, 0, -(waist + shoulders) * 0.5f}, {0.006f, 0.035f * w, (shoulders - waist) * 0.8f},
        d.trim);
  b.Box(Bone::kChest, {0, 0, -(shoulders + 0.012f * h)}, {0.1f, 0.11f * w, 0.02f * h}, d.trim);
  // The neck belongs to the chest and the head turns on it. It runs up past the neck's joint into
  // the head, which hides the seam.
  b.Box(Bone::kChest, {0, 0, s.Joint(Bone::kHead).z - 0.005f}, {0.042f, 0.046f, 0.04f * h}, d.skin);
}

// All gear is fixed to the chest except the cape, which has a bone of its own to swing on.
void AddGear(BodyBuilder& b, const CharacterDesign& d, const Skeleton& s) {
  const float h = d.height;
  const float w = d.width;
  const float shoulders = -s.Joint(Bone::kUpperArmLeft).z;
  switch (d.gear) {
    case Gear::kNone: break;
    case Gear::kShoulderPads:
      for (const float side : {1.0f, -1.0f}) {
        // Spans 0.0675 to 0.1425 to the side (times the width), across the shoulder joint at 0.1,
        // and does not follow the arm.
        b.Box(Bone::kChest, {0, side * 0.105f * w, -(shoulders + 0.012f * h)}, {0.085f, 0.075f * w, 0.04f * h},
              d.gearPaint);
      }
      b.Box(Bone::kChest, {-0.062f, 0, -(shoulders - 0.03f * h)}, {0.012f, 0.14f * w, 0.06f * h}, d.trim);
      break;
    case Gear::kCape: {
      const Vector3 top = s.Joint(Bone::kCape);
      // Hangs from the cape's joint to a tenth of the height above the ground, wider and a little
      // further back at the hem.
      b.Taper(Bone::kCape, {top.x - 0.012f, 0, -0.1f * h}, {0.012f, 0.24f * w}, top, {0.012f, 0.16f * w}, d.gearPaint);
      break;
    }
    case Gear::kBackpack:
      // The pack reaches from 0.055 to 0.125 behind the middle. The chest's back is at 0.059 at
      // its top, so the pack is sunk slightly into it there.
      b.Box(Bone::kChest, {-0.09f, 0, -(shoulders - 0.06f * h)}, {0.07f, 0.16f * w, 0.15f * h}, d.gearPaint);
      b.Box(Bone::kChest, {-0.127f, 0, -(shoulders - 0.1f * h)}, {0.012f, 0.12f * w, 0.05f * h}, d.trim);
      for (const float side : {1.0f, -1.0f}) {
        b.Box(Bone::kChest, {0.057f, side * 0.05f * w, -(shoulders - 0.05f * h)}, {0.006f, 0.022f, 0.12f * h},
              d.gearPaint);
      }
      break;
    case Gear::kScarf:
      b.Box(Bone::kChest, {0, 0, -(shoulders + 0.02f * h)}, {0.11f, 0.12f * w, 0.035f * h}, d.gearPaint);
      b.Box(Bone::kChest, {-0.064f, 0.03f, -(shoulders - 0.04f * h)}, {0.012f, 0.035f, 0.09f * h}, d.gearPaint);
      break;
  }
}

// The head's middle above the neck's joint.
constexpr Vector3 kHeadMiddle{0.004f, 0, -0.09f};

glm::mat4 Placed(Vector3 at, float pitchDegrees) {
  return glm::translate(glm::mat4(1), at) * glm::mat4_cast(AngleAxisDegrees(pitchDegrees, {0, 1, 0}));
}

// The head about the neck's joint: a round face, eyes, then what it wears.
std::shared_ptr<Mesh> MakeHead(const CharacterDesign& d, const char* name) {
  // These sizes ignore the design's height and width, so heads are equally big on every build.
  MeshBuilder m(name);
  const Color skin = PaintColour(d.skin);
  const Color hair = PaintColour(d.hair);
  const Color eye = PaintColour(Paint::kBlack);
  const Vector3 centre = kHeadMiddle;
  // A helmet hides the face, so this branch returns before any eyes or hair are made; the shell
  // takes the hair's paint.
  if (d.headwear == Headwear::kHelmet) {
    // A round helmet with a band of visor across the front, a fin on top.
    m.Ellipsoid(centre, {0.088f, 0.084f, 0.09f}, PaintColour(d.hair));
    m.Box(centre + Vector3(0.062f, 0, -0.006f), {0.05f, 0.15f, 0.04f}, PaintColour(d.trim));
    m.Box(centre + Vector3(-0.01f, 0, -0.08f), {0.13f, 0.018f, 0.04f}, PaintColour(Paint::kNavy));
    for (const float side : {1.0f, -1.0f}) {
      m.Box(centre + Vector3(0, side * 0.084f, 0), {0.04f, 0.016f, 0.04f}, PaintColour(d.trim));
    }
    return m.Finish();
  }
  m.Ellipsoid(centre, {0.083f, 0.078f, 0.086f}, skin);
  for (const float side : {1.0f, -1.0f}) {
    m.Box(centre + Vector3(0.08f, side * 0.03f, -0.005f), {0.014f, 0.018f, 0.026f}, eye);
  }
  switch (d.headwear) {
    case Headwear::kHood:
      m.Ellipsoid(centre + Vector3(-0.024f, 0, -0.008f), {0.094f, 0.094f, 0.098f}, PaintColour(d.top));
      m.Box(centre + Vector3(0.052f, 0, -0.09f), {0.02f, 0.12f, 0.02f}, PaintColour(d.trim));
      break;
    case Headwear::kCap:
      m.Ellipsoid(centre + Vector3(-0.006f, 0, -0.012f), {0.086f, 0.082f, 0.08f}, hair);
      // The cap shares `gearPaint` with the scarf, so changing that paint recolours both.
      m.Ellipsoid(centre + Vector3(-0.004f, 0, -0.03f), {0.088f, 0.084f, 0.07f}, PaintColour(d.gearPaint));
      // Worn back to front: the brim over the neck.
      m.Box(centre + Vector3(-0.1f, 0, -0.045f), {0.07f, 0.11f, 0.012f}, PaintColour(d.gearPaint));
      break;
    // Short hair, mask and ponytail all come here. The hair is shifted back and up, which leaves
    // the face showing.
    default: m.Ellipsoid(centre + Vector3(-0.01f, 0, -0.014f), {0.086f, 0.083f, 0.08f}, hair); break;
  }
  if (d.headwear == Headwear::kMask) {
    m.Box(centre + Vector3(0.066f, 0, -0.006f), {0.03f, 0.15f, 0.034f}, PaintColour(d.top));
    for (const float side : {1.0f, -1.0f}) {
      m.Box(centre + Vector3(0.082f, side * 0.03f, -0.006f), {0.008f, 0.02f, 0.014f}, PaintColour(Paint::kWhite));
      m.Box(centre + Vector3(-0.095f, side * 0.018f, 0.02f), {0.008f, 0.016f, 0.06f}, PaintColour(d.top));
    }
  }
  if (d.headwear == Headwear::kPonytail) {
    m.Box(centre + Vector3(0, 0, -0.05f), {0.17f, 0.166f, 0.02f}, PaintColour(d.trim));
    // The placement applies to the tail modelled at the origin: turned by -35 degrees, its lower
    // end, 0.11 down, swings about 0.063 backwards. Nothing is added after it, so the placement is
    // not set back.
    m.SetPlacement(Placed(centre + Vector3(-0.095f, 0, -0.05f), -35));
    m.Taper({0, 0, 0.11f}, {0.03f, 0.035f}, {0, 0, 0}, {0.045f, 0.05f}, hair);
  }
  return m.Finish();
}

}  // namespace

CharacterModel CharacterModel::Of(int id) {
  const CharacterDesign& d = DesignOf(id);
  CharacterModel model;
  model.skeleton = Skeleton::Of(d);
  // The names are kept in variables because the builders are handed bare pointers into them. An id
  // outside 0 to 5 keeps its number here although it gets the first design.
  const std::string body = "CharacterBody_" + std::to_string(id);
  const std::string head = "CharacterHead_" + std::to_string(id);
  BodyBuilder b(body.c_str());
  // The ponytail also decides the clothes: its wearer gets short sleeves and shorts.
  const bool summer = d.headwear == Headwear::kPonytail;
  AddTorso(b, d, model.skeleton);
  AddLimbs(b, d, model.skeleton, summer, summer);
  AddGear(b, d, model.skeleton);
  b.Finish(model);
  model.head = MakeHead(d, head.c_str());
  // Adding to z goes down, so this lies 0.03 of the height below the shoulder joints.
  model.back = {-0.07f, 0, model.skeleton.Joint(Bone::kUpperArmLeft).z + 0.03f * d.height};
  model.headMiddle = model.skeleton.Joint(Bone::kHead) + kHeadMiddle;
  return model;
}

}  // namespace brisko

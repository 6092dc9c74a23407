// Objects made from templates, the handles that notice their death, and the
// single-instance accessors.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SingleInstance.h"
#include "engine/physics/Physics.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/LogErrors.h"

namespace brisko {
namespace {

using testing::ExpectLogErrors;
using testing::Recorder;
using Log = std::vector<std::string>;

// A shot: its trail and flame are parts of its own tree; its owner and its
// target are not.
class Shot : public Component {
 public:
  // Defaults differ from the values the template sets, so a copy that lost its fields would show
  // speed 1 and null pointers.
  float speed = 1;
  Transform* trail = nullptr;
  std::vector<Component*> parts;
  GameObject* owner = nullptr;
  ObjectRef<GameObject> target;

  // Hands over every reference the shot holds, inward and outward alike, and leaves the choice to
  // the map. A reference into the copied tree is switched to its counterpart in the copy, while
  // one that leads outside stays. So trail and parts change, and owner and target still name the
  // player.
  void RemapReferences(const CloneMap& map) override {
    map.Remap(trail);
    map.Remap(parts);
    map.Remap(owner);
    map.Remap(target);
  }
  void FixedUpdate() override { transform().SetLocalPosition(transform().localPosition() + Vector3(speed, 0, 0)); }
};

// Not copyable: owns something only it may free.
class Owner : public Component {
 public:
  // A unique_ptr member deletes the class's copy constructor, which is what makes any tree holding
  // an Owner impossible to instantiate.
  std::unique_ptr<int> held = std::make_unique<int>(1);
};

class Controller : public SingleInstance<Controller> {};

// Needs its target set by the scene.
class Follower : public Component {
 public:
  // Has to be set before Awake runs, so either in the scene's builder or while the object is
  // inactive.
  Transform* target = nullptr;
  void Awake() override { Required(target, "target"); }
};

// Plays a scene with a live Player and, under an inactive holder, a template tree of Shot, Trail
// and Flame. Tests copy the shot with Instantiate, run frames with Step and read what happened
// from the log.
class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register(0, "Game", [this](Scene& scene) {
      player = &scene.CreateObject("Player");
      player->AddComponent<Collider>().moving = true;
      player->AddComponent<Recorder>(log);
      templates = &scene.CreateObject("Templates");
      // The holder is off, but the shot's own active flag stays on. The template therefore sleeps
      // in place, while a copy made outside the holder is active at once.
      templates->SetActive(false);
      shot = &scene.CreateObject("Shot", &templates->transform());
      shot->SetTag("Shot");
      shot->SetLayer(7);
      auto& s = shot->AddComponent<Shot>();
      s.speed = 0.25f;
      s.owner = player;
      s.target = *player;
      auto& trail = scene.CreateObject("Trail", &shot->transform());
      trail.transform().SetLocalPosition({0, 0, -1});
      trail.AddComponent<Recorder>(log);
      auto& flame = scene.CreateObject("Flame", &trail.transform());
      // Turned off by its own flag, so it stays asleep in a copy even though everything above it
      // is active.
      flame.SetActive(false);
      s.trail = &trail.transform();
      // One part sits on the child and one on the grandchild, and they are of different types, so
      // remapping is tested at both depths and through base class pointers.
      s.parts = {&trail.AddComponent<Collider>(), &flame.AddComponent<Recorder>(log)};
      shot->AddComponent<Collider>();
    });
    engine.scenes().LoadNow(0);
    scene = engine.scenes().active();
    // One frame gets the player's Awake, OnEnable and Start out of the way, so that after the
    // clear a test sees just its own callbacks.
    Step();
    log.clear();
  }
  // Each frame lasts exactly one fixed step, so n frames give n calls of FixedUpdate.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(Time::fixedDeltaTime);
  }

  Log log;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  Scene* scene = nullptr;
  GameObject* player = nullptr;
  GameObject* templates = nullptr;
  GameObject* shot = nullptr;
};

TEST_F(InstantiateTest, CopiesTheTreeWithItsFieldsAndRepointsReferencesIntoIt) {
  GameObject* copy = scene->Instantiate(*shot, Vector3(3, 0, 0), Quaternion(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Path(), "Shot");
  EXPECT_EQ(copy->tag(), "Shot");
  EXPECT_EQ(copy->layer(), 7);
  EXPECT_TRUE(copy->activeInHierarchy()) << "made outside the inactive holder";
  EXPECT_EQ(copy->transform().position(), Vector3(3, 0, 0));
  ASSERT_EQ(copy->transform().childCount(), 1);
  Transform& trail = *copy->transform().GetChild(0);
  EXPECT_EQ(trail.localPosition(), Vector3(0, 0, -1));
  ASSERT_EQ(trail.childCount(), 1);
  EXPECT_FALSE(trail.GetChild(0)->gameObject().activeSelf());

  const Shot& s = *copy->GetComponent<Shot>();
  EXPECT_EQ(s.speed, 0.25f);
  EXPECT_EQ(s.trail, &trail);
  ASSERT_EQ(s.parts.size(), 2u);
  EXPECT_EQ(s.parts[0], trail.gameObject().GetComponent<Collider>());
  EXPECT_EQ(s.parts[1], trail.GetChild(0)->gameObject().GetComponent<Recorder>());
  // Wiring that leads out of the template stays.
  EXPECT_EQ(s.owner, player);
  EXPECT_EQ(s.target.Get(), player);
  // The template's own pointer still leads to its own child: remapping touches the copy, not the
  // source.
  EXPECT_EQ(shot->GetComponent<Shot>()->trail, shot->transform().GetChild(0));

  // The copy wakes at once; the inactive flame stays asleep; Start comes with the next frame.
  EXPECT_EQ(log, (Log{"Trail.Awake", "Trail.OnEnable"}));
  Step();
  EXPECT_EQ(log, (Log{"Trail.Awake", "Trail.OnEnable", "Trail.Start"}));
  // One fixed step moves the copy by its copied speed, 3 + 0.25 = 3.25. The default speed of 1
  // would give 4.
  EXPECT_FLOAT_EQ(copy->transform().position().x, 3.25f);
}

TEST_F(InstantiateTest, CopiesOfALiveVolumeTakeTheirOwnPlaceInTheGrid) {
  player->transform().SetLocalPosition({20, 0, 0});
  Step();
  // This copy moves 0.25 a step, so it reaches 17.25 here and 17.5 in the last step, still short
  // of the player at 20.
  GameObject* first = scene->Instantiate(*shot, Vector3(17, 0, 0), Quaternion(1, 0, 0, 0));
  Step();
  log.clear();
  // Copied from a volume already in the grid, in the same cells, clear of the player.
  ASSERT_NE(scene->Instantiate(*first, Vector3(19.5f, 0, 0), Quaternion(1, 0, 0, 0)), nullptr);
  // The second copy starts at 19.5 and moves to 19.75, right beside the player. An exact count of
  // one fails both if the copy is not found and if it is reported twice.
  Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Player.Enter:Shot"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Player.Enter:Trail"), 1);
}

TEST_F(InstantiateTest, RefusesWhatCannotBeCopiedAndMakesNothing) {
  // Placed on a child rather than on the shot itself, so the refusal has to come from a look
  // through the whole tree.
  shot->transform().GetChild(0)->gameObject().AddComponent<Owner>();
  // Counted before the attempt: an equal count afterwards shows that no half-made tree was left
  // behind.
  const size_t objects = scene->objectCount();
  {
    ExpectLogErrors refused("cannot instantiate 'Templates/Shot': its brisko::(anonymous namespace)::Owner on "
                            "'Templates/Shot/Trail' cannot be copied");
    EXPECT_EQ(scene->Instantiate(*shot), nullptr);
    EXPECT_EQ(refused.count(), 1);
  }
  EXPECT_EQ(scene->objectCount(), objects);

  // Built directly, outside the scene manager. The object is copyable, so its scene is the sole
  // ground for refusal.
  Scene other(9, "Other");
  ExpectLogErrors foreign("cannot instantiate 'Elsewhere': it belongs to another scene");
  EXPECT_EQ(scene->Instantiate(other.CreateObject("Elsewhere")), nullptr);
  EXPECT_EQ(foreign.count(), 1);
}

TEST_F(InstantiateTest, HandlesDieWithTheirObjectAndChildrenAtTheDestroyCall) {
  GameObject* copy = scene->Instantiate(*shot);
  ObjectRef<GameObject> ref(*copy);
  ObjectRef<Transform> trail(copy->transform().GetChild(0));
  ObjectRef<Shot> behaviour(copy->GetComponent<Shot>());
  ObjectRef<Collider> none;
  EXPECT_EQ(ref.Get(), copy);
  EXPECT_TRUE(trail);
  EXPECT_FALSE(none);
  EXPECT_EQ(behaviour->speed, 0.25f);

  // The handles turn empty at this call, although the objects stay in the scene until the frame
  // ends. Code that checks a handle thus stops using a doomed object at once.
  scene->Destroy(*copy);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(trail) << "a child goes with its parent";
  EXPECT_FALSE(behaviour);
  // Taken after Destroy, and still includes the copy's three objects: Shot, Trail and Flame.
  const size_t objects = scene->objectCount();
  Step();
  EXPECT_EQ(scene->objectCount(), objects - 3) << "the objects themselves go at the end of the frame";

  // A new object in the freed slot is not the old one.
  GameObject* next = scene->Instantiate(*shot);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ObjectRef<GameObject>(next).Get(), next);
}

TEST_F(InstantiateTest, HandlesDieWithTheirScene) {
  ObjectRef<GameObject> ref(player);
  // The next scene has an object of the same name, which the old handle must not pick up.
  engine.scenes().Register(1, "Next", [](Scene& s) { s.CreateObject("Player"); });
  engine.scenes().LoadNow(1);
  EXPECT_FALSE(ref);
}

TEST_F(InstantiateTest, ReparentingADestroyedObjectIsRefused) {
  GameObject* copy = scene->Instantiate(*shot);
  Transform& trail = *copy->transform().GetChild(0);
  scene->Destroy(*copy);
  ExpectLogErrors refused("cannot put 'Shot/Trail' under 'the scene root': it is destroyed");
  // Were the move allowed, the child would leave its doomed parent and could survive the teardown
  // at the frame's end.
  trail.SetParent(nullptr);
  EXPECT_EQ(refused.count(), 1);
  Step();
  // A bare name matches at the scene root, where an escaped trail would be. The template's trail
  // lies under Templates/Shot and does not match.
  EXPECT_EQ(scene->Find("Trail"), nullptr);
}

TEST_F(InstantiateTest, SingleInstanceIsClaimedAtCreationAndASecondIsAnError) {
  auto& first = scene->CreateObject("Main").AddComponent<Controller>();
  // Checked before any frame runs, so the claim cannot depend on Start.
  EXPECT_EQ(Controller::Instance(), &first);
  ExpectLogErrors second("a second brisko::(anonymous namespace)::Controller on 'Spare': 'Main' has the scene's one");
  scene->CreateObject("Spare").AddComponent<Controller>();
  EXPECT_EQ(second.count(), 1);
  EXPECT_EQ(Controller::Instance(), &first);

  scene->Destroy(first.gameObject());
  // Destroyed objects go at the end of the frame, so a frame has to pass before the place is free
  // for another.
  Step();
  EXPECT_EQ(Controller::Instance(), nullptr);
  auto& again = scene->CreateObject("Main").AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), &again);
  engine.scenes().LoadNow(0);
  EXPECT_EQ(Controller::Instance(), nullptr) << "a new scene does not see the last one's";
}

TEST_F(InstantiateTest, AMissingRequiredReferenceIsAnErrorNamingTheObjectAndField) {
  ExpectLogErrors missing("Player/Camera: brisko::(anonymous namespace)::Follower.target is not set");
  // The camera is active when the component is added, so Awake runs before a target could be
  // assigned.
  scene->CreateObject("Camera", &player->transform()).AddComponent<Follower>();
  auto& wired = scene->CreateObject("Camera2", &player->transform());
  // Switched off first, which holds Awake back until SetActive(true). By then the target is set,
  // so the error count stays at one.
  wired.SetActive(false);
  wired.AddComponent<Follower>().target = &player->transform();
  wired.SetActive(true);
  EXPECT_EQ(missing.count(), 1);
}

}  // namespace
}  // namespace brisko

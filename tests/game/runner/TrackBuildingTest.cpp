/*
 * Drives a runner at one loop point per step and checks what gets placed along the way: pieces,
 * obstacles, pickups and the gate, at which points and in what pose. The tests find a placement by
 * comparing positions or parents from before a step with those after it. RunLaps does this over
 * whole laps and returns one record per switch for several tests to check, while others step the
 * fixture themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunnerFixture.h"
#include "engine/core/Transform.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/PathPatch.h"
#include "tests/support/Waiting.h"

namespace brisko {
namespace {

constexpr int kLoop = 113;
// The points at which a lap switches pieces, in running order. Record i belongs to entry i % 12,
// so record 13 must be for point 11.
const std::vector<int> kSwitchIndices = {2, 11, 21, 30, 39, 49, 58, 67, 77, 87, 96, 106};

// Fast enough that the runner reaches one point per fixed step.
RunnerFixture FastRunner(unsigned seed = 7, bool review = true) {
  return RunnerFixture({.vel = 1000, .maxVel = 1, .review = review, .seed = seed});
}

bool Near(Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-3f; }

// The chunk and slot (0..3) whose place an obstacle now has.
std::pair<Transform*, int> SlotAt(const RunnerFixture& f, Vector3 p) {
  // Works because no two slots share a place; the first one within Near's tolerance is taken.
  for (Transform* chunk : f.chunks) {
    for (int i = 0; i < 4; ++i) {
      if (Near(chunk->GetChild(i)->position(), p)) return {chunk, i};
    }
  }
  // In no slot, as when an obstacle was moved elsewhere. Callers check for -1 before they use the
  // chunk.
  return {nullptr, -1};
}

// What one switch changed. The index is the point the runner headed for before the step, and the
// two pieces are NxtPathID after and before it.
struct SwitchRecord {
  int index;
  int newPiece;
  int previousPiece;
  std::vector<int> obstacleSlots;  // slots that received an obstacle
  int pickupsAttached;
};

// Runs `laps` laps, one point per step, recording each switch.
std::vector<SwitchRecord> RunLaps(RunnerFixture& f, int laps, std::vector<int>* gateSteps = nullptr) {
  std::vector<SwitchRecord> records;
  // Starting at the first switch point keeps the twelve records of each lap together, beginning
  // with point 2.
  f.RunUntilHeadingFor(2);
  const Transform* pickups[] = {f.magnetPickup, f.shieldPickup, f.boostPickup, f.atmPickup};
  for (int step = 0; step < laps * kLoop; ++step) {
    // Everything to compare is read before the step, since the step processes this point and moves
    // the index on.
    const int index = f.lerp->Index();
    const int stepCount = f.lerp->StepCount();
    const int previousPiece = f.lerp->NxtPathID;
    std::vector<Vector3> before;
    for (Transform* o : f.obstacles) before.push_back(o->position());
    const Vector3 gateBefore = f.gate->position();

    f.Step();
    EXPECT_EQ(f.lerp->Index(), (index + 1) % kLoop) << "one point per step";
    // The gate counts as placed only if it moved in this step and now stands at GatePlace; a move
    // to another place is ignored.
    if (gateSteps && !Near(gateBefore, f.gate->position()) && Near(f.gate->position(), f.lerp->GatePlace)) {
      gateSteps->push_back(index);
    }
    // The step count changes only at a switch, so an unchanged one means there is nothing to
    // record.
    if (f.lerp->StepCount() == stepCount) continue;
    SwitchRecord r{index, f.lerp->NxtPathID, previousPiece, {}, 0};
    Transform* chunk = nullptr;
    for (size_t o = 0; o < f.obstacles.size(); ++o) {
      const Vector3 now = f.obstacles[o]->position();
      if (Near(now, before[o])) continue;
      const auto [slotChunk, slot] = SlotAt(f, now);
      // The obstacle moved, but not into a slot, so it is no placement.
      if (slot < 0) continue;
      r.obstacleSlots.push_back(slot);
      EXPECT_TRUE(chunk == nullptr || chunk == slotChunk) << "one chunk per switch";
      chunk = slotChunk;
    }
    for (const Transform* p : pickups) {
      // The chunk is known only from an obstacle that landed in it during this step; without one,
      // no pickup is counted.
      if (chunk && p->IsChildOf(*chunk)) ++r.pickupsAttached;
    }
    records.push_back(r);
  }
  return records;
}

TEST(TrackBuilding, EveryLapHasTwelveSwitchesAndOneGateAtPointNinetySix) {
  RunnerFixture f = FastRunner();
  std::vector<int> gates;
  const std::vector<SwitchRecord> records = RunLaps(f, 3, &gates);
  ASSERT_EQ(records.size(), 36u);
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].index, kSwitchIndices[i % 12]);
  EXPECT_EQ(gates, (std::vector<int>{96, 96, 96}));
}

TEST(TrackBuilding, FirstPointReachedCountsAndScoresOne) {
  RunnerFixture f = FastRunner();
  f.RunUntilHeadingFor(2);
  EXPECT_EQ(ScoreManager::Distance(), 0);
  f.Step();
  EXPECT_EQ(ScoreManager::Distance(), 1) << "the first call is for point 2";
}

TEST(TrackBuilding, MarkedSwitchesNeverRepeatThePreviousPiece) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    RunnerFixture f = FastRunner(seed);
    for (const SwitchRecord& r : RunLaps(f, 10)) {
      // These four switches draw from the same group of ten as the switch before them, so only
      // here could a piece follow itself. Point 49 follows 39, both from pieces 0 to 9; point 58
      // changes to 10 to 19.
      if (r.index == 21 || r.index == 49 || r.index == 77 || r.index == 106) {
        EXPECT_NE(r.newPiece, r.previousPiece) << "seed " << seed << " switch " << r.index;
      }
      // The tens digit of a piece is its group: piece 14 gives 14 / 10 = 1, which is right at
      // points 2, 30, 58 and 87.
      const bool groupOk = r.newPiece / 10 == (r.index == 39 || r.index == 49 || r.index == 96 || r.index == 106 ? 0
                                               : r.index == 2 || r.index == 30 || r.index == 58 || r.index == 87 ? 1
                                                                                                                 : 2);
      EXPECT_TRUE(groupOk) << "switch " << r.index << " placed piece " << r.newPiece;
    }
  }
}

TEST(TrackBuilding, ObstacleLocksTightenOnceEveryEnvironmentCycle) {
  RunnerFixture f = FastRunner();
  f.Step();
  std::vector<std::pair<int, int>> locks{{f.lerp->ObsLock0(), f.lerp->ObsLock1()}};
  std::vector<int> laps{f.lerp->Lap()};
  for (int step = 0; step < 34 * kLoop; ++step) {
    f.Step();
    // A change of either the lap or a lock adds to both lists. Four entries in each therefore also
    // prove that lap and locks changed in the same step; a lock changing later would add a fifth.
    if (f.lerp->Lap() != laps.back() || std::pair(f.lerp->ObsLock0(), f.lerp->ObsLock1()) != locks.back()) {
      laps.push_back(f.lerp->Lap());
      locks.emplace_back(f.lerp->ObsLock0(), f.lerp->ObsLock1());
    }
  }
  EXPECT_EQ(laps, (std::vector<int>{0, 1, 2, 3}));
  // Slots are numbered 0 to 3, so a lock of -1 matches none; the last pair leaves all four open.
  EXPECT_EQ(locks, (std::vector<std::pair<int, int>>{{1, 3}, {1, 2}, {-1, 3}, {-1, -1}}));
}

TEST(TrackBuilding, LockedSlotsStayEmptyAndOthersTakeObstacles) {
  RunnerFixture f = FastRunner();
  for (const SwitchRecord& r : RunLaps(f, 2)) {
    // Locks (1, 3) hold for the first eight laps.
    for (int slot : r.obstacleSlots) EXPECT_TRUE(slot == 0 || slot == 2) << "switch " << r.index;
    // With slots 1 and 3 locked, two remain, and each holds an obstacle or a pickup: one obstacle
    // and one pickup give 1 + 1 = 2.
    EXPECT_EQ(static_cast<int>(r.obstacleSlots.size()) + r.pickupsAttached, 2) << "switch " << r.index;
  }
}

TEST(TrackBuilding, CashMachineIsPlacedOnlyOutsideReviewMode) {
  {
    RunnerFixture f = FastRunner(3, /*review=*/true);
    for (const SwitchRecord& r : RunLaps(f, 3)) {
      EXPECT_EQ(f.atmPickup->parent(), nullptr) << "switch " << r.index;
      EXPECT_GE(r.obstacleSlots.size() + static_cast<size_t>(r.pickupsAttached), 2u);
    }
  }
  {
    RunnerFixture f = FastRunner(3, /*review=*/false);
    bool placed = false;
    for (int step = 0; step < 2 * kLoop && !placed; ++step) {
      f.Step();
      placed = f.atmPickup->parent() != nullptr;
    }
    EXPECT_TRUE(placed);
  }
}

TEST(TrackBuilding, DistanceChallengeIsMetOnPassingItsAmount) {
  RunnerFixture f({.vel = 1000, .maxVel = 1, .review = false});
  ScoreManager::DailyChallengeID = 1;
  ScoreManager::DailyChallengeAmount = 500;
  // Reaching the amount is not enough: at 500 the challenge is still open, and the step to 501
  // meets it and sets the ID to -1.
  ASSERT_TRUE(
      testing::StepUntil([] { return ScoreManager::Distance() >= 500; }, [&] { f.Step(); }, 5000, "a distance of 500"));
  EXPECT_EQ(ScoreManager::DailyChallengeID, 1);
  f.Step();
  EXPECT_EQ(ScoreManager::Distance(), 501);
  EXPECT_EQ(ScoreManager::DailyChallengeID, -1);
  // Further steps stay above the amount, so a completion reported on every point would show up in
  // the count.
  f.Step(300);
  EXPECT_EQ(f.service.challengesCompleted, 1);
}

TEST(TrackBuilding, StartingEnvironmentPlacesItsFirstPieces) {
  RunnerFixture f = FastRunner(11);
  const int first = f.lerp->CurPathId;
  // Pieces start as an even and odd pair, and the piece ten further on shares the first one's
  // place: with first = 4, the next is 5, and pieces 4 and 14 both stand at the origin.
  EXPECT_EQ(first % 2, 0);
  EXPECT_EQ(f.lerp->NxtPathID, first + 1);
  EXPECT_TRUE(Near(f.pieces[static_cast<size_t>(first)]->transform().position(), Vector3(0, 0, 0)));
  EXPECT_TRUE(Near(f.pieces[static_cast<size_t>(first)]->transform().localScale(), Vector3(-5.95f, 5.95f, -5.95f)));
  EXPECT_TRUE(Near(f.pieces[static_cast<size_t>(10 + first)]->transform().position(), Vector3(0, 0, 0)));
}

}  // namespace
}  // namespace brisko

namespace brisko {
namespace {

// The normalised axes of a transform's world frame.
glm::mat3 Axes(const Transform& t) {
  // The matrix columns are the local x, y and z axes in world space. Normalising drops their size
  // but keeps their direction, so a mirrored axis still differs from an unmirrored one.
  const glm::mat4& m = t.localToWorldMatrix();
  return glm::mat3(glm::normalize(Vector3(m[0])), glm::normalize(Vector3(m[1])), glm::normalize(Vector3(m[2])));
}

TEST(TrackBuilding, PlacedObstaclesTakeTheSlotsWholeFrameInEveryMirroredQuarter) {
  RunnerFixture f = FastRunner();
  // A size of their own shows whether placing an obstacle keeps its scale or lets the slot's leak
  // in.
  for (Transform* o : f.obstacles) o->SetLocalScale(Vector3(0.25f));
  f.RunUntilHeadingFor(2);
  int checked = 0;
  for (int step = 0; step < 2 * kLoop; ++step) {
    std::vector<Vector3> before;
    for (Transform* o : f.obstacles) before.push_back(o->position());
    f.Step();
    for (size_t o = 0; o < f.obstacles.size(); ++o) {
      const Transform& obstacle = *f.obstacles[o];
      if (Near(obstacle.position(), before[o])) continue;
      const auto [chunk, slot] = SlotAt(f, obstacle.position());
      if (slot < 0) continue;
      const glm::mat3 want = Axes(*chunk->GetChild(slot));
      const glm::mat3 got = Axes(obstacle);
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LT(glm::length(got[axis] - want[axis]), 1e-4f) << "axis " << axis << " at point " << f.lerp->Index();
      }
      // Comparing lengths ignores the signs that mirroring brings into the scale.
      EXPECT_NEAR(glm::length(obstacle.lossyScale()), glm::length(Vector3(0.25f)), 1e-5f) << "its own size";
      ++checked;
    }
  }
  // Two laps have 24 switches, so this asks for more than one checked obstacle per switch on
  // average.
  EXPECT_GT(checked, 24) << "obstacles were placed in all four quarters";
}

TEST(TrackBuilding, PickupsLookTheSameEachTimeTheyArePlaced) {
  RunnerFixture f = FastRunner();
  const Transform* pickups[] = {f.magnetPickup, f.shieldPickup, f.boostPickup};
  std::vector<Vector3> scales[3];
  const Transform* parents[3] = {nullptr, nullptr, nullptr};
  for (int step = 0; step < 3 * kLoop; ++step) {
    f.Step();
    for (int p = 0; p < 3; ++p) {
      // A new parent that is not null marks a placement; being detached, or staying on the same
      // parent, does not.
      if (pickups[p]->parent() != parents[p] && pickups[p]->parent() != nullptr) {
        // Mirrored chunks flip signs in the world scale, so only the magnitudes are kept.
        scales[p].push_back(glm::abs(pickups[p]->lossyScale()));
      }
      parents[p] = pickups[p]->parent();
    }
  }
  ASSERT_GE(scales[0].size(), 3u) << "the magnet is placed every third switch";
  for (const auto& placed : scales) {
    for (const Vector3 s : placed) EXPECT_LT(glm::length(s - placed.front()), 1e-4f);
  }
}

}  // namespace
}  // namespace brisko

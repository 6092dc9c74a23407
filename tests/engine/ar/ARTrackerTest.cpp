// The marker's status as the game hears it: found, tracked and lost events
// from camera frames, the camera's start, pause and stop, and handlers that
// come and go while events are being delivered.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ar/ARCamera.h"
#include "engine/ar/ARTracker.h"
#include "engine/ar/SimulatedARBackend.h"
#include "engine/log/Log.h"
#include "engine/ui/Input.h"
#include "tests/support/LogErrors.h"

namespace brisko {
namespace {

using S = TrackingStatus;

// Frames as a test scripts them: each Poll takes the next of `seen`.
class ScriptedBackend : public ARBackend {
 public:
  // One entry for each frame, true where the marker is in view.
  std::vector<bool> seen;
  int grace = 0;
  bool startFails = false;
  bool failAfterScript = false;
  // The number of scripted frames handed out so far. Tests read it to see whether the camera was
  // polled at all.
  size_t next = 0;
  CameraIntrinsics lens = CameraIntrinsics::FromFieldOfView(640, 480, 60);

  bool Start(std::string* error) override {
    if (startFails) *error = "no camera here";
    return !startFails;
  }
  void Stop() override {}
  void SetPaused(bool) override {}
  bool SetFocusMode(FocusMode) override { return false; }
  // Past the end of the script there is either nothing new, which changes no status, or a failed
  // source when failAfterScript is set. The error text is written only in the failing case.
  PollResult Poll(ARFrame& frame, std::string* error) override {
    if (next >= seen.size()) {
      if (!failAfterScript) return PollResult::kNothingNew;
      *error = "unplugged";
      return PollResult::kSourceFailed;
    }
    frame.markerSeen = seen[next++];
    // The pose is 2 ahead in z for every frame, so a test can tell a delivered pose from an empty
    // one.
    frame.pose.position = {0, 0, 2};
    return PollResult::kFrame;
  }
  [[nodiscard]] std::shared_ptr<Texture> picture() const override { return nullptr; }
  [[nodiscard]] const CameraIntrinsics& intrinsics() const override { return lens; }
  [[nodiscard]] int missedFramesBeforeLost() const override { return grace; }
  [[nodiscard]] std::string markerName() const override { return "test marker"; }
};

// Camera and tracker are reached through static calls, so state would carry over between tests.
// SetUp resets it before adding the handler that records each change, and the subscription is a
// member so that the handler lives as long as the test.
class ARTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    ARCamera::Reset();
    Input::Reset();
    mSubscription = ARTracker::RegisterStatusHandler([this](const MarkerStatusChange& c) {
      mChanges.push_back(c.current);
      mNames.push_back(c.markerName);
    });
  }
  // The camera takes ownership of the backend. The returned reference lets a test set flags before
  // Start or read `next` later, and is good only while that backend stays installed.
  ScriptedBackend& Install(std::vector<bool> seen, int grace) {
    auto backend = std::make_unique<ScriptedBackend>();
    backend->seen = std::move(seen);
    backend->grace = grace;
    ScriptedBackend& kept = *backend;
    ARCamera::Install(std::move(backend));
    return kept;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ARCamera::Update();
  }

  Subscription mSubscription;
  std::vector<S> mChanges;
  std::vector<std::string> mNames;
};

struct StatusCase {
  const char* name;
  std::vector<bool> seen;
  int grace;
  std::vector<S> changes;
};

// GoogleTest finds this function by its name and uses it to print a case by its name in place of
// its raw bytes.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class StatusSequence : public ARTrackerTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusSequence, FramesGiveTheseChanges) {
  const StatusCase& c = GetParam();
  Install(c.seen, c.grace);
  ASSERT_TRUE(ARCamera::Start());
  Frames(static_cast<int>(c.seen.size()) + 2);  // frames past the script bring nothing new
  EXPECT_EQ(mChanges, c.changes);
}

// A change is expected only when the status differs from the one before. With a grace of 2, the
// frames true, false, false, false give detected, then extended on the first miss, nothing new on
// the second, and no pose on the third. A marker seen again within the grace goes back to tracked,
// while one seen after a loss starts again at detected. The names become parts of test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tracker, StatusSequence,
    ::testing::Values(
        StatusCase{"LostAtOnceWithoutGrace", {true, true, false}, 0, {S::kDetected, S::kTracked, S::kNoPose}},
        StatusCase{
            "GraceHoldsTheLastPose", {true, false, false, false}, 2, {S::kDetected, S::kExtendedTracked, S::kNoPose}},
        StatusCase{"SeenAgainWithinGraceIsTracked",
                   {true, true, false, true},
                   2,
                   {S::kDetected, S::kTracked, S::kExtendedTracked, S::kTracked}},
        StatusCase{"FoundAgainAfterLossIsDetected", {true, false, true}, 0, {S::kDetected, S::kNoPose, S::kDetected}},
        StatusCase{"NeverSeenNeverChanges", {false, false}, 0, {}}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST_F(ARTrackerTest, ChangesNameTheMarkerAndKeepItsPose) {
  Install({true}, 0);
  ASSERT_TRUE(ARCamera::Start());
  Frames(1);
  ASSERT_EQ(mNames, std::vector<std::string>{"test marker"});
  EXPECT_TRUE(ARTracker::isMarkerFound());
  EXPECT_FLOAT_EQ(ARTracker::pose().position.z, 2);
}

TEST_F(ARTrackerTest, NoMarkerWithoutARunningCamera) {
  // The marker is in every frame and the grace is long, so a loss in this test can come only from
  // the camera's own state.
  ScriptedBackend& backend = Install({true, true, true, true, true}, 5);
  Frames(1);
  EXPECT_TRUE(mChanges.empty()) << "a camera that was never started sees nothing";

  ASSERT_TRUE(ARCamera::Start());
  Frames(1);
  ARCamera::Pause(true);  // lost at once, not after the grace
  EXPECT_EQ(mChanges, (std::vector<S>{S::kDetected, S::kNoPose}));
  Frames(1);
  // The count is 1 for all three calls to Frames so far: the one before Start and the one during
  // the pause took nothing from the script.
  EXPECT_EQ(backend.next, 1u) << "a paused camera is not read";

  ARCamera::Pause(false);
  Frames(1);
  // Stopping reports the loss by itself, with no further frame.
  ARCamera::Stop();
  EXPECT_EQ(mChanges, (std::vector<S>{S::kDetected, S::kNoPose, S::kDetected, S::kNoPose}));
}

TEST_F(ARTrackerTest, StartedAndResumedHandlersHearTheirEventsOnly) {
  Install({}, 0);
  int started = 0, resumed = 0;
  Subscription a = ARCamera::OnStarted([&] { ++started; });
  Subscription b = ARCamera::OnResumed([&] { ++resumed; });
  // This pause and resume come before Start, so they must not reach the handler. Only the second
  // pair, on a running camera, counts.
  ARCamera::Pause(true);
  ARCamera::Pause(false);
  EXPECT_EQ(resumed, 0) << "a camera that is not started does not resume";
  ASSERT_TRUE(ARCamera::Start());
  ASSERT_TRUE(ARCamera::Start());  // already running: not started twice
  ARCamera::Pause(true);
  ARCamera::Pause(false);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(resumed, 1);
}

TEST_F(ARTrackerTest, ACameraThatCannotStartOrFailsLaterIsOff) {
  // These two expect the errors the test provokes and count them, so each message can be checked
  // to appear exactly once.
  testing::ExpectLogErrors notStarted("The AR camera did not start");
  testing::ExpectLogErrors stopped("The AR camera stopped");
  // The flag is set after Install, which works because the backend is first asked to start in the
  // call below.
  Install({}, 0).startFails = true;
  EXPECT_FALSE(ARCamera::Start());
  EXPECT_FALSE(ARCamera::isStarted());

  Install({true}, 3).failAfterScript = true;
  ASSERT_TRUE(ARCamera::Start());
  // The first frame shows the marker and the second finds the script used up, which fails the
  // source. A grace of 3 would have held the marker through a mere miss, so the loss comes from
  // the failure.
  Frames(2);
  EXPECT_FALSE(ARCamera::isStarted());
  EXPECT_EQ(mChanges, (std::vector<S>{S::kDetected, S::kNoPose})) << "an unplugged camera loses the marker at once";
  EXPECT_EQ(notStarted.count(), 1);
  EXPECT_EQ(stopped.count(), 1);
}

TEST_F(ARTrackerTest, AHandlerGoneIsNeverCalledEvenMidDelivery) {
  Install({true, false}, 0);
  int first = 0, second = 0;
  // Declared before the first handler because that handler captures it, while it is filled only
  // afterwards. The order of registration matters too: the handler that cancels must be called
  // before the one it cancels.
  Subscription secondSub;
  Subscription firstSub = ARTracker::RegisterStatusHandler([&](const MarkerStatusChange&) {
    ++first;
    secondSub.Cancel();  // the one after it in this very delivery
    firstSub.Cancel();   // and itself
  });
  secondSub = ARTracker::RegisterStatusHandler([&](const MarkerStatusChange&) { ++second; });
  ASSERT_TRUE(ARCamera::Start());
  // Two changes are delivered, found and lost. The first handler hears one of them and then
  // removes itself; the second has been cancelled before its turn and hears none.
  Frames(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(mChanges.size(), 2u) << "the others still hear every change";
  {
    // The subscription ends with this block, so the new detection below must not raise the count.
    Subscription scoped = ARTracker::RegisterStatusHandler([&](const MarkerStatusChange&) { ++second; });
  }
  Install({true}, 0);
  ASSERT_TRUE(ARCamera::Start());
  Frames(1);
  EXPECT_EQ(second, 0) << "a subscription that went out of scope took its handler with it";
}

TEST_F(ARTrackerTest, SimulatedMarkerFollowsItsKey) {
  ARCamera::Install(std::make_unique<SimulatedARBackend>());
  ASSERT_TRUE(ARCamera::Start());
  // One press is two frames, key down and key up. BeginFrame must take in the queued key before
  // the camera updates, or the backend would not see it in that frame.
  const auto press = [this] {
    Input::QueueKey(KeyCode::kM, true);
    Input::BeginFrame();
    Frames(1);
    Input::QueueKey(KeyCode::kM, false);
    Input::BeginFrame();
    Frames(1);
  };
  Frames(1);
  EXPECT_TRUE(mChanges.empty());
  press();
  // The key going down shows the marker, which gives detected. The key going up does not hide it,
  // so the second frame gives tracked. The next press hides it, with a single change.
  EXPECT_EQ(mChanges, (std::vector<S>{S::kDetected, S::kTracked}));
  EXPECT_NE(ARCamera::picture(), nullptr);
  press();
  EXPECT_EQ(mChanges, (std::vector<S>{S::kDetected, S::kTracked, S::kNoPose}));

  // The cast is valid because this test installed a SimulatedARBackend itself. Setting the marker
  // visible by code must lead to the same detection as the key.
  auto& simulated = static_cast<SimulatedARBackend&>(ARCamera::Backend());
  simulated.SetMarkerVisible(true);
  Frames(1);
  EXPECT_EQ(mChanges.back(), S::kDetected);
  EXPECT_TRUE(ARCamera::SetFocusMode(FocusMode::kContinuousAuto));
  EXPECT_EQ(simulated.focusMode(), FocusMode::kContinuousAuto);
}

}  // namespace
}  // namespace brisko

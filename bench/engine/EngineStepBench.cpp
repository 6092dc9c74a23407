// The cost of one fixed step of a scene with 1,000 objects and 200 trigger
// volumes, and the heap allocations it makes (the target is none).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "tools/alloc_counter/AllocationCounter.h"

namespace brisko {
namespace {

constexpr int kObjects = 1000;
constexpr int kVolumes = 200;

// Swings its object back and forth, as obstacles and pickups do.
class Swinger : public Component {
 public:
  explicit Swinger(float phase) : mPhase(phase) {}
  void FixedUpdate() override {
    mPhase += 0.05f;
    Vector3 p = transform().localPosition();
    p.y = std::sin(mPhase);
    transform().SetLocalPosition(p);
  }

 private:
  float mPhase;
};

// Runs along x through the volumes and counts its contacts.
class Mover : public Component {
 public:
  void FixedUpdate() override {
    Vector3 p = transform().localPosition();
    p.x = std::fmod(p.x + 0.5f, static_cast<float>(kVolumes) * 2.0f);
    transform().SetLocalPosition(p);
  }
  void OnTriggerEnter(Collider&) override { ++contacts; }
  long contacts = 0;
};

void BuildScene(Scene& scene) {
  auto& runner = scene.CreateObject("Runner");
  runner.AddComponent<Collider>().moving = true;
  runner.AddComponent<Mover>();
  auto& track = scene.CreateObject("Track");
  for (int i = 1; i < kObjects; ++i) {
    auto& object = scene.CreateObject("Object" + std::to_string(i), &track.transform());
    object.transform().SetLocalPosition({static_cast<float>(i % kVolumes) * 2.0f, 0, 0});
    if (i <= kVolumes) object.AddComponent<Collider>();
    if (i % 5 == 0) object.AddComponent<Swinger>(static_cast<float>(i));
  }
}

void BM_FixedStep(benchmark::State& state) {
  Engine engine;
  engine.scenes().Register(0, "Bench", BuildScene);
  engine.scenes().LoadNow(0);
  Scene& scene = *engine.scenes().active();
  // Warm up: first steps start components and size the contact lists.
  for (int i = 0; i < 1000; ++i) scene.FixedStep();

  const std::uint64_t before = AllocationCount();
  for (auto _ : state) scene.FixedStep();
  const std::uint64_t allocations = AllocationCount() - before;

  state.counters["objects"] = static_cast<double>(scene.objectCount());
  state.counters["volumes"] = kVolumes;
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
// A shot as the AR games make them: a template of three objects with a
// volume, a renderer-sized payload and a behaviour, copied, stepped once and
// destroyed, over and over.
void BM_InstantiateAndDestroy(benchmark::State& state) {
  Engine engine;
  GameObject* shot = nullptr;
  engine.scenes().Register(0, "Bench", [&](Scene& scene) {
    BuildScene(scene);
    auto& holder = scene.CreateObject("Templates");
    holder.SetActive(false);
    shot = &scene.CreateObject("Shot", &holder.transform());
    shot->AddComponent<Collider>();
    shot->AddComponent<Swinger>(0.0f);
    auto& trail = scene.CreateObject("Trail", &shot->transform());
    trail.AddComponent<Collider>().size = {0.2f, 0.2f, 2};
    scene.CreateObject("Flame", &trail.transform());
  });
  engine.scenes().LoadNow(0);
  Scene& scene = *engine.scenes().active();
  for (int i = 0; i < 100; ++i) scene.FixedStep();

  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    GameObject* copy = scene.Instantiate(*shot, Vector3(10, 0, 0), Quaternion(1, 0, 0, 0));
    scene.FixedStep();
    scene.Destroy(*copy);
    scene.EndOfFrame();
  }
  const std::uint64_t allocations = AllocationCount() - before;
  state.counters["allocs_per_spawn"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_InstantiateAndDestroy);

BENCHMARK(BM_FixedStep)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("median", [](const std::vector<double>& v) {
      std::vector<double> s = v;
      std::sort(s.begin(), s.end());
      return s[s.size() / 2];
    });

}  // namespace
}  // namespace brisko

BENCHMARK_MAIN();

#pragma once

#include <array>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class CameraFog;
class GameObject;
class Material;
class MeshRenderer;
class ParticleEmitter;
class Texture;
class Transform;

// The runner's look: switches the mist theme (sky, fog, billboards) at each
// lap's end, keeps the ground, track and character in the level colours,
// scrolls the noise overlay, and plays the fades of a run's start, a replay
// and a pause. Every effect is a fixed-step counter idling at 200.
class TextureAnimator : public Component {
 public:
  static constexpr int kIdle = 200;
  static constexpr int kThemeCount = 8;
  static constexpr int kWingCount = 16;

  using MaterialRef = std::shared_ptr<Material>;

  MaterialRef SigiriyaMat, PolonnnaruwaMat, ColomboMat, KandyMat, YapahuwaMat, KurunagalaMat;
  MeshRenderer* CityBoardRenderer = nullptr;
  MeshRenderer* VillageBoardRenderer = nullptr;
  GameObject* CityBoard = nullptr;
  GameObject* VillageBoard = nullptr;
  std::array<MaterialRef, kThemeCount> SkyBox{};
  // Each theme's landscape; only the current theme's is active.
  std::array<GameObject*, kThemeCount> Landscapes{};
  MaterialRef HeadMat;
  std::shared_ptr<Texture> BlackTexture, WhiteTexture;
  ParticleEmitter* EnvParticleSystem = nullptr;
  CameraFog* CamFog = nullptr;
  std::array<Transform*, kWingCount> WingAry{};
  MaterialRef CharacterMat, noiseMat;
  MeshRenderer* HeadGlow = nullptr;
  MeshRenderer* HeadRender = nullptr;
  MaterialRef ObsMat, RewMat, PortalOutlineMat, BackGroundMat;
  std::array<MaterialRef, 6> BackGroundDecoMat{};  // BackGroundDecoMat_0 .. _5
  MaterialRef NegetivePortal, PitMat, RotPitMat, SFX_Mat;
  // Per colour level a hue and a hue swing; entries 0 and 3 are read.
  std::array<std::pair<float, float>, 7> colorHVals{};

  void PlayColorChange();
  void CallRepaly();
  void Reset();
  void SetChangeMist(int mst);
  void SetSkyBox(int i);
  void CallPause();
  void IndicateDeath(bool on);

  void Awake() override;
  void FixedUpdate() override;

  [[nodiscard]] int mistId() const { return mMistID; }
  [[nodiscard]] bool mistChanging() const { return mMistChangeTicks < 50; }

 private:
  void StepMistChange();
  void StepNoise();
  void StepPauseOrReplay();
  void StepWarningBeat();
  void StepLiveFade();
  void StepAppearance();
  void ApplyTheme(int theme);
  void SetGround(Color c, bool withPortalOutline);
  void SetLevelColours();
  void ShowCharacterAtlasCell();
  void ShowCharacterFullTexture();
  [[nodiscard]] float Hue(int entry) const;

  int i = 0;
  int mMistChangeTicks = kIdle;
  int mPauseTicks = kIdle;
  int mReplayTicks = kIdle;
  int mEnvBeatTicks = kIdle;
  int mAppearTicks = kIdle;
  int mLiveColorChange = kIdle;
  float mSmoothStep = 0;
  int mChakra = 0;
  bool mIndicateDeath = false;
  int mMistID = 0;
  Color mBaseColor{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace brisko

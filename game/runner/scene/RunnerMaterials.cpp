#include "game/runner/scene/RunnerMaterials.h"

#include <cstdint>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureShapes.h"
#include "game/common/kit/PixelFont.h"

namespace brisko {

namespace {

std::shared_ptr<Material> Make(const char* name, Color c, ShaderKind shader = ShaderKind::kLit) {
  return std::make_shared<Material>(name, shader, c);
}

// A billboard picture: a sky band with the place's name, a ground band and
// a landmark silhouette, in colours of its own so each place is
// recognisable. The picture has the board face's 5:3 shape.
std::shared_ptr<Material> Board(const char* name, Color sky, Color land, Color mark, int shape) {
  constexpr int kCell = 4;  // the landmark is drawn on a 40 x 24 grid of 4-pixel cells
  constexpr int kWidth = 40 * kCell;
  constexpr int kHeight = 24 * kCell;
  auto texture = std::make_shared<Texture>(name, kWidth, kHeight, sky);
  for (int py = 0; py < kHeight; ++py) {
    for (int px = 0; px < kWidth; ++px) {
      const int x = px / kCell;
      const int y = py / kCell;
      if (y < 5) {
        texture->SetPixel(px, py, land);
        continue;
      }
      const int dx = x - 20;
      bool inMark = false;
      switch (shape) {
        case 0: inMark = y < 15 && dx > -8 && dx < 8; break;                   // a rock
        case 1: inMark = y < 14 && (dx * dx + (y - 5) * (y - 5)) < 64; break;  // a dagoba
        case 2:
          inMark = (y < 17 && (dx == -6 || dx == -5 || dx == 4 || dx == 5)) || (y < 11 && dx > -10 && dx < 10);
          break;
        case 3: inMark = y < 11 && dx > -12 && dx < 12 && ((x + y) % 6 != 0); break;  // a temple roof
        case 4: inMark = y < 15 && dx > -3 && dx < 3; break;                          // a stair
        default: inMark = y < 14 - (dx < 0 ? -dx : dx) / 2; break;                    // a hill
      }
      if (inMark) texture->SetPixel(px, py, mark);
    }
  }
  // The name, in whichever of black and white stands out against the sky.
  const float skyLight = 0.3f * sky.r + 0.59f * sky.g + 0.11f * sky.b;
  const Color ink = skyLight > 0.5f ? Color{0.05f, 0.05f, 0.1f, 1} : Color{1, 1, 0.95f, 1};
  const int scale = PixelFont::TextWidth(name, 2) <= kWidth - 8 ? 2 : 1;
  PixelFont::Paint(*texture, name, (kWidth - PixelFont::TextWidth(name, scale)) / 2,
                   kHeight - PixelFont::kGlyphHeight * scale - 4, ink, scale);
  texture->Apply();
  auto m = Make(name, kWhite, ShaderKind::kUnlit);
  m->mainTexture = texture;
  return m;
}

// A tiling speckle for the scrolling overlay: `base` with value noise of
// `depth` on it. Made from a hash of the pixel's place, not from the game's
// random numbers, so building the scene never changes a run.
std::shared_ptr<Texture> Speckle(const char* name, float base, float depth) {
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture>(name, kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
      h = (h ^ (h >> 13)) * 1274126177u;
      const float n = static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
      // Streaks along the running direction read as speed once scrolled.
      const float streak = ((x * 7 + (y / 4) * 13) % 11 == 0) ? 1.0f : 0.0f;
      const float v = Clamp01(base + depth * (n - 0.5f) + depth * 0.8f * streak);
      texture->SetPixel(x, y, {v, v, v, 1});
    }
  }
  // Sampled without mipmaps or blending of texels: the pane covers most of
  // the screen, and a software rasteriser's trilinear filter there cost
  // more than any other part of the frame; at its faint opacity the grain
  // looks the same.
  texture->pointFilter = true;
  texture->Apply();
  return texture;
}

}  // namespace

RunnerMaterials RunnerMaterials::Make() {
  RunnerMaterials m;
  // The overlay's two looks: light speckle in play, dark while paused.
  m.black = Speckle("NoiseDark", 0.12f, 0.2f);
  m.white = Speckle("NoiseLight", 0.75f, 0.5f);

  m.character = CharacterLooks::Make();
  // A cool light round the character's outline keeps it clear of a night
  // sky and of the mist.
  for (const Ref& look : {m.character.body, m.character.head}) {
    look->rimLight = 0.85f;
    look->rimColor = {0.85f, 0.93f, 1.0f, 1};
  }
  m.game = GameLooks::Make();

  m.track = brisko::Make("Track", kWhite);  // the pieces carry their colours
  m.ground = brisko::Make("BackGround", kBlack);
  m.ground->skyReflection = 0.3f;  // the ground is the sea: it mirrors the sky
  for (size_t i = 0; i < m.groundDecoration.size(); ++i) {
    m.groundDecoration[i] = brisko::Make(("BackGroundDeco_" + std::to_string(i)).c_str(), kBlack);
  }
  m.obstacle = brisko::Make("Obstacle", kBlack);
  m.reward = brisko::Make("Reward", kWhite, ShaderKind::kUnlit);
  m.portalOutline = brisko::Make("PortalOutline", kBlack, ShaderKind::kUnlit);
  m.negativePortal = brisko::Make("NegativePortal", kBlack, ShaderKind::kUnlit);
  m.pit = brisko::Make("Pit", kBlack);
  m.rotatingPit = brisko::Make("RotatingPit", kBlack);
  m.painted = brisko::Make("Painted", kWhite);
  m.marks = brisko::Make("Marks", {0.9f, 0.9f, 0.9f, 1}, ShaderKind::kUnlit);
  m.scenery = brisko::Make("Scenery", kWhite);
  m.scenery->fogReach = 1.8f;
  m.sceneryLights = brisko::Make("SceneryLights", kWhite, ShaderKind::kUnlit);
  m.sceneryLights->fogReach = 3.0f;
  m.sceneryFar = brisko::Make("SceneryFar", kWhite);
  m.sceneryFar->fogReach = 8.0f;
  m.sceneryFarLights = brisko::Make("SceneryFarLights", kWhite, ShaderKind::kUnlit);
  m.sceneryFarLights->fogReach = 8.0f;
  static constexpr Color kGlows[4] = {
      {1, 0.35f, 0.3f, 0.55f}, {0.35f, 0.7f, 1, 0.55f}, {0.45f, 1, 0.35f, 0.55f}, {0.4f, 1, 0.6f, 0.45f}};
  for (size_t k = 0; k < m.pickupGlow.size(); ++k) {
    m.pickupGlow[k] = brisko::Make(("PickupGlow_" + std::to_string(k)).c_str(), kGlows[k], ShaderKind::kAdditive);
    m.pickupGlow[k]->mainTexture = SoftSpotTexture();
  }
  m.portalGlow = brisko::Make("PortalGlow", {0.45f, 0.95f, 1, 1}, ShaderKind::kUnlit);
  m.portalVeil = brisko::Make("PortalVeil", {0.3f, 0.75f, 1, 0.22f}, ShaderKind::kAdditive);

  static constexpr Color kSkyColours[8] = {
      {0.47f, 0.74f, 1.0f, 1}, {0.62f, 0.65f, 0.52f, 1}, {0.08f, 0.08f, 0.26f, 1}, {0.55f, 0.7f, 0.5f, 1},
      {0.12f, 0.1f, 0.3f, 1},  {0.67f, 0.59f, 0.62f, 1}, {1.0f, 0.88f, 0.58f, 1},  {0.6f, 0.66f, 0.7f, 1},
  };
  for (size_t i = 0; i < m.sky.size(); ++i) {
    m.sky[i] = brisko::Make(("Sky_" + std::to_string(i)).c_str(), kSkyColours[i], ShaderKind::kSky);
    m.sky[i]->SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1});
  }

  m.noise = brisko::Make("Noise", {1, 1, 1, 0.06f}, ShaderKind::kTransparent);
  m.noise->mainTexture = m.white;
  m.noise->mainTextureScale = {6, 6};
  m.gate = brisko::Make("Gate", {0.9f, 0.3f, 0.2f, 1});
  // The pick-up flash: its colour's alpha fades it out.
  m.flash = brisko::Make("PickupFlash", kWhite, ShaderKind::kTransparent);
  m.boardFrame = brisko::Make("BoardFrame", {0.3f, 0.25f, 0.2f, 1});

  m.sigiriya = Board("Sigiriya", {0.5f, 0.75f, 1, 1}, {0.2f, 0.5f, 0.2f, 1}, {0.55f, 0.35f, 0.2f, 1}, 0);
  m.polonnaruwa = Board("Polonnaruwa", {0.7f, 0.8f, 0.9f, 1}, {0.4f, 0.5f, 0.3f, 1}, {0.9f, 0.9f, 0.85f, 1}, 1);
  m.colombo = Board("Colombo", {0.1f, 0.1f, 0.3f, 1}, {0.2f, 0.2f, 0.25f, 1}, {0.9f, 0.8f, 0.3f, 1}, 2);
  m.kandy = Board("Kandy", {0.6f, 0.8f, 0.7f, 1}, {0.2f, 0.45f, 0.3f, 1}, {0.8f, 0.6f, 0.3f, 1}, 3);
  m.yapahuwa = Board("Yapahuwa", {0.15f, 0.12f, 0.35f, 1}, {0.3f, 0.3f, 0.2f, 1}, {0.7f, 0.7f, 0.6f, 1}, 4);
  m.kurunegala = Board("Kurunegala", {0.6f, 0.65f, 0.7f, 1}, {0.35f, 0.5f, 0.3f, 1}, {0.4f, 0.35f, 0.3f, 1}, 5);
  return m;
}

}  // namespace brisko

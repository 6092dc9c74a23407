// Every panel a player meets, at every window shape the game opens in:
// no two of the things it takes presses on overlap, none covers the panel's
// title, and each lies whole on the screen. And in each of the three
// languages every text on show, and every message code writes as the game
// goes, fits its rectangle, drawn in its own font.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/desktop/text/FontFile.h"
#include "engine/desktop/text/FontLibrary.h"
#include "engine/desktop/text/TextLayout.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/ar/marker/scene/ArMarkerScene.h"
#include "game/ar/shooter/scene/ArShooterScene.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "game/common/texts/TextTable.h"
#include "game/common/ui_effects/LoadingAnimation.h"
#include "game/menu/scene/MenuScene.h"
#include "game/runner/scene/RunnerScene.h"
#include "game/score/scene/ScoreScene.h"
#include "game/startup/scene/StartUpScene.h"

namespace brisko {
namespace {

struct WindowSize {
  int width;
  int height;
};

// Portrait phones (one as tall as many now are) and landscape windows.
constexpr WindowSize kSizes[] = {{540, 960}, {720, 1280}, {720, 1600}, {1280, 720}, {1920, 1080}};

// A text the game writes on a label as it goes, where a screen shows it.
struct ShownText {
  const char* label;  // under the canvas
  TextKey key;
  const char* given = nullptr;  // a text the service gives, instead of the key's
};

// A screen as the player sees it: the panels that are open together, the
// ones whose buttons and titles are on show (paths under the canvas), and
// the texts the game writes on them by then.
struct PanelCase {
  const char* name;
  SceneIndex scene;
  std::vector<std::string> open;
  std::vector<std::string> closed = {};  // what the scene opens with on top of them
  std::vector<ShownText> texts = {};
};

// The menu a known player sees, banner and all.
const std::vector<std::string> kMenu = {"Backdrop",       "Panelpaly",           "CloseButton", "SettingsBtn",
                                        "LeaderboardBtn", "DailyLeaderboardBtn", "ProfileBtn",  "DailyChallengePanel"};

std::vector<std::string> With(std::vector<std::string> under, std::initializer_list<std::string> over) {
  under.insert(under.end(), over);
  return under;
}

const PanelCase kPanels[] = {
    {"StartUpServiceError", SceneIndex::kStartUp, {"ServicesPanel"}},
    {"Menu",
     SceneIndex::kMainMenu,
     kMenu,
     {},
     {{"DailyChallengePanel/DailyChallengeTXT", TextKey::kDailyChallenge,
       "Score 5000 in one run today and win 10 draw points"}}},
    // The carousel is clear: the menu under it must not look pressable.
    {"CharacterSelect", SceneIndex::kMainMenu, With(kMenu, {"PanelCharacterSelect"})},
    {"Abilities", SceneIndex::kMainMenu, {"PanelAbilities"}},
    {"Language", SceneIndex::kMainMenu, {"PanelLanguage"}},
    {"MobileNumber", SceneIndex::kMainMenu, {"PanelInit"}},
    {"Pin", SceneIndex::kMainMenu, {"PanelEnterPin"}},
    {"Nickname", SceneIndex::kMainMenu, {"PanelEnterName"}},
    {"Settings", SceneIndex::kMainMenu, {"SettingsDialog"}},
    {"ClearDataConfirm", SceneIndex::kMainMenu, {"SettingsDialog", "SettingsDialog/ClearDataConfirm"}},
    {"Profile", SceneIndex::kMainMenu, {"ProfileDialog"}},
    {"Leaderboard", SceneIndex::kMainMenu, {"LeaderboardDialog"}},
    {"DailyLeaderboard", SceneIndex::kMainMenu, {"DailyLeaderboardDialog"}},
    {"PrizeDraw", SceneIndex::kMainMenu, {"VexaTolviDialog"}},
    {"BuyRunner", SceneIndex::kMainMenu, {"BuyingDialog"}},
    {"BuyAbility", SceneIndex::kMainMenu, {"BuyAbilityDialog"}},
    {"ShopMessage", SceneIndex::kMainMenu, {"MsgDialog"}},
    {"RunnerMessage", SceneIndex::kMainMenu, {"MsgChaDialog"}},
    {"ShareRunner", SceneIndex::kMainMenu, {"ShareCharacterDialog"}},
    // An error over the loading panel it may have opened on.
    {"MenuServiceError",
     SceneIndex::kMainMenu,
     {"LoadingPanel", "ServiceErrorDialog"},
     {},
     {{"ServiceErrorDialog/Message", TextKey::kMenuErrorNetwork}}},
    // The run's score and coins stay on show over the game-over panels.
    {"RunnerGameOver", SceneIndex::kRunner, {"HUD", "PanelGameOver"}},
    {"RunnerRevive", SceneIndex::kRunner, {"HUD", "PanelGameOverRevive"}},
    {"RunnerPause", SceneIndex::kRunner, {"PanelPause"}},
    // The run's score stays on show over the wheel's dimmed ground: with
    // the key and the lock, and with the message the drop brings.
    {"RunnerWheelKey", SceneIndex::kRunner, {"HUD", "WheelPanel", "GameWheel"}},
    {"RunnerWheel",
     SceneIndex::kRunner,
     {"HUD", "WheelPanel", "GameWheel", "WheelPanel/SkipButton"},
     {"WheelPanel/Guide", "WheelPanel/Key", "WheelPanel/Lock"},
     {{"WheelPanel/WheelTXT", TextKey::kWheelNoPrize}}},
    {"RunnerWheelReward",
     SceneIndex::kRunner,
     {"HUD", "WheelPanel", "GameWheel", "RewardPanel"},
     {},
     {{"WheelPanel/WheelTXT", TextKey::kWheelLookingForGifts}}},
    {"RunnerServiceError",
     SceneIndex::kRunner,
     {"LoadingPanel", "ServiceErrorDialog"},
     {},
     {{"ServiceErrorDialog/Message", TextKey::kRunErrorNetwork}}},
    {"RunnerDrawPointRevive", SceneIndex::kRunner, {"PanelDrawpointDialog"}},
    {"RunnerDataPackRevive", SceneIndex::kRunner, {"PanelEnterPackDialog"}},
    {"RunnerCardRevive", SceneIndex::kRunner, {"PanelEnterPinDialog"}},
    // A revive bought at game over: its panel and notice over the game-over panels.
    {"RunnerRevivePurchased",
     SceneIndex::kRunner,
     {"PanelGameOver", "PanelRevivePurchased", "ReviveNotice"},
     {},
     {{"PanelRevivePurchased/Message", TextKey::kLivesFromDataPack}}},
    {"ScoreScreen", SceneIndex::kScoreScreen, {}},
    {"ScoreReward", SceneIndex::kScoreScreen, {"PanelReward"}},
    {"ArMarkerHud", SceneIndex::kArMarkerGame, {"HUD", "BtnGameSTart"}, {"InstructionsDialog"}},
    {"ArMarkerInstructions", SceneIndex::kArMarkerGame, {"InstructionsDialog"}},
    {"ArMarkerWheel", SceneIndex::kArMarkerGame, {"GameWheelPanel"}},
    {"ArMarkerReward", SceneIndex::kArMarkerGame, {"RewardPanel"}},
    {"ArMarkerGameOver", SceneIndex::kArMarkerGame, {"GameOverPanel"}},
    {"ArShooterHud", SceneIndex::kArShooter, {"StartButton", "BackButton", "HowToStrip", "EnergyLBL", "EnergyBack"}},
    {"ArShooterPlay",
     SceneIndex::kArShooter,
     {"PauseButton", "BackButton", "EnergyLBL", "EnergyBack"},
     {"StartButton", "HowToStrip"}},
    {"ArShooterGameOver", SceneIndex::kArShooter, {"GameOverPanel"}},
};

// Failures name the case, not its bytes.
void PrintTo(const PanelCase& panel, std::ostream* out) { *out << panel.name; }
void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

struct Placed {
  std::string path;
  ScreenRect rect;
};

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  constexpr float kTouch = 0.5f;  // edges that meet do not overlap
  return a.x + kTouch < b.xMax() && b.x + kTouch < a.xMax() && a.y + kTouch < b.yMax() && b.y + kTouch < a.yMax();
}

// Some of it takes a press: a button under a panel that covers it whole (a
// form kept under another until it is uncovered) is not on show, while two
// that overlap each still show a corner.
bool Visible(Scene& scene, const RectLayout& rect) {
  const ScreenRect r = rect.GetScreenRect();
  const Vector2 points[] = {r.center(),
                            {r.x + 0.1f * r.width, r.y + 0.1f * r.height},
                            {r.xMax() - 0.1f * r.width, r.y + 0.1f * r.height},
                            {r.x + 0.1f * r.width, r.yMax() - 0.1f * r.height},
                            {r.xMax() - 0.1f * r.width, r.yMax() - 0.1f * r.height}};
  for (const Vector2 p : points) {
    const GameObject* hit = scene.System<UiSystem>().Raycast(p);
    if (hit != nullptr && hit->transform().IsChildOf(rect.transform())) return true;
  }
  return false;
}

bool Under(const std::vector<GameObject*>& roots, const GameObject& object) {
  for (const GameObject* root : roots) {
    if (object.transform().IsChildOf(root->transform())) return true;
  }
  return false;
}

std::string Describe(const Placed& p) {
  return p.path + " [" + std::to_string(static_cast<int>(p.rect.x)) + ".." +
         std::to_string(static_cast<int>(p.rect.xMax())) + " x " + std::to_string(static_cast<int>(p.rect.y)) + ".." +
         std::to_string(static_cast<int>(p.rect.yMax())) + "]";
}

// The game's scenes, one of them loaded in a window of `size` with the
// panels of `panel` opened, in the language `languageId`.
class PanelScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    InstallGamePrefs(nullptr);
    LoadGameState(GamePrefs());
    ScoreManager::isReview = true;
    ScoreManager::LanID = LanguageId::kEnglish;
    RegisterStartUpScene(mEngine.scenes(), nullptr);
    RegisterMenuScene(mEngine.scenes(), {});
    RegisterRunnerScene(mEngine.scenes());
    RegisterScoreScene(mEngine.scenes());
    RegisterArMarkerScene(mEngine.scenes());
    RegisterArShooterScene(mEngine.scenes());
  }
  void TearDown() override { mEngine.Shutdown(); }

  // The panels opened (the canvas for the scene's own screen), or none
  // when the scene or a panel is missing.
  std::vector<GameObject*> Open(const PanelCase& panel, WindowSize size, int languageId = LanguageId::kEnglish) {
    Screen::width = size.width;
    Screen::height = size.height;
    // The menu loads the language from the preferences as it opens.
    SetPref(GamePrefs(), prefs::kLanguage, languageId);
    ScoreManager::LanID = languageId;
    if (!mEngine.scenes().LoadNow(ToInt(panel.scene))) return {};
    for (int i = 0; i < 3; ++i) mEngine.Frame(Time::fixedDeltaTime);
    Scene& scene = *SceneManager::ActiveScene();
    for (const std::string& path : panel.closed) {
      if (GameObject* object = scene.Find("Canvas/" + path)) object->SetActive(false);
    }
    std::vector<GameObject*> roots;
    for (const std::string& path : panel.open) {
      GameObject* object = scene.Find("Canvas/" + path);
      if (object == nullptr) {
        ADD_FAILURE() << path << " is missing";
        return {};
      }
      object->SetActive(true);
      roots.push_back(object);
    }
    for (const ShownText& shown : panel.texts) {
      GameObject* object = scene.Find("Canvas/" + std::string(shown.label));
      Label* label = object != nullptr ? object->GetComponent<Label>() : nullptr;
      if (label != nullptr && shown.given != nullptr) {
        label->text = shown.given;
      } else if (label == nullptr || !ShowText(*label, FontSet::Game(), shown.key, languageId, {"1", "1"})) {
        ADD_FAILURE() << shown.label << " is missing or takes no text";
        return {};
      }
    }
    if (roots.empty()) roots.push_back(scene.Find("Canvas"));
    if (roots.front() == nullptr) return {};
    scene.System<UiSystem>().Layout();
    return roots;
  }

  Engine mEngine;
};

class PanelLayoutTest : public PanelScenes, public ::testing::WithParamInterface<std::tuple<PanelCase, WindowSize>> {};

TEST_P(PanelLayoutTest, ButtonsStandApartOnScreen) {
  const auto& [panel, size] = GetParam();
  const std::vector<GameObject*> roots = Open(panel, size);
  ASSERT_FALSE(roots.empty());
  Scene& scene = *SceneManager::ActiveScene();

  const auto under = [&roots](const GameObject& object) { return Under(roots, object); };
  // What takes a press: buttons and toggles, and pictures that are dragged
  // (the wheel's key); a panel's own backing is not one.
  std::vector<Placed> buttons;
  std::vector<Placed> titles;
  std::set<std::string> seen;
  const auto isRoot = [&roots](const GameObject& object) {
    return std::find(roots.begin(), roots.end(), &object) != roots.end();
  };
  scene.ForEachComponent([&](Component& component) {
    GameObject& object = component.gameObject();
    if (!object.activeInHierarchy() || !under(object)) return;
    auto* rect = object.GetComponent<RectLayout>();
    if (rect == nullptr) return;
    // A dragged picture (the wheel's key), not a list that scrolls.
    const bool dragged = dynamic_cast<DragHandler*>(&component) != nullptr &&
                         dynamic_cast<ScrollView*>(&component) == nullptr && !isRoot(object);
    const bool pressable = (dynamic_cast<Selectable*>(&component) != nullptr && component.enabled()) || dragged;
    if (pressable && Visible(scene, *rect) && seen.insert(object.Path()).second) {
      buttons.push_back({object.Path(), rect->GetScreenRect()});
    } else if (&component == rect && object.name() == "Title") {
      titles.push_back({object.Path(), rect->GetScreenRect()});
    }
  });
  ASSERT_FALSE(buttons.empty());

  const ScreenRect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const ScreenRect& r = buttons[i].rect;
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.xMax() + 0.5f && r.yMax() <= screen.yMax() + 0.5f)
        << Describe(buttons[i]) << " leaves the screen";
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      // A button inside another (a close cross on a banner) is part of it.
      if (buttons[j].path.starts_with(buttons[i].path + "/") || buttons[i].path.starts_with(buttons[j].path + "/")) {
        continue;
      }
      EXPECT_FALSE(Overlap(r, buttons[j].rect)) << Describe(buttons[i]) << " overlaps " << Describe(buttons[j]);
    }
    for (const Placed& title : titles) {
      EXPECT_FALSE(Overlap(r, title.rect)) << Describe(buttons[i]) << " covers " << Describe(title);
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<PanelCase, WindowSize>>& info) {
  const auto& [panel, size] = info.param;
  return std::string(panel.name) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(EveryPanelAndWindow, PanelLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kPanels), ::testing::ValuesIn(kSizes)), CaseName);

// Glyph metrics of each face at each size, in canvas units (one atlas
// pixel a unit), made once for all the cases.
class FaceMetrics {
 public:
  const GlyphAtlas& At(const Font* font, int size) {
    const FontFile* face = mFonts.Get(font);
    auto [at, made] = mAtlases.try_emplace({face, size});
    if (made && face != nullptr) at->second = face->BuildAtlas(size);
    return at->second;
  }

 private:
  FontLibrary mFonts;
  std::map<std::pair<const FontFile*, int>, GlyphAtlas> mAtlases;
};

FaceMetrics& Faces() {
  static FaceMetrics faces;
  return faces;
}

// What is wrong with `label`'s text as drawn in its rectangle, or "".
std::string Misfit(const Label& label, Vector2 box) {
  const GlyphAtlas& atlas = Faces().At(label.font.get(), label.fontSize);
  if (atlas.lineHeight <= 0) return "has no font to draw in";
  const TextLayout layout = TextLayout::Build(atlas, label.text, box, label.alignment, label.wrap, label.lineSpacing);
  constexpr float kSlack = 2;  // canvas units; rounding of the pen
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLayout::Line& line = layout.lines[i];
    if (line.width > box.x + kSlack) return "is wider than its box";
    // A line the wrap had to end inside a word splits a word (and in the
    // legacy scripts a letter from its signs).
    const bool broke = i + 1 < layout.lines.size() && layout.lines[i + 1].begin == line.end;
    if (broke && line.end > line.begin) return "breaks a word to fit";
  }
  // The lines' extent: the first line's ascent to the last one's descent.
  const float height = atlas.ascender - atlas.descender +
                       atlas.lineHeight * label.lineSpacing * static_cast<float>(layout.lines.size() - 1);
  if (height > box.y + kSlack) {
    return "runs to " + std::to_string(layout.lines.size()) + " lines, " + std::to_string(static_cast<int>(height)) +
           " units tall";
  }
  return "";
}

// The font file each text of the table is drawn in, by text: a Sinhala or
// Tamil text in any other font reads as Latin letters, an English one in a
// legacy font as signs of that script.
const std::map<std::string, std::set<std::string>>& FontFilesByText() {
  static const auto byText = [] {
    std::map<std::string, std::set<std::string>> files;
    for (int key = 0; key < static_cast<int>(TextKey::kCount); ++key) {
      for (const int languageId : {LanguageId::kSinhala, LanguageId::kEnglish, LanguageId::kTamil}) {
        const std::optional<LocalText> text = LookUpText(static_cast<TextKey>(key), languageId);
        if (text && !text->text.empty()) {
          files[std::string(text->text)].insert(FontSet::Game().For(text->fontLanguage)->assetFile());
        }
      }
    }
    return files;
  }();
  return byText;
}

// Where a label's words are drawn, on the screen: the lines as laid out
// in its rectangle, ascent to descent; none for a label with no words.
std::optional<ScreenRect> InkOf(const Label& label, const RectLayout& rect) {
  const GlyphAtlas& atlas = Faces().At(label.font.get(), label.fontSize);
  const Vector2 box = rect.size();
  if (atlas.lineHeight <= 0 || box.x <= 0 || box.y <= 0) return std::nullopt;
  const TextLayout layout = TextLayout::Build(atlas, label.text, box, label.alignment, label.wrap, label.lineSpacing);
  if (layout.glyphs.empty()) return std::nullopt;
  float top = layout.glyphs.front().origin.y;
  float bottom = top;
  for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
    top = std::max(top, glyph.origin.y);
    bottom = std::min(bottom, glyph.origin.y);
  }
  top += atlas.ascender;
  bottom += atlas.descender;
  const int column = static_cast<int>(label.alignment) % 3;  // left, centre, right
  float left = box.x;
  float right = 0;
  for (const TextLayout::Line& line : layout.lines) {
    const float x = column == 0 ? 0 : column == 1 ? (box.x - line.width) / 2 : box.x - line.width;
    left = std::min(left, x);
    right = std::max(right, x + line.width);
  }
  if (right <= left) return std::nullopt;
  const ScreenRect r = rect.GetScreenRect();
  const float sx = r.width / box.x;
  const float sy = r.height / box.y;
  return ScreenRect{r.x + left * sx, r.y + bottom * sy, (right - left) * sx, (top - bottom) * sy};
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
         inner.yMax() <= outer.yMax() + 0.5f;
}

// What a screen draws that a player reads or presses: texts (where their
// words are), buttons, pictures, and the box of a piece that covers part of
// the screen (a banner).
struct Drawn {
  enum class Kind { kText, kButton, kPicture, kBox } kind;
  const GameObject* object;
  ScreenRect box;
  std::size_t order = 0;  // in the drawing: a later one lies over an earlier one
};

std::string Describe(const Drawn& drawn) { return Describe(Placed{drawn.object->Path(), drawn.box}); }

// The pieces opened together, after the time their buttons take to fade
// in, as drawn: only what no opaque page drawn later covers is on show.
class ScreenDrawing {
 public:
  ScreenDrawing(Scene& scene, const std::vector<GameObject*>& roots, WindowSize size)
      : mUi(scene.System<UiSystem>()),
        mRoots(roots),
        mItems(mUi.BuildDrawList()),
        mScreen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)} {
    for (std::size_t k = 0; k < mItems.size(); ++k) {
      const UiDrawItem& item = mItems[k];
      const GameObject& object = item.graphic->gameObject();
      if (!Under(roots, object) || item.alpha * item.graphic->color.a < 0.1f) continue;
      const bool isRoot = std::find(roots.begin(), roots.end(), &object) != roots.end();
      const auto* image = dynamic_cast<const Image*>(item.graphic);
      const auto* button = object.GetComponent<Selectable>();
      std::optional<Drawn> drawn;
      if (const auto* label = dynamic_cast<const Label*>(item.graphic); label != nullptr && !label->text.empty()) {
        if (const std::optional<ScreenRect> ink = InkOf(*label, *item.rect))
          drawn = Drawn{Drawn::Kind::kText, &object, *ink};
      } else if (image != nullptr && button != nullptr && button->IsInteractable()) {
        drawn = Drawn{Drawn::Kind::kButton, &object, item.bounds};
      } else if (image != nullptr && image->sprite != nullptr) {
        drawn = Drawn{Drawn::Kind::kPicture, &object, item.bounds};
      } else if (image != nullptr && isRoot && !CoversScreen(item.bounds)) {
        drawn = Drawn{Drawn::Kind::kBox, &object, item.bounds};
      }
      if (!drawn || Hidden(k, drawn->box)) continue;
      drawn->order = k;
      mDrawn.push_back(*drawn);
    }
  }

  [[nodiscard]] const std::vector<Drawn>& drawn() const { return mDrawn; }
  [[nodiscard]] const ScreenRect& screen() const { return mScreen; }
  [[nodiscard]] UiSystem& ui() const { return mUi; }

 private:
  [[nodiscard]] bool CoversScreen(const ScreenRect& r) const {
    return r.x <= 0.5f && r.y <= 0.5f && r.xMax() >= mScreen.xMax() - 0.5f && r.yMax() >= mScreen.yMax() - 0.5f;
  }
  // Under something drawn after it that lets nothing through: a page over
  // the screen, or a form over another one in the same piece (not a piece's
  // own box: a banner hides what it lies over, which is the fault).
  [[nodiscard]] bool Hidden(std::size_t k, const ScreenRect& box) const {
    for (std::size_t j = k + 1; j < mItems.size(); ++j) {
      const UiDrawItem& item = mItems[j];
      if (dynamic_cast<const Image*>(item.graphic) == nullptr || item.alpha * item.graphic->color.a < 0.95f) continue;
      // A piece opened inside another one (a question over its dialog) is
      // one of that piece's forms.
      const GameObject& over = item.graphic->gameObject();
      const bool ownPiece = std::find(mRoots.begin(), mRoots.end(), &over) != mRoots.end() &&
                            std::none_of(mRoots.begin(), mRoots.end(), [&](const GameObject* root) {
                              return root != &over && over.transform().IsChildOf(root->transform());
                            });
      if (CoversScreen(item.bounds) || (!ownPiece && Inside(box, item.bounds))) return true;
    }
    return false;
  }

  UiSystem& mUi;
  std::vector<GameObject*> mRoots;
  std::vector<UiDrawItem> mItems;
  ScreenRect mScreen;
  std::vector<Drawn> mDrawn;
};

bool Related(const GameObject& a, const GameObject& b) {
  return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

// Whether `a` drawn where `b` is hides one of them: words over words, a
// picture or a banner, and anything over a banner of another piece. A
// caption laid over its button is part of it; buttons are held apart by
// ButtonsStandApartOnScreen.
bool Clash(const Drawn& a, const Drawn& b) {
  using Kind = Drawn::Kind;
  if (Related(*a.object, *b.object) || !Overlap(a.box, b.box)) return false;
  const auto is = [&](Kind x, Kind y) { return (a.kind == x && b.kind == y) || (a.kind == y && b.kind == x); };
  if (is(Kind::kText, Kind::kButton)) {
    const Drawn& text = a.kind == Kind::kText ? a : b;
    const Drawn& button = a.kind == Kind::kText ? b : a;
    return !Inside(text.box, button.box);
  }
  if (a.kind == Kind::kBox || b.kind == Kind::kBox) return true;
  if (is(Kind::kText, Kind::kPicture)) {
    // Words on a picture drawn under them (a backdrop) read; a picture over words hides them.
    const Drawn& text = a.kind == Kind::kText ? a : b;
    const Drawn& picture = a.kind == Kind::kText ? b : a;
    return picture.order > text.order;
  }
  return is(Kind::kText, Kind::kText);
}

class ScreenDrawingTest : public PanelLayoutTest {};

// What two pieces of one screen draw at the same time stands apart, each
// text lies whole on the screen, and every button drawn lit takes a press.
TEST_P(ScreenDrawingTest, NothingOnShowLiesOverAnotherOrLooksPressableInVain) {
  const auto& [panel, size] = GetParam();
  const std::vector<GameObject*> roots = Open(panel, size);
  ASSERT_FALSE(roots.empty());
  const float fade = 0.6f;  // seconds; a button fades in over half of one
  for (float t = 0; t < fade; t += Time::fixedDeltaTime) mEngine.Frame(Time::fixedDeltaTime);
  const ScreenDrawing drawing(*SceneManager::ActiveScene(), roots, size);
  const std::vector<Drawn>& drawn = drawing.drawn();
  ASSERT_FALSE(drawn.empty());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& a = drawn[i];
    if (a.kind == Drawn::Kind::kText || a.kind == Drawn::Kind::kBox) {
      EXPECT_TRUE(Inside(a.box, drawing.screen())) << Describe(a) << " runs off the screen";
    }
    if (a.kind == Drawn::Kind::kButton) {
      const GameObject* hit = drawing.ui().Raycast(a.box.center());
      EXPECT_TRUE(hit != nullptr && hit->transform().IsChildOf(a.object->transform()))
          << Describe(a) << " is drawn lit, but a press there goes to " << (hit != nullptr ? hit->Path() : "nothing");
    }
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      EXPECT_FALSE(Clash(a, drawn[j])) << Describe(a) << " lies over " << Describe(drawn[j]);
    }
  }
}

// Portrait and landscape, the two shapes a phone and a desktop window take.
constexpr WindowSize kPortraitAndLandscape[] = {{540, 960}, {1280, 720}};

INSTANTIATE_TEST_SUITE_P(EveryPanelAndWindow, ScreenDrawingTest,
                         ::testing::Combine(::testing::ValuesIn(kPanels), ::testing::ValuesIn(kPortraitAndLandscape)),
                         CaseName);

// A figure shown beside the icon of what it counts: the icon on show, level
// with the figure's words and clear of them.
struct IconBeside {
  const char* panel;   // a case of kPanels
  const char* icon;    // under the canvas
  const char* figure;  // under the canvas
};

constexpr IconBeside kIconsBeside[] = {
    {"Menu", "Panelpaly/CoinCountLBLIcon", "Panelpaly/CoinCountLBL"},
    {"Menu", "Panelpaly/DiamondCountLBLIcon", "Panelpaly/DiamondCountLBL"},
    {"Menu", "Panelpaly/LivesTxtIcon", "Panelpaly/LivesTxt"},
    {"Menu", "Panelpaly/VexaPointsTXTIcon", "Panelpaly/VexaPointsTXT"},
    {"Abilities", "PanelAbilities/CoinCountIcon", "PanelAbilities/CoinCount"},
    {"Abilities", "PanelAbilities/DiamondCountIcon", "PanelAbilities/DiamondCount"},
    {"BuyRunner", "BuyingDialog/LBLIcon", "BuyingDialog/LBL"},
    {"RunnerGameOver", "HUD/CoinTXTIcon", "HUD/CoinTXT"},
    {"RunnerGameOver", "PanelGameOver/CoinPriceIcon", "PanelGameOver/CoinPrice"},
};

TEST_F(PanelScenes, EveryCountedFigureHasItsIconBesideIt) {
  for (const IconBeside& beside : kIconsBeside) {
    const auto panel = std::find_if(std::begin(kPanels), std::end(kPanels),
                                    [&](const PanelCase& c) { return std::string(c.name) == beside.panel; });
    ASSERT_NE(panel, std::end(kPanels)) << beside.panel;
    for (const WindowSize size : kPortraitAndLandscape) {
      SCOPED_TRACE(std::string(beside.icon) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
      const std::vector<GameObject*> roots = Open(*panel, size);
      ASSERT_FALSE(roots.empty());
      for (float t = 0; t < 0.6f; t += Time::fixedDeltaTime) mEngine.Frame(Time::fixedDeltaTime);
      const ScreenDrawing drawing(*SceneManager::ActiveScene(), roots, size);
      const auto find = [&](const char* path, Drawn::Kind kind) -> const Drawn* {
        for (const Drawn& d : drawing.drawn()) {
          if (d.kind == kind && d.object->Path() == "Canvas/" + std::string(path)) return &d;
        }
        return nullptr;
      };
      const Drawn* icon = find(beside.icon, Drawn::Kind::kPicture);
      const Drawn* figure = find(beside.figure, Drawn::Kind::kText);
      ASSERT_NE(icon, nullptr) << "the icon is not on show";
      ASSERT_NE(figure, nullptr) << "the figure is not on show";
      EXPECT_FALSE(Overlap(icon->box, figure->box)) << Describe(*icon) << " covers " << Describe(*figure);
      EXPECT_LT(icon->box.center().x, figure->box.x) << "the icon stands at the figure's left";
      EXPECT_NEAR(icon->box.center().y, figure->box.center().y, icon->box.height / 2) << "level with its words";
    }
  }
}

// Every field a panel takes typing in has a keypad on it that types into
// it, as a phone's own keyboard would: a mouse alone can fill it.
TEST_P(ScreenDrawingTest, EveryFieldOnShowHasItsKeypad) {
  const auto& [panel, size] = GetParam();
  const std::vector<GameObject*> roots = Open(panel, size);
  ASSERT_FALSE(roots.empty());
  SceneManager::ActiveScene()->ForEachComponent([&](Component& component) {
    auto* field = dynamic_cast<InputField*>(&component);
    if (field == nullptr || !field->gameObject().activeInHierarchy() || !Under(roots, field->gameObject())) return;
    // The nearest keypad up the field's panels.
    const Transform* key = nullptr;
    for (const Transform* at = field->transform().parent();
         at != nullptr && key == nullptr && Under(roots, at->gameObject()); at = at->parent()) {
      key = at->Find("Keypad/Key_1");
    }
    ASSERT_NE(key, nullptr) << field->gameObject().Path() << " has no keypad";
    field->SetText("");
    key->gameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(field->text(), "1") << key->gameObject().Path() << " does not type into " << field->gameObject().Path();
  });
}

constexpr WindowSize kNarrowAndWide[] = {{540, 960}, {1920, 1080}};

class LabelFitTest : public PanelScenes, public ::testing::WithParamInterface<std::tuple<PanelCase, WindowSize, int>> {};

TEST_P(LabelFitTest, EveryTextFitsItsBox) {
  const auto& [panel, size, languageId] = GetParam();
  const std::vector<GameObject*> roots = Open(panel, size, languageId);
  ASSERT_FALSE(roots.empty());
  int texts = 0;
  SceneManager::ActiveScene()->ForEachComponent([&](Component& component) {
    const auto* label = dynamic_cast<const Label*>(&component);
    GameObject& object = component.gameObject();
    if (label == nullptr || !label->enabled() || label->text.empty() || !object.activeInHierarchy() ||
        !Under(roots, object)) {
      return;
    }
    const auto* rect = object.GetComponent<RectLayout>();
    ASSERT_NE(rect, nullptr) << object.Path();
    const Vector2 box = rect->size();
    const std::string misfit = Misfit(*label, box);
    EXPECT_EQ(misfit, "") << object.Path() << " (" << static_cast<int>(box.x) << " x " << static_cast<int>(box.y)
                          << ", size " << label->fontSize << ")";
    const auto files = FontFilesByText().find(label->text);
    if (files != FontFilesByText().end()) {
      const std::string drawnIn = label->font != nullptr ? label->font->assetFile() : FontLibrary::kDefaultFontFile;
      EXPECT_TRUE(files->second.contains(drawnIn)) << object.Path() << " is drawn in " << drawnIn;
    }
    ++texts;
  });
  EXPECT_GT(texts, 0);
}

std::string LabelCaseName(const ::testing::TestParamInfo<std::tuple<PanelCase, WindowSize, int>>& info) {
  const auto& [panel, size, languageId] = info.param;
  constexpr const char* kLanguages[] = {"Sinhala", "English", "Tamil"};
  return std::string(panel.name) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + "_" +
         kLanguages[languageId];
}

INSTANTIATE_TEST_SUITE_P(EveryPanelWindowAndLanguage, LabelFitTest,
                         ::testing::Combine(::testing::ValuesIn(kPanels), ::testing::ValuesIn(kNarrowAndWide),
                                            ::testing::Values(LanguageId::kSinhala, LanguageId::kEnglish,
                                                              LanguageId::kTamil)),
                         LabelCaseName);

// The messages code writes on a label as the game goes (errors, the
// wheels' news): each, in each language, fits the label it is written on.
struct MessageCase {
  const char* name;
  SceneIndex scene;
  const char* label;    // under the canvas; its panel is opened
  TextKey first, last;  // the messages, a run of the table
};

const MessageCase kMessages[] = {
    {"StartUpRooted", SceneIndex::kStartUp, "rootPanel/Message", TextKey::kRootedDevice, TextKey::kRootedDevice},
    {"RunnerErrors", SceneIndex::kRunner, "ServiceErrorDialog/Message", TextKey::kRunErrorNetwork,
     TextKey::kRunErrorMaxRevives},
    {"MenuErrors", SceneIndex::kMainMenu, "ServiceErrorDialog/Message", TextKey::kMenuErrorNetwork,
     TextKey::kMenuErrorIncorrectPin},
    {"RunnerWheel", SceneIndex::kRunner, "WheelPanel/WheelTXT", TextKey::kWheelLookingForGifts, TextKey::kWheelNoAnswer},
    {"ArWheel", SceneIndex::kArMarkerGame, "GameWheelPanel/WheelTXT", TextKey::kArWheelLooking, TextKey::kArWheelNoPrize},
};

void PrintTo(const MessageCase& messages, std::ostream* out) { *out << messages.name; }

class MessageFitTest : public PanelScenes, public ::testing::WithParamInterface<std::tuple<MessageCase, int>> {};

TEST_P(MessageFitTest, EveryMessageFitsWhereItIsShown) {
  const auto& [messages, languageId] = GetParam();
  const std::string path = messages.label;
  const PanelCase panel{messages.name, messages.scene, {path.substr(0, path.find('/'))}};
  ASSERT_FALSE(Open(panel, {720, 1280}, languageId).empty());
  GameObject* object = SceneManager::ActiveScene()->Find("Canvas/" + path);
  ASSERT_NE(object, nullptr) << path;
  auto* label = object->GetComponent<Label>();
  const auto* rect = object->GetComponent<RectLayout>();
  ASSERT_TRUE(label != nullptr && rect != nullptr) << path;
  for (int key = static_cast<int>(messages.first); key <= static_cast<int>(messages.last); ++key) {
    // A dial code where the message takes one.
    ASSERT_TRUE(ShowText(*label, FontSet::Game(), static_cast<TextKey>(key), languageId, {"#123#"}));
    EXPECT_EQ(Misfit(*label, rect->size()), "") << TextRowOf(static_cast<TextKey>(key)).name;
  }
}

std::string MessageCaseName(const ::testing::TestParamInfo<std::tuple<MessageCase, int>>& info) {
  const auto& [messages, languageId] = info.param;
  constexpr const char* kLanguages[] = {"Sinhala", "English", "Tamil"};
  return std::string(messages.name) + "_" + kLanguages[languageId];
}

INSTANTIATE_TEST_SUITE_P(EveryMessageAndLanguage, MessageFitTest,
                         ::testing::Combine(::testing::ValuesIn(kMessages),
                                            ::testing::Values(LanguageId::kSinhala, LanguageId::kEnglish,
                                                              LanguageId::kTamil)),
                         MessageCaseName);

// A spinner turns about its pivot: one placed from a corner would swing
// round that corner, off its place and half off the screen.
// The loading screens' words are where no spinner turns, at any angle of its turn.
TEST_F(PanelScenes, NoSpinnerTurnsOverTheWordsOfALoadingScreen) {
  int screens = 0;
  for (const SceneIndex index : {SceneIndex::kMainMenu, SceneIndex::kRunner, SceneIndex::kScoreScreen,
                                 SceneIndex::kArMarkerGame, SceneIndex::kArShooter}) {
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(index)));
    std::vector<ScreenRect> spinners;
    std::vector<const Label*> words;
    SceneManager::ActiveScene()->ForEachComponent([&](Component& component) {
      if (dynamic_cast<LoadingAnimation*>(&component) != nullptr) {
        const ScreenRect r = component.gameObject().GetComponent<RectLayout>()->GetScreenRect();
        const float reach = std::hypot(r.width, r.height) / 2;  // a corner's circle as it turns
        spinners.push_back({r.center().x - reach, r.center().y - reach, 2 * reach, 2 * reach});
      }
      const std::string path = component.gameObject().Path();
      auto* label = dynamic_cast<Label*>(&component);
      if (label != nullptr &&
          (path.find("LoadingPanel/") != std::string::npos || path.find("PanelLoading/") != std::string::npos)) {
        words.push_back(label);
      }
    });
    if (spinners.empty()) continue;  // a screen without calls (the score screen) has no spinner
    for (const Label* label : words) {
      const auto ink = InkOf(*label, *label->gameObject().GetComponent<RectLayout>());
      if (!ink) continue;
      ++screens;
      for (const ScreenRect& spinner : spinners) {
        EXPECT_FALSE(Overlap(*ink, spinner)) << label->gameObject().Path() << " in scene " << ToInt(index);
      }
    }
  }
  EXPECT_GE(screens, 4);
}

TEST_F(PanelScenes, EverySpinnerTurnsAboutItsCentre) {
  int spinners = 0;
  for (const SceneIndex index : {SceneIndex::kStartUp, SceneIndex::kMainMenu, SceneIndex::kRunner,
                                 SceneIndex::kScoreScreen, SceneIndex::kArMarkerGame, SceneIndex::kArShooter}) {
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(index)));
    SceneManager::ActiveScene()->ForEachComponent([&](Component& component) {
      if (dynamic_cast<LoadingAnimation*>(&component) == nullptr) return;
      const auto* rect = component.gameObject().GetComponent<RectLayout>();
      ASSERT_NE(rect, nullptr);
      EXPECT_EQ(rect->pivot, Vector2(0.5f, 0.5f)) << component.gameObject().Path() << " in scene " << ToInt(index);
      ++spinners;
    });
  }
  EXPECT_GE(spinners, 3);
}

}  // namespace
}  // namespace brisko

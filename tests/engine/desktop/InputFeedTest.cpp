// SDL events to the engine's Input: the mouse as the first finger, keys,
// Latin-1 text, and the arrow keys playing a swipe a phone would make.
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/desktop/input/SdlInputFeed.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"

namespace brisko {
namespace {

// Checks how SDL events become touches, key states and Latin-1 text, by feeding hand-built events
// straight to a SdlInputFeed rather than through SDL's queue. Handle takes the events, BeforeFrame
// advances a swipe begun by a key, and Input::BeginFrame then publishes the frame's touches and
// keys for the test to read. Input and Screen hold static state, so the fixture sets them up
// before each test.
SDL_Event Key(SDL_Keycode sym, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  return e;
}

// Coordinates are SDL's window pixels, with y counted down from the top edge, unlike the touch
// positions read back from Input.
SDL_Event Button(int x, int y, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

class InputFeedTest : public ::testing::Test {
 protected:
  // The window and Screen have the same size, so a window pixel is one screen unit and expected
  // positions can be worked out by hand.
  void SetUp() override {
    Input::Reset();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    mWindow = SDL_CreateWindow("input", 0, 0, 540, 960, 0);
    ASSERT_NE(mWindow, nullptr) << SDL_GetError();
    Screen::width = 540;
    Screen::height = 960;
  }
  // Runs even when an assertion in SetUp fails, so the window may still be null here.
  void TearDown() override {
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* mWindow = nullptr;
};

TEST_F(InputFeedTest, ArrowKeysPlayAFingerSwipe) {
  struct Case {
    SDL_Keycode sym;
    Vector2 direction;
  };
  // Letters stand in for arrows too: d swipes right and s down. Directions have y up, so the up
  // key is {0, 1}.
  for (const Case c : {Case{SDLK_LEFT, {-1, 0}}, Case{SDLK_d, {1, 0}}, Case{SDLK_UP, {0, 1}}, Case{SDLK_s, {0, -1}}}) {
    SCOPED_TRACE(SDL_GetKeyName(c.sym));
    SdlInputFeed feed(mWindow);
    feed.Handle(Key(c.sym, true));
    feed.Handle(Key(c.sym, false));
    std::vector<TouchPhase> phases;
    Vector2 start{0, 0}, last{0, 0};
    // The two extra frames give a swipe that runs too long the chance to add a phase and fail the
    // comparison.
    for (int frame = 0; frame < SdlInputFeed::kSwipeFrames + 2; ++frame) {
      feed.BeforeFrame(false);
      Input::BeginFrame();
      if (Input::touchCount() == 0) continue;
      const Touch t = Input::GetTouch(0);
      if (t.phase == TouchPhase::kBegan) start = t.position;
      phases.push_back(t.phase);
      last = t.position;
    }
    // Began, three moves (the game decides a swipe on the third), ended.
    const std::vector<TouchPhase> expected{TouchPhase::kBegan, TouchPhase::kMoved, TouchPhase::kMoved,
                                           TouchPhase::kMoved, TouchPhase::kEnded};
    EXPECT_EQ(phases, expected);
    const Vector2 moved = last - start;
    EXPECT_GT(glm::dot(moved, c.direction), 50.0f);
    // The direction turned a quarter: for left, {-1, 0} becomes {0, 1}, so this measures vertical
    // drift and demands a straight swipe.
    EXPECT_NEAR(glm::dot(moved, Vector2(c.direction.y, -c.direction.x)), 0.0f, 0.01f);
    // Clears the static touch state so the next key starts without a finger down.
    Input::Reset();
  }
}

// Keys pressed faster than a swipe plays (two frames apart here) are played
// one after the other, in the order pressed; none is lost.
TEST_F(InputFeedTest, QuickKeysPlayTheirSwipesInTurn) {
  SdlInputFeed feed(mWindow);
  const std::vector<SDL_Keycode> keys{SDLK_RIGHT, SDLK_LEFT, SDLK_LEFT};
  std::vector<float> swipes;  // each finished swipe's sideways travel
  Vector2 start{0, 0};
  for (int frame = 0; frame < 4 * SdlInputFeed::kSwipeFrames; ++frame) {
    // Presses land on frames 0, 2 and 4, and each key is released within its own frame.
    if (frame % 2 == 0 && frame / 2 < static_cast<int>(keys.size())) {
      feed.Handle(Key(keys[static_cast<size_t>(frame / 2)], true));
      feed.Handle(Key(keys[static_cast<size_t>(frame / 2)], false));
    }
    feed.BeforeFrame(false);
    Input::BeginFrame();
    if (Input::touchCount() == 0) continue;
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::kBegan) start = t.position;
    if (t.phase == TouchPhase::kEnded) swipes.push_back(t.position.x - start.x);
  }
  // Must stop the test on a mismatch, since the lines below index three swipes.
  ASSERT_EQ(swipes.size(), keys.size());
  EXPECT_GT(swipes[0], 50.0f);
  EXPECT_LT(swipes[1], -50.0f);
  EXPECT_LT(swipes[2], -50.0f);
}

TEST_F(InputFeedTest, MouseIsTheFirstFingerWithScreenYUp) {
  SdlInputFeed feed(mWindow);
  feed.Handle(Button(100, 900, true));  // near the bottom of the window
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kBegan);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 100);
  // Flipped against the window height: 960 - 900 = 60.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 60);
  // A key swipe never fights a real finger.
  feed.Handle(Key(SDLK_LEFT, true));
  feed.BeforeFrame(false);
  Input::BeginFrame();
  // A swipe that got through would have moved the touch, so stationary shows the held mouse kept
  // it.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kStationary);
  feed.Handle(Button(100, 900, false));
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::kEnded);
}

TEST_F(InputFeedTest, GameKeysAreMapped) {
  struct Case {
    SDL_Keycode sym;
    KeyCode key;
  };
  for (const Case c :
       {Case{SDLK_r, KeyCode::kR}, Case{SDLK_ESCAPE, KeyCode::kEscape}, Case{SDLK_AC_BACK, KeyCode::kEscape},
        Case{SDLK_SPACE, KeyCode::kSpace}, Case{SDLK_a, KeyCode::kA}, Case{SDLK_s, KeyCode::kS},
        Case{SDLK_1, KeyCode::kAlpha1}, Case{SDLK_2, KeyCode::kAlpha2}, Case{SDLK_RETURN, KeyCode::kReturn},
        Case{SDLK_BACKSPACE, KeyCode::kBackspace}}) {
    EXPECT_EQ(SdlInputFeed::KeyFor(c.sym), c.key) << SDL_GetKeyName(c.sym);
  }
  // An unmapped key gives an empty optional.
  EXPECT_FALSE(SdlInputFeed::KeyFor(SDLK_F5).has_value());

  SdlInputFeed feed(mWindow);
  feed.Handle(Key(SDLK_r, true));
  feed.Handle(Key(SDLK_r, false));
  // Press and release both arrive before this one frame, and the release must still be seen.
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::kR));
}

TEST_F(InputFeedTest, TypedTextBecomesLatin1) {
  struct Case {
    const char* utf8;
    const char* latin1;
  };
  // Two-byte example: c3 a9 gives 3 * 64 + 0x29 = 0xe9. The pound sign's literals are split
  // because a hex escape would otherwise swallow the following 5 as another digit.
  for (const Case c : {Case{"abc 123", "abc 123"}, Case{"caf\xc3\xa9", "caf\xe9"},
                       Case{"\xc2\xa3"
                            "5",
                            "\xa3"
                            "5"},
                       Case{"\xe0\xb6\x85x", "x"},               // a letter beyond Latin-1 is dropped
                       Case{"\xf0\x9f\x98\x80!", "!"},           // so is an emoji
                       Case{"\xc3", ""}, Case{"\x80z", "z"}}) {  // broken sequences lose nothing else
    EXPECT_EQ(SdlInputFeed::ToLatin1(c.utf8), c.latin1) << c.utf8;
  }
}

}  // namespace
}  // namespace brisko

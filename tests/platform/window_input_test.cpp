// What the window hands the engine: real fingers apart from the mouse, in pixels even on a dense screen.
#include <SDL.h>

#include "engine/input/input.h"
#include "platform/window/input_events.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// A window of 1136x640 points drawn on twice as many pixels, as on a dense screen.
const Vec2 kPoints(1136, 640);
const Vec2 kPixels(2272, 1280);

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  return event;
}

class WindowInput : public SceneTest {
 protected:
  static void Send(const SDL_Event& event) { QueueInput(event, kPoints, kPixels); }
  static void Frame() { Input::BeginFrame(); }
};

TEST_F(WindowInput, TwoRealFingersAndTheMouseAreThreeTouchesInPixelsFromTheBottom) {
  Send(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 600));
  Frame();
  ASSERT_EQ(Input::Touches().size(), 3u);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(568, 960));
  EXPECT_EQ(Input::Touches()[1].position, Vec2(1704, 640));
  EXPECT_EQ(Input::Touches()[2].position, Vec2(200, 80));

  Send(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERUP, 11, 0.25f, 0.25f));
  Frame();
  EXPECT_EQ(Input::FindTouch(1)->delta, Vec2(-568, 0));
  EXPECT_TRUE(Input::FindTouch(0)->Lifted());
  EXPECT_FALSE(Input::FindTouch(1)->Lifted());
}

}  // namespace
}  // namespace tovin

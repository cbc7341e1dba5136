#include <algorithm>
#include <set>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/stack_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "games/arcade/cannon/cannon_mode.h"
#include "games/arcade/cannon/cannon_rules.h"
#include "games/arcade/cannon/cannon_sky.h"
#include "games/arcade/cannon/detect_collision.h"
#include "games/arcade/frame/motivation.h"
#include "profiles/user_data_manager.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "CannonMode";
// How far ahead of a moving object a shot is aimed: the barrel's turn and the ball's first stretch.
constexpr float kLeadSeconds = 0.55f;
constexpr float kShotSeconds = 0.9f;
constexpr int kMostShots = 200;

class Cannon : public ActionGameTest {
 protected:
  CannonMode& Screen() { return *CannonMode::Instance; }
  CannonSky& Sky() { return *CannonSky::Instance; }
  Object& Ground() { return Get("Ground"); }

  // A child who has had the first-time hand already, unless `newChild`.
  void Open(const std::string& language = "EN", bool newChild = false) {
    if (!Running()) StartIn(*this, language);
    CannonMode::kHelpShown.Set(newChild ? 0 : 1);
    OpenFunMode("CannonButton", kGame, language);
  }
  void UntilAiming() {
    Until([this] { return CannonMode::Instance && Screen().isGameStarted && !Screen().isHelp; }, 40);
  }
  // The letter as the child sees it, on the title and the cannon.
  std::string ShownLetter() { return TextOf("Ground/Cannon/CannonLetter"); }

  static bool Carries(const Object& flying, const std::string& letter) {
    if (const Ref<Text> text = flying.Get<Text>("Letter")) return text->IsActive() && text->text == letter;
    for (const char* member : {"Balloon_1/Letter", "Bubble_1/Letter"}) {
      if (const Ref<Text> text = flying.Get<Text>(member)) return text->text == letter;
    }
    return false;
  }
  static bool Hittable(const Object& flying) {
    const Ref<Collider> collider = flying.Get<Collider>();
    return collider && collider->IsActive();
  }
  // Where the cannon can reach the object, in the cannon's canvas units.
  // In sight, clear of the edges, and inside the barrel's arc.
  std::optional<Vec2> InReach(const Object& flying) { return InReach(flying.WorldPosition()); }
  std::optional<Vec2> InReach(Vec2 world) {
    const Rect view = MainCamera().WorldRect();
    const Vec2 margin = view.size * 0.12f;
    if (world.x > view.Max().x - margin.x || world.y < view.min.y + 2 * margin.y ||
        world.y > view.Max().y - margin.y) {
      return std::nullopt;
    }
    const Vec2 at = Ground().ToLocal(world);
    if (!cannon::AimAngle(at, Get("Ground/Cannon").LocalPosition(), false)) return std::nullopt;
    return at;
  }
  Ref<Object> Pick(bool right) {
    const std::string letter = ShownLetter();
    for (const Ref<Object>& flying : Get("Objects").Children()) {
      if (!Hittable(*flying) || Carries(*flying, letter) != right || !InReach(*flying)) continue;
      if (!right && (!flying->Find("Letter") || flying->name == "BubbleWithImage")) continue;
      return flying;
    }
    return nullptr;
  }
  // Presses where the object will be, and lets go.
  void FireAt(const Ref<Object>& target) {
    const Vec2 now = target->WorldPosition();
    Step();
    if (!target) return;
    const Vec2 pace = (target->WorldPosition() - now) * 60.f;
    const Vec2 aim = PixelOf(target->WorldPosition() + pace * kLeadSeconds);
    Down(aim);
    Move(aim + Vec2{2, 0});
    Up();
  }
  // Shoots right objects until the level ends; gives how many shots it took.
  int ShootUntilLevelEnd() {
    int shots = 0;
    while (!Screen().isLevelCompleted && shots < kMostShots) {
      if (const Ref<Object> target = Pick(true)) {
        FireAt(target);
        ++shots;
        Wait(kShotSeconds);
      } else {
        Wait(0.2f);
      }
    }
    return shots;
  }
};

// A new child: the sky stops under a tapping hand, where the barrel reaches, until the first hit, at every
// shape of window. Every flight of the template crosses the hand's height within reach.
TEST_F(Cannon, FreezesTheSkyUnderAHandUntilTheFirstHit) {
  constexpr float kHandHeight = 100;
  for (const auto& [width, height] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    if (Running()) Resize(width, height);
    Open("EN", true);
    Until([this] { return CannonMode::Instance && Screen().isGameStarted; }, 40);
    Object& sky = Get("Objects");
    for (const Vec2 from : Screen().spawnPoints) {
      for (const Vec2 to : Screen().endPoints) {
        const Vec2 crossing = from + (to - from) * ((kHandHeight - from.y) / (to.y - from.y));
        EXPECT_TRUE(InReach(sky.ToWorld(crossing)))
            << from.x << "," << from.y << " to " << to.x << "," << to.y;
      }
    }

    Until([this] { return Sky().isStartHelpWait && !Screen().isHelp; }, 30);
    Ref<Object> helped;
    for (const Ref<Object>& flying : sky.Children()) {
      if (flying->Find("HandContainer") && flying->At("HandContainer").IsActive()) helped = flying;
    }
    ASSERT_TRUE(helped);
    EXPECT_GE(helped->LocalPosition().y, kHandHeight);
    const std::string hand = helped->name + "/HandContainer/HintHand/Hand";
    const Vec2 still = helped->WorldPosition();
    const int objects = sky.ChildCount();
    const Rect window{{}, WindowSize()};
    std::set<std::pair<int, int>> handPlaces;
    for (int look = 0; look < 12; ++look) {
      ASSERT_TRUE(IsVisible(hand)) << "at " << look * 0.25f << " s";
      const Rect drawn = RectOf(Get(hand));
      EXPECT_TRUE(window.Contains(drawn.min) && window.Contains(drawn.Max()));
      EXPECT_TRUE(drawn.Overlaps(RectOf(*helped)));
      handPlaces.insert({static_cast<int>(drawn.min.x), static_cast<int>(drawn.min.y)});
      Wait(0.25f);
    }
    EXPECT_GT(handPlaces.size(), 2u) << "the hand taps";
    EXPECT_EQ(helped->WorldPosition(), still);
    EXPECT_EQ(sky.ChildCount(), objects);
    EXPECT_TRUE(InReach(*helped));

    FireAt(helped);
    Until([this] { return !Sky().isStartHelpWait; }, 3);
    EXPECT_EQ(CannonMode::kHelpShown.Get(), 1);
    EXPECT_FALSE(helped->At("HandContainer").IsActive());
    Wait(2);
    EXPECT_GT(sky.ChildCount(), objects - 1);  // The sky sends again.
    LeaveByHandle(kGame);
  }
}

// The hint passes on when its object is no hand kind or leaves before the hand shows.
TEST_F(Cannon, PassesTheHintOnWhenItsObjectLeavesUnseen) {
  Open("EN", true);
  Until([this] { return Sky().isStartHelpWait; }, 40);
  for (const Ref<Object>& flying : Get("Objects").Children()) Destroy(flying);
  Until([this] { return !Screen().isHelp; }, 30);
  bool handShown = false;
  for (const Ref<Object>& flying : Get("Objects").Children()) {
    handShown |= flying->Find("HandContainer") && flying->At("HandContainer").IsActive();
  }
  EXPECT_TRUE(handShown);
  EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(Cannon, AimsOnlyInsideItsArcAndFiresOnRelease) {
  Open();
  UntilAiming();
  Object& barrel = Get("Ground/Cannon");
  const Vec2 cannon = PixelOf(barrel.WorldPosition());
  // Straight up is out of the arc: nothing turns, nothing fires.
  TakeHeard();
  Down(cannon + Vec2{4, -300});
  Up();
  Wait(0.5f);
  EXPECT_FLOAT_EQ(barrel.rotation, 0);
  EXPECT_FALSE(Heard("Fire"));
  // Up and to the right turns it, and lifting the finger fires.
  Down(cannon + Vec2{300, -300});
  Wait(0.3f);
  EXPECT_NEAR(barrel.rotation, 45, 0.5f);
  EXPECT_FALSE(Heard("Fire"));
  Up();
  Wait(0.3f);
  EXPECT_TRUE(Heard("Fire"));
  EXPECT_TRUE(Get("Ground").Find("BombWorldSpace"));
}

// A ball of one of the coloured pictures streaks in that colour; a bomb, firework or bang in none.
TEST_F(Cannon, EachBallLeavesTheStreakOfItsOwnPicture) {
  Open();
  UntilAiming();
  const Vec2 cannon = PixelOf(Get("Ground/Cannon").WorldPosition());
  std::set<std::string> pictures;
  for (int shot = 0; shot < 12; ++shot) {
    Down(cannon + Vec2{300, -300});
    Up();
    Wait(0.4f);
    for (const Ref<DetectCollision>& ball : Ground().GetAllInChildren<DetectCollision>()) {
      const std::string picture = ball->Self().Get<Image>("Ball")->sprite.Name();
      pictures.insert(picture);
      std::vector<std::string> streaks;
      for (const Ref<Object>& child : ball->Self().Children()) {
        if (child->name.starts_with("Cannon_ball_trail_") && child->IsActiveSelf())
          streaks.push_back(child->name);
      }
      const bool coloured = picture.starts_with("ball_");
      EXPECT_EQ(streaks, coloured ? std::vector{"Cannon_ball_trail_" + picture} : std::vector<std::string>())
          << picture;
    }
    Wait(1);
  }
  EXPECT_GT(pictures.size(), 2u);
}

// In keyboard mode the held mouse button aims, the barrel following it, and its release fires one ball.
TEST_F(Cannon, AimsWhileTheButtonIsHeldAndFiresOnceOnItsReleaseInKeyboardMode) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Open();
  UntilAiming();
  ASSERT_TRUE(KeyboardMode::IsOn());
  Object& barrel = Get("Ground/Cannon");
  const Vec2 cannon = PixelOf(barrel.WorldPosition());
  const auto fired = [this] {
    const std::vector<std::string> heard = TakeHeard();
    return std::ranges::count(heard, "Fire");
  };
  fired();
  Down(cannon + Vec2{300, -300});
  Wait(0.4f);
  EXPECT_NEAR(barrel.rotation, 45, 1);
  Move(cannon + Vec2{300, -100});
  Wait(0.4f);
  EXPECT_NEAR(barrel.rotation, 18.43f, 1) << "the held button keeps aiming";
  EXPECT_EQ(fired(), 0);
  Up();
  Wait(0.5f);
  EXPECT_EQ(fired(), 1);
  EXPECT_EQ(Ground().GetAllInChildren<DetectCollision>().size(), 1u);
  // A press outside the arc neither turns the barrel nor fires.
  Down(cannon + Vec2{4, -300});
  Up();
  Wait(0.5f);
  EXPECT_NEAR(barrel.rotation, 18.43f, 1);
  EXPECT_EQ(fired(), 0);
}

// The barrel follows the finger to the same angle however large the window is.
TEST_F(Cannon, AimsTheSameAtEverySize) {
  Open();
  UntilAiming();
  for (const auto& [width, height] : {std::pair{1136, 640}, {2340, 1080}, {1024, 768}}) {
    Resize(width, height);
    Wait(0.2f);
    Object& barrel = Get("Ground/Cannon");
    const Vec2 target = Get("Ground").ToWorld(barrel.LocalPosition() + Vec2{400, 200});
    Down(PixelOf(target));
    Wait(0.3f);
    Up();
    EXPECT_NEAR(barrel.rotation, 26.565f, 0.5f) << width << "x" << height;
    Wait(2.5f);
  }
}

// A group hit sends its three letters in one at a time, and pops all three members.
TEST_F(Cannon, AGroupGivesThreePointsAndPopsEveryMember) {
  Open();
  UntilAiming();
  Ref<Object> group;
  Until(
      [&] {
        for (const Ref<Object>& flying : Get("Objects").Children()) {
          if ((flying->name == "BalloonGroup" || flying->name == "BubbleGroup") && InReach(*flying))
            group = flying;
        }
        return bool(group);
      },
      120);
  const bool balloons = group->name == "BalloonGroup";
  std::set<int> popped;
  OnEachFrame([&] {
    for (int i = 1; i <= 3; ++i) {
      const std::string n = std::to_string(i);
      const Ref<Object> pop =
          group ? group->Find(balloons ? "balloon_Pop" + n : "bubble_Pop" + n + "/Bubbles") : nullptr;
      if (pop && pop->IsActive()) popped.insert(i);
    }
  });
  // The sky holds still, and what would stop the ball on its way is taken out of it.
  const Vec2 from = Get("Ground/Cannon").LocalPosition(), to = Ground().ToLocal(group->WorldPosition());
  for (const Ref<Object>& flying : Get("Objects").Children()) {
    tween::Pause(*flying);
    const Vec2 p = Ground().ToLocal(flying->WorldPosition());
    const float along = std::clamp(Dot(p - from, to - from) / Dot(to - from, to - from), 0.f, 1.f);
    if (flying != group && (from + (to - from) * along - p).Length() < 150) Destroy(flying);
  }
  const int before = Screen().correctObjectHitCount;
  FireAt(group);
  Wait(kShotSeconds + 0.6f);
  ASSERT_FALSE(Hittable(*group));
  EXPECT_EQ(Screen().correctObjectHitCount, before + 3);
  Wait(2.2f);
  EXPECT_EQ(popped, (std::set<int>{1, 2, 3}));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(group->At((balloons ? "Balloon_" : "Bubble_") + std::to_string(i)).IsActiveSelf()) << i;
  }
  Wait(2);
  EXPECT_EQ(Get("LetterBox").ChildCount(), 0);
  EXPECT_NEAR(Get("ScoreBar/Fill").Get<Image>()->fillAmount, cannon::ProgressFill(before + 3, 20), 1e-3);
}

// A letter without pictures sends no picture bubbles, and its level ends with the letter alone.
TEST_F(Cannon, EndsALevelWithoutPicturesOnTheLetterAlone) {
  Open();
  UntilAiming();
  Screen().lstLetterRef.clear();
  Screen().correctObjectHitCount = 19;
  TakeHeard();
  ShootUntilLevelEnd();
  ASSERT_TRUE(Screen().isLevelCompleted);
  UntilTappable("btnFindNext");
  EXPECT_TRUE(IsVisible("IntroPanel/letterText"));
  EXPECT_FALSE(IsVisible("IntroPanel/ObjectImage"));
  EXPECT_EQ(Count("BubbleWithImage"), 0);
  const std::vector<std::string> heard = TakeHeard();
  EXPECT_GE(std::ranges::count_if(heard, [](const std::string& clip) { return clip.starts_with("a_"); }), 1);
  PressNext();
  Until([this] { return Top() == kGame && CannonMode::Instance && !Screen().isLevelCompleted; }, 10);
}

// Whenever the child leaves, and whatever her fingers do meanwhile, a fresh home screen comes back.
TEST_F(Cannon, NeverLeavesTheChildStuck) {
  struct Moment {
    const char* name;
    float seconds;  // After the cannon is on top.
    bool fingerHeld;
  };
  for (const Moment& moment : {Moment{"the intro", 1, false}, Moment{"play", 9, false},
                               Moment{"a held aim", 9, true}, Moment{"the first-time hand", -1, true}}) {
    SCOPED_TRACE(moment.name);
    Open("EN", moment.seconds < 0);
    if (moment.seconds < 0) {
      Until([this] { return Sky().isStartHelpWait && !Screen().isHelp; }, 40);
    } else {
      Wait(moment.seconds);
    }
    if (moment.fingerHeld) Down(PixelOf(Get("Ground").ToWorld({700, 300})));
    PressBackTwice();
    ExpectHome(kGame);
    if (moment.fingerHeld) Up();
    TapWhenReady("FunModesButton");
    Until("FunModesScreen");
    PressKey("Escape");
    Until("MainScreen");
  }
}

// A child who does nothing hears the letter 12 s after play begins, and then encouragement 11 s later.
TEST_F(Cannon, EncouragesAnIdleChild) {
  Open();
  Until([this] { return CannonMode::Instance && Screen().isGameStarted; }, 40);
  const std::string letter =
      ToLower(ShownLetter());  // Its clips in English: "a_EN", and its sound "a_ph_EN".
  const auto said = [](const std::vector<std::string>& heard, const std::string& start) {
    return std::ranges::any_of(heard, [&](const std::string& clip) { return clip.starts_with(start + "_"); });
  };
  TakeHeard();
  Wait(11.8f);
  EXPECT_FALSE(said(TakeHeard(), letter));
  Wait(0.5f);
  EXPECT_TRUE(said(TakeHeard(), letter));
  Wait(11);
  EXPECT_TRUE(said(TakeHeard(), "i_believe_in_you"));
}

// Two fingers: each that lands or moves takes the aim, and only the last one's lifting fires.
TEST_F(Cannon, FiresOnlyWhenTheLastFingerLifts) {
  Open();
  UntilAiming();
  const Vec2 cannon = PixelOf(Get("Ground/Cannon").WorldPosition());
  TakeHeard();
  Down(cannon + Vec2{300, -100});
  Down(cannon + Vec2{300, -300}, 1);
  Up();
  Wait(0.4f);
  EXPECT_FALSE(Heard("Fire"));
  EXPECT_NEAR(Get("Ground/Cannon").rotation, 45, 0.5f);
  Up(1);
  Wait(0.4f);
  EXPECT_TRUE(Heard("Fire"));
  // A pause and a resize in the middle of play change nothing of it.
  Pause();
  Wait(1);
  Resume();
  Resize(2340, 1080);
  Wait(1);
  Down(cannon + Vec2{300, 0});
  Up();
  Wait(0.4f);
  EXPECT_TRUE(Heard("Fire"));
  LeaveByHandle(kGame);
}

// A finger that lands on the close handle moves the handle only: the cannon neither turns nor fires, however
// far the finger slides over the sky and wherever it lifts. The next touch of the sky aims again.
TEST_F(Cannon, ATouchOnTheCloseHandleMovesNothingBehindIt) {
  Open();
  UntilAiming();
  Object& barrel = Get("Ground/Cannon");
  const Vec2 cannon = PixelOf(barrel.WorldPosition());
  TakeHeard();
  const Vec2 knob = CentreOf("Close_Right");
  Down(knob);
  Move(knob - Vec2{40, 0});
  Move(cannon + Vec2{300, -300});
  Wait(0.3f);
  Up();
  Wait(0.5f);
  EXPECT_FLOAT_EQ(barrel.rotation, 0);
  EXPECT_FALSE(Heard("Fire"));
  Down(cannon + Vec2{300, -300});
  Up();
  Wait(0.4f);
  EXPECT_NEAR(barrel.rotation, 45, 0.5f);
  EXPECT_TRUE(Heard("Fire"));
}

// As the intro shows it, the title bar is wholly in the window and clear of the score bar's star, and once it
// has gone up nothing of it is left in sight, at every shape.
TEST_F(Cannon, ItsTitleIsWhollyInSightAndClearOfTheStar) {
  for (const auto& [width, height] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}}) {
    SCOPED_TRACE(width);
    Stop();
    options.width = width;
    options.height = height;
    StartIn(*this, "EN");
    for (const char* tapped : {"FunModesButton", "CannonButton"}) TapWhenReady(tapped);
    Until([this] { return Top() == kGame; });
    Wait(1.2f);
    const Rect title = RectOf(Get("TitleObject"));
    EXPECT_TRUE(Rect({0, 0}, WindowSize()).Contains(title.min)) << title.min.x << "," << title.min.y;
    EXPECT_TRUE(Rect({0, 0}, WindowSize()).Contains(title.Max()));
    EXPECT_FALSE(title.Overlaps(RectOf(Get("ScoreBar/Star"))));
    UntilAiming();
    Wait(1);  // The sign goes up as the play begins.
    EXPECT_FALSE(RectOf(Get("TitleObject/Board/Lip")).Overlaps(Rect({0, 0}, WindowSize())))
        << "the sign's lip still shows once it has gone up";
  }
}

// Praise comes once for each fourth right hit, never twice together, however the letters pile up.
TEST_F(Cannon, PraisesOnceForEveryFourthHit) {
  Open();
  UntilAiming();
  std::vector<double> praised;
  OnEachFrame([&] {
    for (const std::string& clip : TakeHeard()) {
      if (std::ranges::any_of(kDefaultPraise, [&](const char* praise) {
            return clip.starts_with(std::string(praise) + "_");
          }))
        praised.push_back(Time());
    }
  });
  ShootUntilLevelEnd();
  Wait(2);
  OnEachFrame({});
  ASSERT_TRUE(Screen().isLevelCompleted);
  EXPECT_LE(praised.size(), 4u);
  for (size_t i = 1; i < praised.size(); ++i) EXPECT_GT(praised[i] - praised[i - 1], 1.5) << i;
}

// The child plays a whole level by finger in every language, misses and mistakes included, presses Next for
// a new letter and goes home by the handle.
TEST_F(Cannon, IsPlayedToTheEndInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    Open(language);
    UntilAiming();
    const std::string letter = ShownLetter();
    EXPECT_EQ(TextOf("TitleObject/Title_txt_letter"), letter);

    // A wrong letter vanishes and counts nothing.
    Ref<Object> wrong;
    Until([&] { return bool(wrong = Pick(false)); }, 40);
    tween::Pause(*wrong);
    FireAt(wrong);
    Until([&] { return !Hittable(*wrong); }, 3);
    EXPECT_EQ(Screen().correctObjectHitCount, 0) << language;
    // A shot at the empty sky goes nowhere.
    Down(PixelOf(Get("Ground").ToWorld({900, 150})));
    Up();

    TakeHeard();
    ShootUntilLevelEnd();
    ASSERT_TRUE(Screen().isLevelCompleted) << language;
    EXPECT_GE(Screen().correctObjectHitCount, 20);
    UntilTappable("btnFindNext");
    EXPECT_TRUE(Heard("GoalComplete"));
    EXPECT_TRUE(IsVisible("IntroPanel/letterText"));
    EXPECT_EQ(TextOf("IntroPanel/letterText"), letter);
    EXPECT_EQ(Get("Objects").ChildCount(), 0);

    const CannonMode* first = &Screen();
    PressNext(2);
    Until([&] { return CannonMode::Instance && &Screen() != first && Top() == kGame; }, 10);
    UntilAiming();
    EXPECT_NE(ShownLetter(), letter) << language;
    LeaveByHandle(kGame);
  });
}

}  // namespace
}  // namespace tovin

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "games/arcade/frame/motivation.h"
#include "games/arcade/submarine/bubble_object_info.h"
#include "games/arcade/submarine/submarine_controller.h"
#include "games/arcade/submarine/submarine_mode.h"
#include "games/common/voices.h"
#include "home/launch/launch_road.h"
#include "localisation/letters/characters_manager.h"
#include "platform/preferences.h"
#include "profiles/user_data_manager.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "SubmarineMode";
constexpr const char* kChooserName = "SubmarineSelectionPanel";
constexpr int kLevel = 20;
constexpr float kStep = 0.1f;
constexpr float kPatience = 90;   // Seconds: a bubble may float a whole stretch of sea away.
constexpr float kBackOff = 0.6f;  // Seconds of steering away from a pole, and then round it.
constexpr float kRoundPole = 1.5f;

class SubmarinePlay : public ActionGameTest {
 protected:
  enum class Kind { Right, Wrong, Picture };
  struct Seen {
    Ref<Object> bubble;
    Kind kind;
    Vec2 at;  // Window pixels.
  };

  SubmarineMode& Game() { return *SubmarineMode::Instance; }
  // The letter shown in the submarine's porthole.
  std::string Wanted() { return TextOf("txtSubTargetLetter"); }
  static bool Touchable(const Object& bubble) {
    const Ref<Collider> collider = bubble.Get<Collider>();
    return bubble.IsActive() && collider && collider->IsEnabled();
  }

  // The bubbles that float, told apart by what they show.
  std::vector<Seen> Bubbles() {
    std::vector<Seen> seen;
    const std::string wanted = Wanted();
    for (const Ref<BubbleObjectInfo>& info : Game().Self().GetAllInChildren<BubbleObjectInfo>()) {
      Object& bubble = info->Self();
      if (!Touchable(bubble) || !bubble.Parent() || !bubble.Parent()->name.starts_with("AnsPlace_")) continue;
      const Kind kind = bubble.At("img").IsActive()                     ? Kind::Picture
                        : bubble.At("Text").Get<Text>()->text == wanted ? Kind::Right
                                                                        : Kind::Wrong;
      seen.push_back({&bubble, kind, RectOf(bubble).Centre()});
    }
    return seen;
  }

  // The nearest of that kind to the submarine, cruising on until one comes.
  Ref<Object> Nearest(Kind kind) {
    for (float waited = 0; waited < kPatience; waited += kStep) {
      const Vec2 submarine = CentreOf("player");
      std::optional<Seen> best;
      for (const Seen& bubble : Bubbles()) {
        if (bubble.kind == kind && (!best || Distance(bubble.at, submarine) < Distance(best->at, submarine)))
          best = bubble;
      }
      if (best) return best->bubble;
      Down({WindowSize().x * 0.9f, WindowSize().y * 0.5f});
      Wait(kStep);
      Up();
    }
    throw DriverError("no such bubble comes");
  }

  // The height of the open water beside the pole that the submarine touches, in window pixels.
  float GapBesidePole() {
    const Vec2 submarine = CentreOf("player");
    std::optional<Rect> nearest;
    for (const Sighting& seen : Tree()) {
      if (seen.path.find("/Poll_") == std::string::npos) continue;
      if (!nearest ||
          std::abs(seen.rect.Centre().x - submarine.x) < std::abs(nearest->Centre().x - submarine.x))
        nearest = seen.rect;
    }
    const float height = WindowSize().y;
    if (!nearest) return height / 2;
    // A pole that hangs from the top is passed below, one that stands on the floor above.
    return nearest->min.y < height * 0.1f ? std::min(height * 0.92f, nearest->Max().y + height * 0.12f)
                                          : std::max(height * 0.08f, nearest->min.y - height * 0.12f);
  }

  void Hold(Vec2 finger, float seconds) {
    Move(finger);
    Wait(seconds);
  }

  // Holds the water on the bubble's side and at its height until the submarine meets it. A pole in the way
  // stops it: then the finger backs off and goes round.
  void Reach(const Ref<Object>& bubble) {
    const Vec2 window = WindowSize();
    Down(window / 2);
    for (float waited = 0; bubble && Touchable(*bubble); waited += kStep) {
      if (waited > kPatience) throw DriverError("the submarine cannot reach the bubble");
      const Vec2 target = RectOf(*bubble).Centre();
      const bool ahead = target.x > CentreOf("player").x;
      const float forward = ahead ? window.x * 0.9f : window.x * 0.1f;
      const float back = ahead ? window.x * 0.1f : window.x * 0.9f;
      if (Game().isPollTrigging) {
        const float gap = GapBesidePole();
        Hold({back, gap}, kBackOff);
        Hold({forward, gap}, kRoundPole);
        continue;
      }
      Hold({forward, std::clamp(target.y, window.y * 0.15f, window.y * 0.9f)}, kStep);
    }
    Up();
  }

  void Catch(Kind kind) { Reach(Nearest(kind)); }

  void PlayToTheEnd() {
    while (Game().Caught() < kLevel) Catch(Kind::Right);
  }
};

// From the home screen in every language: a new child is shown the way, makes mistakes, catches twenty
// letters, meets the Next button and a new letter behind it, and leaves by the handle.
TEST_F(SubmarinePlay, FromHomeThroughALevelToNextAndOutInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    OpenFunMode("SubmarineButton", kGame, language);
    EXPECT_EQ(LaunchRoad::LastFunMode(), FunMode::Submarine);
    const std::string letter = Wanted();
    ASSERT_FALSE(letter.empty());
    EXPECT_EQ(letter, Game().Letter());
    EXPECT_TRUE(Heard(LetterVoice(letter).Name()));
    // A child new to the game is shown the way, once.
    if (SubmarineMode::kHelpShown.Get() == 0) Until([this] { return IsVisible("HelpContent"); });

    Catch(Kind::Wrong);
    EXPECT_TRUE(Heard("Water Bubble_Pop"));
    EXPECT_EQ(Game().Caught(), 0);
    EXPECT_FALSE(IsVisible("HelpContent"));
    EXPECT_EQ(SubmarineMode::kHelpShown.Get(), 1);

    TakeHeard();
    Catch(Kind::Right);
    EXPECT_EQ(Game().Caught(), 1);
    EXPECT_TRUE(Heard("Bubble Suck in Submarine"));
    UntilHeard(LetterVoice(letter).Name());

    if (!Game().Pictures().empty()) {
      const Ref<Object> picture = Nearest(Kind::Picture);
      const std::string word = picture->Get<BubbleObjectInfo>()->audioName;
      TakeHeard();
      Reach(picture);
      // Only letters count, whatever else the submarine met on its way.
      EXPECT_EQ(Game().Caught(), 1 + std::ranges::count(TakeHeard(), "Bubble Suck in Submarine"));
      Wait(0.6f);
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->Parent()->name, "MainTouchPanel");
      EXPECT_EQ(picture->At("img").Size(), Vec2(300, 300));
      UntilHeard(Voice(word).Name());
      Wait(3);
      EXPECT_FALSE(picture);
    }

    PlayToTheEnd();
    UntilHeard("Goal Done");
    const Ref<SubmarineMode> played = SubmarineMode::Instance;
    PressNext(2);
    // The old screen is gone before the new one comes.
    Until([&] { return !played && SubmarineMode::Instance; });
    TakeFirstChoice(kGame);
    EXPECT_EQ(Stack(), std::vector<std::string>{kGame});
    EXPECT_NE(Wanted(), letter);
    EXPECT_EQ(Count(kGame), 1);
    LeaveByHandle(kGame);
  });
}

// A wrong bubble or a picture that stays against the submarine is met once, so its place is freed once.
TEST_F(SubmarinePlay, ABubbleIsMetOnceHoweverLongTheSubmarineStaysOnIt) {
  OpenFunMode("SubmarineButton", kGame);
  const Ref<Object> wrong = Nearest(Kind::Wrong);
  Reach(wrong);
  ASSERT_TRUE(wrong);
  EXPECT_FALSE(wrong->Get<Collider>()->IsEnabled());
  TakeHeard();
  Wait(0.2f);
  EXPECT_FALSE(Heard("Water Bubble_Pop"));
}

// The level ends on the letter alone when none of its pictures is there: Next still comes.
TEST_F(SubmarinePlay, WithoutPicturesTheLevelEndsOnTheLetterAndNextComes) {
  options.returning = true;
  StartIn(*this, "EN");
  for (auto& [letter, words] : CharactersManager::dict_char_upper_data_en) words.clear();
  OpenFunMode("SubmarineButton", kGame);
  ASSERT_TRUE(Game().Pictures().empty());
  EXPECT_TRUE(
      std::ranges::none_of(Bubbles(), [](const Seen& bubble) { return bubble.kind == Kind::Picture; }));
  std::vector<std::string> sounds = TakeHeard();
  PlayToTheEnd();
  const double ended = Time();
  // Praise at the 4th, 8th, 12th and 16th letter; the 20th ends the level instead.
  const std::vector<std::string> played = TakeHeard();
  sounds.insert(sounds.end(), played.begin(), played.end());
  EXPECT_EQ(std::ranges::count_if(played,
                                  [](const std::string& clip) {
                                    return std::ranges::any_of(kDefaultPraise, [&](const char* praise) {
                                      return clip.starts_with(std::string(praise) + "_");
                                    });
                                  }),
            4);
  UntilHeard(LetterVoice(Game().Letter()).Name());
  EXPECT_TRUE(IsVisible("IntroPanel/LetterParent/letterText"));
  EXPECT_FALSE(IsVisible("IntroPanel/ObjectImage"));
  UntilTappable("btnFindNext");
  Until([this] { return !tween::IsTweening(Get("panel_Next")); });
  EXPECT_NEAR(Time() - ended, 6.5, 0.2);
  const std::vector<std::string> ending = TakeHeard();
  sounds.insert(sounds.end(), ending.begin(), ending.end());
  // Every sound of the game's own, and the lion's five reactions, with one of his two cheers.
  for (const char* clip :
       {"Underwater_Loop", "Submarine_Entry", "LionHi", "Submarine_Alphabet_Particle Sound",
        "Bubble Suck in Submarine", "Goal Done", "Submarine_Exit", "Apple_Slide_Whistle", "End_Bubble",
        "Task_Complete", "Claps", "laugh", "Lion_Yes"}) {
    EXPECT_TRUE(std::ranges::count(sounds, clip) > 0) << clip;
  }
  EXPECT_TRUE(std::ranges::count(sounds, "Lion_Happy1") + std::ranges::count(sounds, "Lion_Happy2") > 0);
  // The idle check offers the letter again.
  TakeHeard();
  Wait(12);
  const std::vector<std::string> heard = TakeHeard();
  const std::string letter = ToLower(Game().Letter()) + "_";
  EXPECT_TRUE(std::ranges::any_of(heard, [&](const std::string& clip) { return clip.starts_with(letter); }));
  EXPECT_TRUE(std::ranges::count(heard, "Task_Complete") >= 1);
}

// The sea's limits follow its shape, the stretch ahead is sent on in the direction of travel, and a pole
// shakes the scene at most once in five seconds.
TEST_F(SubmarinePlay, TheSeaGoesOnBothWaysAndAPoleShakesItOnceInFiveSeconds) {
  OpenFunMode("SubmarineButton", kGame);
  SubmarineController& sea = *SubmarineController::Instance;
  EXPECT_FLOAT_EQ(sea.RightEnd(), 5 * 1136.f / 640 - 1);
  EXPECT_FLOAT_EQ(sea.LeftEnd(), -5 * 1136.f / 640 + 1);
  for (const int direction : {1, -1}) {
    sea.moveDirection = direction;
    sea.Leapfrog(*sea.BGPanel_1);
    EXPECT_FLOAT_EQ(sea.BGPanel_2->anchoredPosition.x,
                    sea.BGPanel_1->anchoredPosition.x + SubmarineController::kPanelWidth * direction);
  }
  TakeHeard();
  for (const float after : {0.f, 1.f, 3.9f, 0.2f}) {
    Wait(after);
    sea.ShakeOnTrigger();
  }
  Step();
  EXPECT_EQ(std::ranges::count(TakeHeard(), "Stone_Hit"), 2);
}

// Held beyond a pole, the submarine waits against it, but still rises and sinks with the finger: under the
// pole that hangs from the top, and then over the one that stands on the floor, though the straight way to
// the finger still crosses it.
TEST_F(SubmarinePlay, AgainstAPoleItStillRisesAndSinksAndSoGetsPast) {
  OpenFunMode("SubmarineButton", kGame);
  SubmarineController& sea = *SubmarineController::Instance;
  Object& submarine = Get("player");
  Down({888, 153});
  Move({1036, 320});
  Wait(30);
  ASSERT_TRUE(Game().isPollTrigging);
  Move({1036, 420});
  Move({1036, 560});
  Wait(15);
  ASSERT_TRUE(Game().isPollTrigging);
  const float stoppedAt = sea.BGPanelParent->WorldPosition().x;
  const float low = submarine.WorldPosition().y;
  Move({1036, 150});
  Wait(8);
  EXPECT_GT(submarine.WorldPosition().y, low + 2);
  EXPECT_LT(sea.BGPanelParent->WorldPosition().x, stoppedAt - 5);
  Up();
}

// Back on the choice of submarine goes home at once, as it does from the game.
TEST_F(SubmarinePlay, BackOnTheChoiceGoesHome) {
  StartIn(*this, "EN");
  for (const char* tapped : {"FunModesButton", "SubmarineButton"}) TapWhenReady(tapped);
  Until(kChooserName);
  PressKey("Escape");
  ExpectHome(kGame);
  EXPECT_FALSE(SubmarineMode::Instance && SubmarineMode::Instance->Self().IsActive());
}

// A finger still on the water as the screen closes does not steer the next one.
TEST_F(SubmarinePlay, AFingerHeldWhileTheScreenClosesIsLetGo) {
  OpenFunMode("SubmarineButton", kGame);
  UntilPlayable();
  Down(WindowSize() * 0.8f);
  Wait(0.5f);
  ASSERT_TRUE(SubmarineController::Instance->IsHeld());
  PressBackTwice();
  Step();
  ExpectHome(kGame);
  Up();
  OpenFunMode("SubmarineButton", kGame);
  UntilPlayable();
  EXPECT_FALSE(SubmarineController::Instance->IsHeld());
}

// Back twice at any moment, after a pause, two fingers, double taps and a turn of the tablet, leads home.
TEST_F(SubmarinePlay, IsLeftAtAnyMomentWhateverWasInterrupted) {
  const std::function<void()> moments[] = {
      [this] { Until(kChooserName); },
      [this] {
        Until(kChooserName);
        TapWhenReady("Submarine_2");
        Tap("Submarine_2");
        TakeFirstChoice(kGame);
      },
      [this] {
        TakeFirstChoice(kGame);
        Wait(2);
      },
      [this] {
        TakeFirstChoice(kGame);
        Down(WindowSize() * 0.8f, 1);
        Down(WindowSize() * 0.3f, 2);
        Wait(0.5f);
        Up(1);
        Up(2);
        Catch(Kind::Right);
        Resize(1024, 768);
      },
      [this] {
        TakeFirstChoice(kGame);
        PlayToTheEnd();
        Wait(1);
      },
  };
  for (const auto& reachMoment : moments) {
    SCOPED_TRACE(&reachMoment - moments);
    if (!Running()) StartIn(*this, "EN");
    for (const char* tapped : {"FunModesButton", "SubmarineButton"}) TapWhenReady(tapped);
    reachMoment();
    Pause();
    Resume();
    PressBackTwice();
    Wait(0.1f);
    ExpectHome(kGame);
    Resize(1136, 640);
  }
}

}  // namespace
}  // namespace tovin

// Two hundred rounds of each of the fun modes' action games, each played as a child plays it: a level of
// the cannon or the submarine won and Next pressed, which opens the next; a cycle of fishing's catches and
// the fun level after them; a caterpillar filled; ten letters fed to the frog; a level of chocolates caught
// and its Next pressed.
#include <algorithm>

#include "app/settings/session.h"
#include "bench/scenes/rounds.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "games/arcade/cannon/cannon_mode.h"
#include "games/arcade/cannon/cannon_rules.h"
#include "games/arcade/fishing/fishing_content.h"
#include "games/arcade/fishing/fishing_mode.h"
#include "games/arcade/fishing/fishing_rules.h"
#include "games/arcade/fishing/swimming_fish.h"
#include "games/arcade/submarine/bubble_object_info.h"
#include "games/arcade/submarine/submarine_mode.h"
#include "games/catch_and_seek/caterpillar/caterpillar_mode.h"
#include "games/catch_and_seek/collect/collect_content.h"
#include "games/catch_and_seek/collect/collect_letter_mode.h"
#include "games/catch_and_seek/recognise/letter_behaviour.h"
#include "games/catch_and_seek/recognise/recognise_letter_mode.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kLevelPatience = 600;  // Seconds of play in which a level must be won.
constexpr float kLook = 0.1f;          // How often a child looks again while nothing is there to do.

// Starts a returning child's game, and taps the fun-modes popup open and the game's button.
void OpenFunMode(Bench& bench, std::string_view button, const std::function<void()>& first = {}) {
  bench.options.returning = true;
  bench.Start();
  if (first) first();
  bench.TapWhenReady("FunModesButton");
  bench.TapWhenReady(button);
}

// The same, until its screen is on top and takes input.
void OpenFunMode(Bench& bench, std::string_view button, std::string_view screen) {
  OpenFunMode(bench, button);
  bench.Until(screen);
}

// Plays `step` until `done`, failing if that takes longer than a level may.
void PlayUntil(Bench& bench, const std::function<bool()>& done, const std::function<void()>& step) {
  const double end = bench.Time() + kLevelPatience;
  while (!done()) {
    if (bench.Time() > end) throw DriverError("the level went on for ever");
    step();
  }
}

// Steps until `done`, for at most `seconds`; whether it is done.
bool Within(Bench& bench, float seconds, const std::function<bool()>& done) {
  const double end = bench.Time() + seconds;
  while (!done()) {
    if (bench.Time() >= end) return false;
    bench.Step();
  }
  return true;
}

// --- The cannon: shots at what carries the letter, twenty hits to a level ---

constexpr float kLeadSeconds = 0.55f;  // How far ahead of a moving object a shot is aimed.
constexpr float kShotSeconds = 0.9f;   // Between shots.
constexpr float kSightMargin = 0.12f;  // Of the view, kept clear of the edges.

bool CarriesLetter(const Object& flying, const std::string& letter) {
  if (const Ref<Text> text = flying.Get<Text>("Letter")) return text->IsActive() && text->text == letter;
  for (const char* member : {"Balloon_1/Letter", "Bubble_1/Letter"}) {
    if (const Ref<Text> text = flying.Get<Text>(member)) return text->text == letter;
  }
  return false;
}

// In sight, clear of the edges, and inside the barrel's arc.
bool InReach(Bench& bench, const Object& flying) {
  const Vec2 world = flying.WorldPosition();
  const Rect view = MainCamera().WorldRect();
  const Vec2 margin = view.size * kSightMargin;
  if (world.x > view.Max().x - margin.x || world.y < view.min.y + 2 * margin.y ||
      world.y > view.Max().y - margin.y)
    return false;
  const Vec2 at = bench.Get("Ground").ToLocal(world);
  return cannon::AimAngle(at, bench.Get("Ground/Cannon").LocalPosition(), false).has_value();
}

Ref<Object> CannonTarget(Bench& bench) {
  const std::string letter = bench.TextOf("Ground/Cannon/CannonLetter");
  for (const Ref<Object>& flying : bench.Get("Objects").Children()) {
    const Ref<Collider> collider = flying->Get<Collider>();
    if (collider && collider->IsActive() && CarriesLetter(*flying, letter) && InReach(bench, *flying))
      return flying;
  }
  return nullptr;
}

// Presses where the object will be, and lets go.
void FireAt(Bench& bench, const Ref<Object>& target) {
  const Vec2 now = target->WorldPosition();
  bench.Step();
  if (!target) return;
  const Vec2 pace = (target->WorldPosition() - now) * 60.f;
  const Vec2 aim = bench.PixelOf(target->WorldPosition() + pace * kLeadSeconds);
  bench.Down(aim);
  bench.Move(aim + Vec2{2, 0});
  bench.Up();
}

void PlayCannonLevel(Bench& bench) {
  bench.Until(
      [] {
        return CannonMode::Instance && CannonMode::Instance->isGameStarted && !CannonMode::Instance->isHelp;
      },
      40);
  const Ref<CannonMode> level = CannonMode::Instance;
  PlayUntil(
      bench, [&] { return level->isLevelCompleted; },
      [&] {
        if (!bench.InputAllowed()) return bench.Wait(kLook);
        const Ref<Object> target = CannonTarget(bench);
        if (!target) return bench.Wait(kLook);
        FireAt(bench, target);
        bench.Wait(kShotSeconds);
      });
  bench.PressNext();
  bench.Until([&] { return !level && CannonMode::Instance && bench.Top() == "CannonMode"; });
}

// A child who has had the first-time hand already.
TOVIN_BENCH(rounds_cannon) {
  OpenFunMode(bench, "CannonButton", [] { UserDataManager::SetPrefsValue("IsCannonModeHelp", "1"); });
  PlayRounds(bench, [&] { PlayCannonLevel(bench); });
}

// --- The submarine: steered through the sea to twenty bubbles with the letter ---

constexpr const char* kSubmarineChooser = "SubmarineSelectionPanel";
constexpr int kSubmarineLevel = 20;
constexpr float kChooserDelay = 0.5f;  // The choice comes up a moment after its game.
constexpr float kBackOff = 0.6f;       // Seconds of steering away from a pole, and then round it.
constexpr float kRoundPole = 1.5f;

// Takes the submarine offered first, as a child in a hurry does.
void ChooseSubmarine(Bench& bench) {
  bench.Until([&] { return bench.Top() == SubmarineMode::kScreenName || bench.Top() == kSubmarineChooser; });
  bench.Wait(kChooserDelay);
  if (bench.Top() == kSubmarineChooser) bench.TapWhenReady("btnOk");
  bench.Until(SubmarineMode::kScreenName);
}

bool Touchable(const Object& bubble) {
  const Ref<Collider> collider = bubble.Get<Collider>();
  return bubble.IsActive() && collider && collider->IsEnabled();
}

// The floating bubble with the letter nearest to the submarine, if one is in the sea.
Ref<Object> NearestRightBubble(Bench& bench) {
  const std::string wanted = bench.TextOf("txtSubTargetLetter");
  const Vec2 submarine = bench.CentreOf("player");
  Ref<Object> nearest;
  float nearestDistance = 0;
  for (const Ref<BubbleObjectInfo>& info :
       SubmarineMode::Instance->Self().GetAllInChildren<BubbleObjectInfo>()) {
    Object& bubble = info->Self();
    if (!Touchable(bubble) || !bubble.Parent() || !bubble.Parent()->name.starts_with("AnsPlace_")) continue;
    if (bubble.At("img").IsActive() || bubble.At("Text").Get<Text>()->text != wanted) continue;
    const float distance = Distance(bench.RectOf(bubble).Centre(), submarine);
    if (!nearest || distance < nearestDistance) nearest = &bubble, nearestDistance = distance;
  }
  return nearest;
}

// The height of the open water beside the pole that the submarine touches, in window pixels.
float GapBesidePole(Bench& bench) {
  const float submarine = bench.CentreOf("player").x;
  std::optional<Rect> nearest;
  for (const Sighting& seen : bench.Tree()) {
    if (seen.path.find("/Poll_") == std::string::npos) continue;
    if (!nearest || std::abs(seen.rect.Centre().x - submarine) < std::abs(nearest->Centre().x - submarine))
      nearest = seen.rect;
  }
  const float height = bench.WindowSize().y;
  if (!nearest) return height / 2;
  // A pole that hangs from the top is passed below, one that stands on the floor above.
  return nearest->min.y < height * 0.1f ? std::min(height * 0.92f, nearest->Max().y + height * 0.12f)
                                        : std::max(height * 0.08f, nearest->min.y - height * 0.12f);
}

// Holds the water on the bubble's side and at its height, going round the poles, or cruises on while no
// bubble with the letter is in the sea.
void SteerTowards(Bench& bench, const Ref<Object>& bubble) {
  const Vec2 window = bench.WindowSize();
  const Vec2 target = bubble ? bench.RectOf(*bubble).Centre() : Vec2{window.x, window.y / 2};
  const bool ahead = target.x > bench.CentreOf("player").x;
  const float forward = ahead ? window.x * 0.9f : window.x * 0.1f;
  const float back = ahead ? window.x * 0.1f : window.x * 0.9f;
  if (SubmarineMode::Instance->isPollTrigging) {
    const float gap = GapBesidePole(bench);
    bench.Move({back, gap});
    bench.Wait(kBackOff);
    bench.Move({forward, gap});
    bench.Wait(kRoundPole);
    return;
  }
  bench.Move({forward, std::clamp(target.y, window.y * 0.15f, window.y * 0.9f)});
  bench.Wait(kLook);
}

void PlaySubmarineLevel(Bench& bench) {
  const Ref<SubmarineMode> level = SubmarineMode::Instance;
  bench.UntilInputAllowed();
  bench.Down(bench.WindowSize() / 2);
  PlayUntil(
      bench, [&] { return level->Caught() >= kSubmarineLevel; },
      [&] { SteerTowards(bench, NearestRightBubble(bench)); });
  bench.Up();
  bench.PressNext();
  bench.Until([&] { return !level && SubmarineMode::Instance; });
  ChooseSubmarine(bench);
}

TOVIN_BENCH(rounds_submarine) {
  OpenFunMode(bench, "SubmarineButton");
  ChooseSubmarine(bench);
  PlayRounds(bench, [&] { PlaySubmarineLevel(bench); });
}

// --- Fishing: ten catches of the asked letters, and the fun level of special fish they bring ---

constexpr float kEdgeMargin = 60;  // Window pixels: a fish nearer the edge is out of a finger's reach.
constexpr float kTapTakes = 0.5f;  // Seconds in which a fish that took the tap counts its catch.
// Longer than the shells take to empty and the next letter to come.
constexpr float kLetterChangeSeconds = 30;

FishingMode& Fishing() { return *FishingMode::Instance; }
FishingContent& Sea() { return *FishingContent::Instance; }

// What a fish shows: its letter, or nothing once it has shrunk away or is hidden.
std::string LetterOn(const Object& fish) {
  const Ref<SwimmingFish> controller = fish.Get<SwimmingFish>();
  if (!controller || !controller->answerLetter || !controller->answerLetter->IsActive() ||
      controller->answerLetter->scale.x == 0)
    return {};
  return controller->answerLetter->Get<Text>("Text")->text;
}

// A fish that a finger could reach now, in the window and on top where its middle is.
Ref<Object> ReachableFish(Bench& bench, const std::function<bool(const Object&)>& wanted) {
  const Vec2 window = bench.WindowSize();
  for (const Ref<Object>& fish : Sea().FishPanel->Children()) {
    const Ref<Button> button = fish->Get<Button>();
    if (!button || !button->IsActive() || !wanted(*fish)) continue;
    const Vec2 middle = bench.RectOf(*fish).Centre();
    if (middle.x < kEdgeMargin || middle.x > window.x - kEdgeMargin) continue;
    if (bench.PathAt(middle).find(fish->name) == std::string::npos) continue;
    return fish;
  }
  return nullptr;
}

// Taps a fish that will do as soon as one comes near, again if the tap missed it, until it is caught.
void Catch(Bench& bench, const std::function<bool(const Object&)>& wanted) {
  const int before = Fishing().localQuestionCount;
  const auto caught = [&] { return Fishing().localQuestionCount != before; };
  PlayUntil(bench, caught, [&] {
    const Ref<Object> fish = bench.InputAllowed() ? ReachableFish(bench, wanted) : nullptr;
    if (!fish) return bench.Wait(kLook);
    bench.Tap(bench.RectOf(*fish).Centre());
    Within(bench, kTapTakes, caught);
  });
}

// Until the lion's bubble asks the next letter, as a child reads it there; `asked` was the one before. A bag
// of letters that runs out may give the same one again, which is then asked after the same wait.
void UntilNewLetter(Bench& bench, std::string& asked) {
  Within(bench, kLetterChangeSeconds, [&] {
    const std::string shown = bench.TextOf("txt_D1");
    return !Fishing().isFunLevel && !shown.empty() && shown != asked && bench.InputAllowed();
  });
  bench.Until(
      [&] { return !Fishing().isFunLevel && !bench.TextOf("txt_D1").empty() && bench.InputAllowed(); });
  asked = bench.TextOf("txt_D1");
}

void PlayFishingCycle(Bench& bench, std::string& asked) {
  for (int catches = 0; catches < fishing::kCatchesPerCycle; ++catches) {
    if (catches % fishing::kCatchesPerLetter == 0) UntilNewLetter(bench, asked);
    Catch(bench, [&](const Object& fish) { return LetterOn(fish) == asked; });
    if (catches + 1 < fishing::kCatchesPerCycle)
      bench.Until([] { return Sea().BB_Aquarium->ChildCount() > 0; }, 60);
  }
  bench.Until([] { return Fishing().isFunLevel; });
  // In the fun level any fish that takes taps is a catch.
  for (int catches = 0; catches < fishing::kFunLevelCatches; ++catches)
    Catch(bench, [](const Object&) { return true; });
}

TOVIN_BENCH(rounds_fishing) {
  OpenFunMode(bench, "FishButton", FishingMode::kScreenName);
  std::string asked;
  PlayRounds(bench, [&] { PlayFishingCycle(bench, asked); });
}

// --- The caterpillar: the letter of the first gap carried to it, until none is left ---

constexpr float kDragSeconds = 0.6f;

CaterpillarMode& Caterpillar() { return *CaterpillarMode::Instance; }

// The card with that letter, once it has come up and rests.
Ref<Object> RestingCard(const std::string& letter) {
  for (const Ref<Object>& child : Caterpillar().BottomPanel()->Children()) {
    if (child && child->name.starts_with("Btn_") && child->Get<Text>("Txt")->text == letter &&
        child->scale.x == 1)
      return child;
  }
  return nullptr;
}

void PlayCaterpillarLevel(Bench& bench) {
  bench.Until([] { return CaterpillarMode::Instance && Caterpillar().FirstOpenBlank(); });
  PlayUntil(
      bench, [] { return !Caterpillar().FirstOpenBlank(); },
      [&] {
        const Ref<Object> gap = Caterpillar().FirstOpenBlank();
        const Ref<Object> card = RestingCard(gap->Get<Text>("Text")->text);
        if (!card || !bench.InputAllowed()) return bench.Wait(kLook);
        bench.Drag(bench.RectOf(*card).Centre(), bench.RectOf(*gap).Centre(), kDragSeconds);
      });
}

TOVIN_BENCH(rounds_caterpillar) {
  OpenFunMode(bench, "CaterpillarButton", CaterpillarMode::kScreenName);
  PlayRounds(bench, [&] { PlayCaterpillarLevel(bench); });
}

// --- Recognise letters: the asked letter tapped as it flies by, ten times, and the next round waited for ---

// The edges of the lake that a finger can reach, in canvas units from the middle.
constexpr float kReachX = 420, kReachLow = -60, kReachHigh = 250;

RecogniseLetterMode& Lake() { return *RecogniseLetterMode::Instance; }

// The question letter as a child reads it on the bar, once it has landed there.
std::string Asked(Bench& bench) {
  const Object& letter = bench.Get("QuestionLetter");
  if (!letter.IsActive() || letter.Parent()->name != "LetterSpot") return {};
  return bench.TextOf("QuestionLetter/Glyph");
}

// What a flying letter shows: the picture's letter on wings, or the text in a bubble.
std::string Shown(const Object& flying) {
  if (const Ref<Object> glyph = flying.Find("Glyph")) return glyph->Get<Text>()->text;
  const std::string picture = flying.At("Picture").Get<Image>()->sprite.Name();
  return std::string(1, static_cast<char>('A' - 1 + std::stoi(picture.substr(picture.rfind('_') + 1))));
}

// A letter in reach with the asked letter, that a finger may take.
Ref<Object> FlyingRight(Bench& bench, const std::string& asked) {
  Object& letters = bench.Get("Letters");
  for (const Ref<Object>& flying : letters.Children()) {
    const Vec2 at = letters.ToLocal(flying->WorldPosition());
    const Ref<LetterBehaviour> letter = flying->Get<LetterBehaviour>();
    if (letter && letter->TakesPress() && at.x >= -kReachX && at.x <= kReachX && at.y >= kReachLow &&
        at.y <= kReachHigh && Shown(*flying) == asked)
      return flying;
  }
  return nullptr;
}

void PlayRecogniseRound(Bench& bench) {
  bench.Until([&] { return !Asked(bench).empty() && !Lake().IsLevelComplete(); });
  const std::string asked = Asked(bench);
  PlayUntil(
      bench, [] { return Lake().IsLevelComplete(); },
      [&] {
        const Ref<Object> letter = Lake().CanClick() ? FlyingRight(bench, asked) : nullptr;
        if (!letter) return bench.Wait(kLook);
        bench.Tap(*letter);
        bench.Step();
      });
}

TOVIN_BENCH(rounds_recognise_letters) {
  OpenFunMode(bench, "RecogniseLetterButton", RecogniseLetterMode::kScreenName);
  PlayRounds(bench, [&] { PlayRecogniseRound(bench); });
}

// --- Collect letters: the lion carried under each chocolate with the letter, and Next pressed ---

constexpr const char* kContent = "CollectLetterMode/SafeArea/MainContent";

// What a child sees on a chocolate or on the big letter: its picture, else its letter.
std::string LookOf(const Object& holder) {
  const Ref<Object> picture = holder.Find("Image");
  if (picture && picture->IsActive()) return picture->Get<Image>()->sprite.Name();
  const Ref<Object> text = holder.Find("OtherLanguageLetterText");
  return text ? text->At("Glyph").Get<Text>()->text : "";
}

// The lowest chocolate with the letter still above the lion, power items aside.
Ref<Object> LowestRight(Object& content) {
  const Ref<Object> framed = content.Find("TargetFrame/Frame/TargetLetter");
  const std::string target = LookOf(framed ? *framed : content.At("TargetLetter"));
  const float lion = content.At("Lion").WorldPosition().y;
  Ref<Object> lowest;
  for (const Ref<Object>& chocolate : content.At("QuestionPanel").Children()) {
    if (chocolate->name.starts_with("Chocolate_-") || !chocolate->Get<FallingChocolate>()) continue;
    const float y = chocolate->WorldPosition().y;
    if (LookOf(*chocolate) == target && y > lion && (!lowest || y < lowest->WorldPosition().y))
      lowest = chocolate;
  }
  return lowest;
}

void PlayCollectLevel(Bench& bench) {
  Object& content = bench.Get(kContent);
  bench.Until([&] { return content.At("QuestionPanel").ChildCount() > 0 && bench.InputAllowed(); });
  Vec2 finger = bench.PixelOf(content.At("Lion").WorldPosition());
  bench.Down(finger);
  PlayUntil(
      bench, [&] { return bench.IsTappable("btnFindNext"); },
      [&] {
        if (const Ref<Object> next = LowestRight(content)) {
          finger.x = bench.PixelOf(next->WorldPosition()).x;
          return bench.Move(finger);
        }
        bench.Step();
      });
  bench.Up();
  bench.PressNext();
  bench.Until([] { return CollectContent::Instance && CollectContent::Instance->Caught() == 0; });
}

TOVIN_BENCH(rounds_collect_letters) {
  OpenFunMode(bench, "CollectLetterButton", CollectLetterMode::kScreenName);
  PlayRounds(bench, [&] { PlayCollectLevel(bench); });
}

}  // namespace
}  // namespace tovin

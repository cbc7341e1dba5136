/*
 * Plays the lion's entrance as a chain of finished animations, then the first-visit hand hint.
 * BeginIntro starts the run animation and a separate move tween: the tween's end calls
 * RunIntoGarden, while the animation's end reaches OnIntroCompleted, which picks the next
 * animation by name. The walk also starts a timer for WalkInAndScroll, whose content scroll ends
 * in IntroScrollEnded. Animations, tweens and timer thus run side by side, with garden scrolling
 * off from BeginIntro to IntroScrollEnded. The chain ends on a completed "Idle", which opens him
 * to touches and then either shows the hint or sets him Idle.
 */
#include "garden/characters/tovin_drag_control.h"

#include <algorithm>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "garden/characters/character_rules.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/sound/garden_sound_board.h"

namespace tovin {

TOVIN_COMPONENT(TovinDragControl);

namespace {

// These names are both played and compared with the completed name in OnIntroCompleted, so a step
// that is played under another spelling would stop the chain there.
constexpr std::string_view kRunIn = "Toy_Garden/Running_Going_To Garden";
constexpr std::string_view kSetOff = "Common/Happy_Walk/Tv_Idle_To_Happy_Walk_Left";
constexpr std::string_view kWalk = "Common/Happy_Walk/Tv_Happy_Walk_Left";
constexpr std::string_view kStop = "Common/Happy_Walk/Tv_Happy_Walk_Left_R";
constexpr std::string_view kHello = "Tv_Hi_Im_Tovin";
constexpr std::string_view kHeyPella = "Vocals/Tv_Hey_Pella";
constexpr float kRunSeconds = 1.5f, kRunDelay = 0.2f;
constexpr float kWalkInSeconds = 1.5f, kWalkInDelay = 0.2f, kWalkInDrop = 100, kWalkInScale = 0.9f;
constexpr float kWalkInFarthest = 500, kWalkInBack = 100;
constexpr float kWalkSeconds = 2.13f;
constexpr float kIntroScroll = -250, kIntroScrollSeconds = 2.83f;
constexpr int kWalkRepeats = 3;
constexpr Vec2 kHandFromLion{20, 50};
constexpr float kHandCarrySeconds = 2, kHandRestSeconds = 3;
// How far the pointing hand reaches below its fingertip, and the room it keeps above the view's bottom.
constexpr float kOpenHandReach = 110, kHandMargin = 10;

}  // namespace

TovinDragControl::TovinDragControl() : CharacterDragControl(kLionTraits) {}

Ref<AudioSource> TovinDragControl::VoiceSource() const {
  // His own source wins; the sound board's is the fallback, and with neither the result is null.
  if (const Ref<AudioSource> own = Self().Get<AudioSource>()) return own;
  return GardenSoundBoard::Instance ? GardenSoundBoard::Instance->tovinAudioSource : nullptr;
}

void TovinDragControl::Describe(Schema& schema) {
  CharacterDragControl::Describe(schema);
  schema.Field("_Room", &TovinDragControl::_Room).Field("_helpTarget", &TovinDragControl::_helpTarget);
}

void TovinDragControl::OnCreate() {
  // A later copy leaves the first in place. Set before the base runs, so that whatever the base's
  // OnCreate starts can already find him.
  if (!Instance) Instance = this;
  CharacterDragControl::OnCreate();
}

Ref<Object> TovinDragControl::LayerObject(ActivityLayer layer) const {
  switch (layer) {
    case ActivityLayer::layer1: return _layer1RectTransform;
    case ActivityLayer::layer2: return _layer2RectTransform;
    case ActivityLayer::layer4: return _layer4RectTransform;
    case ActivityLayer::bglayer: return _bglayerRectTransform;
  }
  return nullptr;
}

// ---- The entrance ----

void TovinDragControl::BeginIntro() {
  // The hint carries him to the football unless the template names another toy.
  if (!_helpTarget && _Content) _helpTarget = _Content->FindBelow("FootBall");
  // IntroScrollEnded turns scrolling on again; a path that skips it would leave the garden fixed.
  SetGardenScrolling(false);
  characterStatus_ = Status::Intro;
  ClearAndPlay(kRunIn);
  Start(&TovinDragControl::WaitForPella);
  if (GardenSoundBoard::Instance)
    GardenSoundBoard::Instance->SetSpecificAudio("lets_go_Starting", 0, CharacterName::Tovin);
  Container = Self().Parent();
  Width = Container ? Container->Size().x : 0;
  tween::MoveX(Self(), Width, kRunSeconds)
      .Delay(kRunDelay)
      .Ease(LineareaseType)
      .Then(this, &TovinDragControl::RunIntoGarden);
}

Routine TovinDragControl::WaitForPella() {
  // Polls until the rabbit exists and is ready, so the next line can use her instance without a
  // test of its own.
  co_await Until([] { return PellaDragControl::Instance && PellaDragControl::Instance->IntroReady(); });
  PellaDragControl::Instance->PlayPellaAnimation("Look_Right/Px_N_Look_Right_P");
}

// Out of the room and into the garden, where he walks in from the left as the white cover clears.
void TovinDragControl::RunIntoGarden() {
  SetCanvasOrder(character_rules::LayerOrder("Intro"));
  if (GardenSoundBoard::Instance) GardenSoundBoard::Instance->StartBackgroundAudioClip();
  ScreenBounds = MainCamera().ScreenToWorld(MainCamera().DisplaySize());
  SetAlternateParent(false);
  // The garden opens at its start.
  if (_Content) _Content->anchoredPosition = {};
  Self().SetAnchors({0, 0.5f});
  if (_Room) _Room->SetActive(false);
  if (_Content) _Content->SetActive(true);
  Self().scale = Vec2::All(kWalkInScale);
  // Placed before the tweens below are made, because MoveY takes its goal from the anchored y that
  // this leaves.
  Self().SetWorldPosition({4 - ScreenBounds.x, Self().WorldPosition().y + 0.5f});
  const float viewWidth = _Viewport ? _Viewport->Size().x : 0;
  // Two thirds of the view, capped at 500, less 100: a view 600 wide gives 400 - 100 = 300, and
  // one 1200 wide gives 500 - 100 = 400. The cap takes over from a width of 750.
  tween::MoveX(Self(), std::min(viewWidth * 2 / 3, kWalkInFarthest) - kWalkInBack, kWalkInSeconds)
      .Ease(LineareaseType);
  tween::MoveY(Self(), Self().anchoredPosition.y - kWalkInDrop, kWalkInSeconds)
      .Delay(kWalkInDelay)
      .Ease(LineareaseType);
  tween::Scale(Self(), 1.f, kWalkInSeconds).Delay(kWalkInDelay).Ease(LineareaseType);
}

void TovinDragControl::WalkInAndScroll() {
  // The walk's own count may already have brought the stop.
  if (characterSkeleton_ && characterSkeleton_->Current() == kWalk) ClearAndPlay(kStop);
  if (_Content) {
    tween::MoveX(_Content, kIntroScroll, kIntroScrollSeconds)
        .Ease(LineareaseType)
        .Then(this, &TovinDragControl::IntroScrollEnded);
  } else {
    IntroScrollEnded();
  }
}

void TovinDragControl::IntroScrollEnded() {
  // He changes parent after the scroll has ended; under the content any earlier, he would be
  // carried along with it.
  SetAlternateParent(true);
  iSintroAnimation = false;
  SetGardenScrolling(true);
}

// Each branch starts the animation whose completion selects the next branch. Names outside the
// chain change nothing, and the result is true for them too.
bool TovinDragControl::OnIntroCompleted(const std::string& completed) {
  if (completed == kRunIn) {
    ISEnterIngarden = true;
    ClearAndPlay(kSetOff);
  } else if (completed == kSetOff) {
    ClearAndPlay(kWalk);
    // This timer and the repeat count below both can end the walk. Whichever comes first plays the
    // stop, and the scroll starts from the timer in either case.
    CallAfter(kWalkSeconds, &TovinDragControl::WalkInAndScroll);
  } else if (completed == kWalk) {
    // With the counter starting at 0, completions one to three replay the walk and raise it to 3;
    // the fourth plays the stop and resets it to 0, so the walk plays four times unless the timer
    // cuts it short.
    const bool again = AnimCounter < kWalkRepeats;
    AnimCounter = again ? AnimCounter + 1 : 0;
    ClearAndPlay(again ? kWalk : kStop);
  } else if (completed == kStop) {
    ClearAndPlay(kHello);
  } else if (completed == kHello) {
    ClearAndPlay(kHeyPella);
    if (PellaDragControl::Instance) PellaDragControl::Instance->PlayPellaAnimation("Vocals/Px_Hey_Pella");
  } else if (completed == kHeyPella) {
    ClearAndPlay("Idle");
  } else if (completed == "Idle") {
    SetRayCastStatus(true);
    // On a first visit the first "Idle" shows the hand and leaves the status at Intro;
    // handHelpCalled is then set, so the next completed "Idle" takes this branch and ends the
    // intro.
    if (HandHintDone() || handHelpCalled) {
      ClearAndPlay("Idle");
      UpdateCharacterTimeStatus();
      characterStatus_ = Status::Idle;
    } else {
      StartHandHelp();
      ClearAndPlay("Idle");
    }
  }
  return true;
}

// ---- The first visit's hand hint ----

void TovinDragControl::StartHandHelp() {
  // Set even if the prefab yields nothing; otherwise each "Idle" would try again and the intro
  // would never reach Idle.
  handHelpCalled = true;
  HandHelp = Instantiate("UIPrefab/HandHelpNewCC", Self().Parent());
  if (HandHelp) Start(&TovinDragControl::NewCCHandHelp);
}

// The hint is shown whole: the pointing hand and the small lion that the carrying hand holds stay above the
// view's bottom, which the lion's tummy and the football lie close to.
Routine TovinDragControl::NewCCHandHelp() {
  const Ref<Object> hand = HandHelp;
  const Ref<Object> parent = hand->Parent();
  const Ref<Object> open = hand->Find("Hand-1"), holding = hand->Find("Hand-2"), lion = hand->Find("Tovin");
  // The small lion hangs this far below the carrying hand.
  const float hang = lion ? -lion->LocalPosition().y : 0;
  const Ref<Object> view = _Viewport;
  // The view's lower edge in the hand's parent space, where the hand is moved. Without a view or
  // parent the huge negative value makes both clamps below have no effect.
  const float bottom = view && parent ? parent->ToLocal(view->ToWorld(view->LocalRect().min)).y : -1e9f;
  // The fingertip on his tummy, where a child takes him, or as near it as the hand can be seen.
  const auto toLion = [this, hand, bottom] {
    hand->SetWorldPosition(Tummy ? Tummy->ToWorld({kHandFromLion.x, 0}) : Self().ToWorld(kHandFromLion));
    Vec2 at = hand->LocalPosition();
    // With the bottom at -400, the fingertip goes no lower than -400 + 110 + 10 = -280.
    at.y = std::max(at.y, bottom + kOpenHandReach + kHandMargin);
    hand->SetLocalPosition(at);
  };
  toLion();
  co_await Seconds(1);
  // The small lion is carried from him onto the toy.
  Vec2 target = _helpTarget && parent ? parent->ToLocal(_helpTarget->WorldPosition()) : hand->LocalPosition();
  // The clamp applies to the small lion and the hang is added afterwards, since the hand travels
  // that far above him. With the bottom at -400, a toy at -395 and a hang of 80, the lion ends at
  // -390 and the hand at -310.
  target.y = std::max(target.y, bottom + kHandMargin) + hang;
  // Each round starts again at his present place, while the target stays as first worked out. A
  // drag is noticed here between rounds; KIllIntroHandHelp ends the hint in mid-round.
  while (hand && !_isDragging) {
    toLion();
    co_await Seconds(0.2f);
    for (const Ref<Object>& part : {open, holding, lion}) {
      if (part) part->SetActive(part != open);
    }
    // Raised by the hang as the hands swap, so that the small lion appears where the fingertip
    // was.
    const Vec2 lifted = hand->LocalPosition() + Vec2{0, hang};
    hand->SetLocalPosition(lifted);
    const Vec2 from = lifted;
    co_await tween::MoveLocal(hand, target, kHandCarrySeconds).From(from).Ease(Ease::InOutSine);
    for (const Ref<Object>& part : {open, holding, lion}) {
      if (part) part->SetActive(part == open);
    }
    co_await Seconds(kHandRestSeconds);
  }
}

void TovinDragControl::KIllIntroHandHelp() {
  // Recorded before the test below, so the hint counts as done even when no hand is showing.
  kHandHintDone.Set(1);
  if (!HandHelp) return;
  Destroy(HandHelp);
  Stop(&TovinDragControl::NewCCHandHelp);
  handHelpCalled = false;
}

void TovinDragControl::BalloonCompleteAnimation() { JumpOffBalloons(); }

}  // namespace tovin

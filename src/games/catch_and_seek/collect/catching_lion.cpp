/*
 * Turns pointer, key, skeleton and contact events into the lion's moves, sounds and clips. Fingers
 * and arrow keys both end in MoveTo, and IsBlocked stops them while he celebrates, while input is
 * locked or while he is frozen. The skeleton's completed event keeps him going: a finished clip
 * leads back to the idle cycle until CollectContent reports the level complete, and then starts
 * the celebration once. A chocolate at the basket's line is only announced through
 * OnTriggerObject; what follows is up to the listeners.
 */
#include "games/catch_and_seek/collect/catching_lion.h"

#include <cstring>

#include "app/display/resolution_detector.h"
#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "games/catch_and_seek/collect/collect_content.h"
#include "games/catch_and_seek/collect/collect_letter_mode.h"
#include "games/catch_and_seek/collect/collect_rules.h"

namespace tovin {
namespace {

constexpr const char* kIdle = "Chocolate/Tv_B_Idle";
constexpr const char* kIdleBlink = "Chocolate/Tv_B_Idle_EB";
// The last clip must be neither kIdle nor kIdleBlink: OnCompleted ignores those two, so a cycle
// ending in one of them would never be started again. Any other clip placed earlier would restart
// the cycle too soon.
constexpr const char* kIdleCycle[] = {kIdle, kIdle, kIdleBlink, kIdle, kIdle, "Chocolate/Tv_B_Wonder"};
constexpr const char* kCelebration[] = {"Blowing_Whistle", "Dance_Pose", "Dance_Loop", "Dance_Loop",
                                        "Dance_Loop_EB"};
constexpr const char* kLastDance = "Dance_Loop";
constexpr const char* kClipEventPrefix = "Choco/";
constexpr float kNextAfterCelebration = 1;
// Half the height of the confetti band: as much lies below the bottom edge as above it.
constexpr float kConfettiBand = 100;
// The arrow keys move him this far a second, in world units (the screen is 10 high).
constexpr float kKeySpeed = 9;

Ref<CollectContent> Content() { return CollectContent::Instance; }

// The setting is stored the other way round: 0 means that music is on.
bool MusicIsOn() { return ChildSettings::music == 0; }

}  // namespace

TOVIN_COMPONENT(CatchingLion);
// Game packs fetched by older builds name it so.
TOVIN_COMPONENT_FORMERLY(CatchingLion, TovinDragControl_CollectLetterMode);

void CatchingLion::Describe(Schema& schema) {
  // _SpineLion may be left unset in the template; OnActivate then looks for a skeleton among the
  // children.
  schema.Field("moveBoundLeft", &CatchingLion::moveBoundLeft)
      .Field("moveBoundRight", &CatchingLion::moveBoundRight)
      .Field("_SpineLion", &CatchingLion::_SpineLion)
      .Field("JumpSound", &CatchingLion::JumpSound)
      .Field("WhistleSound", &CatchingLion::WhistleSound);
}

void CatchingLion::OnActivate() {
  audio_ = Self().Get<AudioSource>();
  if (!_SpineLion) _SpineLion = Self().GetInChildren<Skeleton>();
  StartIdleAnimationCycle();
  if (_SpineLion) {
    _SpineLion->started.Add(this, &CatchingLion::OnStarted);
    _SpineLion->completed.Add(this, &CatchingLion::OnCompleted);
    _SpineLion->cued.Add(this, &CatchingLion::OnCued);
  }
  // The line's world height can change with the screen's shape, so it is read again each time, and
  // once below for the present resolution.
  ResolutionDetector::OnResolutionChangedEvent.Add(this, [this](Vec2) { ReadCrossingLine(); });
  ReadCrossingLine();
}

void CatchingLion::OnDeactivate() {
  if (_SpineLion) {
    _SpineLion->started.Remove(this);
    _SpineLion->completed.Remove(this);
    _SpineLion->cued.Remove(this);
  }
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  // Forgets the hold as well, so that a finger lost during deactivation does not keep him held at
  // the next activation.
  isDragging = isDragBegin = false;
  finger_ = PointerEvent::kHover;
}

void CatchingLion::ReadCrossingLine() {
  // Without a "crossingLine" child the last height stays, which is 0 at first.
  if (const Ref<Object> line = Self().Find("crossingLine"))
    tovinTriggerCrossingPoint = line->WorldPosition().y;
}

// --- The skeleton ---

void CatchingLion::PlayAnimationClip(const std::string& clipName, bool clearTrack, bool loop) {
  if (!_SpineLion) return;
  if (clearTrack) _SpineLion->Clear();
  _SpineLion->Play(clipName, loop);
}

void CatchingLion::StartIdleAnimationCycle() {
  if (!_SpineLion) return;
  // This clip comes before the queued ones, so kIdle is played three times before the first
  // kIdleBlink.
  _SpineLion->ClearAndPlay(kIdle);
  for (const char* next : kIdleCycle) _SpineLion->Queue(next);
}

std::string CatchingLion::CurrentAnimation() const {
  return _SpineLion ? _SpineLion->Current() : std::string();
}

void CatchingLion::OnCompleted(const std::string& animation) {
  if (animation == kIdle || animation == kIdleBlink) return;
  const Ref<CollectContent> content = Content();
  // Covers the wonder clip at the cycle's end as well as a reaction played through
  // PlayAnimationClip: both lead back to idle.
  if (!content || !content->IsLevelComplete()) return StartIdleAnimationCycle();
  // The celebration's own clips complete too, and without this flag each of them would start the
  // celebration again.
  if (isLevelCompleteAnimationPlayed) return;
  isLevelCompleteAnimationPlayed = true;
  Start(&CatchingLion::OnLevelCompleteAnimation);
}

void CatchingLion::OnStarted(const std::string& animation) {
  // Clip sounds and cued sounds follow the music setting; the confetti sounds of the level's end
  // go through CollectContent instead.
  if (!MusicIsOn()) return;
  if (animation == "Happy_Jumping") PlayOwn(JumpSound);
  if (animation == "Blowing_Whistle") PlayOwn(WhistleSound);
}

void CatchingLion::OnCued(const std::string& event, const std::string& /*animation*/) {
  const Ref<CollectLetterMode> shell = CollectLetterMode::Instance;
  if (!shell || !MusicIsOn()) return;
  std::string name = event;
  // Removes the prefix wherever it occurs, so an event "Choco/Crunch" asks for the clip "Crunch".
  for (size_t at; (at = name.find(kClipEventPrefix)) != std::string::npos;)
    name.erase(at, std::strlen(kClipEventPrefix));
  PlayOwn(shell->GetAudioFromAssetBundle(name));
}

void CatchingLion::PlayOwn(const AudioClip& clip) {
  if (clip && audio_) audio_->PlayOneShot(clip);
}

// --- The level's end ---

Routine CatchingLion::OnLevelCompleteAnimation() {
  const Ref<CollectContent> content = Content();
  const Ref<CollectLetterMode> shell = CollectLetterMode::Instance;
  if (!content || !shell) co_return;
  content->CheckForHelp(true);
  content->KillIntroHandHelp();
  celebrating_ = true;
  // This flag and celebrating_ both block him, and EndCelebration clears only the other one, so he
  // can move again only once this is false too.
  isFreezePowerActive = true;
  isDragging = false;
  // A missing template costs only the confetti; the sounds, the dance and the Next button still
  // follow.
  if (const Template confetti = shell->GetGameObjectFromAssetBundle("Beach_Confetti_Plimbo")) {
    objLevelCompleteConfetti = confetti.Instantiate(&shell->Self());
    Object& band = *objLevelCompleteConfetti;
    band.scale = {1, 1};
    band.anchorMin = {0, 0};
    band.anchorMax = {1, 0};
    band.pivot = {0.5f, 0};
    // A band across the whole width, centred on the bottom edge.
    band.sizeDelta = {0, 2 * kConfettiBand};
    // The pivot is the band's lower edge, so a height of 200 placed at -100 reaches from -100 to
    // 100.
    band.anchoredPosition = {0, -kConfettiBand};
  }
  content->playAudio(shell->GetAudioFromAssetBundle("Confetti time Kids Cheers and Clap"));
  content->playAudio(shell->GetAudioFromAssetBundle("Confetti Blast"));
  if (objLevelCompleteConfetti) objLevelCompleteConfetti->SetActive(true);
  if (shell->BasketParent) shell->BasketParent->SetActive(false);
  if (_SpineLion) {
    _SpineLion->ClearAndPlay("Happy_Jumping");
    for (const char* next : kCelebration) _SpineLion->Queue(next);
    // Only the last clip loops, so he dances on until another call clears the track.
    _SpineLion->Queue(kLastDance, true);
  }
  // Counted from the start of the celebration, not from the end of its clips, so the Next button
  // does not wait for the dance.
  co_await Seconds(kNextAfterCelebration);
  content->Start(&CollectContent::EnableNextButton);
}

// --- Dragging ---

bool CatchingLion::IsBlocked() const { return celebrating_ || !InputLock::canInput() || isFreezePowerActive; }

void CatchingLion::OnPointerDown(const PointerEvent& event) {
  // One finger holds him; a second is refused until the first lets go.
  if (IsBlocked() || (isDragging && event.fingerId != finger_)) return;
  // The press alone does not move him; it only settles which finger OnDrag will obey.
  finger_ = event.fingerId;
  const Ref<CollectContent> content = Content();
  if (content) content->CheckForHelp(true);
  isDragging = true;
  if (content) content->KillIntroHandHelp();
}

void CatchingLion::OnBeginDrag(const PointerEvent& event) {
  if (IsBlocked() || event.fingerId != finger_) return;
  isDragBegin = isDragging = true;
}

void CatchingLion::OnDrag(const PointerEvent& event) {
  // IsBlocked is asked on each move, since a celebration or an input lock can begin while the
  // finger is still down.
  if (!isDragging || IsBlocked() || event.fingerId != finger_) return;
  MoveTo(event.world.x);
}

void CatchingLion::OnPointerUp(const PointerEvent& event) {
  // Lifting a finger that does not hold him must neither release him nor bring the help back.
  if (event.fingerId != finger_) return;
  isDragging = false;
  finger_ = PointerEvent::kHover;
  if (const Ref<CollectContent> content = Content()) content->CheckForHelp(false);
}

void CatchingLion::OnEndDrag(const PointerEvent& event) {
  // When OnPointerUp came first, finger_ is already kHover, so that value is accepted too. If a
  // new finger has taken him by then, the old one's end is ignored.
  if (event.fingerId != finger_ && finger_ != PointerEvent::kHover) return;
  isDragBegin = isDragging = false;
}

void CatchingLion::MoveTo(float worldX) {
  // Without both bounds there is no range to keep him in, so he stays put.
  if (!moveBoundLeft || !moveBoundRight) return;
  const float x = LionX(worldX, moveBoundLeft->WorldPosition().x, moveBoundRight->WorldPosition().x);
  Self().SetWorldPosition({x, Self().WorldPosition().y});
}

// The arrow keys carry him as a finger would, and touching him by key ends the help as a touch does.
void CatchingLion::OnFrame() {
  const bool left = Input::KeyHeld(Key::Left), right = Input::KeyHeld(Key::Right);
  // Equal means no arrow or both, and neither gives a direction. A finger that holds him goes
  // before the keys.
  if (left == right || IsBlocked() || isDragging) return;
  // Only on the frame of the press, so a held key does not dismiss the help again on every frame.
  if (Input::KeyDown(left ? Key::Left : Key::Right))
    if (const Ref<CollectContent> content = Content()) {
      content->CheckForHelp(true);
      content->KillIntroHandHelp();
    }
  MoveTo(Self().WorldPosition().x + (right ? 1 : -1) * kKeySpeed * Clock::kStep);
}

// --- Catching ---

void CatchingLion::OnTriggerEnter(const Contact& contact) {
  if (!contact.other) return;
  Object& other = contact.other->Self();
  if (!other.name.starts_with("Chocolate_")) return;
  // The distance is only for the log; IsCaught makes the decision from the two heights.
  const float distance = std::abs(other.WorldPosition().y - tovinTriggerCrossingPoint);
  Log("Threshold {} distance {}", kCatchReach, distance);
  // The name is just a first filter: an object called "Chocolate_3" without a FallingChocolate is
  // not announced.
  if (other.Get<FallingChocolate>() && IsCaught(other.WorldPosition().y, tovinTriggerCrossingPoint))
    OnTriggerObject(Ref<Object>(&other));
}

}  // namespace tovin

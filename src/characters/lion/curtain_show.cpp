/*
 * Borrows the lion for the loading curtain, has him loop one of four stunts and gives him back.
 * InitLoadingScreen takes his skeleton, draws a stunt number and starts the routine that sets the
 * stage and waits for loading. Meanwhile the skeleton's cues trigger the stunt's sounds.
 * Deactivation ends the loan: he goes back to idling, the music resumes and the cue listener is
 * removed.
 */
#include "characters/lion/curtain_show.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/curtain.h"
#include "app/settings/session.h"
#include "characters/lion/shared_lion.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "home/flow/lion_host.h"

namespace tovin {
namespace {

// Must match the place of the mud jump in kStunts, counted from 1.
constexpr int kMudJump = 3;
constexpr Sorting kOnCurtain = Sorting::At(17, SortingLayer::UI);
constexpr int kOrderAfterCurtain = 3;

}  // namespace

struct CurtainShow::Stunt {
  const char* animation;
  float scale;
  float y;
  // Member pointers let one constant table name clips that each component gets from its template.
  AudioClip CurtainShow::*sounds[2];
};

const CurtainShow::Stunt& CurtainShow::StuntNumbered(int number) {
  using Show = CurtainShow;
  static constexpr Stunt kStunts[] = {
      {"Intro/Loading/Tv_Ball_Jump", 0.8f, 55, {&Show::ball_Jump_big_1, &Show::ball_Jump_big_2}},
      {"Intro/Loading/Tv_Football", 1, 55, {&Show::ball_Jump_small_1, &Show::ball_Jump_small_2}},
      {"Intro/Loading/Tv_Mud_Jump_Dirt", 1, 100, {&Show::mud_Jump, &Show::mud_Jump}},
      {"Intro/Loading/Tv_Pogo_Stick_Jump", 1, 55, {&Show::pogo_Stick_1, &Show::pogo_Stick_2}}};
  // Numbers start at 1, so 3 reads kStunts[2]. The index is not checked, so lstLoadingAnimNumbers
  // may hold only numbers that have a row.
  return kStunts[number - 1];
}

TOVIN_COMPONENT(CurtainShow);

void CurtainShow::Describe(Schema& schema) {
  schema.Field("_TovinContainer", &CurtainShow::_TovinContainer)
      .Field("mudImage", &CurtainShow::mudImage)
      .Field("ball_Jump_big_1", &CurtainShow::ball_Jump_big_1)
      .Field("ball_Jump_big_2", &CurtainShow::ball_Jump_big_2)
      .Field("ball_Jump_small_1", &CurtainShow::ball_Jump_small_1)
      .Field("ball_Jump_small_2", &CurtainShow::ball_Jump_small_2)
      .Field("pogo_Stick_1", &CurtainShow::pogo_Stick_1)
      .Field("pogo_Stick_2", &CurtainShow::pogo_Stick_2)
      .Field("mud_Jump", &CurtainShow::mud_Jump)
      .Field("rustle", &CurtainShow::rustle_);
}

void CurtainShow::OnCreate() { Random::Shuffle(lstLoadingAnimNumbers); }

void CurtainShow::InitLoadingScreen(Skeleton& lionChar) {
  BgMusicController::StopBackgroundMusicinOurStory();
  BgMusicController::playAudio(rustle_, SoundType::_SFX);
  // He may come straight from a show, or from a curtain that is still up.
  LionHost::Instance->DisableTovin();
  // A routine left from an earlier curtain would clear the new stunt when its own wait ran out.
  Stop(&CurtainShow::SetLoadingAnimation);

  _lionSpineChar = lionChar;
  lionChar.Self().SetParent(_TovinContainer, Keep::Local);
  lionChar.Self().SetActive(true);
  lionChar.SetEnabled(true);
  lionChar.cued.Add(this, &CurtainShow::OnLionEvent);
  SharedLion::Instance->currentUse = SharedLionUse::LoadingScreen;
  // Stored before the animation starts, because OnLionEvent looks up the running stunt by it.
  CurrentAnimNumber = DrawStuntNumber();
  Start(&CurtainShow::SetLoadingAnimation, CurrentAnimNumber);
}

int CurtainShow::DrawStuntNumber() {
  // After the fourth draw the index is 4 and a new round is shuffled. No stunt repeats within a
  // round, though the last of one round can also open the next.
  if (CurrentAnimIndex >= lstLoadingAnimNumbers.size()) {
    CurrentAnimIndex = 0;
    Random::Shuffle(lstLoadingAnimNumbers);
  }
  return lstLoadingAnimNumbers[CurrentAnimIndex++];
}

Routine CurtainShow::SetLoadingAnimation(int number) {
  const Stunt& stunt = StuntNumbered(number);
  Object& lion = _lionSpineChar->Self();
  // The previous stunt may have stopped after an odd number of cues, which would leave its second
  // sound next.
  count = 0;
  lion.scale = Vec2::All(stunt.scale);
  lion.anchoredPosition = {0, stunt.y};
  lion.GetOrAdd<Canvas>().sorting = kOnCurtain;
  mudImage->SetActive(number == kMudJump);
  _lionSpineChar->ClearAndPlay(stunt.animation, Skeleton::kLoop);

  // Usually the caller hides the curtain now. The colouring screen leaves that to us, once it has loaded.
  co_await Seconds(LionHost::LoadingScreenTime);
  // The flag is awaited whatever screen is loading, so it has to be true wherever there is no
  // colouring to load; otherwise the lion is never cleared here.
  co_await Until([] { return Session::isLetterColoringModeLoaded; });
  _lionSpineChar->Clear();
  LionHost::Instance->BoneRoot().SetActive(false);
  if (DancingRabbit::instance) DancingRabbit::instance->pellaisDancing = false;
  if (!Session::currentModeIsLetterColoring) co_return;
  Curtain::StartGameplay();
  LionHost::Instance->CloseActiveScreen();
}

void CurtainShow::OnLionEvent(const std::string& event, const std::string& animation) {
  const Stunt& stunt = StuntNumbered(CurrentAnimNumber);
  // A cue from an animation other than the current stunt's must not sound here.
  if (event != "Play_Audio" || animation != stunt.animation) return;
  if (CurrentAnimNumber == kMudJump) mudImage->At("choclate_bowl_splash").SetActive(true);
  BgMusicController::playAudio(this->*stunt.sounds[count], SoundType::_SFX);
  // Goes 0, 1, 0, 1, so the two clips alternate. The mud jump lists the same clip twice and sounds
  // alike each time.
  count = 1 - count;
}

void CurtainShow::OnDeactivate() {
  // Emptying the member first makes a second deactivation, or one before any stunt, return without
  // touching the lion.
  const Ref<Skeleton> lion = std::exchange(_lionSpineChar, nullptr);
  // The host is inactive when the whole scene is going.
  if (!lion || !LionHost::Instance || !LionHost::Instance->IsActive()) return;
  if (!LionHost::Instance->isFromDemoScreen) LionHost::Instance->DisableTovin();
  LionHost::CurtainChanged()(false);
  lion->Play(kLionIdle, Skeleton::kLoop);
  BgMusicController::StartBackgroundMusicinOurStory();
  lion->Self().GetOrAdd<Canvas>().sorting.order = kOrderAfterCurtain;
  // He lives on after the curtain, and his later cues must not reach it.
  lion->cued.Remove(this);
  mudImage->SetActive(false);
}

}  // namespace tovin

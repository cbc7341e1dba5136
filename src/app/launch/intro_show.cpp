/*
 * Plays the start-up show chosen by videoId and then clears the screen for the logo. The loading
 * screen sets videoId and starts StartVideoAnimations; the end of the last friend's animation
 * starts Finish, which tells the loading screen to load the main scene. The tweens are not
 * awaited, so the delays and waits in Finish have to fit one another. OnLayout works apart from
 * this and fits the heights to the screen's shape.
 */
#include "app/launch/intro_show.h"

#include "app/launch/loading_screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

struct Role {
  const char* initials;
  float scaleInShow[2];
};
// In the order of the friends list, which needs an entry for each row here. The scales are indexed
// by videoId - 1, so "Px" takes 0.207 in show 2.
constexpr Role kRoles[] = {
    {"Px", {0.216f, 0.207f}}, {"Sq", {0.198f, 0.207f}}, {"Q1", {0.198f, 0.207f}}, {"Tv", {0.819f, 0.792f}}};

struct Heights {
  float ground, content, logo;
};

Heights HeightsFor(float aspect) {
  // A 4:3 screen, at about 1.33, gets the middle set, and a 16:9 one, at about 1.78, the last.
  if (aspect < 1.2f) return {300, 450, 450};
  return aspect <= 1.35f ? Heights{250, 400, 400} : Heights{177, 320, 367};
}

constexpr float kSoundLead = 0.1f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kLogoDelay = 0.55f;
constexpr float kLogoMoveSeconds = 0.4f;
constexpr float kFadeDelay = 0.2f;
constexpr float kLogoGrowSeconds = 0.6f;
constexpr float kLogoScale = 2;
constexpr float kLogoHoldSeconds = 0.3f;

}  // namespace

TOVIN_COMPONENT(IntroShow);

void IntroShow::Describe(Schema& schema) {
  using Intro = IntroShow;
  schema.Field("stage", &Intro::stage)
      .Field("friends", &Intro::friends)
      .Field("wagons", &Intro::wagons)
      .Field("wagonPictures", &Intro::wagonPictures)
      .Field("audioSource", &Intro::audioSource)
      .Field("Intro_Video_TovinPella", &Intro::Intro_Video_TovinPella)
      .Field("Intro_Video_QuindleSorra", &Intro::Intro_Video_QuindleSorra)
      .Field("_imgLogo", &Intro::_imgLogo)
      .Field("Ground", &Intro::Ground)
      .Field("progressBar", &Intro::progressBar)
      .Field("mainContent", &Intro::mainContent)
      .Field("customScaleCurve", &Intro::customScaleCurve)
      .Field("_LoadingScreen", &Intro::_LoadingScreen);
}

void IntroShow::OnLayout() {
  const Vec2 size = Self().Size();
  // Stores the new size and compares the old one in a single step, so the heights are written only
  // when the size has changed.
  if (std::exchange(laidOutFor_, size) == size) return;
  const Heights heights = HeightsFor(size.x / size.y);
  Ground->sizeDelta.y = heights.ground;
  mainContent->Self().anchoredPosition.y = heights.content;
  _imgLogo->anchoredPosition.y = heights.logo;
}

Routine IntroShow::StartVideoAnimations() {
  if (videoId == 2) {
    // Each wagon takes the picture at its own index, so there must be at least as many pictures as
    // wagons.
    for (size_t i = 0; i < wagons.size(); ++i) wagons[i]->sprite = wagonPictures[i];
  }
  audioSource->PlayOneShot(videoId == 1 ? Intro_Video_TovinPella : Intro_Video_QuindleSorra);
  co_await Seconds(kSoundLead);

  stage->Self().SetActive(true);
  stage->Play(fmt::format("Show{}", videoId));
  for (size_t i = 0; i < std::size(kRoles); ++i) {
    friends[i]->Self().scale = Vec2::All(kRoles[i].scaleInShow[videoId - 1]);
    // Show 2 plays "New_Intro/Px_Intro_N2" for the first friend; the skeletons need animations
    // under exactly these names.
    friends[i]->ClearAndPlay(fmt::format("New_Intro/{}_Intro_N{}", kRoles[i].initials, videoId));
  }
  tween::Fade(mainContent, 1, kShrinkSeconds).From(0);
  // Only the last friend is listened to, so its animation decides when the show is over for all of
  // them.
  friends.back()->completed.Add(this, [this](const std::string&) { Start(&IntroShow::Finish); });
}

Routine IntroShow::Finish() {
  for (const Ref<Skeleton>& character : friends) {
    // Shrinks the holders, not the friends. The delay and the shrinking take 0.25 s each, so they
    // are gone at 0.5 s, just before the logo moves at 0.55 s.
    tween::Scale(character->Self().Parent(), 0, kShrinkSeconds).Delay(kShrinkSeconds).Ease(Ease::InBack);
  }
  co_await Seconds(kLogoDelay);
  progressBar->alpha = 0;
  tween::MoveWorld(_imgLogo, Vec2(), kLogoMoveSeconds).Ease(Ease::OutCubic);
  // Starts 0.2 s after the logo sets off and takes 0.4 s, so it ends together with the logo's
  // growth at 0.6 s.
  tween::Fade(mainContent, 0, kLogoMoveSeconds).Delay(kFadeDelay).Ease(Ease::OutCubic);
  tween::Scale(_imgLogo, kLogoScale, kLogoGrowSeconds).Ease(customScaleCurve);
  // The main scene loads within a frame, and would cut the logo off.
  co_await Seconds(kLogoGrowSeconds + kLogoHoldSeconds);
  _LoadingScreen->OnAnimationCompletes();
}

}  // namespace tovin

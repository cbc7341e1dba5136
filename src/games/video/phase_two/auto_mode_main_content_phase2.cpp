#include "games/video/phase_two/auto_mode_main_content_phase2.h"

#include "engine/scene/schema.h"
#include "games/video/screen/auto_mode.h"

namespace tovin {
namespace {

constexpr float kRunSeconds = 6;

}  // namespace

TOVIN_COMPONENT(AutoModeMainContentPhase2);

void AutoModeMainContentPhase2::Describe(Schema& schema) {
  schema.Field("btnPlayPause", &AutoModeMainContentPhase2::btnPlayPause)
      .Field("lstSpineChar", &AutoModeMainContentPhase2::lstSpineChar)
      .Field("particleBubble_Gun", &AutoModeMainContentPhase2::particleBubble_Gun)
      .Field("particleBubblePop", &AutoModeMainContentPhase2::particleBubblePop)
      .Handler("OnPlayPauseClick", &AutoModeMainContentPhase2::OnPlayPauseClick);
}

void AutoModeMainContentPhase2::OnActivate() {
  isVideoPlaying = true;
  CallAfter(kRunSeconds, &AutoModeMainContentPhase2::ChangeVideo);
}

void AutoModeMainContentPhase2::PauseVideo() { isVideoPlaying = false; }

void AutoModeMainContentPhase2::ResumeVideo() { isVideoPlaying = true; }

void AutoModeMainContentPhase2::OnPlayPauseClick(Ref<Object>) {
  if (!AllowInput) return;
  isVideoPlaying ? PauseVideo() : ResumeVideo();
}

void AutoModeMainContentPhase2::OnMotivationAnimationCompleted(bool) {}

void AutoModeMainContentPhase2::ChangeVideo() {
  if (AutoMode::Instance) AutoMode::Instance->SetupUIAsPerModeType();
}

}  // namespace tovin

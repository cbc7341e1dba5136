#include "games/video/phase_one/auto_mode_main_content.h"

#include "engine/scene/schema.h"
#include "games/video/screen/auto_mode.h"

namespace tovin {
namespace {

constexpr float kRunSeconds = 6;

}  // namespace

TOVIN_COMPONENT(AutoModeMainContent);

void AutoModeMainContent::Describe(Schema& schema) {
  schema.Field("btnPlayPause", &AutoModeMainContent::btnPlayPause)
      .Field("lstSpineChar", &AutoModeMainContent::lstSpineChar)
      .Handler("OnPlayPauseClick", &AutoModeMainContent::OnPlayPauseClick);
}

void AutoModeMainContent::OnActivate() {
  isVideoPlaying = true;
  CallAfter(kRunSeconds, &AutoModeMainContent::ChangeVideo);
}

void AutoModeMainContent::PauseVideo() { isVideoPlaying = false; }

void AutoModeMainContent::ResumeVideo() { isVideoPlaying = true; }

void AutoModeMainContent::OnPlayPauseClick(Ref<Object>) {
  if (!AllowInput) return;
  isVideoPlaying ? PauseVideo() : ResumeVideo();
}

void AutoModeMainContent::OnMotivationAnimationCompleted(bool) {}

void AutoModeMainContent::ChangeVideo() {
  if (AutoMode::Instance) AutoMode::Instance->SetupUIAsPerModeType();
}

}  // namespace tovin

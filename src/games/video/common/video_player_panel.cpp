/*
 * Shows and hides the panel of buttons, with an icon that follows whether the show plays. Showing
 * or hiding it first ends the fade in progress or the wait before one, so an old timer can't close
 * a panel just reopened. Only ShowForAMoment starts that timer; a paused panel stays until
 * something hides it.
 */
#include "games/video/common/video_player_panel.h"

#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kDip = -0.04f;
constexpr float kSwell = 0.07f;

}  // namespace

TOVIN_COMPONENT(VideoPlayerPanel);

void VideoPlayerPanel::Describe(Schema& schema) {
  schema.Field("playPause", &VideoPlayerPanel::playPause_).Field("skips", &VideoPlayerPanel::skips_);
}

void VideoPlayerPanel::ShowForAMoment(bool withSkips) {
  StopFading();
  playing_ = true;
  ShowIcons(true);
  for (const Ref<Object>& skip : skips_) {
    if (skip) skip->SetActive(withSkips);
  }
  Self().GetOrAdd<FadeGroup>().alpha = 1;
  Self().SetActive(true);
  CallAfter(kShownSeconds, &VideoPlayerPanel::DisableButtonPanel);
}

void VideoPlayerPanel::ShowPaused() {
  StopFading();
  playing_ = false;
  ShowIcons(false);
  Self().GetOrAdd<FadeGroup>().alpha = 1;
  Self().SetActive(true);
}

void VideoPlayerPanel::ShowPlaying() {
  playing_ = true;
  ShowIcons(true);
  Hide();
}

void VideoPlayerPanel::Hide() {
  StopFading();
  Self().SetActive(false);
}

bool VideoPlayerPanel::IsShown() const { return Self().IsActiveSelf(); }

void VideoPlayerPanel::StopFading() {
  tweenDisableButton.Kill();
  CancelCall(&VideoPlayerPanel::DisableButtonPanel);
}

void VideoPlayerPanel::DisableButtonPanel() {
  if (!playing_) return;
  // Alpha goes back to 1 once the panel is off, so the faded state doesn't carry over to the next
  // showing.
  tweenDisableButton = tween::Fade(Self(), 0, kFadeSeconds).Then(this, [this] {
    Self().SetActive(false);
    Self().GetOrAdd<FadeGroup>().alpha = 1;
  });
}

void VideoPlayerPanel::ShowIcons(bool playing) {
  if (!playPause_) return;
  if (const Ref<Object> pause = playPause_->Find("Circle/pause")) pause->SetActive(playing);
  if (const Ref<Object> play = playPause_->Find("Circle/play")) play->SetActive(!playing);
}

// The offsets are added to the resting scale: from 1 the button goes to 0.96, 1.07 and back to 1
// in 0.3 seconds.
Tween PressBounce(Object& button) {
  const float rest = button.scale.x;
  return tween::Sequence(button)
      .Append(tween::Scale(button, rest + kDip, 0.05f))
      .Append(tween::Scale(button, rest + kSwell, 0.15f))
      .Append(tween::Scale(button, rest, 0.1f));
}

}  // namespace tovin

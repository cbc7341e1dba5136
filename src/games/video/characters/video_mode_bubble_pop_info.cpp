/*
 * Remembers where a bubble belongs, puts it back there, and clears its leftover bursts when it is
 * deactivated. Home is recorded on creation, and again on the first return if it still reads as
 * zero. Bursts are found by name among the bubble's children, so whatever adds one has to use the
 * name given here.
 */
#include "games/video/characters/video_mode_bubble_pop_info.h"

#include "engine/scene/schema.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/auto_mode.h"

namespace tovin {
namespace {

// Compared with a squared length, so a home within 0.00001 of the origin counts as not recorded.
constexpr float kUnset = 1e-10f;
constexpr const char* kPopEffect = "bubble Pop_videoMode";

}  // namespace

TOVIN_COMPONENT(VideoModeBubblePopInfo);

void VideoModeBubblePopInfo::Describe(Schema& schema) {
  schema.Field("startAnchorPos", &VideoModeBubblePopInfo::startAnchorPos);
}

std::string VideoModeBubblePopInfo::PopEffectName() {
  // The fixed name serves when the screen, its second content or that content's burst is absent.
  const Ref<AutoModeMainContentPhase2> content =
      AutoMode::Instance ? AutoMode::Instance->objContent2 : nullptr;
  return content && content->particleBubblePop ? content->particleBubblePop->name : kPopEffect;
}

void VideoModeBubblePopInfo::OnCreate() { startAnchorPos = Self().anchoredPosition; }

void VideoModeBubblePopInfo::SetDefaultAnchorPos() {
  if (startAnchorPos.x * startAnchorPos.x + startAnchorPos.y * startAnchorPos.y < kUnset)
    startAnchorPos = Self().anchoredPosition;
  Self().anchoredPosition = startAnchorPos;
}

// A popped bubble's burst goes with it, so the next flight starts clean.
void VideoModeBubblePopInfo::OnDeactivate() {
  const std::string pop = PopEffectName();
  for (const Ref<Object>& child : Self().Children()) {
    if (child->name == pop) child->Destroy();
  }
}

}  // namespace tovin

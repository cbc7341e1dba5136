#include <algorithm>

#include "app/display/follows_resolution.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "platform/settings.h"

namespace tovin {
namespace {

// For an object that fills the screen: keeps it clear of a notch.
class SafeArea : public FollowsResolution {
  void UpdateResolution() override {
    // Where there are bars at the sides, the notch lies in them.
    const Rect view = MainCamera().PixelRect();
    const auto hiddenShare = [&](int notch) { return std::max(0.f, notch - view.min.x) / view.size.x; };
    Self().anchorMin = {hiddenShare(Settings().notchLeft), 0};
    Self().anchorMax = {1 - hiddenShare(Settings().notchRight), 1};
  }
};
TOVIN_COMPONENT(SafeArea);

}  // namespace
}  // namespace tovin

#include "playroom/screen/fit_to_stage.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "playroom/screen/dovaz_evad_orared.h"

namespace tovin {

TOVIN_COMPONENT(FitToStage);

void FitToStage::OnLayout() {
  const Ref<DovazEvadOrared>& screen = DovazEvadOrared::Instance;
  if (!screen || !screen->Stage) return;
  const float stageWidth = screen->Stage->Size().x;
  if (stageWidth == shownWidth_) return;
  shownWidth_ = stageWidth;
  const float roomWidth = Self().Size().x;
  const float scale = roomWidth > 0 ? std::min(1.f, stageWidth / roomWidth) : 1;
  Self().scale = {scale, scale};
}

}  // namespace tovin

/*
 * Holds a scroll handler taken through the schema and switches its sideways scrolling, doing
 * nothing where none is set; the first component created stays in Instance, and later ones leave
 * it alone.
 */
#include "garden/screen/activity_data_manager.h"

#include "app/scrolling/scroll_handler.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(ActiVityDataManager);

void ActiVityDataManager::Describe(Schema& schema) {
  schema.Field("scrollHandler", &ActiVityDataManager::scrollHandler)
      .Field("SpeedofTovin", &ActiVityDataManager::SpeedofTovin);
}

void ActiVityDataManager::OnCreate() {
  if (!Instance) Instance = this;
}

void ActiVityDataManager::EnableDisbaleScrollHandle(bool IsEnable) {
  if (scrollHandler) scrollHandler->horizontal = IsEnable;
}

}  // namespace tovin

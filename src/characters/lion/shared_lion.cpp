#include "characters/lion/shared_lion.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(ManageTovinParent);

void ManageTovinParent::Describe(Schema& schema) {
  schema.Field("src_audio", &ManageTovinParent::src_audio)
      .Field("BalloonPop", &ManageTovinParent::BalloonPop);
}

void ManageTovinParent::OnCreate() {
  if (!Instance) Instance = this;
}

void ManageTovinParent::EndUse() {
  src_audio->Stop();
  _currentTovinState = _TovinState::None;
}

}  // namespace tovin

/*
 * Plays the click through a ClickSound found in the scene on first use. The reference is kept, and
 * looked up again only if it is empty.
 */
#include "app/audio/click_sound.h"

#include "app/settings/child_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(ClickSound);

void ClickSound::Describe(Schema& schema) { schema.Field("source", &ClickSound::source_); }

Ref<ClickSound> ClickSound::Instance() {
  if (!_instance) _instance = Scene::FindComponent<ClickSound>();
  return _instance;
}

void ClickSound::Play() {
  if (ChildSettings::SoundIsOn()) PlayForced();
}

// The scene must hold a ClickSound with its source set.
void ClickSound::PlayForced() { Instance()->source_->Play(); }

}  // namespace tovin

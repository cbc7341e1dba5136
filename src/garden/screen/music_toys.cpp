#include "garden/screen/music_toys.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "garden/sound/audio_control_new_cc.h"

namespace tovin {

TOVIN_COMPONENT(ZorurIrovazMusicToys);

void ZorurIrovazMusicToys::Describe(Schema& schema) {
  schema.Handler("OnMusicToyButtonClick", &ZorurIrovazMusicToys::OnMusicToyButtonClick);
}

int ZorurIrovazMusicToys::SoundIndexOf(std::string_view toyName) const {
  const auto found = toyAudioIndices.find(toyName);
  return found != toyAudioIndices.end() ? found->second : 0;
}

void ZorurIrovazMusicToys::OnMusicToyButtonClick(Ref<Object> toy) {
  if (!toy) return;
  musicToyAnimator = toy->Get<Animator>();
  if (musicToyAnimator) musicToyAnimator->Play(toy->name);
  if (AudioControlNewCC::Instance)
    AudioControlNewCC::Instance->OnMusicToyButtonClick(SoundIndexOf(toy->name));
}

}  // namespace tovin

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace tovin {

// On the grid of an album page: pops its items in one by one, and bounces those that the child owns when
// they are tapped. An item that is not owned yet is grey.
class AlbumGridAnimator : public Component {
 public:
  static void Describe(Schema& schema);
  void PopIn(Object& item, bool withSound) const;

 private:
  void OnFirstFrame() override { Start(SpawnHandler()); }
  void OnDeactivate() override;
  Routine SpawnHandler();
  void OnClick(Ref<Object> item);

  AudioClip stickerEntry;
  AudioClip stickerClick;
  Template particleEffect;
};

}  // namespace tovin

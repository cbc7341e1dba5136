#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

// A sheet with some of the child's prints on it, and three wooden stamps of which she presses one.
class StampBoard : public Component {
 public:
  Event<> finished;  // The stamps have fallen away.

  static void Describe(Schema& schema);

  void LayOut();
  void OfferHelp();
  void Press(Ref<Object> panel);

 private:
  void OnDestroy() override;
  Sprite Shown(const std::string& name);
  void SetStampsData(std::vector<int> collected);
  void MakeStampDataVisible(const std::vector<int>& offer);
  Routine StampHelp();
  Routine DropStamp(Ref<Object> panel);

  Ref<Object> MainPanelHelp, logo;
  AudioClip StampSound, StickerDropSound;

  std::vector<Ref<Object>>
      availableBlocks;  // Shuffled: prints go on the first, the stamps on the last three.
  std::vector<Ref<Object>> ListOfStampObject;
  Ref<Object> _StampHelp;
  std::vector<std::string> shownPictures_;
};

}  // namespace tovin

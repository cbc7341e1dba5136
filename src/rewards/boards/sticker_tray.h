#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class Button;

Sprite StickerPicture(int id);

// The row of stickers below the board, with a button at each end to scroll it.
class StickerTray : public Component {
 public:
  static void Describe(Schema& schema);

  // The row waits some way to the left until SlideIn.
  void Fill(const std::vector<int>& ids);
  Sprite PictureAt(int cell) const;

  void Rise();
  void SlideIn();
  // 1 is forward and -1 back.
  void Scroll(int direction);
  void Lower();

 private:
  void setButtonVisibility();

  Ref<Object> TrayContent, StickerParent, clone_Number;
  Ref<Button> btnNext, btnPrevious;
};

}  // namespace tovin

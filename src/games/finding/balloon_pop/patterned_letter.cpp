#include "games/finding/balloon_pop/patterned_letter.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace tovin {

void ShowPatternedLetter(Object& tile, const Sprite& picture, Colour colour) {
  tile.SetActive(static_cast<bool>(picture));
  if (!picture) return;
  picture.Pixels().SetFilter(Filter::Mipmapped);  // Its edges are hard, and on a card it is small.
  tile.SetSize(picture.Size());
  for (const char* layer : {"letter-shadow", "image", "image_bg"}) tile.Get<Image>(layer)->sprite = picture;
  tile.Get<Image>("image_bg/Pattern")->colour = colour;
}

}  // namespace tovin

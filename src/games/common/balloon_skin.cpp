/*
 * Holds the table of balloon colours and applies one of them to a balloon's body, face, knot and
 * outlines. On creation a skin paints itself in the colour its field names, and a game may call
 * Paint again later with an entry from Named or Shuffled.
 */
#include "games/common/balloon_skin.h"

#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr BalloonColour kColours[] = {
    {"red", Colour::Hex(0xFF5A64), Colour::Hex(0xE03E52), Colour::Hex(0xB02A45)},
    {"blue", Colour::Hex(0x2F95F0), Colour::Hex(0x1F78D1), Colour::Hex(0x14549E)},
    {"green", Colour::Hex(0x19B5A5), Colour::Hex(0x0F968A), Colour::Hex(0x086860)},
    {"pink", Colour::Hex(0xFF8FCF), Colour::Hex(0xEE6BB6), Colour::Hex(0xB02F7C)},
    {"yellow", Colour::Hex(0xFFC233), Colour::Hex(0xF5A01A), Colour::Hex(0xA85A00)},
    {"purple", Colour::Hex(0x9B6BE0), Colour::Hex(0x7F4FC6), Colour::Hex(0x553092)}};

}  // namespace

// The reference points into the constant table, so it stays valid. An unknown name throws, and so
// a misspelt field fails as the balloon is created.
const BalloonColour& BalloonColour::Named(std::string_view name) {
  for (const BalloonColour& colour : kColours) {
    if (colour.name == name) return colour;
  }
  throw Fault(fmt::format("no balloon colour \"{}\"", name));
}

std::vector<BalloonColour> BalloonColour::Shuffled() {
  std::vector<BalloonColour> colours(std::begin(kColours), std::end(kColours));
  Random::Shuffle(colours);
  return colours;
}

TOVIN_COMPONENT(BalloonSkin);

void BalloonSkin::Describe(Schema& schema) { schema.Field("colour", &BalloonSkin::colour_); }

// The balloon needs an image of its own and children "Face" and "Knot", which are used unchecked.
void BalloonSkin::Paint(const BalloonColour& colour) {
  colour_ = colour.name;
  Image& body = *Self().Get<Image>();
  body.sprite = body.sprite.Renamed("balloon_" + colour_);
  body.colour = colour.shade;
  Self().Get<Image>("Face")->colour = colour.face;
  Self().Get<Image>("Knot")->colour = colour.shade;
  for (const Ref<Outline>& outline : Self().GetAllInChildren<Outline>()) outline->colour = colour.rim;
}

}  // namespace tovin

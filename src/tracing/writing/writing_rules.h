// Which letters are written, and how each one's model is found and placed. Languages are interface languages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "localisation/letters/letter.h"

namespace tovin {

// Capitals, unless the present language lets the child choose a case.
const std::vector<Letter>& WrittenAlphabet();
// Such a language shows every letter as a picture, and its model cannot be painted over.
bool WritesFromPictures(std::string_view language);

// Where a letter's model comes from.
struct ModelSource {
  std::string loadName;
  bool isDrawing = false;          // An SVG of the writing pack; otherwise the language's picture.
  std::vector<std::string> nodes;  // Those of the drawing to show; none means all of it.
  float y = 0;                     // Stands the drawing on the base line.
  bool centredOnInk = false;       // `y` allows for the accents, which the drawing's page does not.

  static ModelSource Of(const std::string& letter, std::string_view language);
};

// The size at which a letter's picture is shown.
Vec2 ModelPictureSize(Vec2 pixels);

}  // namespace tovin

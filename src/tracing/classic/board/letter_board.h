#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "tracing/classic/board/letter_graphics.h"

namespace tovin {

class Image;

// Shows the letter: its model, ink and outline on the ruled board, and its coming, going and dancing.
class LetterBoard : public Component {
 public:
  static void Describe(Schema& schema);

  // Reads the letter that is to come next and makes its pattern's pictures ahead, in the quiet frames
  // before Load, so that the frames in which it springs up make none.
  void Expect(std::string_view loadName);
  // The letter springs up, with no ink on it. If its files are unusable the board stays empty.
  void Load(std::string_view loadName);
  // Null while the board is empty.
  const PreparedLetter* Letter() const { return letter_.get(); }
  // The layout's points lie in this object's own space.
  Object& Surface() const { return *NewRoot; }
  // How large the dots and riders should be beside this letter's strokes; at most 1.
  float MarkScale() const;

  void ShowInk(LetterInk::Progress progress) { mainImage->progress = progress; }
  void ShowOutline() { borderImage->Self().SetActive(true); }
  void Dance(bool dancing);
  // A development aid: marks a pixel of the letter's picture until the next letter is loaded.
  void PutDotOnPosTemp(Vec2 texturePoint);
  // Fits the letter to the display as it is now.
  void Fit();

 private:
  struct Expected {
    std::string name;
    std::shared_ptr<const PreparedLetter> letter;
    Sprite pattern;

    static Expected Of(std::string_view loadName);
  };

  static std::shared_ptr<const PreparedLetter> Read(std::string_view loadName);
  static Sprite ChoosePattern();
  void PreparePattern(const Expected& next) const;
  void ManagePattern(const Sprite& pattern);
  void RuleLines();

  Ref<Object> NewRoot, AnimRoot, LetterRoot, Shadow, lines_, probeDots_;
  Ref<LetterModel> maskImage;
  Ref<LetterInk> mainImage;
  Ref<LetterOutline> borderImage;
  Ref<Image> bg;
  AnimatorController EndLetterControllerNew;
  Colour plainInk;  // With the model hidden, in place of a pattern.
  std::shared_ptr<const PreparedLetter> letter_;
  Expected expected_;
  float scale = 1;
};

}  // namespace tovin

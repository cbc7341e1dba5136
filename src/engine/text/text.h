#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/graphic.h"
#include "engine/text/text_format.h"

namespace tovin {

class TextLayout;

// Draws words in its object's box. By default they are ink-coloured, bold and centred, and wrap and shrink
// to fit. Set `text`, `colour` or any field of TextFormat at any time; the layout follows.
//
//   <Text id="title_quitConfirm" style="heading"/>
//   <Text text="A" style="letter" colour="white"/> <Outline .../>
//
// Characters go left to right as given: right-to-left text must arrive joined and reversed.
class Text : public Graphic, public TextFormat {
 public:
  std::string text;
  std::string id;  // The text id by which localisation supplies the words; empty leaves them alone.

  Text();
  ~Text() override;
  static void Describe(Schema& schema);
  // "title" 56, "heading" 40, "label" 32 (the default), "body" 26 regular, "caption" 20 regular, or
  // "letter", as large as the box allows. In a template, put it before the fields that amend it.
  void SetStyle(std::string_view style);

  // Raised once for each text, copies too, as it first becomes active. Localisation listens, to attach what
  // keeps the words and the font in step with the language.
  static Event<Text&>& Created();

  // All that follows is up to date at once, even on an inactive object. Indices are bytes of `text`.
  float PreferredWidth() const;              // Unwrapped, at `fontSize`.
  float PreferredHeight(float width) const;  // Wrapped to `width`, at `fontSize`.
  float ShownFontSize() const;               // After best fit.
  std::vector<size_t> LineStarts() const;    // None for an empty text.
  // The caret before the character at `index`: a line's height and no width, in the object's own space.
  Rect CaretAt(size_t index) const;
  size_t IndexAt(Vec2 localPoint) const;
  bool HasMissingGlyph() const;
  // Also true when a word had to be broken.
  bool Overflows() const;

  void Draw(Painter& painter) override;
  void DrawOutline(Painter& painter, Colour rim, Vec2 distance) override;
  Depiction Depict() const override { return {"text", text}; }

 protected:
  void OnCreate() override { Created()(*this); }

 private:
  const TextLayout& Layout() const;

  mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace tovin

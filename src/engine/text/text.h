#pragma once

#include <functional>
#include <memory>
#include <optional>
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
// Characters go left to right as given; a display form (below) joins and reverses right-to-left words.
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

  // Gives the lines to draw in place of `text`, or none to draw it as it is. It is asked again whenever the
  // words, the format or the box change.
  using DisplayForm = std::function<std::optional<std::string>(const Text&)>;
  void SetDisplayForm(DisplayForm displayForm);
  const std::string& ShownText() const;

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

  // Makes ahead, in frames with time to spare, the glyphs that `words` in this text's place would
  // need, with the rims of its outlines, at every size from `fromPixelsPerUnit` to `toPixelsPerUnit`: a
  // letter about to swell in costs no frame its rasterising.
  void Prepare(const std::string& words, float fromPixelsPerUnit, float toPixelsPerUnit) const;

  void Draw(Painter& painter) override;
  void DrawOutline(Painter& painter, Colour rim, Vec2 distance) override;
  Depiction Depict() const override { return {"text", text}; }

 protected:
  void OnCreate() override { Created()(*this); }

 private:
  const TextLayout& Layout() const;
  const TextLayout& ShownLayout() const;
  // Whether it is drawn at another scale than in the frame before, as when it swells.
  bool ChangingSize(float pixelsPerUnit);

  DisplayForm displayForm_;
  mutable std::unique_ptr<TextLayout> layout_;
  mutable std::unique_ptr<TextLayout> displayLayout_;  // Only where the display form differs.
  mutable bool displayIsStale_ = true;
  long drawnFrame_ = -1;
  float drawnPixelsPerUnit_ = 0;
  bool changingSize_ = false;
};

}  // namespace tovin

/*
 * Lays out a component's text and draws it glyph by glyph from a shared atlas. Layout keeps a
 * layout of the stored text and renews it when the text, format or box has changed. ShownLayout
 * builds on that, putting a second layout in its place when a display form supplies other lines,
 * as for reversed text. Drawing goes through ShownLayout, while Prepare lays out words of its own
 * to have their glyphs made ahead.
 */
#include "engine/text/text.h"

#include <algorithm>

#include "engine/render/backend/raster_cache.h"
#include "engine/render/outline.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace tovin {
namespace {

constexpr struct NamedStyle {
  std::string_view name;
  float fontSize;
  bool bold;
} kStyles[] = {{"title", 56, true}, {"heading", 40, true},  {"label", 32, true},
               {"body", 26, false}, {"caption", 20, false}, {"letter", 600, true}};

// A schema takes members of the component itself, not of its plain base.
template <class T>
T Text::*Own(T TextFormat::*member) {
  return member;
}

GlyphAtlas& Atlas() {
  static GlyphAtlas& atlas = PerRun<GlyphAtlas>();
  return atlas;
}

void DrawGlyph(Painter& painter, const PlacedGlyph& placed, float pixelsPerUnit, Colour colour, float grow,
               bool changingSize) {
  const float pixelsPerEm = placed.size * pixelsPerUnit;
  // Also turns away NaN, and keeps a size of zero out of the division below.
  if (!(pixelsPerEm > 0) || colour.a <= 0) return;
  const GlyphAtlas::Glyph& glyph =
      Atlas().Find(*placed.typeface, placed.id, pixelsPerEm, grow / placed.size, changingSize);
  if (!glyph.page) return;
  // The glyph's rectangle is in ems, so the size it was rasterised at has no effect on where it
  // lands.
  painter.Draw(glyph.page, {placed.pen + glyph.rect.min * placed.size, glyph.rect.size * placed.size}, colour,
               glyph.uv);
}

// The place in `reversed` with as many characters before it as `text` has after `index`.
size_t MirroredIndex(std::string_view text, size_t index, std::string_view reversed) {
  // Counts characters, not bytes, as a letter may take several. In "abc", index 1 has two
  // characters after it, so in "cba" it becomes index 2, between the same two letters. An index
  // past the end becomes 0.
  const size_t count = ToCodePoints(text.substr(std::min(index, text.size()))).size();
  return ToUtf8(ToCodePoints(reversed).substr(0, count)).size();
}

}  // namespace

TOVIN_COMPONENT(Text);

Font FieldCodec<Font>::Parse(std::string_view text, const FieldContext&) {
  Font font(text);
  // A missing font is no fault. It keeps its name, which matches no installed family, so each
  // character gets the next best one.
  if (font && !font.IsInstalled()) LogWarning("The font \"{}\" is not installed; others will stand in", text);
  return font;
}

Text::Text() { colour = palette::kInk; }

Text::~Text() = default;

void Text::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("text", &Text::text)
      .Field("id", &Text::id)
      .Shorthand<Text, &Text::SetStyle>("style")
      .Field("font", Own(&Text::font))
      .Field("fontSize", Own(&Text::fontSize))
      .Field("bold", Own(&Text::bold))
      .Field("italic", Own(&Text::italic))
      .Choice("align", Own(&Text::align),
              {"top-left", "top", "top-right", "left", "centre", "right", "bottom-left", "bottom",
               "bottom-right"})
      .Field("lineSpacing", Own(&Text::lineSpacing))
      .Field("wrap", Own(&Text::wrap))
      .Field("truncate", Own(&Text::truncate))
      .Field("bestFit", Own(&Text::bestFit))
      .Field("minSize", Own(&Text::minSize))
      .Field("maxSize", Own(&Text::maxSize))
      .Field("richText", Own(&Text::richText))
      .Field("centreLetter", Own(&Text::centreLetter));
}

// Sets the size and weight and nothing else. An unknown name throws before either is changed.
void Text::SetStyle(std::string_view style) {
  const NamedStyle* found = std::ranges::find(kStyles, style, &NamedStyle::name);
  if (found == std::end(kStyles)) throw Fault(fmt::format("no text style \"{}\"", style));
  fontSize = found->fontSize;
  bold = found->bold;
}

Event<Text&>& Text::Created() {
  static auto& created = PerRun<Event<Text&>>();
  return created;
}

// Renews the layout on demand, so nobody has to announce a change to the text or format. A new box
// alone keeps the layout and only passes the box on. Either change marks the display form as
// stale, as it may depend on where the lines break. A rebuild ends the life of the layout returned
// before.
const TextLayout& Text::Layout() const {
  const Rect box = Self().LocalRect();
  if (!layout_ || !layout_->IsOf(text, *this)) {
    layout_ = std::make_unique<TextLayout>(text, *this, box);
    displayIsStale_ = true;
  } else if (layout_->Box() != box) {
    layout_->SetBox(box);
    displayIsStale_ = true;
  }
  return *layout_;
}

const TextLayout& Text::ShownLayout() const {
  const TextLayout& stored = Layout();
  // Layout has to come first, since it may set this flag. The flag is cleared and the old display
  // layout dropped before `displayForm_` runs, so a form that asks this text for its shown layout
  // gets the stored one and does not call itself without end.
  if (std::exchange(displayIsStale_, false)) {
    displayLayout_.reset();
    if (auto lines = displayForm_ ? displayForm_(*this) : std::nullopt) {
      TextFormat format = *this;
      format.wrap = false;  // Wrapping reversed lines again would put their ends first.
      displayLayout_ = std::make_unique<TextLayout>(std::move(*lines), format, stored.Box());
    }
  }
  return displayLayout_ ? *displayLayout_ : stored;
}

// Takes effect the next time the shown layout is asked for. An empty form brings back the stored
// text.
void Text::SetDisplayForm(DisplayForm displayForm) {
  displayForm_ = std::move(displayForm);
  displayIsStale_ = true;
}

const std::string& Text::ShownText() const { return ShownLayout().Words(); }

// The preferred sizes and line starts come from the stored text, so a display form can ask for
// them while it is being worked out. What the reader sees, such as the font size or an overflow,
// comes from the shown layout.
float Text::PreferredWidth() const { return Layout().PreferredSize(0).x; }
float Text::PreferredHeight(float width) const { return Layout().PreferredSize(width).y; }
float Text::ShownFontSize() const { return ShownLayout().FontSize(); }
std::vector<size_t> Text::LineStarts() const { return Layout().LineStarts(); }

Rect Text::CaretAt(size_t index) const {
  const TextLayout& shown = ShownLayout();
  // `displayLayout_` may be tested only after the call to ShownLayout, which can make or drop it.
  // The caller's index is into the stored text, so it is mirrored when the shown lines are
  // reversed.
  return shown.CaretAt(displayLayout_ ? MirroredIndex(text, index, shown.Words()) : index);
}

size_t Text::IndexAt(Vec2 localPoint) const {
  const TextLayout& shown = ShownLayout();
  const size_t index = shown.IndexAt(localPoint);
  // The same mirroring the other way, from the shown words back to the stored text.
  return displayLayout_ ? MirroredIndex(shown.Words(), index, text) : index;
}

bool Text::HasMissingGlyph() const { return ShownLayout().HasMissingGlyph(); }
bool Text::Overflows() const { return ShownLayout().Overflows(); }

bool Text::ChangingSize(float pixelsPerUnit) {
  const long frame = RasterCache::Shared().Frame();
  if (drawnFrame_ != frame) {
    changingSize_ = drawnFrame_ == frame - 1 && drawnPixelsPerUnit_ != pixelsPerUnit;
    drawnFrame_ = frame;
    drawnPixelsPerUnit_ = pixelsPerUnit;
  }
  return changingSize_;
}

void Text::Draw(Painter& painter) {
  const float pixelsPerUnit = painter.PixelsPerUnit();
  const bool changing = ChangingSize(pixelsPerUnit);
  for (const PlacedGlyph& glyph : ShownLayout().Glyphs()) {
    // A colour from markup still fades with the text: at alpha 0.8, in a text at 0.5, it is drawn
    // at 0.4.
    const Colour shown = glyph.colour ? glyph.colour->WithAlpha(glyph.colour->a * colour.a) : colour;
    DrawGlyph(painter, glyph, pixelsPerUnit, shown, 0, changing);
  }
}

void Text::Prepare(const std::string& words, float fromPixelsPerUnit, float toPixelsPerUnit) const {
  // The widths of the rims as the outlines are drawn, each round the ones before.
  std::vector<float> rims = {0};
  Vec2 reach;
  for (const auto& component : Self().Components()) {
    const auto* outline = dynamic_cast<const Outline*>(component.get());
    if (!outline) continue;
    const Vec2 width(std::abs(outline->distance.x), std::abs(outline->distance.y));
    // Added up before the test below, so an invisible outline still widens those after it.
    // Distances of 2 and then 3 give rims of 2 and 5, besides the 0 for the letters.
    reach += width;
    if (outline->colour.a > 0 && !(width == Vec2())) rims.push_back(std::max(reach.x, reach.y));
  }
  // A layout of its own, so that the one on show is left alone. The words are laid out as given,
  // without the display form.
  const TextLayout layout(words, *this, Self().LocalRect());
  for (const PlacedGlyph& glyph : layout.Glyphs()) {
    if (!(glyph.size > 0)) continue;
    for (const float rim : rims)
      Atlas().Prepare(*glyph.typeface, glyph.id, glyph.size * fromPixelsPerUnit, glyph.size * toPixelsPerUnit,
                      rim / glyph.size);
  }
}

void Text::DrawOutline(Painter& painter, Colour rim, Vec2 distance) {
  const float pixelsPerUnit = painter.PixelsPerUnit();
  // The rim lies under the letters too, so it has to fade faster than they do.
  const float fade = painter.tint.a * colour.a;
  // With an opaque tint and the text at half alpha, the rim keeps 0.5 × 0.5 × 0.5, an eighth of
  // its own. With both opaque it keeps all of it.
  rim.a *= colour.a * fade * fade;
  // The larger of the two axes, as in Prepare. Measured otherwise, it could fall on another growth
  // step and miss the glyphs made ahead.
  const float width = std::max(std::abs(distance.x), std::abs(distance.y));
  const bool changing = ChangingSize(pixelsPerUnit);
  // The rim has one colour throughout, whatever colours the markup gives the letters.
  for (const PlacedGlyph& glyph : ShownLayout().Glyphs())
    DrawGlyph(painter, glyph, pixelsPerUnit, rim, width, changing);
}

}  // namespace tovin

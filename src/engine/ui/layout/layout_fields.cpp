// How templates spell the layout components.
#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"

namespace tovin {

template <>
struct FieldCodec<Padding> {
  static Padding Parse(std::string_view text, const FieldContext& context) {
    const auto sides = FieldCodec<std::vector<float>>::Parse(text, context);
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    if (sides.size() == 1 || sides.size() == 2)
      return {sides.front(), sides.front(), sides.back(), sides.back()};
    throw Fault("needs one number, two or four");
  }
};

template <>
struct FieldCodec<Alignment> {
  static Alignment Parse(std::string_view text, const FieldContext&) {
    static constexpr std::string_view kNames[3][3] = {
        {"bottomleft", "bottom", "bottomright"}, {"left", "centre", "right"}, {"topleft", "top", "topright"}};
    const std::string name = ToLower(Replace(text, "-", ""));
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        if (kNames[y][x] == name) return {x / 2.f, y / 2.f};
      }
    }
    throw Fault(fmt::format("\"{}\" is not an alignment", text));
  }
};

// The layout components share their field spellings, so they are described together.
TOVIN_COMPONENT(HorizontalLayout);
// The layout components share their field spellings, so they are described together.
TOVIN_COMPONENT(VerticalLayout);
// The layout components share their field spellings, so they are described together.
TOVIN_COMPONENT(GridLayout);
// The layout components share their field spellings, so they are described together.
TOVIN_COMPONENT(LayoutElement);
// The layout components share their field spellings, so they are described together.
TOVIN_COMPONENT(SizeFitter);

void LayoutGroup::Describe(Schema& schema) {
  schema.Field("padding", &LayoutGroup::padding)
      .Field("align", &LayoutGroup::align)
      .Field("reverse", &LayoutGroup::reverse)
      .Field("mirrored", &LayoutGroup::mirrored);
}

void LineLayout::Describe(Schema& schema) {
  LayoutGroup::Describe(schema);
  schema.Field("spacing", &LineLayout::spacing)
      .Field("spread", &LineLayout::spread)
      .Field("stretch", &LineLayout::stretch);
}

void GridLayout::Describe(Schema& schema) {
  LayoutGroup::Describe(schema);
  schema.Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns)
      .Field("rows", &GridLayout::rows)
      .Field("byColumns", &GridLayout::byColumns)
      .Field("alignLastLine", &GridLayout::alignLastLine);
}

void LayoutElement::Describe(Schema& schema) {
  schema.Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexible", &LayoutElement::flexible);
}

void SizeFitter::Describe(Schema& schema) {
  schema.Field("width", &SizeFitter::width).Field("height", &SizeFitter::height);
}

}  // namespace tovin

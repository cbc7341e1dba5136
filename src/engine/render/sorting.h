#pragma once

#include <string_view>

namespace tovin {

// Back to front.
enum class SortingLayer { Default, UI, NewCC };

// A place in the drawing order, shared by canvases and graphics. Equal places are drawn in tree order.
// In a template: sorting="5" or sorting="UI 5".
struct Sorting {
  // Off: it takes the place of the canvas above.
  bool overrides = false;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  static constexpr Sorting At(int order, SortingLayer layer = SortingLayer::Default) {
    return {true, layer, order};
  }
};

struct FieldContext;
template <class T>
struct FieldCodec;
template <>
struct FieldCodec<Sorting> {
  static Sorting Parse(std::string_view text, const FieldContext& context);
};

}  // namespace tovin

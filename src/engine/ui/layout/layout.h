// Layout groups place their object's active children in sibling order, just before each frame is drawn.
// They write only when the result has changed, so a child may be tweened away from its place meanwhile.
// A child counts with its own size (never its scale), or with what its LayoutElement says.
// Disabling a group leaves the children where they are; enabling it puts them back.
//   <HorizontalLayout spacing="20" padding="-84,0,0,0" align="left"/>
//   <GridLayout cellSize="195,240" columns="4" align="top"/> <SizeFitter height="true"/>
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/arrange.h"

namespace tovin {

// Lays out the whole subtree now, active or not, and puts strayed children back.
void ForceLayout(Object& object);
// Brings the object's own group and fitter, and those that they depend on, up to date now.
void UpdateLayout(Object& object);

// (0, 0) is the bottom left. In templates: "centre", "left", "top", "top-left" and so on.
struct Alignment : Vec2 {
  using Vec2::Vec2;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  Alignment align{0.5f, 0.5f};
  bool reverse = false;
  bool fromRight =
      false;  // The mirror image: what would be on the left is on the right, for right-to-left languages.

  static void Describe(Schema& schema);
  // The size that just holds the children and the padding.
  Vec2 PreferredSize() const;
  // Returns whether it changed a child's size.
  bool Arrange();
  void Invalidate() { placed_.clear(); }

 protected:
  virtual Vec2 SizeOf(std::span<const LineItem> items, Vec2 room) const = 0;
  virtual std::vector<Rect> PlacesOf(std::span<const LineItem> items, const Rect& area) const = 0;
  // The axis along which children may be flexible.
  virtual Axis MainAxis() const = 0;

 private:
  void OnActivate() override { Invalidate(); }
  void OnLayout() override;
  std::vector<LineItem> Gather(std::vector<Ref<Object>>& children) const;

  std::vector<Ref<Object>> placed_;
  std::vector<Rect> places_;
  Rect rect_;
};

// A row or a column.
class LineLayout : public LayoutGroup {
 public:
  float spacing = 0;
  bool spread = false;   // Shares spare length out around the children.
  bool stretch = false;  // Makes the children as broad as the line.

  static void Describe(Schema& schema);

 private:
  LinePlan Plan() const { return {MainAxis(), spacing, align, spread, stretch}; }
  Vec2 SizeOf(std::span<const LineItem> items, Vec2) const override { return Plan().Size(items); }
  std::vector<Rect> PlacesOf(std::span<const LineItem> items, const Rect& area) const override {
    return Plan().Arrange(items, area);
  }
};

class HorizontalLayout : public LineLayout {
  Axis MainAxis() const override { return Axis::Horizontal; }
};

class VerticalLayout : public LineLayout {
  Axis MainAxis() const override { return Axis::Vertical; }
};

// Gives every child the cell's size and fills lines from the top left.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;  // Set one of these, or neither for as many as fit.
  int rows = 0;
  bool byColumns = false;      // Fills column by column.
  bool alignLastLine = false;  // A short last line follows `align` too.

  static void Describe(Schema& schema);

 private:
  GridPlan Plan() const { return {MainAxis(), cellSize, spacing, align, columns, rows, alignLastLine}; }
  Axis MainAxis() const override { return byColumns ? Axis::Vertical : Axis::Horizontal; }
  Vec2 SizeOf(std::span<const LineItem> items, Vec2 room) const override {
    return Plan().Size(items.size(), room);
  }
  std::vector<Rect> PlacesOf(std::span<const LineItem> items, const Rect& area) const override {
    return Plan().Arrange(items.size(), area);
  }
};

// What its object asks of the group above it and of a fitter.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;  // Negative leaves it to the object.
  float preferredHeight = -1;
  float flexible = 0;  // Its share of a row's or column's spare length.

  static void Describe(Schema& schema);
};

// Sizes its object, about the pivot, to its LayoutElement, else its layout group, else its Text.
class SizeFitter : public Component {
 public:
  bool width = false;
  bool height = false;

  static void Describe(Schema& schema);
  void Fit();

 private:
  void OnLayout() override;
};

}  // namespace tovin

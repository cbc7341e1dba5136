#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace tovin {

struct FieldContext;
class Library;
class Svg;
class Texture;
struct SpriteData;

// The edges of a nine-slice picture, which keep their size while the middle stretches.
struct Border {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  constexpr bool operator==(const Border&) const = default;
};

// A cheap shared handle to a named picture; it may be empty. A drawing is rasterised when it is shown, at
// the size it is shown. In a template it is written as its resource name: sprite="kit/disc".
//
// "cast/tovin#head" is the element with that id alone, in its own coordinates (its own and its ancestors'
// transforms are left out): Bounds() then says where it lies around its origin.
// A drawing gives its nine-slice border on its root: data-border="24" or "left,bottom,right,top".
class Sprite {
 public:
  Sprite() = default;
  // Shows the texture as it is at each frame.
  explicit Sprite(const Texture& texture, std::string name = "");
  Sprite(std::shared_ptr<Svg> drawing, std::string name);

  // A picture of the built-in resources or, by preference, of `library`. An unknown or malformed one is a
  // fault.
  static Sprite Load(std::string_view name);
  static Sprite Load(const Library& library, std::string_view name);
  // As Load, but an unknown name just gives an empty sprite.
  static Sprite Find(std::string_view name);
  static Sprite Find(const Library& library, std::string_view name);
  // Lets the caches go of a picture of the built-in resources or of `library`, to be read again when next
  // asked for: for pictures each shown once in a while, of which there are many. Whatever still holds it
  // keeps it as it is.
  static void Forget(std::string_view name);
  static void Forget(const Library& library, std::string_view name);
  // SVG, PNG or JPG. What cannot be read is logged and gives an empty sprite.
  static Sprite FromBytes(std::string bytes, std::string name);
  static Sprite FromFile(const std::string& path);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  // "disc" for "kit/disc"; empty for an empty sprite.
  const std::string& Name() const;
  // The whole resource name.
  const std::string& Path() const;
  // The native size: a drawing's units or a bitmap's pixels.
  Vec2 Size() const { return Bounds().size; }
  // The picture around its origin, y up. The origin is the centre, except for a "#element".
  Rect Bounds() const;
  Border NineSlice() const;
  // The same picture under another name.
  Sprite Renamed(std::string name) const;
  // One element of a drawing, as a "#element" name gives it; empty if there is none.
  Sprite Element(std::string_view id, std::string name) const;
  // Null unless the picture is a drawing.
  std::shared_ptr<Svg> Drawing() const;
  // The pixels behind a picture that is not a drawing; otherwise an empty texture.
  Texture Pixels() const;

  // A drawing soon to be shown at `size` canvas units, or tiled at that size if it `repeats`: its raster is
  // made ahead, on a frame with time to spare, so that the frame that first shows it does not. Not made if
  // the `asker` is destroyed first.
  void Prepare(Vec2 size, bool repeats = false, const Life& asker = {}) const;

  // For the renderer.
  SpriteData* Data() const { return data_.get(); }

 private:
  // The libraries' caches keep the data itself, so that they can tell whether anything still holds it.
  friend struct SpriteSlot;

  std::shared_ptr<SpriteData> data_;
};

template <class T>
struct FieldCodec;
template <>
struct FieldCodec<Sprite> {
  static Sprite Parse(std::string_view text, const FieldContext& context);
};

}  // namespace tovin

/*
 * Turns resource names, files and raw bytes into Sprite handles, and answers for what a handle
 * holds. A lookup by name passes two caches: Find keeps an entry for the name as asked, and
 * beneath it ReadResource keeps one for the file itself, in the library that has it. The data
 * behind a handle holds either a drawing to rasterise or a texture. Handles share that data, so it
 * is changed here only while it is new, and Renamed works on a copy.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/assets/library.h"
#include "engine/assets/plain_file.h"
#include "engine/render/backend/raster_cache.h"
#include "engine/render/backend/sprite_data.h"
#include "engine/render/svg.h"
#include "engine/scene/field_codec.h"

namespace tovin {
namespace {

// Name and Path return references, so an empty sprite needs a string that outlives the call.
const std::string kNoName;

void SetPath(SpriteData& data, std::string path) {
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name.
  data.name = path.substr(path.rfind('/') + 1);
  data.path = std::move(path);
}

Border BorderOf(const Svg& drawing, std::string_view name) {
  const std::string text = drawing.Attribute("data-border");
  std::vector<float> sides;
  // An unreadable side becomes -1, which the range check below refuses, instead of passing as 0.
  for (const std::string& side : SplitList(text)) sides.push_back(ParseFloat(side).value_or(-1));
  if (sides.empty()) return {};
  // The braces copy the value first, since assign must not be given a reference into its own
  // vector.
  if (sides.size() == 1) sides.assign(4, float{sides[0]});
  if (sides.size() == 4 && std::ranges::min(sides) >= 0 && sides[0] + sides[2] <= drawing.Size().x &&
      sides[1] + sides[3] <= drawing.Size().y) {
    return {sides[0], sides[1], sides[2], sides[3]};
  }
  ReportFault(fmt::format("The picture \"{}\" has a bad data-border, \"{}\"", name, text));
  return {};
}

bool LooksLikeXml(std::string_view bytes) {
  return Trim(bytes.substr(0, 64)).starts_with('<') || bytes.starts_with("\xEF\xBB\xBF");
}

}  // namespace

struct SpriteSlot {
  // Gives what `make` made the last time it succeeded for this key.
  template <class Make>
  static Sprite Cached(const Library& library, const std::string& key, Make make) {
    // `make` may add other entries to the same library while this reference is held, so it must
    // stay valid through that.
    std::shared_ptr<void>& slot = library.CacheSlot(key);
    Sprite sprite;
    if (slot) {
      sprite.data_ = std::static_pointer_cast<SpriteData>(slot);
    } else if ((sprite = make())) {
      // A failure is not stored, so the next request tries again.
      slot = sprite.data_;
    }
    return sprite;
  }
};

namespace {

Sprite ReadResource(const Library& library, std::string_view name) {
  const std::optional<Resource> file = FindResource(library, "art", name, {".svg", ".png", ".jpg"});
  if (!file) return {};
  // Shared among spellings and among the packs that fall back on a built-in picture.
  const Sprite sprite = SpriteSlot::Cached(*file->library, ToLower(file->path), [&] {
    Sprite read = Sprite::FromBytes(file->Read(), std::string(name));
    if (!read)
      ReportFault(fmt::format("The picture \"{}\" in {} is malformed", file->path, file->library->Name()));
    return read;
  });
  // The shared entry bears the name it was first read under; another spelling gets a copy with its
  // own name over the same picture.
  return sprite.Path() == name ? sprite : sprite.Renamed(std::string(name));
}

}  // namespace

Sprite::Sprite(const Texture& texture, std::string name) {
  if (!texture) return;
  data_ = std::make_shared<SpriteData>();
  data_->texture = texture;
  SetPath(*data_, std::move(name));
}

Sprite::Sprite(std::shared_ptr<Svg> drawing, std::string name) {
  if (!drawing) return;
  data_ = std::make_shared<SpriteData>();
  const Border border = data_->border = BorderOf(*drawing, name);
  const Rect page = drawing->Page();
  const Vec2 corner(border.left, border.bottom);
  // The part inside the border, as fractions of the page: borders of 10 on a page of 100 by 50
  // give a corner at (0.1, 0.2) and a size of (0.8, 0.6).
  const Rect middle =
      border == Border{}
          ? Rect{}
          : Rect{corner / page.size, (page.size - corner - Vec2(border.right, border.top)) / page.size};
  data_->vector = std::make_shared<VectorPicture>(drawing, page, middle);
  SetPath(*data_, std::move(name));
}

Sprite Sprite::Load(std::string_view name) { return Load(Resources(), name); }

Sprite Sprite::Load(const Library& library, std::string_view name) {
  Sprite sprite = Find(library, name);
  if (!sprite) ReportFault(fmt::format("There is no picture \"{}\"", name));
  return sprite;
}

Sprite Sprite::Find(std::string_view name) { return Find(Resources(), name); }

Sprite Sprite::Find(const Library& library, std::string_view name) {
  return SpriteSlot::Cached(library, std::string("sprite:").append(name), [&] {
    const size_t hash = name.find('#');
    if (hash == name.npos) return ReadResource(library, name);
    // "cast/tovin#head" goes through the entry for "cast/tovin", so the elements of a drawing
    // share one parse while that entry stays cached.
    return Find(library, name.substr(0, hash)).Element(name.substr(hash + 1), std::string(name));
  });
}

void Sprite::Forget(std::string_view name) { Forget(Resources(), name); }

void Sprite::Forget(const Library& library, std::string_view name) {
  library.ForgetCached(std::string("sprite:").append(name));
  // The file's entry may lie in another library than the one asked, and its key must be formed as
  // in ReadResource, or the old data would be found again.
  if (const std::optional<Resource> file = FindResource(library, "art", name, {".svg", ".png", ".jpg"}))
    file->library->ForgetCached(ToLower(file->path));
}

Sprite Sprite::FromBytes(std::string bytes, std::string name) {
  if (LooksLikeXml(bytes)) return Sprite(Svg::Parse(std::move(bytes), name), name);
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, name);
  return bitmap ? Sprite(Texture(std::move(*bitmap), Filter::Mipmapped), std::move(name)) : Sprite();
}

Sprite Sprite::FromFile(const std::string& path) {
  FileRead file = ReadPlainFile(path, kLargestPictureBytes);
  if (file.state != ReadState::Read || file.bytes.empty()) {
    if (file.state != ReadState::Unreadable && file.state != ReadState::TooLarge)
      LogError("Cannot read the picture \"{}\": it is missing or empty", path);
    return {};
  }
  Sprite sprite = FromBytes(std::move(file.bytes), path);
  if (sprite) sprite.data_->name = sprite.Name().substr(0, sprite.Name().rfind('.'));
  return sprite;
}

Sprite Sprite::Element(std::string_view id, std::string name) const {
  const std::shared_ptr<Svg> element = Drawing() ? Drawing()->Extract(id) : nullptr;
  if (!element) return {};
  Sprite sprite(element, std::move(name));
  // Makes Bounds give the element's own area; the data is new here, so no other handle sees the
  // change.
  sprite.Data()->centred = false;
  return sprite;
}

void Sprite::Prepare(Vec2 size, bool repeats, const Life& asker) const {
  if (data_ && data_->vector) RasterCache::Shared().Prepare(data_->vector, size, repeats, asker);
}

const std::string& Sprite::Name() const { return data_ ? data_->name : kNoName; }

const std::string& Sprite::Path() const { return data_ ? data_->path : kNoName; }

Rect Sprite::Bounds() const {
  if (!data_) return {};
  // The drawing is read without a check: `centred` may be cleared only on a sprite that has one,
  // as Element does.
  if (!data_->centred) return data_->vector->area;
  const Vec2 size = data_->vector ? data_->vector->area.size : data_->texture.Size();
  return {-size / 2, size};
}

Border Sprite::NineSlice() const { return data_ ? data_->border : Border(); }

Sprite Sprite::Renamed(std::string name) const {
  Sprite copy;
  if (!data_) return copy;
  // Other handles keep the old name. Sprites compare by their data pointer, so the copy does not
  // equal the original.
  copy.data_ = std::make_shared<SpriteData>(*data_);
  SetPath(*copy.data_, std::move(name));
  return copy;
}

std::shared_ptr<Svg> Sprite::Drawing() const {
  return data_ && data_->vector ? data_->vector->drawing : nullptr;
}

Texture Sprite::Pixels() const { return data_ ? data_->texture : Texture(); }

Sprite FieldCodec<Sprite>::Parse(std::string_view text, const FieldContext& context) {
  if (text.empty()) return {};
  Sprite sprite = Sprite::Find(context.library, text);
  if (!sprite) throw Fault(fmt::format("there is no picture \"{}\"", text));
  return sprite;
}

}  // namespace tovin

/*
 * Converts pictures between PNG or JPG bytes and bitmaps whose rows run from the bottom up, and
 * cuts and pastes bitmaps. Decode and Load both end in Read, which checks the size stated in the
 * header before SDL_image decodes anything. Both encoders go through Write, which differs only in
 * the save function it is handed. SDL surfaces start at the top row, so each copy to or from one
 * passes through RowOf, which turns the picture over.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/assets/plain_file.h"
#include "engine/core/geometry.h"
#include "engine/core/log.h"

namespace tovin {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// No screen the game runs on shows more on a side, and a picture that is larger would take seconds to decode
// in one frame, however few bytes it has.
constexpr int kWidestPicture = 4096;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngSizeAt = 16;
constexpr uint8_t kJpgMarker = 0xFF;
constexpr uint8_t kJpgStart = 0xD8;

// The caller must have checked that `at + count` lies within `bytes`; above a count of 4 the first
// bytes would be shifted out.
uint32_t BigEndian(std::string_view bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

bool IsJpgFrameStart(uint8_t marker) {
  // The start-of-frame markers C0 to CF, but for C4, C8 and CC, which are tables and an extension.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The width and height that a PNG or JPG says it has, read from its header before anything is decoded; zero
// for what says nothing.
std::pair<uint32_t, uint32_t> StatedSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature) && bytes.size() >= kPngSizeAt + 8) {
    return {BigEndian(bytes, kPngSizeAt, 4), BigEndian(bytes, kPngSizeAt + 4, 4)};
  }
  if (bytes.size() < 2 || static_cast<uint8_t>(bytes[0]) != kJpgMarker ||
      static_cast<uint8_t>(bytes[1]) != kJpgStart) {
    return {};
  }
  // Each segment is a marker and the length of what follows it, the length itself included.
  for (size_t at = 2; at + 9 <= bytes.size() && static_cast<uint8_t>(bytes[at]) == kJpgMarker;) {
    const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
    // A marker may be preceded by any number of FF fill bytes, so this moves on by one and looks
    // again.
    if (marker == kJpgMarker) {
      ++at;
    } else if (IsJpgFrameStart(marker)) {
      // Two bytes of marker, two of length and one of precision come first, then the height before
      // the width. The loop's bound of `at + 9` covers the last byte read here.
      return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    } else {
      // A stated length of 16 moves on 18 bytes, as the marker is not counted in it. Even a length
      // of 0 moves on by 2, so the loop ends.
      at += 2 + BigEndian(bytes, at + 2, 2);
    }
  }
  return {};
}

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// In a surface 10 high, row 0 from the bottom is the surface's row 9. The pitch may be more than
// the width in bytes, so rows are found and copied one at a time.
void* RowOf(SDL_Surface& surface, int rowFromBottom) {
  return static_cast<char*>(surface.pixels) + (surface.h - 1 - rowFromBottom) * ptrdiff_t{surface.pitch};
}

std::optional<Bitmap> Read(std::string_view bytes, std::string_view name) {
  const auto [width, height] = StatedSize(bytes);
  // A stated size of zero passes, which leaves it to the decoder to accept or refuse the bytes.
  if (width > kWidestPicture || height > kWidestPicture) {
    LogError("Cannot read the picture \"{}\": at {}x{} it is larger than any screen", name, width, height);
    return std::nullopt;
  }
  Surface surface = Own(nullptr);
  if (SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
    if (IMG_isPNG(stream)) {
      surface = Own(IMG_LoadPNG_RW(stream));
    } else if (IMG_isJPG(stream)) {
      surface = Own(IMG_LoadJPG_RW(stream));
    } else {
      // Set so that the log line below, which prints SDL's last error, gives this reason.
      SDL_SetError("it is neither a PNG nor a whole JPG");
    }
    SDL_RWclose(stream);
  }
  // Decoders give various layouts, palettes among them; RGBA32 has the byte order of Rgba whatever
  // the machine's endianness, so that rows can be copied whole.
  if (surface) surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) {
    LogError("Cannot read the picture \"{}\": {}", name, SDL_GetError());
    return std::nullopt;
  }
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    std::copy_n(static_cast<const Rgba*>(RowOf(*surface, y)), surface->w, &bitmap.At(0, y));
  }
  return bitmap;
}

size_t Append(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(bytes), size * count);
  // SDL expects the number of objects written, not of bytes; fewer than `count` would mean
  // failure.
  return count;
}

template <class Save>
std::string Write(const Bitmap& bitmap, Save save) {
  if (bitmap.Empty()) return {};
  const Surface surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = Append;
  // Nothing moves on a seek: the string only grows at its end.
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream.hidden.unknown.data1 = &bytes;
  for (int y = 0; surface && y < bitmap.Height(); ++y) {
    std::memcpy(RowOf(*surface, y), &bitmap.At(0, y), bitmap.Width() * sizeof(Rgba));
  }
  if (surface && save(surface.get(), &stream) == 0) return bytes;
  LogError("Cannot encode a picture: {}", SDL_GetError());
  return {};
}

}  // namespace

Rgba Rgba::Unpremultiplied() const {
  if (a == 0 || a == 255) return *this;
  const auto restore = [&](int channel) {
    // Half of `a` is added to round to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. A channel above its alpha would pass 255, hence the bound.
    return static_cast<uint8_t>(std::min((channel * 255 + a / 2) / a, 255));
  };
  return {restore(r), restore(g), restore(b), a};
}

Bitmap::Bitmap(int width, int height, Rgba fill) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, std::string_view name) {
  return Read(bytes, name);
}

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
  const FileRead file = ReadPlainFile(path, kLargestPictureBytes);
  if (file.state == ReadState::Missing) LogError("Cannot read the picture \"{}\": it is missing", path);
  return file.state == ReadState::Read ? Read(file.bytes, path) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
  return Write(*this, [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::string Bitmap::EncodeJpg(int quality) const {
  Bitmap onWhite = *this;
  for (Rgba& pixel : onWhite.pixels_) {
    // The pixel's own alpha is the weight, so its colour is made opaque first: alpha 0 gives pure
    // white, 255 the colour unchanged.
    pixel = Rgba::Of(Lerp(palette::kWhite, pixel.ToColour().WithAlpha(1), pixel.a / 255.f));
  }
  return Write(onWhite,
               [quality](SDL_Surface* from, SDL_RWops* to) { return IMG_SaveJPG_RW(from, to, 0, quality); });
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  // With x = -3, `left` is 0 and reading starts at column 3 of `other`.
  const int left = std::max(x, 0);
  const int right = std::min(x + other.width_, width_);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + other.height_, height_); ++row) {
    std::copy_n(&other.At(left - x, row - y), right - left, &At(left, row));
  }
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
  Bitmap part(width, height);
  // Shifted back by the corner, this bitmap's pixel (x, y) lands on (0, 0) of the part.
  part.Paste(*this, -x, -y);
  return part;
}

}  // namespace tovin

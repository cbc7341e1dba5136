/*
 * Lists, checks and decodes the saved pictures, reading the disk afresh on each call and caching
 * nothing. Pictures goes by name, time and file type without opening an image, so a path it lists
 * can still fail in Decode. Decode asks Holds first, so a path from elsewhere is refused before it
 * is loaded.
 */
#include "games/coloring/gallery/gallery_folder.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "app/capture/camera_script.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace tovin::gallery_folder {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string path;
  fs::file_time_type written;
  long number = 0;  // The running number in its name, 0 if it has none.
};

// symlink_status looks at the link itself, not at its target, so a link to a picture is refused. A
// missing file gives false and does not throw.
bool IsPlainFile(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// Reads digits from the start of the name only: "12.jpg" gives 12, "a12.jpg" gives 0. A number too
// large for a long also leaves 0.
long NumberIn(const std::string& name) {
  long number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

}  // namespace

std::string Folder() { return DataPath(CameraScript::kGalleryFolder); }

bool HasPictures() { return !Pictures().empty(); }

std::vector<std::string> Pictures() {
  std::vector<Entry> entries;
  for (const std::string& name : ListFiles(Folder())) {
    const std::string path = JoinPath(Folder(), name);
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    if (error || !IsSafeFileName(name) || !IsPlainFile(path)) continue;
    entries.push_back({path, written, NumberIn(name)});
  }
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    return a.written != b.written ? a.written > b.written : a.number > b.number;
  });
  std::vector<std::string> paths;
  for (Entry& entry : entries) paths.push_back(std::move(entry.path));
  return paths;
}

bool Holds(const std::string& path) {
  const std::string name = FileNameOf(path);
  // The path must be spelled exactly as Pictures builds it, so a detour that leads back to the
  // same file does not count.
  return !path.empty() && IsSafeFileName(name) && path == JoinPath(Folder(), name) && IsPlainFile(path);
}

std::optional<Bitmap> Decode(const std::string& path) {
  if (!Holds(path)) return std::nullopt;
  std::optional<Bitmap> picture = Bitmap::Load(path);
  if (!picture || picture->Width() != kPictureWidth || picture->Height() != kPictureHeight)
    return std::nullopt;
  return picture;
}

// The factor must be at least 1. Rows and columns left over are dropped: at a factor of 4, 880 by
// 610 becomes 220 by 152, and the last two rows go unused.
Bitmap Shrunk(const Bitmap& picture, int factor) {
  Bitmap small(picture.Width() / factor, picture.Height() / factor);
  const int area = factor * factor;
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x) {
      int sum[4] = {};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const Rgba& pixel = picture.At(x * factor + dx, y * factor + dy);
          sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
        }
      }
      small.At(x, y) = {static_cast<uint8_t>(sum[0] / area), static_cast<uint8_t>(sum[1] / area),
                        static_cast<uint8_t>(sum[2] / area), static_cast<uint8_t>(sum[3] / area)};
    }
  }
  return small;
}

std::string CellName(const std::string& path) {
  const std::string name = FileNameOf(path);
  return name.substr(0, name.find('.'));
}

}  // namespace tovin::gallery_folder

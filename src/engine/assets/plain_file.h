// The one way the game reads a file from the disk.
#pragma once

#include <cstddef>
#include <string>

namespace tovin {

// The largest file of each kind that the game reads. A larger one is taken as damaged, so that a link to a
// device or a huge sparse file cannot eat the memory.
inline constexpr size_t kMiB = size_t{1} << 20;
// A child's document or the index of the children.
inline constexpr size_t kLargestDocumentBytes = 16 * kMiB;
// A painting, a gallery picture, a pack's picture.
inline constexpr size_t kLargestPictureBytes = 32 * kMiB;
// The settings, the preferences, the list of the user's folders.
inline constexpr size_t kLargestSettingsBytes = 4 * kMiB;
// A list of sums, or the sum of one file.
inline constexpr size_t kLargestSumsBytes = 1 * kMiB;
// Anything else: a sound, a font, a pack's layout, a shipped resource.
inline constexpr size_t kLargestContentBytes = 256 * kMiB;

enum class ReadState { Read, Missing, Unreadable, TooLarge };
struct FileRead {
  ReadState state = ReadState::Missing;
  std::string bytes;  // Nothing unless the state is Read.
};

// Opens only a plain file, and never waits for one: a pipe, a device or a socket in its place cannot be
// read. Gives the number of the open file, which the caller closes, or -1. Every failure but a missing file
// is logged.
int OpenPlainFile(const std::string& path);
// Reads all of a plain file, as opened above. One larger than `largest` is too large.
FileRead ReadPlainFile(const std::string& path, size_t largest);

}  // namespace tovin

// Files and folders. Nothing here throws: a failure is logged with its path and reported by the result.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/plain_file.h"
#include "platform/descriptor.h"

namespace tovin {

std::string JoinPath(std::string_view folder, std::string_view name);
std::string FileNameOf(std::string_view path);
std::string FolderOf(std::string_view path);

// True if `name` can only ever mean one file directly inside a folder: it is not blank, not only dots, holds
// no slash, backslash or control character, and leaves room for an ending. Test all outside input with it.
bool IsSafeFileName(std::string_view name);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Anything at all under that name, even a folder or a link that leads nowhere: what a save must not go over.
bool IsTaken(const std::string& path);
// Names, not paths, in byte order. A missing folder has none.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending = "");
std::vector<std::string> ListFolders(const std::string& folder);

// Reads only a plain file, never waiting for one, and takes one larger than `largest` (one of the kinds in
// plain_file.h) as damaged. Every failure but a missing file is logged.
FileRead ReadWholeFile(const std::string& path, size_t largest);
// The bytes, or nothing. A file that exists but gives nothing could not be read, or is too large.
std::optional<std::string> ReadFile(const std::string& path, size_t largest = kLargestContentBytes);
// A plain file opened to read without waiting, or a closed descriptor.
Descriptor OpenToRead(const std::string& path);
// The one way to save. Whatever happens, even a power cut, `path` holds all of the old bytes or all of the
// new ones. Makes the folders it needs.
bool WriteFile(const std::string& path, std::string_view bytes);
// The saves through WriteFile that have failed in this run, as on a full disk.
int FailedSaves();
// For what can be made again: as WriteFile, but it does not wait for the disk, so a power cut may lose it.
bool WriteExpendableFile(const std::string& path, std::string_view bytes);

bool MakeFolder(const std::string& path);
// Removes a file, or a folder with all that is in it. True if nothing is there afterwards. A link is removed,
// never what it points to, and under the data folder nothing is removed through one.
bool RemovePath(const std::string& path);
// Moves a file or folder, but never over something else.
bool RenamePath(const std::string& from, const std::string& to);
// Keeps a corrupt file as "<path>.damaged", "<path>.damaged2"... Returns the new path, or "" on failure.
std::string SetAside(const std::string& path);

enum class WriteStep { Create, Write, Flush, Rename };
inline constexpr WriteStep kWriteSteps[] = {WriteStep::Create, WriteStep::Write, WriteStep::Flush,
                                            WriteStep::Rename};

// For tests: while one lives, WriteFile fails at `step` for every path that ends in `pathEnding`.
class FailingWrites {
 public:
  explicit FailingWrites(WriteStep step, std::string pathEnding = "");
  ~FailingWrites();
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

  static bool Hits(WriteStep step, std::string_view path);

 private:
  WriteStep step_;
  std::string pathEnding_;
  const FailingWrites* outer_;
};

// For tests: while one lives, `look` is called before each step of WriteFile for every path that ends in
// `pathEnding`, and sees the folders as a kill at that moment would leave them.
class WatchedWrites {
 public:
  WatchedWrites(std::string pathEnding, std::function<void(WriteStep)> look);
  ~WatchedWrites();
  WatchedWrites(const WatchedWrites&) = delete;
  WatchedWrites& operator=(const WatchedWrites&) = delete;

  static void Look(WriteStep step, std::string_view path);

 private:
  std::string pathEnding_;
  std::function<void(WriteStep)> look_;
  const WatchedWrites* outer_;
};

// For tests: while one lives, ReadFile fails with an input/output error for every file that ends in
// `pathEnding`, as a failing disk or a refused permission would.
class FailingReads {
 public:
  explicit FailingReads(std::string pathEnding = "");
  ~FailingReads();
  FailingReads(const FailingReads&) = delete;
  FailingReads& operator=(const FailingReads&) = delete;

  static bool Hits(std::string_view path);

 private:
  std::string pathEnding_;
  const FailingReads* outer_;
};

}  // namespace tovin

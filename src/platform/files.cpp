/*
 * Reads, lists, writes, moves and removes files. Write puts the bytes under an unfinished name and
 * renames that, so that a reader finds the old file or the whole new one, never a part. Below the
 * data folder, MakeFolder and RemovePath go through a check for links first. Three chains of
 * objects, FailingWrites, WatchedWrites and FailingReads, can make these steps fail or look on
 * while they run; failures are otherwise logged and told by the return value.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "platform/descriptor.h"
#include "platform/folders.h"

namespace tovin {
namespace {

namespace fs = std::filesystem;

// File systems allow 255 bytes; the rest is for endings such as ".xml.damaged2".
constexpr size_t kLongestSafeName = 230;
constexpr const char* kUnfinishedEnding = ".unfinished";

// Each of the three points to the newest living object of its kind, which leads to the older ones
// through outer_; null when there is none.
const FailingWrites* failingWrites = nullptr;
const WatchedWrites* watchedWrites = nullptr;
const FailingReads* failingReads = nullptr;
// Counted by WriteFile alone; a failed WriteExpendableFile leaves it as it is.
int& failedSaves = PerRun(0);

fs::file_type TypeOf(const fs::path& path) {
  std::error_code error;
  // Follows links, so a link to a plain file counts as a plain file. An error throws nothing and
  // gives a type that is neither file nor folder.
  return fs::status(path, error).type();
}

std::vector<std::string> List(const std::string& folder, fs::file_type type, std::string_view ending) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives the end at once, and so an empty list.
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    std::string name = entry->path().filename();
    if (name.ends_with(ending) && !name.ends_with(kUnfinishedEnding) && TypeOf(entry->path()) == type) {
      names.push_back(std::move(name));
    }
  }
  // The system gives the entries in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

// Returns why it failed, or null.
const char* WriteThenRename(const std::string& unfinished, const std::string& path, std::string_view bytes,
                            bool waitForDisk) {
  const auto allowed = [&](WriteStep step) {
    // The watchers look before a failure is feigned, so they see the failing step as well.
    WatchedWrites::Look(step, path);
    if (!FailingWrites::Hits(step, path)) return true;
    // The caller then reports a full disk, just as if the system had refused.
    errno = ENOSPC;
    return false;
  };
  if (!allowed(WriteStep::Create)) return std::strerror(errno);
  // If a link stands under the unfinished name, opening fails instead of emptying the file it
  // points to.
  const Descriptor file(unfinished, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  // The order matters, and the first step that fails stops the rest. The bytes have to reach the
  // disk before the rename; otherwise a power cut could leave the final name on a file without its
  // contents. Expendable files go without that wait.
  const bool done = file && allowed(WriteStep::Write) && file.WriteAll(bytes) && allowed(WriteStep::Flush) &&
                    (!waitForDisk || fdatasync(file.Number()) == 0) && allowed(WriteStep::Rename) &&
                    std::rename(unfinished.c_str(), path.c_str()) == 0;
  // The reason is fetched while `file` is still open, as closing it could change errno.
  return done ? nullptr : std::strerror(errno);
}

// Below the data folder every folder is made one at a time and has to be a folder of its own: through a link
// what is saved would land wherever it points. The data folder itself may be a link that the user made.
bool MakeRealFolders(const std::string& root, const std::string& path) {
  std::string folder = root;
  // The path has to begin with the root. With "/d" and "/d/a/b" this makes "/d/a" and then
  // "/d/a/b"; the slash after the root gives an empty name, which is skipped.
  for (const std::string& name : Split(std::string_view(path).substr(root.size()), '/')) {
    if (name.empty()) continue;
    folder = JoinPath(folder, name);
    // Something that is there already is no failure yet; the check of its type below decides.
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
      LogError("Cannot make the folder {}: {}", folder, std::strerror(errno));
      return false;
    }
    std::error_code error;
    // symlink_status does not follow a link, so even a link to a folder is refused.
    if (fs::symlink_status(folder, error).type() != fs::file_type::directory) {
      LogError("Cannot make the folder {}: something else is there", folder);
      return false;
    }
  }
  return true;
}

// Whether a folder on the way from the data folder to the path is a link, through which a removal would reach
// whatever it points to.
bool LiesBehindLink(const std::string& root, const std::string& path) {
  const std::vector<std::string> names = Split(std::string_view(path).substr(root.size()), '/');
  std::string folder = root;
  // The last name is left out, because a link there is itself removed and not followed. For
  // "/d/a/b" below "/d" only "/d/a" is looked at.
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    if (names[i].empty()) continue;
    folder = JoinPath(folder, names[i]);
    std::error_code error;
    if (fs::symlink_status(folder, error).type() == fs::file_type::symlink) return true;
  }
  return false;
}

bool Write(const std::string& path, std::string_view bytes, bool waitForDisk) {
  const std::string folder = FolderOf(path);
  // A bare file name has no folder to make and lands in the current one.
  if (!folder.empty() && !MakeFolder(folder)) return false;
  const std::string unfinished = path + kUnfinishedEnding;
  const char* problem = WriteThenRename(unfinished, path, bytes, waitForDisk);
  if (!problem) return true;
  LogError("Cannot write {}: {}", path, problem);
  // Nothing may have been created yet, so it does not matter whether this succeeds.
  unlink(unfinished.c_str());
  return false;
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // "a" and "a/" both give "a/b" with "b". An empty name leaves a slash at the end, which
  // MakeFolder and RemovePath use to compare whole folder names.
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path.append(name);
}

std::string FileNameOf(std::string_view path) { return fs::path(path).filename(); }
std::string FolderOf(std::string_view path) { return fs::path(path).parent_path(); }

bool IsSafeFileName(std::string_view name) {
  // Besides both slashes this refuses the control characters, those from 0x7F to 0x9F included.
  const auto unsafe = [](char32_t c) { return c == '/' || c == '\\' || c < ' ' || (c >= 0x7F && c <= 0x9F); };
  // The length is in bytes, not characters. A name of only dots and spaces is refused, and with it
  // "", "." and "..".
  return name.size() <= kLongestSafeName && name.find_first_not_of(". ") != name.npos &&
         std::ranges::none_of(ToCodePoints(name), unsafe);
}

bool FileExists(const std::string& path) { return TypeOf(path) == fs::file_type::regular; }
bool FolderExists(const std::string& path) { return TypeOf(path) == fs::file_type::directory; }

bool IsTaken(const std::string& path) {
  std::error_code error;
  // Looks at the link itself, so a link that leads nowhere also counts as taken.
  return fs::exists(fs::symlink_status(path, error));
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending) {
  return List(folder, fs::file_type::regular, ending);
}

std::vector<std::string> ListFolders(const std::string& folder) {
  return List(folder, fs::file_type::directory, "");
}

FileRead ReadWholeFile(const std::string& path, size_t largest) {
  FileRead read = ReadPlainFile(path, largest);
  // Only a read that went well is made to fail; a missing file keeps its own state.
  if (read.state == ReadState::Read && FailingReads::Hits(path)) {
    LogError("Cannot read {}: {}", path, std::strerror(EIO));
    read = {ReadState::Unreadable};
  }
  return read;
}

std::optional<std::string> ReadFile(const std::string& path, size_t largest) {
  FileRead read = ReadWholeFile(path, largest);
  // The reason is lost here: a caller that must tell a missing file from an unreadable one needs
  // ReadWholeFile.
  if (read.state != ReadState::Read) return std::nullopt;
  return std::move(read.bytes);
}

Descriptor OpenToRead(const std::string& path) { return Descriptor(OpenPlainFile(path)); }

bool WriteFile(const std::string& path, std::string_view bytes) {
  const bool written = Write(path, bytes, true);
  if (!written) ++failedSaves;
  return written;
}

int FailedSaves() { return failedSaves; }

bool WriteExpendableFile(const std::string& path, std::string_view bytes) {
  return Write(path, bytes, false);
}

bool MakeFolder(const std::string& path) {
  // The slash at the end of the root keeps "/data/game2" from passing for a folder inside
  // "/data/game". The root itself does not match either and is made below, where links are
  // allowed.
  if (const std::string& root = DataFolder(); !root.empty() && path.starts_with(JoinPath(root, ""))) {
    std::error_code error;
    // An error here is not looked at, since making the first folder inside would then fail and be
    // logged.
    fs::create_directories(root, error);
    return MakeRealFolders(root, path);
  }
  std::error_code error;
  fs::create_directories(path, error);
  if (error) LogError("Cannot make the folder {}: {}", path, error.message());
  return !error;
}

bool RemovePath(const std::string& path) {
  // With a slash at its end a link would be followed, and what it points to emptied.
  std::string target = path;
  while (target.size() > 1 && target.ends_with('/')) target.pop_back();
  if (const std::string& root = DataFolder();
      !root.empty() && target.starts_with(JoinPath(root, "")) && LiesBehindLink(root, target)) {
    LogError("Cannot remove {}: it lies behind a link", path);
    return false;
  }
  std::error_code error;
  // A path that is not there is no error, so removing it twice gives true both times. A link is
  // removed without touching its target.
  fs::remove_all(target, error);
  if (error) LogError("Cannot remove {}: {}", path, error.message());
  return !error;
}

bool RenamePath(const std::string& from, const std::string& to) {
  // Stands as the outcome if the target is taken. Otherwise rename overwrites it, and clears it on
  // success.
  std::error_code error = std::make_error_code(std::errc::file_exists);
  // A plain rename would silently replace a file that is already there.
  if (!IsTaken(to)) fs::rename(from, to, error);
  if (error) LogError("Cannot move {} to {}: {}", from, to, error.message());
  return !error;
}

std::string SetAside(const std::string& path) {
  std::string kept = path + ".damaged";
  // The first copy gets no number: "a.xml.damaged", then "a.xml.damaged2", then "a.xml.damaged3".
  for (int number = 2; IsTaken(kept); ++number) kept = path + ".damaged" + std::to_string(number);
  // An empty answer means that the file still stands under its old name.
  if (!RenamePath(path, kept)) return "";
  LogWarning("{} is damaged and has been kept as {}", path, FileNameOf(kept));
  return kept;
}

// Puts itself at the head of the chain and remembers the former head. The destructor puts that one
// back, so these objects have to end in the reverse order of their making, as local variables do.
FailingWrites::FailingWrites(WriteStep step, std::string pathEnding)
    : step_(step), pathEnding_(std::move(pathEnding)), outer_(std::exchange(failingWrites, this)) {}

FailingWrites::~FailingWrites() { failingWrites = outer_; }

bool FailingWrites::Hits(WriteStep step, std::string_view path) {
  for (const FailingWrites* failing = failingWrites; failing; failing = failing->outer_) {
    // Callers here pass the final path, so the ending is that of the finished file and not
    // ".unfinished".
    if (failing->step_ == step && path.ends_with(failing->pathEnding_)) return true;
  }
  return false;
}

WatchedWrites::WatchedWrites(std::string pathEnding, std::function<void(WriteStep)> look)
    : pathEnding_(std::move(pathEnding)),
      look_(std::move(look)),
      outer_(std::exchange(watchedWrites, this)) {}

WatchedWrites::~WatchedWrites() { watchedWrites = outer_; }

void WatchedWrites::Look(WriteStep step, std::string_view path) {
  for (const WatchedWrites* watch = watchedWrites; watch; watch = watch->outer_) {
    // Every watcher that matches is called, not just the newest. The loop reads outer_ after the
    // call, so look_ must not destroy its own watcher.
    if (path.ends_with(watch->pathEnding_)) watch->look_(step);
  }
}

FailingReads::FailingReads(std::string pathEnding)
    : pathEnding_(std::move(pathEnding)), outer_(std::exchange(failingReads, this)) {}

FailingReads::~FailingReads() { failingReads = outer_; }

// Asked only by ReadWholeFile, and so by ReadFile too; OpenToRead does not come this way.
bool FailingReads::Hits(std::string_view path) {
  for (const FailingReads* failing = failingReads; failing; failing = failing->outer_) {
    if (path.ends_with(failing->pathEnding_)) return true;
  }
  return false;
}

}  // namespace tovin

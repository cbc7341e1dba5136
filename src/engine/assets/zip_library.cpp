/*
 * Serves the files of a zip archive by path, keeping the archive open for the library's whole
 * life. Opening it builds an index from lower-case path to entry number, and lookups fold their
 * path the same way before consulting it. Contents are unpacked anew at each read, and nothing
 * unpacked is kept here.
 */
#include "engine/assets/zip_library.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>

#include "engine/assets/plain_file.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

constexpr size_t kLargestEntryBytes = 256 << 20;

// A folder's own entry ends in a slash, so it fails this too.
bool IsPlainFilePath(std::string_view path) {
  // An empty name also catches a leading slash, as "/a" splits into "" and "a".
  return std::ranges::none_of(Split(path, '/'), [](const std::string& name) {
    return name.empty() || name == ".." || Contains(name, "\\");
  });
}

// Reads to the very end, which is where the checksum is compared.
std::optional<std::string> Unpack(zip_file_t* entry) {
  std::string bytes;
  char block[1 << 16];
  zip_int64_t count = 0;
  while ((count = zip_fread(entry, block, sizeof block)) > 0 && bytes.size() < kLargestEntryBytes) {
    bytes.append(block, count);
  }
  // Zero means that the end was reached. A read error leaves -1, and an entry that still gives
  // data once the limit is reached leaves a positive count; both give nothing.
  if (count != 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::unique_ptr<ZipLibrary> ZipLibrary::Open(const std::string& file) {
  const int number = OpenPlainFile(file);
  if (number < 0) return nullptr;
  int code = 0;
  // The archive takes the open file over, and closes it.
  if (zip* archive = zip_fdopen(number, ZIP_RDONLY, &code)) {
    return std::unique_ptr<ZipLibrary>(new ZipLibrary(file, archive));
  }
  // A failed zip_fdopen leaves the open file with the caller.
  close(number);
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  LogError("Cannot open the pack {}: {}", file, zip_error_strerror(&error));
  zip_error_fini(&error);
  return nullptr;
}

ZipLibrary::ZipLibrary(std::string file, zip* archive) : file_(std::move(file)), archive_(archive) {
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    const char* path = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    // emplace keeps what is there, so of "A.svg" and "a.svg" the entry with the lower index wins.
    if (path && IsPlainFilePath(path)) entriesByLowerPath_.emplace(ToLower(path), index);
  }
}

ZipLibrary::~ZipLibrary() { zip_discard(archive_); }

bool ZipLibrary::Has(std::string_view path) const { return entriesByLowerPath_.contains(ToLower(path)); }

std::optional<std::string> ZipLibrary::Read(std::string_view path) const {
  const auto found = entriesByLowerPath_.find(ToLower(path));
  if (found == entriesByLowerPath_.end()) return std::nullopt;
  std::optional<std::string> bytes;
  if (zip_file_t* entry = zip_fopen_index(archive_, found->second, 0)) {
    bytes = Unpack(entry);
    zip_fclose(entry);
  }
  if (!bytes) LogError("{} is damaged in the pack {}", path, file_);
  return bytes;
}

std::vector<std::string> ZipLibrary::List() const {
  std::vector<std::string> paths;
  for (const auto& [path, index] : entriesByLowerPath_) paths.push_back(path);
  return paths;
}

std::string ZipLibrary::Spelling(std::string_view path) const {
  const auto found = entriesByLowerPath_.find(ToLower(path));
  // The key has lost its case, so the archive is asked for the name again.
  return found == entriesByLowerPath_.end() ? "" : zip_get_name(archive_, found->second, ZIP_FL_ENC_GUESS);
}

}  // namespace tovin

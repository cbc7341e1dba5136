#include "content/core/zip_writer.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace tovin::tool {
namespace {

constexpr zip_uint16_t kFirstOfJanuary1980 = (1 << 5) | 1;
constexpr zip_uint32_t kFastCompression = 1;

// Says what libzip met, so that a failure that comes and goes can be told apart.
void Require(bool succeeded, zip_error_t* error) {
  if (!succeeded)
    throw std::runtime_error(fmt::format("a zip archive could not be made: {}", zip_error_strerror(error)));
}

void AddFile(zip_t* archive, const std::string& path, const std::string& bytes) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) zip_source_free(source);
  Require(index >= 0, zip_get_error(archive));
  const bool isText = path.ends_with(".svg") || path.ends_with(".xml") || path.ends_with(".json");
  Require(
      zip_set_file_compression(archive, index, isText ? ZIP_CM_DEFLATE : ZIP_CM_STORE, kFastCompression) == 0,
      zip_get_error(archive));
  Require(zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0) == 0, zip_get_error(archive));
}

}  // namespace

std::string Zip(const FileSet& files) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_error_t openError;
  zip_error_init(&openError);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open_from_source(memory.get(), ZIP_TRUNCATE, &openError), zip_discard);
  Require(archive != nullptr, &openError);
  zip_source_keep(memory.get());
  for (const auto& [path, bytes] : files) AddFile(archive.get(), path, bytes);
  Require(zip_close(archive.get()) == 0, zip_get_error(archive.get()));
  archive.release();  // Closing freed it.

  zip_stat_t stat;
  Require(zip_source_stat(memory.get(), &stat) == 0 && zip_source_open(memory.get()) == 0,
          zip_source_error(memory.get()));
  std::string bytes(stat.size, '\0');
  Require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes),
          zip_source_error(memory.get()));
  zip_source_close(memory.get());
  return bytes;
}

}  // namespace tovin::tool

#include "content/core/zip_writer.h"

#include <zlib.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace tovin::tool {
namespace {

// Written by hand: libzip now and then called an archive in memory read-only when several were made at
// once. Only what the game's reader needs: no zip64, no extra fields, every file dated 1 January 1980.
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint16_t kVersion = 20;         // 2.0: deflate and folders.
constexpr std::uint16_t kUtf8Names = 1 << 11;  // General purpose flag 11.
constexpr std::uint16_t kStored = 0, kDeflated = 8;
constexpr std::uint16_t kFirstOfJanuary1980 = (1 << 5) | 1;
constexpr int kFastCompression = 1;
constexpr int kRawDeflate = -15;  // A zip holds deflate data with no zlib header.
constexpr int kMemoryLevel = 8;

void Put16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>(value >> 8);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value & 0xffff));
  Put16(out, static_cast<std::uint16_t>(value >> 16));
}

std::uint32_t Narrow32(std::size_t value) {
  if (value > std::numeric_limits<std::uint32_t>::max()) throw std::runtime_error("a pack is over 4 GiB");
  return static_cast<std::uint32_t>(value);
}

std::string Deflate(const std::string& bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, kFastCompression, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    throw std::runtime_error("a zip archive could not be made: deflate would not start");
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = Narrow32(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = Narrow32(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END)
    throw std::runtime_error("a zip archive could not be made: deflate did not end");
  return out;
}

// What a file's local and central headers share, from the version needed on.
void PutDescription(std::string& out, std::uint16_t method, std::uint32_t crc, std::size_t packedSize,
                    std::size_t size, const std::string& path) {
  Put16(out, kVersion);
  Put16(out, kUtf8Names);
  Put16(out, method);
  Put16(out, 0);  // Time.
  Put16(out, kFirstOfJanuary1980);
  Put32(out, crc);
  Put32(out, Narrow32(packedSize));
  Put32(out, Narrow32(size));
  Put16(out, static_cast<std::uint16_t>(path.size()));
  Put16(out, 0);  // Extra field.
}

}  // namespace

std::string Zip(const FileSet& files) {
  if (files.size() > std::numeric_limits<std::uint16_t>::max())
    throw std::runtime_error("a pack has over 65535 files");
  std::string archive, directory;
  for (const auto& [path, bytes] : files) {
    const bool isText = path.ends_with(".svg") || path.ends_with(".xml") || path.ends_with(".json");
    const std::uint16_t method = isText ? kDeflated : kStored;
    const std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), Narrow32(bytes.size())));
    const std::string packed = isText ? Deflate(bytes) : std::string();
    const std::string& data = isText ? packed : bytes;
    const std::uint32_t offset = Narrow32(archive.size());

    Put32(archive, kLocalHeader);
    PutDescription(archive, method, crc, data.size(), bytes.size(), path);
    archive += path;
    archive += data;

    Put32(directory, kCentralHeader);
    Put16(directory, kVersion);  // Made by.
    PutDescription(directory, method, crc, data.size(), bytes.size(), path);
    Put16(directory, 0);  // Comment.
    Put16(directory, 0);  // Disk.
    Put16(directory, 0);  // Internal attributes.
    Put32(directory, 0);  // External attributes.
    Put32(directory, offset);
    directory += path;
  }
  const std::uint32_t directoryOffset = Narrow32(archive.size());
  archive += directory;
  Put32(archive, kEndOfDirectory);
  Put16(archive, 0);  // This disk.
  Put16(archive, 0);  // The directory's disk.
  Put16(archive, static_cast<std::uint16_t>(files.size()));
  Put16(archive, static_cast<std::uint16_t>(files.size()));
  Put32(archive, Narrow32(directory.size()));
  Put32(archive, directoryOffset);
  Put16(archive, 0);  // Comment.
  return archive;
}

}  // namespace tovin::tool

/*
 * Answers HTTP requests for packs from memory, a little at a time. Each Serve lets every visitor's
 * socket read what has come, build its answer once the request is complete, and send what the
 * current manner allows.
 */
#include "content/pack_server.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include "content/core/hash.h"
#include "content/core/zip_writer.h"
#include "engine/core/strings.h"
#include "platform/files.h"

namespace tovin {

PackServer::~PackServer() {
  for (const Visitor& visitor : visitors_) close(visitor.socket);
}

std::string PackServer::Address() const { return fmt::format("http://127.0.0.1:{}/", listener_.Port()); }

void PackServer::AddPack(const std::string& name, const std::map<std::string, std::string>& files) {
  const std::string& bytes = files_[name + ".zip"] = tool::Zip(files);
  // Each line has the form of a sha256sum list, and the newest pack goes first.
  files_["SHA256SUMS"].insert(0, fmt::format("{}  {}.zip\n", tool::Sha256(bytes), name));
}

void PackServer::CopyTo(const std::string& folder) const {
  for (const auto& [name, bytes] : files_) WriteExpendableFile(JoinPath(folder, name), bytes);
}

void PackServer::Serve() {
  listener_.Serve(visitors_, [this](Visitor& visitor) { return Attend(visitor); });
}

bool PackServer::Attend(Visitor& visitor) {
  char block[1024];
  const ssize_t count = recv(visitor.socket, block, sizeof block, 0);
  if (count == 0) return false;
  if (count > 0) visitor.request.append(block, count);
  if (!Contains(visitor.request, "\r\n\r\n")) return true;
  if (!std::exchange(visitor.answered, true)) Answer(visitor);
  // Worked out anew on each call, so held-back bytes go out as soon as the manner changes. Until
  // then `unsent` shrinks to `heldBack` and the visitor stays connected.
  const size_t due = visitor.unsent.size() - (manner == Manner::Stalls ? visitor.heldBack : 0);
  const ssize_t sent = send(visitor.socket, visitor.unsent.data(), due, MSG_NOSIGNAL);
  if (sent > 0) visitor.unsent.erase(0, sent);
  return !visitor.unsent.empty();
}

void PackServer::Answer(Visitor& visitor) {
  // "GET /sound_de.zip HTTP/1.1" gives "sound_de.zip".
  const std::string file = Split(visitor.request, ' ').at(1).substr(1);
  const bool isPack = file.ends_with(".zip");
  packRequests += isPack;
  listRequests += file == "SHA256SUMS";
  const bool found = files_.contains(file) && !(isPack && manner == Manner::Missing);
  std::string body = found ? files_[file] : "";
  // The length is that of the whole body, written before any cut, so a shortened answer ends
  // before its promised size.
  visitor.unsent = fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n",
                               found ? "200 OK" : "404 Not Found", body.size());
  if (isPack && found) {
    const size_t half = body.size() / 2;
    if (manner == Manner::Stalls) visitor.heldBack = half;
    if (manner == Manner::CutsOff) body.resize(half);
    // Flipping one bit keeps the length right but breaks the checksum.
    if (manner == Manner::Corrupts) body[half] ^= 1;
  }
  visitor.unsent += body;
}

}  // namespace tovin

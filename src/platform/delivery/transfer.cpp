/*
 * Drives one libcurl request without blocking on the network. Pump goes to PumpFolder, which asks
 * for one slice of the file and waits for it, or to PumpNetwork, which takes what has come so far.
 * Both use Perform to move curl on, and curl calls Receive, which hands the bytes to the sink.
 * error_ is shared by all of them: once it is set, Pump answers true without doing any more.
 */
#include "platform/delivery/transfer.h"

#include <curl/curl.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/delivery/pack_source.h"

namespace tovin {
namespace {

// For each Pump: a file of 1200 KiB takes three, with 512, 512 and 176 KiB.
constexpr std::int64_t kFolderBytesPerFrame = 512 << 10;
constexpr long kReceiveBufferBytes = 256 << 10;
// Game time, so that a pause does not count.
constexpr double kStalledAfterSeconds = 60;

DeliveryError ErrorOf(CURLcode result, long status) {
  if (result == CURLE_OK) return DeliveryError::None;
  if (result == CURLE_FILE_COULDNT_READ_FILE || status == 404 || status == 410)
    return DeliveryError::NotFound;
  return status == 401 || status == 403 ? DeliveryError::NotPermitted : DeliveryError::Network;
}

}  // namespace

Transfer::Transfer(const PackSource& source, const std::string& file, Sink sink)
    : address_(source.AddressOf(file)),
      sink_(std::move(sink)),
      easy_(curl_easy_init()),
      multi_(curl_multi_init()),
      fromFolder_(source.IsFolder()),
      lastHeard_(Clock::Now()) {
  curl_easy_setopt(easy_, CURLOPT_URL, address_.c_str());
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // Without this the page that comes with a 404 would go to the sink as if it were the file.
  curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy_, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  // An empty name turns off a proxy that the environment may set, so the request goes straight to
  // the host.
  if (address_.starts_with("http://")) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  if (fromFolder_) {
    std::error_code missing;
    fileSize_ = std::filesystem::file_size(source.PathOf(file), missing);
    // The first Pump then ends at once, without a request.
    if (missing) error_ = DeliveryError::NotFound;
  } else {
    // A file in a folder is added anew for each slice instead, in PumpFolder.
    curl_multi_add_handle(multi_, easy_);
  }
}

Transfer::~Transfer() {
  // curl wants the easy handle taken out before either is cleaned up. Between the slices of a
  // folder file it is out already, and this does nothing.
  curl_multi_remove_handle(multi_, easy_);
  curl_easy_cleanup(easy_);
  curl_multi_cleanup(multi_);
}

bool Transfer::Pump() {
  return error_ != DeliveryError::None || (fromFolder_ ? PumpFolder() : PumpNetwork());
}

std::int64_t Transfer::Size() const {
  curl_off_t size = fileSize_;
  if (!fromFolder_) curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  // An unknown length comes from curl as -1.
  return std::max<std::int64_t>(size, 0);
}

size_t Transfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
  Transfer& self = *static_cast<Transfer*>(transfer);
  self.error_ = self.sink_({bytes, count});
  self.received_ += count;
  self.lastHeard_ = Clock::Now();
  // Any number but `count` makes curl break the request off.
  return self.error_ == DeliveryError::None ? count : 0;
}

bool Transfer::PumpFolder() {
  const std::int64_t before = received_;
  // Both ends of a range are included: the second slice is 524288-1048575.
  const std::string range = fmt::format("{}-{}", before, before + kFolderBytesPerFrame - 1);
  curl_easy_setopt(easy_, CURLOPT_RANGE, range.c_str());
  // A handle whose request has ended starts another only after it has been removed and added
  // again.
  curl_multi_add_handle(multi_, easy_);
  while (!Perform()) {
  }
  curl_multi_remove_handle(multi_, easy_);
  // A slice that brings nothing ends the transfer too. Otherwise a file that has become shorter
  // meanwhile would be asked for without end.
  return error_ != DeliveryError::None || received_ >= fileSize_ || received_ == before;
}

bool Transfer::PumpNetwork() {
  if (Perform()) return true;
  // Receive sets lastHeard_ anew with each piece, so a slow transfer may take as long as it likes;
  // only 60 seconds of silence end it.
  if (Clock::Now() - lastHeard_ < kStalledAfterSeconds) return false;
  LogWarning("Nothing more is coming from {}", address_);
  error_ = DeliveryError::Network;
  return true;
}

bool Transfer::Perform() {
  int count = 0;
  if (curl_multi_perform(multi_, &count) != CURLM_OK) {
    error_ = DeliveryError::Internal;
    return true;
  }
  const CURLMsg* ended = curl_multi_info_read(multi_, &count);
  if (!ended) return false;
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  if (ended->data.result != CURLE_OK) {
    LogWarning("Cannot fetch {}: {}", address_, curl_easy_strerror(ended->data.result));
  }
  // The sink's own reason goes first. To curl a refusal is just a failed write, so a full disk
  // would otherwise be reported as Network.
  if (error_ == DeliveryError::None) error_ = ErrorOf(ended->data.result, status);
  return true;
}

}  // namespace tovin

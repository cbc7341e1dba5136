#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/delivery/pack_delivery.h"

namespace tovin {

class PackSource;

// Reads one file of a pack source, a little each frame. A file in a folder comes in equal slices, so that
// it takes the same number of frames in every run.
class Transfer {
 public:
  // Answers None to go on, or why it cannot take the bytes.
  using Sink = std::function<DeliveryError(std::string_view bytes)>;

  Transfer(const PackSource& source, const std::string& file, Sink sink);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  // True once it has ended, well or badly.
  bool Pump();
  DeliveryError Error() const { return error_; }
  // 0 while unknown.
  std::int64_t Size() const;
  std::int64_t Received() const { return received_; }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer);
  bool PumpFolder();
  bool PumpNetwork();
  // True once the present request has ended.
  bool Perform();

  std::string address_;
  Sink sink_;
  void* easy_;  // First: making it also sets the library up.
  void* multi_;
  bool fromFolder_;
  std::int64_t fileSize_ = 0;
  std::int64_t received_ = 0;
  double lastHeard_;
  DeliveryError error_ = DeliveryError::None;
};

}  // namespace tovin

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/delivery/pack_delivery.h"
#include "platform/delivery/transfer.h"

namespace tovin {

class PackSource;

// A source's list of SHA-256 sums. It is read once a run and shared by every fetch from that source, so that
// the packs asked for at start-up need one request for it between them. A list that cannot be read is asked
// for again by the next fetch.
class SumList {
 public:
  static std::shared_ptr<SumList> Of(const PackSource& source);

  // The outcome, once there is one.
  std::optional<DeliveryError> Pump();
  // In lower case; empty if the list gives none.
  std::string SumOf(std::string_view file) const;
  // A pack did not match its sum: the source may have been changed since, so the next fetch reads it afresh.
  void Forget();

 private:
  SumList(const PackSource& source, std::string address);
  DeliveryError Take(std::string_view bytes);

  std::string address_;
  std::string text_;
  std::optional<Transfer> transfer_;
  std::optional<DeliveryError> outcome_;
};

}  // namespace tovin

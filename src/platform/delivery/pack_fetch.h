#pragma once

#include <memory>
#include <optional>

#include "platform/delivery/pack_source.h"
#include "platform/delivery/sha256.h"
#include "platform/delivery/sum_list.h"
#include "platform/delivery/transfer.h"
#include "platform/descriptor.h"

namespace tovin {

// Copies one pack from a source to `path`: the list of sums first, then the pack under a temporary name,
// which it loses only when its sum is right. The sum is kept beside it, so the same pack is not copied twice.
class PackFetch {
 public:
  PackFetch(PackSource source, std::string path);
  ~PackFetch();

  static std::string SumFileOf(const std::string& path) { return path + ".sha256"; }

  // The outcome, once there is one.
  std::optional<DeliveryError> Pump();
  float Progress() const;

 private:
  std::optional<DeliveryError> BeginPack();
  DeliveryError TakePackBytes(std::string_view bytes);
  DeliveryError PutInPlace();
  std::string UnfinishedPath() const { return path_ + ".unfinished"; }

  PackSource source_;
  std::string path_;
  std::shared_ptr<SumList> list_;
  std::string expectedSum_;  // Empty until the list has come.
  Descriptor file_;
  std::int64_t freeBytes_ = 0;
  Sha256 digest_;
  std::optional<Transfer> transfer_;  // Of the pack.
};

}  // namespace tovin

/*
 * Keeps one list for each address in a map for the run and fills its text through a Transfer.
 * Whichever fetch pumps the list moves it on for all that share it, and the outcome stays for
 * those that ask later. A list taken out of the map lives on for the fetches that still hold it.
 */
#include "platform/delivery/sum_list.h"

#include <map>

#include "engine/core/run.h"
#include "platform/delivery/pack_source.h"

namespace tovin {
namespace {

constexpr const char* kListFile = "SHA256SUMS";
constexpr size_t kLongestListBytes = 1 << 20;

// By the list's address.
auto& lists = PerRun<std::map<std::string, std::shared_ptr<SumList>>>();

}  // namespace

std::shared_ptr<SumList> SumList::Of(const PackSource& source) {
  const std::string address = source.AddressOf(kListFile);
  std::shared_ptr<SumList>& list = lists[address];
  if (!list) list.reset(new SumList(source, address));
  return list;
}

SumList::SumList(const PackSource& source, std::string address) : address_(std::move(address)) {
  // The sink keeps `this`, so a list must stay where it was made.
  transfer_.emplace(source, kListFile, [this](std::string_view bytes) { return Take(bytes); });
}

std::optional<DeliveryError> SumList::Pump() {
  if (outcome_ || !transfer_->Pump()) return outcome_;
  outcome_ = transfer_->Error();
  transfer_.reset();
  // This can drop the map's pointer to the list, so the caller has to hold one of its own for
  // outcome_ to be there on the next line.
  if (outcome_ != DeliveryError::None) Forget();
  return outcome_;
}

std::string SumList::SumOf(std::string_view file) const { return ListedSum(text_, file); }

void SumList::Forget() {
  const auto entry = lists.find(address_);
  // A newer list may have taken the address since, and that one has to stay.
  if (entry != lists.end() && entry->second.get() == this) lists.erase(entry);
}

DeliveryError SumList::Take(std::string_view bytes) {
  text_ += bytes;
  return text_.size() > kLongestListBytes ? DeliveryError::Unreadable : DeliveryError::None;
}

}  // namespace tovin

/*
 * Takes one pack from its source to its place, a step for each call of Pump. The shared list of
 * sums comes first; BeginPack then looks up the pack's sum and opens the unfinished file. From
 * there the transfer hands its pieces to TakePackBytes, and PutInPlace ends the fetch.
 * expectedSum_ marks the stage: while it is empty the list is pumped, and after that transfer_ has
 * to exist. Once Pump has given an outcome it must not be called again, since BeginPack can end a
 * fetch without making a transfer.
 */
#include "platform/delivery/pack_fetch.h"

#include <fcntl.h>

#include <cstdio>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/files.h"

namespace tovin {

PackFetch::PackFetch(PackSource source, std::string path)
    : source_(std::move(source)), path_(std::move(path)), list_(SumList::Of(source_)) {}

PackFetch::~PackFetch() {
  // After a good fetch the rename has taken this name away, so only a failed or abandoned copy is
  // deleted here.
  if (file_) RemovePath(UnfinishedPath());
}

std::optional<DeliveryError> PackFetch::Pump() {
  if (expectedSum_.empty()) {
    const std::optional<DeliveryError> listed = list_->Pump();
    // A list still on its way gives nothing, which does not equal None, so it is passed on just as
    // an error is.
    return listed == DeliveryError::None ? BeginPack() : listed;
  }
  if (!transfer_->Pump()) return std::nullopt;
  if (transfer_->Error() != DeliveryError::None) return transfer_->Error();
  return PutInPlace();
}

float PackFetch::Progress() const {
  const std::int64_t size = expectedSum_.empty() ? 0 : transfer_->Size();
  return size > 0 ? static_cast<float>(transfer_->Received()) / size : 0;
}

std::optional<DeliveryError> PackFetch::BeginPack() {
  expectedSum_ = list_->SumOf(FileNameOf(path_));
  if (expectedSum_.empty()) return DeliveryError::NotFound;
  // Compares the sum kept beside the pack and does not hash the pack again. A sum file that cannot
  // be read equals no sum, so the pack is fetched.
  if (FileExists(path_) && ReadFile(SumFileOf(path_), kLargestSumsBytes) == expectedSum_)
    return DeliveryError::None;

  if (MakeFolder(FolderOf(path_)))
    file_ = Descriptor(UnfinishedPath(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file_) return DeliveryError::NoStorage;
  // Taken once, after the truncation has given back the room of an older unfinished copy and
  // before the first byte is written. TakePackBytes therefore compares it with the whole size, not
  // with what is left to come.
  freeBytes_ = Device::Current().FreeBytes();
  transfer_.emplace(source_, FileNameOf(path_),
                    [this](std::string_view bytes) { return TakePackBytes(bytes); });
  return std::nullopt;
}

DeliveryError PackFetch::TakePackBytes(std::string_view bytes) {
  // Received does not count these bytes yet. If the size is unknown (0), 90 bytes received and 20
  // more make 110, which is too much for 100 free.
  const bool fits = std::max(transfer_->Size(), transfer_->Received() + std::ssize(bytes)) <= freeBytes_;
  if (!fits || FailingWrites::Hits(WriteStep::Write, path_) || !file_.WriteAll(bytes)) {
    return DeliveryError::NoStorage;
  }
  digest_.Add(bytes);
  return DeliveryError::None;
}

// Waiting for the disk would hold up a frame. A copy that a power cut spoils is fetched again.
DeliveryError PackFetch::PutInPlace() {
  if (digest_.Finish() != expectedSum_) {
    LogWarning("{} does not match its sum", FileNameOf(path_));
    list_->Forget();
    return DeliveryError::Unreadable;
  }
  // The pack goes before its sum. The other way round, a failed rename would leave the new sum
  // beside an old pack, and BeginPack would take that for the new one. If writing the sum fails,
  // the pack is merely fetched again another time.
  if (std::rename(UnfinishedPath().c_str(), path_.c_str()) != 0) return DeliveryError::NoStorage;
  WriteExpendableFile(SumFileOf(path_), expectedSum_);
  return DeliveryError::None;
}

}  // namespace tovin

/*
 * Compares the device's free bytes, in whole megabytes, with the amount required.
 */
#include "content/packs/free_space.h"

#include <cstdint>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/folders.h"

namespace tovin {

bool FreeSpace::IsShort(float requiredMegabytes) {
  constexpr int64_t kBytesPerMegabyte = 1024 * 1024;
  // Integer division drops the fraction: 499.9 free counts as 499, short of 500, while exactly 500
  // is enough.
  const int64_t megabytes = Device::Current().FreeBytes() / kBytesPerMegabyte;
  Log("External path|{}|::availableBytesInMB:|{} | {}", DataPath(), megabytes, requiredMegabytes);
  return static_cast<float>(megabytes) < requiredMegabytes;
}

}  // namespace tovin

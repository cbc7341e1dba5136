#pragma once

namespace tovin {

// Whether the disk has room for what is about to be fetched.
struct FreeSpace {
  static constexpr float kMegabytesForAPack = 500;
  static bool IsShort(float requiredMegabytes);
};

}  // namespace tovin

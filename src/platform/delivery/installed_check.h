#pragma once

#include <string>
#include <vector>

namespace tovin {

// Checks each installed pack against the installed list of sums the first time it is opened in a run. The
// pack is used at once: the check reads a little of it each frame, so the start does not wait for it.
class InstalledPackCheck {
 public:
  static constexpr size_t kBytesPerFrame = 1 << 20;

  // `opened`: whether the pack could be opened at all. A pack that the list does not name is not checked.
  static void Begin(const std::string& name, const std::string& path, bool opened);
  // Once a frame.
  static void Pump();
  static bool IsBroken(const std::string& name);
  // Those found broken in this run, in the order found.
  static const std::vector<std::string>& Broken();
};

}  // namespace tovin

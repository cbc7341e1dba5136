#pragma once

#include <functional>
#include <string>

#include "engine/core/run.h"

namespace tovin {

// The ways out of the game. The parents' room provides them; everything more basic goes through here.
struct Outward {
  using OpenUrl = std::function<void(const std::string& address)>;
  using Share =
      std::function<void(const std::string& targetApp, const std::string& origin, const std::string& file)>;
  using Print =
      std::function<void(const std::string& orientation, const std::string& kind, const std::string& file)>;
  using Question = std::function<bool()>;

  static inline OpenUrl& openExternalURL = PerRun<OpenUrl>([](const std::string&) {});
  // For both, no file means the game's own picture.
  static inline Share& share =
      PerRun<Share>([](const std::string&, const std::string&, const std::string&) {});
  static inline Print& print =
      PerRun<Print>([](const std::string&, const std::string&, const std::string&) {});
  // The next file is shared as it is, not as a PNG copy.
  static inline bool& isLetterColoringShare = PerRun(false);
  static inline Question& isValidCountryForShop = PerRun<Question>([] { return false; });
};

}  // namespace tovin

#pragma once

#include <string>

#include "platform/descriptor.h"

namespace tovin {

struct SessionOptions {
  std::string dataFolder;    // Empty: the desktop's usual folders.
  std::string settingsFile;  // Empty: none. One that is named must exist.
  std::string locale;        // Such as "fr_FR". Empty: the environment's.
  std::string link;
  bool keyboard = false;
  bool verbose = false;  // Copy the log to the terminal.
};

// The game's hold on the device for one run: settings, folders, the lock that keeps a second copy off the
// same data, the log file and the preferences.
class PlatformSession {
 public:
  // Throws std::runtime_error with a message for the user if the game cannot run.
  explicit PlatformSession(const SessionOptions& options);
  ~PlatformSession();

 private:
  Descriptor lock_;
};

}  // namespace tovin

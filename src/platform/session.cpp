#include "platform/session.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/frame_loop.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/log_file.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace tovin {
namespace {

std::optional<LogFile> logFile;
bool verbose = false;

void LogToFile(LogLevel level, std::string_view text) {
  const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  const std::string line = label + std::string(text);
  logFile->Append(line);
  if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
}

DeviceSettings ReadSettings(const SessionOptions& options) {
  DeviceSettings settings;
  if (!options.settingsFile.empty()) {
    const std::optional<std::string> text = ReadFile(options.settingsFile, kLargestSettingsBytes);
    if (!text) throw std::runtime_error("Cannot read the settings file " + options.settingsFile);
    settings.Read(*text, options.settingsFile);
  }
  settings.keyboard |= options.keyboard;
  return settings;
}

// The system lets go of the lock when the process ends, however it ends.
Descriptor LockDataFolder(const std::string& folder) {
  Descriptor lock;
  if (MakeFolder(folder) && access(folder.c_str(), W_OK) == 0) {
    lock = Descriptor(JoinPath(folder, "game.lock"), O_RDWR | O_CREAT);
  }
  if (!lock) throw std::runtime_error("Cannot write to the data folder " + folder);
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("The game is already running on " + folder);
  }
  return lock;
}

}  // namespace

PlatformSession::PlatformSession(const SessionOptions& options) {
  const DeviceSettings settings = ReadSettings(options);
  const UserFolders folders =
      options.dataFolder.empty() ? UserFolders::OfDesktop() : UserFolders::Inside(options.dataFolder);
  lock_ = LockDataFolder(folders.data);

  UseFolders(folders);
  logFile.emplace(DataPath("game.log"));
  verbose = options.verbose;
  SetLogSink(LogToFile);
  Settings() = settings;
  Device& device = Device::Current();
  device.locale =
      options.locale.empty() ? DeviceLocale::OfEnvironment() : DeviceLocale::Parse(options.locale);
  device.launchLink = options.link;
  Preferences::Open(DataPath(Preferences::kFileName));
  AtEveryFrameEnd(Preferences::SaveChanges);
}

PlatformSession::~PlatformSession() {
  Preferences::Close();
  SetLogSink(nullptr);
  logFile.reset();
  UseFolders({});
}

}  // namespace tovin

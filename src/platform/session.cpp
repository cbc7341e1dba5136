#include "platform/session.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// What stood in the way of the lock, whose opening failed with `error`.
std::string RefusalOfLock(const std::string& path, const std::string& folder, int error) {
  struct stat facts;
  const bool seen = lstat(path.c_str(), &facts) == 0;
  const std::string name = FileNameOf(path);
  const std::string remedy = ". Remove it, and start the game again";
  if (seen && S_ISDIR(facts.st_mode)) return "The data folder " + folder + " holds a folder " + name + remedy;
  if (seen && S_ISLNK(facts.st_mode)) {
    return "The data folder " + folder + " holds a link " + name + ", which the game does not follow" +
           remedy;
  }
  if (seen && !S_ISREG(facts.st_mode)) {
    return "The data folder " + folder + " holds " + name + ", which is not a plain file" + remedy;
  }
  return "Cannot write to the data folder " + folder + ": " + std::strerror(error);
}

// The system lets go of the lock when the process ends, however it ends. The lock is only ever a plain file
// of the folder: whatever else is planted in its place is neither followed nor waited for.
Descriptor LockDataFolder(const std::string& folder) {
  if (!MakeFolder(folder) || access(folder.c_str(), W_OK) != 0) {
    throw std::runtime_error("Cannot write to the data folder " + folder);
  }
  const std::string path = JoinPath(folder, "game.lock");
  Descriptor lock(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
  struct stat facts;
  if (!lock || fstat(lock.Number(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
    throw std::runtime_error(RefusalOfLock(path, folder, errno));
  }
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("The game is already running on " + folder);
  }
  return lock;
}

// Told in the data folder's log too, for whoever finds that the game would not start: the running copy's
// log when it is a second copy. A folder that cannot be written keeps nothing.
void LogRefusal(const std::string& folder, const std::string& reason) {
  MakeFolder(folder);
  LogFile(JoinPath(folder, "game.log")).Append("error: The game did not start: " + reason);
}

}  // namespace

PlatformSession::PlatformSession(const SessionOptions& options) {
  const UserFolders folders =
      options.dataFolder.empty() ? UserFolders::OfDesktop() : UserFolders::Inside(options.dataFolder);
  DeviceSettings settings;
  try {
    settings = ReadSettings(options);
    lock_ = LockDataFolder(folders.data);
  } catch (const std::runtime_error& refusal) {
    LogRefusal(folders.data, refusal.what());
    throw;
  }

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

/*
 * Compares installed packs with their listed SHA-256 sums, a piece per frame. Begin decides
 * whether a pack needs a check and opens its file, Pump advances every running check by one read,
 * and a pack that fails is logged and added to the broken list.
 */
#include "platform/delivery/installed_check.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "platform/delivery/pack_source.h"
#include "platform/delivery/sha256.h"
#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace tovin {
namespace {

struct Check {
  Descriptor file;
  std::string expectedSum;
  Sha256 digest;
};

struct Checks {
  std::set<std::string> begun;
  std::map<std::string, Check> running;
  std::vector<std::string> broken;
  // One buffer serves all checks, since Pump runs them one after another and each uses up its
  // bytes before the next reads.
  std::string buffer = std::string(InstalledPackCheck::kBytesPerFrame, '\0');
};

auto& checks = PerRun<Checks>();

void MarkBroken(const std::string& name) {
  LogError("The installed pack {} is damaged: the game must be installed again", name);
  checks.broken.push_back(name);
}

// True once it has ended.
bool Advance(const std::string& name, Check& check) {
  std::string& bytes = checks.buffer;
  // At most 1 << 20 = 1048576 bytes per check and frame, so two running checks may read 2 MiB in a
  // frame.
  const ssize_t count = read(check.file.Number(), bytes.data(), bytes.size());
  if (count > 0) {
    check.digest.Add(std::string_view(bytes).substr(0, count));
    return false;
  }
  // Zero bytes mean the end of the file, when the sum can be compared. A negative count is a read
  // error and marks the pack broken without a comparison.
  if (count < 0 || check.digest.Finish() != check.expectedSum) MarkBroken(name);
  return true;
}

}  // namespace

void InstalledPackCheck::Begin(const std::string& name, const std::string& path, bool opened) {
  // The name is noted before anything else, so a pack is looked at once in a run, whatever the
  // outcome.
  if (!checks.begun.insert(name).second) return;
  const std::optional<std::string> list =
      ReadFile(JoinPath(InstalledPacksFolder(), "SHA256SUMS"), kLargestSumsBytes);
  const std::string expectedSum = ListedSum(list.value_or(""), FileNameOf(path));
  if (expectedSum.empty()) return;
  Descriptor file;
  if (opened) file = OpenToRead(path);
  // A pack that is listed but could not be opened leaves `file` empty and is broken at once.
  if (!file) return MarkBroken(name);
  checks.running.try_emplace(name, Check{std::move(file), expectedSum, {}});
}

void InstalledPackCheck::Pump() {
  for (auto entry = checks.running.begin(); entry != checks.running.end();) {
    entry = Advance(entry->first, entry->second) ? checks.running.erase(entry) : std::next(entry);
  }
}

// Also false while the check is still running.
bool InstalledPackCheck::IsBroken(const std::string& name) {
  return std::ranges::count(checks.broken, name) > 0;
}

const std::vector<std::string>& InstalledPackCheck::Broken() { return checks.broken; }

}  // namespace tovin

#include "platform/preferences.h"

#include <map>
#include <optional>
#include <variant>

#include "engine/core/clock.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "platform/files.h"

// The file is a heading and then one change a line, its fields parted by tabs:
//   int KEY NUMBER | string KEY TEXT | delete KEY | clear
// It is written with every key set once. Files of earlier versions, to which each change was appended, are
// read the same way.

namespace tovin {
namespace {

constexpr std::string_view kHeading = "tovin preferences 1\n";
// After a failed save, as on a full disk, the next try waits this long, so that the log is not flooded.
constexpr double kRetrySeconds = 5;

using Value = std::variant<int, std::string>;

struct Store {
  std::map<std::string, Value, std::less<>> values;
  std::string path;
  bool changed = false;
  bool isHeld = false;  // The file is there but could not be read, so it is not written over in this run.
  double retryAt = 0;   // Game time before which a failed save is not tried again.
};

Store& store = PerRun<Store>();

std::string Escape(std::string_view text) {
  return Replace(Replace(Replace(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
  return Replace(Replace(Replace(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

std::string LineFor(std::string_view key, const Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    return "int\t" + Escape(key) + '\t' + std::to_string(*number) + '\n';
  }
  return "string\t" + Escape(key) + '\t' + Escape(std::get<std::string>(value)) + '\n';
}

bool Replay(const std::string& line) {
  const std::vector<std::string> fields = Split(line, '\t');
  if (line == "clear") {
    store.values.clear();
  } else if (fields.size() == 2 && fields[0] == "delete") {
    store.values.erase(Unescape(fields[1]));
  } else if (fields.size() == 3 && fields[0] == "string") {
    store.values[Unescape(fields[1])] = Unescape(fields[2]);
  } else if (fields.size() == 3 && fields[0] == "int" && ParseInt(fields[2])) {
    store.values[Unescape(fields[1])] = *ParseInt(fields[2]);
  } else {
    return false;
  }
  return true;
}

// False if any of it is damaged.
bool ReplayFile(std::string_view bytes) {
  if (!bytes.starts_with(kHeading)) return false;
  bytes.remove_prefix(kHeading.size());
  bool sound = true;
  for (size_t end; (end = bytes.find('\n')) != bytes.npos; bytes.remove_prefix(end + 1)) {
    sound &= Replay(std::string(bytes.substr(0, end)));
  }
  return sound && bytes.empty();
}

void Set(std::string_view key, const Value& value) {
  const auto [entry, added] = store.values.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = value;
  store.changed = true;
}

template <class T>
const T* Find(std::string_view key) {
  const auto entry = store.values.find(key);
  return entry == store.values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) { return store.values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  if (store.values.erase(std::string(key))) store.changed = true;
}

void Preferences::DeleteAll() {
  store.changed |= !store.values.empty();
  store.values.clear();
}

void Preferences::Save() {
  if (!store.changed || store.path.empty() || store.isHeld) return;
  std::string bytes(kHeading);
  for (const auto& [key, value] : store.values) bytes += LineFor(key, value);
  if (WriteFile(store.path, bytes)) {
    store.changed = false;
  } else {
    store.retryAt = Clock::Now() + kRetrySeconds;
  }
}

void Preferences::SaveChanges() {
  if (Clock::Now() >= store.retryAt) Save();
}

void Preferences::Open(const std::string& path) {
  store = {.path = path};
  if (!FileExists(path)) return;
  const FileRead read = ReadWholeFile(path, kLargestSettingsBytes);
  store.isHeld = read.state != ReadState::Read && read.state != ReadState::TooLarge;
  if (store.isHeld || (read.state == ReadState::Read && ReplayFile(read.bytes))) return;
  SetAside(path);
  store.changed = true;
  Save();
}

void Preferences::Close() {
  Save();
  store = {};
}

}  // namespace tovin

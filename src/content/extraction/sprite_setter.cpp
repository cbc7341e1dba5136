/*
 * Copies a pack's images and enciphered layouts to disk a few files at a time, so that no single
 * frame bears the whole load. A pack is remembered as stored only if no write failed, which lets a
 * later request try again.
 */
#include "content/extraction/sprite_setter.h"

#include <algorithm>
#include <set>

#include "engine/core/strings.h"
#include "platform/delivery/pack.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "profiles/store/data_encryptor.h"

namespace tovin {
namespace {

constexpr int kFilesPerFrame = 3;
constexpr std::string_view kSubfolders[] = {"capital", "small", "images"};

// Holds addresses, not names: another Pack object of the same name is not found here.
auto& packsInStorage = PerRun<std::set<const Pack*>>();

// Where an entry goes below the pack's folder; empty if it has no place there. Images keep their case.
std::string Destination(const Pack& pack, const std::string& path) {
  // Only the last folder counts: "pack/small/a.json" goes to "small/a.json", while
  // "pack/fonts/a.json" gives "".
  const std::string parent = FileNameOf(FolderOf(path));
  const std::string name = FileNameOf(IsLayoutFile(path) ? path : pack.Spelling(path));
  return std::ranges::count(kSubfolders, parent) > 0 && IsSafeFileName(name) ? JoinPath(parent, name) : "";
}

// On most starts every file is as it should be, and the disk is spared.
bool Store(const std::string& path, const std::string& bytes) {
  // True as well when the same bytes are there already.
  return ReadFile(path) == bytes || WriteExpendableFile(path, bytes);
}

}  // namespace

// The ending may stand anywhere and in any case, so "A.JSON.bytes" is a layout too.
bool IsLayoutFile(std::string_view path) { return Contains(ToLower(path), ".json"); }

Routine SpriteSetter::SaveAssetBundleSprite(const Pack* bundle, Callback callBack, std::string imageFormat) {
  // The callback is not called for a pack turned away here.
  if (!bundle || !IsSafeFileName(bundle->name)) co_return;
  const std::string folder = DataPath(Trim(bundle->name));
  const std::vector<std::string> paths = bundle->List();
  bool imagesSaved = false;
  bool layoutsSaved = false;
  bool complete = true;
  int written = 0;
  for (const std::string& path : paths) {
    const bool isLayout = IsLayoutFile(path);
    if (!isLayout && !Contains(path, ToLower(imageFormat))) continue;
    const std::string destination = Destination(*bundle, path);
    const std::string bytes = destination.empty() ? "" : bundle->Read(path).value_or("");
    if (bytes.empty()) continue;
    const std::optional<std::string> stored = isLayout ? DataEncryptor::Encrypt(bytes) : bytes;
    if (stored && Store(JoinPath(folder, destination), *stored)) {
      (isLayout ? layoutsSaved : imagesSaved) = true;
    } else {
      LogError("{} Exception <><> {} cannot be written", isLayout ? "json" : "Csv", destination);
      complete = false;
    }
    // Failed files count too, skipped entries do not: the pauses fall after the 3rd, 6th and 9th
    // attempt.
    if (++written % kFilesPerFrame == 0) co_await NextFrame();
  }
  if (complete) packsInStorage.insert(bundle);
  if (callBack) callBack(imagesSaved, layoutsSaved);
}

bool SpriteSetter::IsInStorage(const Pack& bundle) { return packsInStorage.contains(&bundle); }

}  // namespace tovin

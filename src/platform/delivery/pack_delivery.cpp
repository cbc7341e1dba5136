/*
 * Hands out content packs by name, from those already loaded, those installed with the game or
 * those fetched into the data folder. Retrieve answers at once where it can; otherwise it starts a
 * fetch, which Pump carries forward each time it is called until the shared request is done.
 * Opened packs stay in `loaded`, so their pointers remain good.
 */
#include "platform/delivery/pack_delivery.h"

#include <map>

#include "engine/core/run.h"
#include "platform/delivery/installed_check.h"
#include "platform/delivery/pack.h"
#include "platform/delivery/pack_fetch.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"

namespace tovin {
namespace {

// Packs with this prefix never count as installed with the game, so they are fetched even if a
// file of that name is in the installed folder.
constexpr std::string_view kLanguagePackPrefix = "sound_";

// The request is shared with the callers, who watch it for the result; the fetch belongs to this
// entry and ends with it.
struct Delivery {
  std::shared_ptr<PackRequest> request;
  std::unique_ptr<PackFetch> fetch;
};

auto& loaded = PerRun<std::map<std::string, std::unique_ptr<Pack>>>();
auto& running = PerRun<std::map<std::string, Delivery>>();

std::string InstalledPath(const std::string& name) { return JoinPath(InstalledPacksFolder(), name + ".zip"); }
std::string FetchedPath(const std::string& name) { return DataPath("packs/" + name + ".zip"); }

// The name alone decides: once a pack is loaded, `path` is ignored and the same pointer comes
// back. A file that is missing or cannot be opened gives null and leaves no entry, so a later call
// can try again.
const Pack* Open(const std::string& name, const std::string& path) {
  if (!loaded.contains(name)) {
    std::unique_ptr<ZipLibrary> archive = FileExists(path) ? ZipLibrary::Open(path) : nullptr;
    if (!archive) return nullptr;
    loaded[name] = std::make_unique<Pack>(name, std::move(archive));
  }
  return loaded[name].get();
}

void DeleteFetched(const std::string& name) {
  // The sum goes first, so a stop between the two steps leaves a pack without a sum and not a sum
  // without its pack.
  RemovePath(PackFetch::SumFileOf(FetchedPath(name)));
  RemovePath(FetchedPath(name));
}

// A copy that cannot be opened goes, so that it will be fetched afresh.
const Pack* OpenFetched(const std::string& name) {
  const Pack* pack = Open(name, FetchedPath(name));
  if (!pack) DeleteFetched(name);
  return pack;
}

PackRequest Outcome(const Pack* pack, DeliveryError otherwise) {
  if (!pack) return {.done = true, .error = otherwise};
  return {.done = true, .progress = 1, .pack = pack};
}

// A folder is always asked, since that is quick and an upgrade changes its packs. A server is asked only
// for what is missing, so that the game never waits for the network to play what it has.
const Pack* AtHand(const std::string& name, const PackSource& source) {
  if (loaded.contains(name)) return loaded[name].get();
  if (PackDelivery::CameWithTheGame(name)) return PackDelivery::OpenInstalled(name);
  if (!source.IsFolder() || !source.IsAvailable()) return OpenFetched(name);
  // With a folder at hand the result is null even if the fetched copy is good, which makes
  // Retrieve start a fetch. Only a copy that does not open is deleted beforehand.
  if (FileExists(FetchedPath(name)) && !ZipLibrary::Open(FetchedPath(name))) DeleteFetched(name);
  return nullptr;
}

// True once it has ended. When a newer pack cannot be had, the copy from before still serves.
bool Advance(const std::string& name, Delivery& delivery) {
  // No value means that the fetch goes on. Once it has ended, the file on disk decides: a network
  // error with an older copy that opens still gives a pack, while a fetch without error whose file
  // does not open gives Unreadable.
  const std::optional<DeliveryError> error = delivery.fetch->Pump();
  if (error) {
    *delivery.request =
        Outcome(OpenFetched(name), *error == DeliveryError::None ? DeliveryError::Unreadable : *error);
  } else {
    delivery.request->progress = delivery.fetch->Progress();
  }
  return error.has_value();
}

}  // namespace

bool PackDelivery::SourceIsAvailable() { return PackSource(Settings().packSource).IsAvailable(); }

PackDelivery::Request PackDelivery::Retrieve(const std::string& name) {
  // Callers that ask for the same pack during a fetch share one request, so it is fetched once.
  if (running.contains(name)) return running[name].request;
  const auto request = std::make_shared<PackRequest>();
  const PackSource source(Settings().packSource);
  // The name becomes part of a file path, so it is checked before any path is built from it.
  if (!IsSafeFileName(name)) {
    *request = Outcome(nullptr, DeliveryError::NotFound);
  } else if (const Pack* pack = AtHand(name, source); pack || !source.IsAvailable()) {
    *request = Outcome(pack, DeliveryError::Network);
  } else {
    running[name] = {request, std::make_unique<PackFetch>(source, FetchedPath(name))};
  }
  return request;
}

// No value means that the source's list is still on its way: ask again later, since each call
// pumps it.
std::optional<bool> PackDelivery::IsOffered(const std::string& name) {
  const PackSource source(Settings().packSource);
  if (!IsSafeFileName(name)) return false;
  // Without a source there is no list to ask, and the fetch says why it fails.
  if (loaded.contains(name) || CameWithTheGame(name) || FileExists(FetchedPath(name)) ||
      !source.IsAvailable())
    return true;
  const std::shared_ptr<SumList> list = SumList::Of(source);
  const std::optional<DeliveryError> outcome = list->Pump();
  if (!outcome) return std::nullopt;
  // A list that could not be had counts as an offer, so that the fetch is tried and reports the
  // reason. Only a list that was read and lacks the pack gives false.
  return outcome != DeliveryError::None || !list->SumOf(name + ".zip").empty();
}

void PackDelivery::Pump() {
  InstalledPackCheck::Pump();
  for (auto entry = running.begin(); entry != running.end();) {
    entry = Advance(entry->first, entry->second) ? running.erase(entry) : std::next(entry);
  }
}

void PackDelivery::Remove(const std::string& name) {
  if (!IsSafeFileName(name)) return;
  // The entry is taken out of `running` and its request ended as cancelled, so holders of the
  // request do not wait on. The fetch is destroyed with the entry, before the files are deleted. A
  // pack that is already loaded stays usable.
  if (const auto entry = running.extract(name))
    *entry.mapped().request = Outcome(nullptr, DeliveryError::Cancelled);
  DeleteFetched(name);
}

bool PackDelivery::CameWithTheGame(const std::string& name) {
  return Settings().installedPacksDelivered && !name.starts_with(kLanguagePackPrefix) &&
         IsSafeFileName(name) && FileExists(InstalledPath(name));
}

bool PackDelivery::InstalledPackHas(const std::string& name, const std::string& path) {
  if (!IsSafeFileName(name) || !FileExists(InstalledPath(name))) return false;
  // The archive is opened for this one question and closed again: the pack is neither loaded nor
  // checked.
  const std::unique_ptr<ZipLibrary> archive = ZipLibrary::Open(InstalledPath(name));
  return archive && archive->Has(path);
}

void PackDelivery::CheckInstalledIsThere(const std::string& name) {
  if (!Settings().installedPacksDelivered || name.starts_with(kLanguagePackPrefix) || !IsSafeFileName(name) ||
      FileExists(InstalledPath(name))) {
    return;
  }
  // Reached only when the file is missing. `false` makes the check mark the pack broken, provided
  // the list of sums names it.
  InstalledPackCheck::Begin(name, InstalledPath(name), false);
}

const Pack* PackDelivery::OpenInstalled(const std::string& name) {
  if (!IsSafeFileName(name)) return nullptr;
  const Pack* pack = Open(name, InstalledPath(name));
  // Called for a failed opening too, so that a damaged pack is recorded. Repeated openings cost
  // little, as Begin returns at once for a name it knows.
  InstalledPackCheck::Begin(name, InstalledPath(name), pack != nullptr);
  return pack;
}

}  // namespace tovin

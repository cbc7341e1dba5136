#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tovin {

class Pack;

enum class DeliveryError {
  None = 0,
  NotFound = 2,
  Network = 3,
  NotPermitted = 4,
  NoStorage = 7,
  Unreadable = 8,
  Cancelled = 9,
  Internal = 10,
};

// How the delivery of one pack stands.
struct PackRequest {
  bool done = false;
  DeliveryError error = DeliveryError::None;
  float progress = 0;  // From 0 to 1.
  const Pack* pack = nullptr;
};

// Brings packs from the pack source of the settings into the data folder. A pack is put in place only when
// it is whole and matches the source's list of SHA-256 sums (docs/packs.md).
class PackDelivery {
 public:
  using Request = std::shared_ptr<const PackRequest>;

  // A source is set and, if it is a folder, is there.
  static bool SourceIsAvailable();
  // A pack that needs no fetching is done at once. Requests for one pack share one fetch.
  static Request Retrieve(const std::string& name);
  // Whether there is such a pack to ask for: at hand, or named by the source's list. Nothing while the list
  // is on its way; true when there is no list to ask.
  static std::optional<bool> IsOffered(const std::string& name);
  // Moves every fetch, and every check of an installed pack, on without waiting; once a frame.
  static void Pump();
  // Gives up a running fetch and deletes the fetched copy. A pack that is loaded stays so.
  static void Remove(const std::string& name);

  // A game pack that was installed with the game, while the settings count those as delivered.
  static bool CameWithTheGame(const std::string& name);
  // Looks into an installed pack without loading it.
  static bool InstalledPackHas(const std::string& name, const std::string& path);
  // An installed game pack that the installed list of sums names, but that is missing or is not a plain
  // file, is found broken (InstalledPackCheck), so that the grown-up hears of it.
  static void CheckInstalledIsThere(const std::string& name);
  // Straight from the installed packs; null if it is not among them. The first time in a run, the check of
  // the pack against its sum begins (InstalledPackCheck).
  static const Pack* OpenInstalled(const std::string& name);
};

}  // namespace tovin

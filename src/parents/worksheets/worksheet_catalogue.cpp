/*
 * Keeps the rows for the printable sheets and the stored list of fetched ids, and turns an id into
 * a picture or a printable file. OnActivate builds the rows; OnFirstFrame then starts a routine
 * that loads the pack again if a listed sheet needs it. A download goes through the one-pack
 * fetcher, leaves the pack in dictDownloadedBundles, adds the id to the stored list, sets the
 * row's flags and last raises the ended event. Free sheets take their pictures from the game's own
 * resources, the others from that pack.
 */
#include "parents/worksheets/worksheet_catalogue.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/packs/one_pack_fetch.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "platform/delivery/pack.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace tovin {
namespace {

// The ids jump from 4 to 9, so an id is not a position in lstWorksheets: rows are found by
// searching with Row.
constexpr int kCatalogue[] = {1, 2, 3, 4, 9, 10, 11, 12, 13, 14};
constexpr float kRestoreSettleSeconds = 1.5f;

// The download list as stored, without repeats; it always begins with the free sheet.
std::vector<std::string> ReadDownloadList(std::string_view added = "") {
  // With "1,3" stored and 3 added, the text is "1,3,3" and the result 1, 3. The first occurrence
  // keeps its place, so adding a listed id changes nothing.
  std::string stored = WorksheetCatalogue::kDownloaded.Get();
  if (!added.empty()) stored += "," + std::string(added);
  std::vector<std::string> ids;
  for (std::string& id : SplitList(stored)) {
    if (std::ranges::count(ids, id) == 0) ids.push_back(std::move(id));
  }
  return ids;
}

// The number after the first "_" of a picture's name, or 0.
int NumberOf(const std::string& assetBundleName) {
  const size_t underscore = assetBundleName.find('_');
  // "worksheet_12" gives 12. A name without "_", or with no number after it, gives 0, which is no
  // sheet's id.
  return underscore == std::string::npos ? 0 : ParseInt(assetBundleName.substr(underscore + 1)).value_or(0);
}

std::string PictureName(int id) {
  return fmt::format("{}worksheet_{}", WorksheetCatalogue::kPictureFolder, id);
}

Event<int, bool>& downloadEnded = PerRun<Event<int, bool>>();

}  // namespace

TOVIN_COMPONENT(WorksheetCatalogue);

Event<int, bool>& WorksheetCatalogue::DownloadEnded() { return downloadEnded; }

// Clearing first keeps a second activation from doubling the rows. Only the free sheets start as
// downloaded; the others wait for RestoreDownloads.
void WorksheetCatalogue::OnActivate() {
  lstWorksheets.clear();
  for (const int id : kCatalogue) {
    lstWorksheets.push_back({.id = id,
                             .WorksheetType = fmt::format("Worksheet {}", id),
                             .assetBundleName = fmt::format("worksheet_{}", id),
                             .isBundleDownloaded = IsFree(id)});
  }
}

void WorksheetCatalogue::OnFirstFrame() { Start(&WorksheetCatalogue::RestoreDownloads); }

// Null for an unknown id. The pointer goes into lstWorksheets and is good only until that vector
// is refilled, so DownloadAssetFromServer looks the row up again after its wait.
WorksheetCatalogue::Worksheets* WorksheetCatalogue::Row(int id) {
  const auto found = std::ranges::find(lstWorksheets, id, &Worksheets::id);
  return found == lstWorksheets.end() ? nullptr : &*found;
}

const WorksheetCatalogue::Worksheets* WorksheetCatalogue::Row(int id) const {
  return const_cast<WorksheetCatalogue*>(this)->Row(id);
}

bool WorksheetCatalogue::IsFree(int id) const { return std::ranges::count(freeWorksheetNumber, id) > 0; }

// The row's flag says that the pack is at hand in this run, the list that this very sheet was
// fetched. With 3 listed and the pack loaded, sheet 4 still counts as not downloaded, though the
// same pack holds it.
bool WorksheetCatalogue::isWorksheetBundleDownloaded(int id) const {
  const Worksheets* row = Row(id);
  return row && row->isBundleDownloaded && std::ranges::count(lstManuallyDownloaded, std::to_string(id)) > 0;
}

bool WorksheetCatalogue::isWorksheetBundleDownloading(int id) const {
  const Worksheets* row = Row(id);
  return row && row->isStartBundleDownload;
}

std::string WorksheetCatalogue::getWorksheetName(int id) const {
  const Worksheets* row = Row(id);
  return row ? row->WorksheetType : "";
}

// Builds on the stored value, not on the member, and writes the result to both, so the two agree
// afterwards.
void WorksheetCatalogue::AddToDownloadList(int id) {
  lstManuallyDownloaded = ReadDownloadList(std::to_string(id));
  kDownloaded.Set(Join(lstManuallyDownloaded, ","));
}

Routine WorksheetCatalogue::RestoreDownloads() {
  lstManuallyDownloaded = ReadDownloadList();
  // A free sheet needs no pack: with only "1" stored, nothing is fetched at the start.
  const auto isListed = [this](int n) {
    return !IsFree(n) && std::ranges::count(lstManuallyDownloaded, std::to_string(n)) > 0;
  };
  const OnePackFetch::Callback keep = [this](bool, const Pack* pack) {
    if (pack) dictDownloadedBundles.emplace(kPackName, pack);
  };
  // One pack holds every sheet, so one listed sheet is enough to fetch it.
  for (const Worksheets& row : lstWorksheets) {
    if (!isListed(NumberOf(row.assetBundleName)) || HasPack()) continue;
    co_await OnePackFetch::DownloadBundleFromCache(kPackName, BundlePackURL + kPackName, keep);
    break;
  }
  // The rows are marked only after this wait. If the pack has not come by then they stay as not
  // downloaded, but their ids remain stored, so the next run tries again.
  co_await Seconds(kRestoreSettleSeconds);
  if (!HasPack()) co_return;
  for (Worksheets& row : lstWorksheets) {
    if (!isListed(NumberOf(row.assetBundleName))) continue;
    row.isBundleDownloaded = true;
    row.isStartBundleDownload = false;
  }
}

Routine WorksheetCatalogue::DownloadAssetFromServer(int id) {
  OnePackFetch::downloadingProgress = 0;
  if (!Row(id)) co_return;
  // Another sheet has already brought the pack, so this one is only recorded and announced,
  // without a fetch.
  if (HasPack()) {
    AddToDownloadList(id);
    Row(id)->isBundleDownloaded = true;
    Row(id)->isStartBundleDownload = false;
    downloadEnded(id, true);
    co_return;
  }
  Row(id)->isStartBundleDownload = true;
  // A fetch that ends without an answer has failed: the sheet must not stay downloading.
  bool ok = false;
  // `ok` lives in the routine's frame, which lasts through the wait below. Success without a pack
  // counts as failure, as there would be no picture to show.
  const OnePackFetch::Callback keep = [this, &ok](bool success, const Pack* pack) {
    ok = success && pack;
    if (ok) dictDownloadedBundles.emplace(kPackName, pack);
  };
  co_await OnePackFetch::DownloadBundleFromCache(kPackName, BundlePackURL + kPackName, keep);
  if (ok) AddToDownloadList(id);
  // The flags are final before the event goes out, so a listener that asks the catalogue gets the
  // new state.
  Row(id)->isBundleDownloaded = ok;
  Row(id)->isStartBundleDownload = false;
  downloadEnded(id, ok);
}

Sprite WorksheetCatalogue::getSpriteFromDownloadAsset(int id) {
  const Worksheets* row = Row(id);
  if (!row) return {};
  const auto cached = std::ranges::find(lstOfWorksheetSprite, row->assetBundleName, &Sprite::Name);
  if (cached != lstOfWorksheetSprite.end()) return *cached;
  // The free sheets' pictures come with the game; they are read when first shown.
  Sprite picture = IsFree(id)  ? Sprite::Find(PictureName(id))
                   : HasPack() ? Sprite::Find(*dictDownloadedBundles.at(kPackName), PictureName(id))
                               : Sprite();
  // An empty picture is not kept, so a sheet asked for before its pack has come is looked up again
  // next time.
  if (picture) lstOfWorksheetSprite.push_back(picture);
  return picture;
}

// Copies the picture's bytes to a file such as "Worksheet 3.png" in the cache folder, anew on each
// call. A missing picture, an empty read and a failed write all give an empty path, which the
// caller must check.
std::string WorksheetCatalogue::PrintableFile(int id) const {
  const auto pack = dictDownloadedBundles.find(kPackName);
  const Library& library = IsFree(id) || pack == dictDownloadedBundles.end() ? Resources() : *pack->second;
  const std::optional<Resource> picture = FindResource(library, "art", PictureName(id), {".png", ".jpg"});
  const std::string bytes = picture ? picture->Read() : "";
  const std::string path = CachePath(fmt::format("Worksheet {}.png", id));
  return !bytes.empty() && WriteExpendableFile(path, bytes) ? path : "";
}

}  // namespace tovin

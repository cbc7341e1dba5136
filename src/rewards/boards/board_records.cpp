/*
 * Reads the child's sticker and stamp records and works out from them what the boards show and
 * offer next. Readers turn stored text into numbers within range, and the offers are built from
 * the numbers that are missing. RecordSticker appends, so the records run from oldest to newest,
 * which NewestStickers relies on.
 */
#include "rewards/boards/board_records.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "profiles/user_data_manager.h"

namespace tovin::boards {
namespace {

constexpr size_t kMostOnBoard = 19;
constexpr size_t kTakenUntilRefill = 22;
// A few of the stickers from this one on lead the tray.
constexpr int kFirstFeatured = 92;
constexpr int kFeaturedCount = 4;

// Accepts 1 to last: with last = 117, "118", "0" and text that is no number all give nothing.
std::optional<int> IdOf(const std::string& text, int last) {
  const std::optional<int> id = ParseInt(text);
  return id && *id >= 1 && *id <= last ? id : std::nullopt;
}

std::vector<int> RecordedIds(const char* container, const char* element, const char* attribute, int last) {
  std::vector<int> ids;
  for (const XmlNode record : UserDataManager::Records(container).Children(element)) {
    if (const auto id = IdOf(record.Get(attribute), last)) ids.push_back(*id);
  }
  return ids;
}

std::vector<int> MissingFrom(const std::vector<int>& ids, int last) {
  std::vector<int> missing;
  for (int id = 1; id <= last; ++id) {
    if (std::ranges::count(ids, id) == 0) missing.push_back(id);
  }
  return missing;
}

}  // namespace

std::vector<int> TakenStickers() { return RecordedIds("Stickers", "sticker", "name", kStickerCount); }

std::vector<int> CollectedStamps() { return RecordedIds("Stamps", "stamp", "StampName", kStampCount); }

std::vector<PlacedSticker> NewestStickers() {
  std::vector<XmlNode> records = UserDataManager::Records("Stickers").Children("sticker");
  std::ranges::reverse(records);
  // Cut before the records are checked, so one that is skipped below still uses up a place among
  // the 19.
  records.resize(std::min(records.size(), kMostOnBoard));

  std::vector<PlacedSticker> stickers;
  for (const XmlNode record : records) {
    // From before places were stored, and so is every record behind it.
    if (record.Get("x") == "NA" || record.Get("y") == "NA") break;
    const auto id = IdOf(record.Get("name"), kStickerCount);
    const auto x = ParseFloat(record.Get("x"));
    const auto y = ParseFloat(record.Get("y"));
    if (id && x && y) stickers.push_back({*id, {*x, *y}, record});
  }
  return stickers;
}

void RecordSticker(const std::string& id, const std::string& slot, Vec2 place) {
  UserDataManager::Records("Stickers")
      .Append("sticker", {{"name", id},
                          {"parent", slot},
                          {"x", fmt::format("{}", place.x)},
                          {"y", fmt::format("{}", place.y)}});
  UserDataManager::SaveStudentData();
}

std::vector<int> StickersToOffer(std::vector<int> taken) {
  // Counts records, repeats included. Only this copy is emptied; the stored records stay, and the
  // whole range is offered again.
  if (taken.size() >= kTakenUntilRefill) taken.clear();
  std::vector<int> tray = MissingFrom(taken, kStickerCount);
  const auto featured = std::ranges::lower_bound(tray, kFirstFeatured);
  // Needs the ascending order that MissingFrom gives. With nothing taken the tray runs 92 to 95, 1
  // to 91, 96 to 117; with 93 taken, 92, 94, 95 and 96 lead.
  std::rotate(tray.begin(), featured, featured + std::min<ptrdiff_t>(kFeaturedCount, tray.end() - featured));
  return tray;
}

std::vector<int> StampsToOffer(const std::vector<int>& collected) {
  std::vector<int> offer;
  if (!collected.empty()) offer = MissingFrom(collected, kStampCount);
  while (offer.size() < kStampsOffered) offer.push_back(Random::Pick(MissingFrom(offer, kStampCount)));
  // Cuts a long list to its lowest: with 1 and 2 collected, 3, 4 and 5 remain. A short one was
  // filled above from numbers not yet in it, so no stamp is offered twice.
  offer.resize(kStampsOffered);
  return offer;
}

}  // namespace tovin::boards

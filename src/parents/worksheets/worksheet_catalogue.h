#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/common/singleton.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class Pack;

// The ten printable sheets: which of them this device has downloaded, the one pack that holds all but the
// free ones, and their pictures. It lives for the whole run, from the main scene.
class WorksheetCatalogue : public Singleton<WorksheetCatalogue> {
 public:
  struct Worksheets {
    int id = 0;
    std::string WorksheetType;    // "Worksheet 3"; shown nowhere.
    std::string assetBundleName;  // "worksheet_3": its picture's name.
    bool isBundleNewAvailable = false;
    bool isBundleDownloaded = false;
    bool isStartBundleDownload = false;
  };

  static constexpr const char* kPackName = "worksheet_all";
  static constexpr DeviceValue<std::string> kDownloaded{"WorksheetBundleDownloadDataDetails", "1",
                                                        "The ids of the sheets fetched, by commas."};
  static constexpr DeviceValue<int> kEverOpened{"IsWorksheetScreenOpen", 0,
                                                "1 once the worksheets were opened."};
  static constexpr const char* kPictureFolder = "worksheets/";

  // With the sheet's id and whether it succeeded, at the end of every download.
  static Event<int, bool>& DownloadEnded();

  std::vector<Worksheets> lstWorksheets;
  std::string BundlePackURL;  // Put before the pack's name for the fetcher.
  std::map<std::string, const Pack*> dictDownloadedBundles;
  int currentlyZoomWorksheet = 0;  // The sheet that the zoom popup shows.
  std::vector<Sprite> lstOfWorksheetSprite;
  std::vector<int> freeWorksheetNumber{1};
  std::vector<std::string> lstManuallyDownloaded;  // Ids as text, in the order they came.

  bool isWorksheetBundleDownloaded(int id) const;
  bool isWorksheetBundleDownloading(int id) const;
  std::string getWorksheetName(int id) const;
  Sprite getSpriteFromDownloadAsset(int id);
  // Start it on the catalogue, so that it outlives the screen that asked. It ends having raised the event.
  Routine DownloadAssetFromServer(int id);

  // The sheet's picture file as it is printed, at print size; empty if the picture is not at hand.
  std::string PrintableFile(int id) const;

 private:
  void OnActivate() override;
  void OnFirstFrame() override;

  Worksheets* Row(int id);
  const Worksheets* Row(int id) const;
  bool IsFree(int id) const;
  bool HasPack() const { return dictDownloadedBundles.contains(kPackName); }
  void AddToDownloadList(int id);
  Routine RestoreDownloads();
};

}  // namespace tovin

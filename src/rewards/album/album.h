#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "profiles/first_run_values.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// The album of everything the child has collected: toys, stickers, stamps and certificates, a tab each.
class Album : public Component {
 public:
  struct TabEntry {
    Ref<Object> btnTab;
    Ref<Object> tabContent;
    static void Describe(Schema& schema);
  };

  // Device preferences, each 0 until that news has been seen.
  static constexpr const DeviceValue<int>& kStickerBadgeSeen = ::tovin::kStickerBadgeSeen;
  static constexpr const DeviceValue<int>& kStickersSeen = ::tovin::kStickersSeen;
  static constexpr const DeviceValue<int>& kStampsSeen = ::tovin::kStampsSeen;
  static constexpr DeviceValue<int> kCertificatesSeen{"NewCertificatesfive", 0,
                                                      "1 once the album's certificates were opened."};

  static inline Ref<Album> Instance;

  bool isOpenCertificateTab = false;  // For the opener to set.
  bool doStickersAutoScroll = false;
  bool IsStampScreen = false;

  static void Describe(Schema& schema);
  static void Open(bool onCertificateTab = false);

 private:
  enum Tab { kToys, kStickers, kStamps, kCertificates };

  void OnCreate() override { Instance = this; }
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  void OnTabBtnClick(Ref<Object> button);
  void OnCloseBtnClicked();
  Tab OpeningTab() const;
  void ManageButtons(Tab tab);
  void MarkNewsSeen(Tab tab);
  Object& Badge(Tab tab) const;

  std::vector<TabEntry> MainTabBtnSelect;  // In the order of Tab.
};

}  // namespace tovin

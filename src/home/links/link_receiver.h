#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tovin {

// Keeps the name of the event in the link that the game was opened with: "tovin://open?event=bingo".
class LinkReceiver : public Component {
 public:
  static constexpr const char* trace25EventLocales[] = {"HU", "TE", "TR", "ML", "AF"};
  static inline Ref<LinkReceiver> Instance;

  std::string myEventName;
  bool trace25Event = false;

  // Whether that is the stored event, which is then forgotten.
  static bool TakeEvent(std::string_view name);
  // A link that names no known event is ignored.
  void onDeepLinkActivated(std::string_view url);
  // Opens whatever the stored event is about.
  Routine OpenLinkedEvent(float delay);

 private:
  void OnCreate() override;
  void OnActivate() override;
};

}  // namespace tovin

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/settings/session.h"
#include "engine/scene/component.h"
#include "parents/promotion/tiles.h"

namespace tovin {

class Text;

// What the lion and his friends' pages share, each keeping its own tiles, texts and timings: the maker's
// apps, videos and shop that there are to show, and presses that ask the grown-up gate first. The page that
// asked remembers what was chosen, and the gate's right answer comes back to it to open that.
class FamilyLinks : public Component {
 public:
  // The family's apps, from the maker's tables.
  static std::vector<LinkTile> Apps();
  static bool HasApps();
  // The rows of `table`, or the channel on its own.
  static bool HasVideos(std::string_view table);
  // The shirts' or the books' page, in a country that has the shop.
  static bool HasShop();
  // In English the channel's button has a title of its own.
  static void ShowChannelTitle(Text& label);

  // Records the shirts' or the books' page and asks the gate for it, at once or `delay` after a press.
  static void AskForShop(bool isShirts);
  static void AskForShop(Ref<Object> button, float delay, bool isShirts);
  // The page that last asked the gate for an app or a video, while it is open.
  static Ref<FamilyLinks> Asking();

  // After a right answer at the gate.
  void OpenApplication();
  void YoutubeVideoLink();

 protected:
  using Request = Session::ScreenToOpen;

  // The tile's app or video is what the gate's answer opens; the gate comes `delay` after the press.
  void AskForApp(Ref<Object> tile, float delay);
  void AskForVideo(Ref<Object> tile, float delay);
  static void AskGate(Ref<Object> button, float delay, Request request);
  // The address of a video by its tile's name; "" opens nothing.
  virtual std::string PageOfVideo(std::string_view name) const = 0;

  // A page of its own screen covers the home screen whole: hidden, it neither steps nor draws below it.
  void CoverHome();
  static void UncoverHome();

  std::string SelectedGame, CurrentVideoName;

 private:
  static inline Ref<FamilyLinks> asking_;
};

}  // namespace tovin

#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class AudioSource;
class Library;
class ScrollView;

inline constexpr DeviceValue<int> kRoomsVisited{
    "TovinRoomOpen", 0, "1 once the rooms were opened; till then the home screen points at them."};
inline constexpr DeviceValue<int> kGardenVisited{
    "ISZorurIrovazOpen", 0,
    "1 once the garden was opened from the rooms; its download badges go. A link resets it."};

// The room screen: the family room, the lion's own room and the friends room side by side in one horizontal
// scroll. While it is open the music is silent and the home screen's user name is hidden; it keeps the toy
// garden's pack in view (fetch, progress, "new") and opens the garden from the toy-garden buttons.
// Its opener pushes it.
class RoomsScreen : public Component {
 public:
  // The template and object name in the pack, which devices keep: it stays as published.
  static constexpr const char* kScreenName = "DovazEvadOrared";
  static constexpr const char* kGardenScreen = "Screen-5";
  static constexpr const char* kGardenName = "NewActivityCC";

  // What the screen needs of the home screen, filled in by the wiring.
  struct HomeHooks {
    std::function<void(bool shown)> showUserName;
    // The rooms cover the home screen whole; hidden, it costs nothing to draw.
    std::function<void(bool shown)> showHome;
  };
  static void WireHome(HomeHooks hooks) { homeHooks_ = std::move(hooks); }

  static inline Ref<RoomsScreen> Instance;

  Ref<Object> screen_Main;
  // Where the rooms are drawn for a height of 640; they fill the canvas's height.
  Ref<Object> Stage;
  Ref<Object> ContentRect;
  bool TravelToFriendsRoom = false;
  bool TravelToFamilyRoom = false;
  bool isGardenOpen = false;
  Ref<AudioSource> src_audio;
  std::vector<Ref<Object>> AlertICons;
  // Paired with AlertICons; each has the children "DowloadICon" and "ProgressIcon".
  std::vector<Ref<Object>> DownloadButtons;
  // The toy-garden buttons, offered only once the game has the garden.
  std::vector<Ref<Object>> GardenButtons;
  Ref<const Library> modeBundle;
  bool isGardenPackRequested = false;
  Ref<ScrollView> _ScrollRect;
  Vec2 CanvasreferenceResolution = {1136, 640};
  Ref<Object> Whitetransition;

  static void Describe(Schema& schema);

  void OnClickToyGarden(Ref<Object> thisTransform);
  void SpawnnewCCScreen();
  void DownloadComplete(bool isSuccess);
  void OnResolutionChangedEvent(Vec2 reoslution);
  void UpdateResolution();
  void OnValueChanged(Vec2 a);
  void OnCloseClick();
  void OnInitTovinRoom(int /*state*/) {}
  Routine PlayClip(AudioClip CurrentClip, float Delay);

 private:
  static inline HomeHooks& homeHooks_ = PerRun<HomeHooks>();

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void FitStage();
  void PrepareRooms();
  void ShowGardenLooks(bool downloading, bool alert);
  void StartGardenFetch();
  void SayGardenCannotCome();
  void OpenGarden();

  bool gardenAskedFor_ = false;  // The garden button was pressed while the garden was still to come.
};

}  // namespace tovin

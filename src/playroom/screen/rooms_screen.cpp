/*
 * Runs the screen that holds the three rooms: it takes over the canvas, the home screen's parts
 * and the music while active and gives them back when it closes. It fits the stage to the window
 * and puts the scroll back in place after a resize. It also fetches the garden's pack, on the
 * first frame or on a tap, shows its state on the badges, and opens the garden once the pack is
 * there. Fetch results come back through the loader's event, and a few flags decide whether a tap
 * starts a fetch, waits for one or opens the garden.
 */
#include "playroom/screen/rooms_screen.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "characters/lion/shared_lion.h"
#include "content/packs/free_space.h"
#include "content/packs/room_pack_loader.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll/scroll_view.h"
#include "home/flow/lion_host.h"
#include "platform/delivery/pack_delivery.h"
#include "playroom/cast/room_lion.h"
#include "playroom/friends/friends_room.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {
namespace {

using Downloads = RoomPackLoader;

constexpr float kStageHeight = 640;
constexpr float kFirstFit = 0.3f;
constexpr float kSecondFit = 0.5f;
constexpr float kGardenPressLock = 1;
constexpr const char* kSecondIdle = "Idle_EB";
constexpr float kCoverScale = 50;
constexpr float kCoverSeconds = 0.3f;
constexpr float kNoScroll = 0;
constexpr float kFullScroll = 1;

// Null until the loader lists the pack among the downloaded ones, which the callers take as "still
// to be fetched".
const Pack* GardenPack() {
  const auto found = Downloads::dictDownloadedBundles.find(Downloads::kGardenPackName);
  return found != Downloads::dictDownloadedBundles.end() ? found->second : nullptr;
}

bool GardenOpenedBefore() { return kGardenVisited.Get() != 0; }

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowChild(const Ref<Object>& object, const char* child, bool shown) {
  if (const Ref<Object> found = object ? object->Find(child) : nullptr) found->SetActive(shown);
}

}  // namespace

TOVIN_COMPONENT(RoomsScreen);
// The name in the rooms' pack as devices keep it.
TOVIN_COMPONENT_FORMERLY(RoomsScreen, DovazEvadOrared);

void RoomsScreen::Describe(Schema& schema) {
  using Screen = RoomsScreen;
  // The strings, not the member names, are what scene data binds to, so "DowloadButtons" keeps its
  // spelling although the member is DownloadButtons.
  schema.Field("screen_Main", &Screen::screen_Main)
      .Field("Stage", &Screen::Stage)
      .Field("src_audio", &Screen::src_audio)
      .Field("AlertICons", &Screen::AlertICons)
      .Field("DowloadButtons", &Screen::DownloadButtons)
      .Field("GardenButtons", &Screen::GardenButtons)
      .Field("_ScrollRect", &Screen::_ScrollRect)
      .Field("Whitetransition", &Screen::Whitetransition)
      .Handler("OnClickToyGarden", &Screen::OnClickToyGarden)
      .Handler("OnValueChanged", &Screen::OnValueChanged)
      .Handler("OnCloseClick", &Screen::OnCloseClick)
      .Handler("OnInitTovinRoom", &Screen::OnInitTovinRoom);
}

void RoomsScreen::OnCreate() {
  if (!Instance) Instance = this;
}

void RoomsScreen::OnActivate() {
  if (homeHooks_.showUserName) homeHooks_.showUserName(false);
  if (homeHooks_.showHome) homeHooks_.showHome(false);
  // Cleared on each activation, since OnDeactivate reads it to decide whether the music comes
  // back.
  isGardenOpen = false;
  if (BgMusicController::_instance) BgMusicController::ChangeBackgroundMusicVolume(0);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &RoomsScreen::OnResolutionChangedEvent);
  ContentRect = screen_Main;
  if (const Ref<Object> parent = Self().Parent()) {
    if (const Ref<CanvasScaler> scaler = parent->Get<CanvasScaler>()) {
      // The canvas's own reference size is kept before it is overwritten, because OnDeactivate
      // restores it from here. Only the height changes, to 640.
      CanvasreferenceResolution = scaler->ReferenceSize();
      scaler->SetReferenceSize({CanvasreferenceResolution.x, kStageHeight});
    }
  }
  FitStage();
  Downloads::OnGardenPackDownload.Add(this, &RoomsScreen::DownloadComplete);
  if (GardenOpenedBefore()) {
    for (const Ref<Object>& badge : DownloadButtons) Show(badge, false);
  }
  // The garden's own screen comes with its pack; until the game has one there is nothing to offer.
  const bool hasGarden = PackDelivery::InstalledPackHas(Downloads::kGardenPackName,
                                                        std::string("templates/") + kGardenScreen + ".xml");
  for (const Ref<Object>& button : GardenButtons) Show(button, hasGarden);
  kRoomsVisited.Set(1);
}

void RoomsScreen::OnFirstFrame() {
  // Comes before PrepareRooms because it fits the stage, and the pictures are prepared at the
  // stage's scale.
  OnResolutionChangedEvent({});
  PrepareRooms();
  if (!Downloads::Instance) return;
  if (const Pack* garden = GardenPack()) {
    // A pack already downloaded is taken at once, and the "new" badge shows only until the garden
    // has been opened for the first time.
    modeBundle = garden;
    if (!GardenOpenedBefore()) ShowGardenLooks(false, true);
  } else if (PackDelivery::SourceIsAvailable() && !FreeSpace::IsShort(FreeSpace::kMegabytesForAPack)) {
    // This fetch starts without a tap, so gardenAskedFor_ is not set here and a failure brings no
    // popup unless she taps meanwhile.
    StartGardenFetch();
  }
}

// Undoes what OnActivate took over, and removes both listeners so that later resizes and downloads
// do not reach a closed screen.
void RoomsScreen::OnDeactivate() {
  if (const Ref<Object> parent = Self().Parent()) {
    if (const Ref<CanvasScaler> scaler = parent->Get<CanvasScaler>())
      scaler->SetReferenceSize(CanvasreferenceResolution);
  }
  if (homeHooks_.showHome) homeHooks_.showHome(true);
  if (homeHooks_.showUserName) homeHooks_.showUserName(true);
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  Downloads::OnGardenPackDownload.Remove(this);
  // When the garden is what closes the rooms, the music stays down for it; otherwise it returns to
  // full volume.
  if (!isGardenOpen && BgMusicController::_instance) BgMusicController::ChangeBackgroundMusicVolume(1);
  if (src_audio) src_audio->Stop();
}

// The rooms are laid out 640 high, and scaled to the canvas's height, however square or long the window.
void RoomsScreen::FitStage() {
  if (!Stage) return;
  const Vec2 size = Self().Size();
  // A canvas without a height yet would make the scale 0 and the width below a division by zero.
  if (size.y <= 0) return;
  const float scale = size.y / kStageHeight;
  Stage->scale = {scale, scale};
  // The width is divided by the scale so that the scaled stage covers the window exactly: 1440 by
  // 960 gives a scale of 1.5 and a stage of 960 by 640.
  Stage->SetSize({size.x / scale, kStageHeight});
}

// The rooms out of view are drawn ahead, their pictures and the characters as they stand, so that a walk that
// brings one in does not make them in its own frames.
void RoomsScreen::PrepareRooms() {
  if (!screen_Main || !Stage) return;
  for (const Ref<Image>& image : screen_Main->GetAllInChildren<Image>()) {
    // The size is multiplied by the stage's scale to prepare each picture as large as it is drawn,
    // not as large as it is laid out.
    image->sprite.Prepare(image->Self().Size() * Stage->scale.x, false, image->Self().GetLife());
  }
  for (const Ref<Skeleton>& character : screen_Main->GetAllInChildren<Skeleton>()) {
    // A character with no current animation has no pose to prepare.
    if (character->Current().empty()) continue;
    character->Prepare(character->Current());
    // Where everyone's idle goes next.
    character->Prepare(kSecondIdle);
  }
}

// The download badge with its icon or its progress, or the "new" badge.
void RoomsScreen::ShowGardenLooks(bool downloading, bool alert) {
  for (size_t i = 0; i < DownloadButtons.size(); ++i) {
    // The two badges exclude each other: alert hides the download badge, whatever its icons are
    // set to, and shows the alert of the same index. There may be fewer alerts than download
    // badges, hence the check below.
    Show(DownloadButtons[i], !alert);
    ShowChild(DownloadButtons[i], "DowloadICon", !downloading);
    ShowChild(DownloadButtons[i], "ProgressIcon", downloading);
    if (i < AlertICons.size()) Show(AlertICons[i], alert);
  }
}

// The progress shows before the fetch starts, since a fetch that cannot even begin answers at once.
void RoomsScreen::StartGardenFetch() {
  // Set before the load: a fetch that fails at once clears it in DownloadComplete, and setting it
  // afterwards would leave it true and block every later try.
  isGardenPackRequested = true;
  for (const Ref<Object>& badge : DownloadButtons) {
    ShowChild(badge, "DowloadICon", false);
    ShowChild(badge, "ProgressIcon", true);
  }
  Downloads::LoadGardenPack();
}

void RoomsScreen::OnClickToyGarden(Ref<Object> thisTransform) {
  Log("onCliCk Toy garden Button|{}", InputLock::canInput() ? "True" : "False");
  const Ref<RoomLion> lion = RoomLion::Instance;
  // The garden stays shut while the lion is busy or the friends are dancing, as well as while
  // input is locked.
  if (!InputLock::canInput() || !lion || !lion->ButtonsClickable || FriendsRoom::FriendsAreDancing()) {
    return;
  }
  CharacterManager::SetDelayForInput(kGardenPressLock);
  ClickSound::Play();
  GameUIController::Object_Scale_Animation(thisTransform, 0, 1);
  if (modeBundle) {
    // The lion's buttons are held from here on, so no walk can begin from them while the garden
    // opens.
    lion->ButtonsClickable = false;
    if (LionHost::Instance) LionHost::Instance->isAnimationPlaying = true;
    return SpawnnewCCScreen();
  }
  // She is told if the fetch under way fails.
  gardenAskedFor_ = true;
  if (isGardenPackRequested) return;
  const bool online = PackDelivery::SourceIsAvailable();
  if (!online || FreeSpace::IsShort(FreeSpace::kMegabytesForAPack)) {
    isGardenPackRequested = false;
    return SayGardenCannotCome();
  }
  Log("Send Request 1");
  StartGardenFetch();
}

// Why the garden cannot come: no room for it, or else no way to fetch it.
void RoomsScreen::SayGardenCannotCome() {
  gardenAskedFor_ = false;
  // Lack of space is named only when the source can be reached; offline with a full device she
  // gets the internet message.
  const bool noRoom = PackDelivery::SourceIsAvailable() && FreeSpace::IsShort(FreeSpace::kMegabytesForAPack);
  const char* popup = noRoom ? "NewCCSpaceError" : "NewCCInternetError";
  if (StackManager::HasScreen("Prefabs/UIScreens", popup)) {
    StackManager::SpawnUIObjectFromResource("Prefabs/UIScreens", popup, true);
  } else {
    StackManager::CommonPopUp();
  }
}

void RoomsScreen::SpawnnewCCScreen() {
  kGardenVisited.Set(1);
  // Set before the rooms close, so that their OnDeactivate leaves the music down.
  isGardenOpen = true;
  if (!Whitetransition) return OpenGarden();
  Whitetransition->SetActive(true);
  // The garden opens only when the cover has grown to 50 times its size, 0.3 s later, which hides
  // the change of screens. Without a cover it opens straight away.
  tween::Scale(Whitetransition, kCoverScale, kCoverSeconds)
      .Ease(Ease::Linear)
      .Then(this, &RoomsScreen::OpenGarden);
}

void RoomsScreen::OpenGarden() {
  // Without a pack the template is empty, and the check below then logs instead of pushing a
  // screen.
  const Template garden = modeBundle ? Template(kGardenScreen, *modeBundle) : Template();
  StackManager::close();
  if (!garden) return Log("The garden's pack has no {}", kGardenScreen);
  StackManager::Push(garden.InstantiateAs(kGardenName, StackManager::Instance()->CanvasUI));
  // The rooms' pictures would otherwise stay in a large window's cache beside the garden's.
  ForgetUnshownPictures();
}

void RoomsScreen::DownloadComplete(bool isSuccess) {
  Log("Calling Event After Download:{}", isSuccess ? "True" : "False");
  if (isSuccess) {
    if (!GardenOpenedBefore()) ShowGardenLooks(false, true);
    modeBundle = GardenPack();
    return;
  }
  ShowGardenLooks(false, false);
  // Lets the next tap start a new fetch instead of waiting for the one that failed.
  isGardenPackRequested = false;
  // A fetch that she asked for, by her tap or while it was under way, does not fail in silence.
  if (gardenAskedFor_) SayGardenCannotCome();
}

void RoomsScreen::OnResolutionChangedEvent(Vec2 /*reoslution*/) {
  FitStage();
  // Fits still pending from an earlier resize are cancelled, so the delays count from the latest
  // one. The scroll is then placed twice, after 0.3 s and again after 0.5 s.
  CancelCall(&RoomsScreen::UpdateResolution);
  CallAfter(kFirstFit, &RoomsScreen::UpdateResolution);
  CallAfter(kSecondFit, &RoomsScreen::UpdateResolution);
}

void RoomsScreen::UpdateResolution() {
  const ScreenType type = ResolutionDetector::screenType;
  if (!_ScrollRect || !ContentRect) return;
  // Only the end rooms need placing, and LionsRoom changes only when a walk ends, so during a walk
  // this still goes by the room he left. On the tall classes the friends room rests at 0.9 instead
  // of 1.
  if (TovinRoomAnimations::LionsRoom() == PresentRoom::FriendsRoom && TravelToFriendsRoom) {
    _ScrollRect->SetHorizontalPosition(FriendsScrollPosition(type));
    // Written after the scroll position, so the content ends at this fixed place.
    ContentRect->anchoredPosition = walk_plan::kFriendsContent;
  } else if (TovinRoomAnimations::LionsRoom() == PresentRoom::FamilyRoom && TravelToFamilyRoom) {
    _ScrollRect->SetHorizontalPosition(kNoScroll);
    ContentRect->anchoredPosition = walk_plan::kFamilyContent;
  }
}

void RoomsScreen::OnValueChanged(Vec2 a) {
  if (!_ScrollRect) return;
  // Keeps the scroll from being pulled past its ends: 1.04 goes back to 1 and -0.02 to 0, while
  // values between are left alone.
  if (a.x >= kFullScroll) {
    _ScrollRect->SetHorizontalPosition(kFullScroll);
  } else if (a.x <= kNoScroll) {
    _ScrollRect->SetHorizontalPosition(kNoScroll);
  }
}

// Switching the object off is the whole close; the restoring is left to OnDeactivate.
void RoomsScreen::OnCloseClick() { Self().SetActive(false); }

Routine RoomsScreen::PlayClip(AudioClip CurrentClip, float Delay) {
  // The sound setting is read once, before the delay. The lion is silenced only after it, just
  // before the clip starts, so he can talk on through the wait but not over the clip.
  if (!ChildSettings::SoundIsOn()) co_return;
  if (Delay > 0) co_await Seconds(Delay);
  if (SharedLion::Instance && SharedLion::Instance->src_audio) SharedLion::Instance->src_audio->Stop();
  if (src_audio) src_audio->Play(CurrentClip);
}

}  // namespace tovin

/*
 * Wires the parts of the app one after another, then loads the first scene. StartGame checks the
 * resources and the notches before it wires anything, so a failed check leaves no room wired and
 * no scene loaded. The playroom and the garden do not reach for the home screen themselves: they
 * are handed callbacks that show or hide it.
 */
#include "wiring/game.h"

#include "app/navigation/stack_manager.h"
#include "app/wire_app.h"
#include "content/wire_content.h"
#include "engine/assets/library.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "games/arcade/wire_arcade.h"
#include "games/catch_and_seek/wire_catch_and_seek.h"
#include "games/coloring/gallery/wire_gallery.h"
#include "games/common/progress.h"
#include "games/finding/wire_finding.h"
#include "games/matching/wire_matching.h"
#include "games/video/wire_video.h"
#include "garden/wire_garden.h"
#include "grownup/wire_grownup.h"
#include "home/screen/home_screen.h"
#include "home/wire_home.h"
#include "localisation/text/locale_text.h"
#include "parents/wire_parents.h"
#include "platform/settings.h"
#include "playroom/wire_playroom.h"
#include "profiles/wire_profiles.h"
#include "rewards/certificates/certificates_manager.h"
#include "rewards/wire_rewards.h"
#include "tracing/wire_tracing.h"

namespace tovin {
namespace {

constexpr const char* kStartupScene = "Scenes/Startup";
constexpr const char* kMainScene = "Scenes/Main";

}  // namespace

void WireRooms() {
  LocaleText::AttachToEveryText();
  WireApp();
  WireProfiles();
  WireContent();
  WireRewards();
  OnCertificateProgress.Add(ThisRun(), CertificatesManager::updateCertificateStatus);
  WireGrownUp();
  WireParents();
  WireFindingGames();
  WireMatchingGames();
  WireArcadeGames();
  WireCatchAndSeekGames();
  WireColoringGallery();
  WireVideoGames();
  // The rooms and the garden cover the home screen whole; hidden, it costs nothing to draw.
  const auto showHome = [](bool shown) {
    // Looked up at each call, because wiring comes before any scene is loaded and the home screen
    // may not exist when a room calls.
    if (HomeScreen::instance) HomeScreen::instance->Self().SetActive(shown);
  };
  WirePlayroom({.showUserName =
                    [](bool shown) {
                      // Only the drawing of the name is switched; its object stays active.
                      if (HomeScreen::instance)
                        HomeScreen::instance->UserNameLogo->Get<Canvas>()->SetEnabled(shown);
                    },
                .showHome = showHome});
  // The garden's scenery covers the game's backdrop too.
  WireGarden({.showHome = [showHome](bool shown) {
    // showHome is captured by copy, as the local one is gone once WireRooms returns.
    showHome(shown);
    if (const Ref<StackManager> stack = StackManager::Instance(); stack && stack->MainBackground)
      stack->MainBackground->SetActive(shown);
  }});
  WireHome();
  WireTracing();
}

void StartGame(bool withStartUpScene) {
  // This one template stands for all the resources, so it is looked for even when the run goes
  // straight to the main scene.
  if (!Template(kStartupScene))
    throw std::runtime_error("The game's resources are not in " + Resources().Name());
  Settings().CheckNotches(static_cast<int>(MainCamera().DisplaySize().x));
  WireRooms();
  Scene::Load(withStartUpScene ? kStartupScene : kMainScene);
}

}  // namespace tovin

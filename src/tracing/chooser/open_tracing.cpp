/*
 * Swaps the screen on top of the stack for the one that belongs to the session's tracing design.
 * The template is looked up and tested first, so a failure leaves session and stack as they were.
 */
#include "tracing/chooser/open_tracing.h"

#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/scene/templates.h"
#include "tracing/common/tracing_button_bar.h"

namespace tovin {
namespace {

// A pack that can't be found gives an empty template, which OpenTracing reports just like an
// unknown design.
Template InPack(const char* packName, const char* screenName) {
  const Pack* pack = AssetBundleManager::Bundle(packName);
  return pack ? Template(screenName, *pack) : Template();
}

Template ScreenOf(TracingDesignType design) {
  switch (design) {
    case TracingDesignType::Normal: return Template("UIPrefab/GamePlayNew");
    case TracingDesignType::FunTracing:
      return InPack(AssetBundleManager::FunTraceModeBundleName, TracingScreen::kVehicle);
    case TracingDesignType::LetterWriting:
      return InPack(AssetBundleManager::LetterWritingModeBundleName, "LetterWritingMode");
  }
  return {};
}

}  // namespace

bool OpenTracing(const std::string& loadName) {
  const TracingDesignType design = Session::tracingDesignType;
  const Template source = ScreenOf(design);
  if (!source) {
    LogError("There is no screen for tracing design {}", static_cast<int>(design));
    return false;
  }

  // Stored before the spawn, so the new screen can read it while it is being set up.
  Session::firstSelectedLetter = loadName;
  StackManager::close();
  const bool writing = design == TracingDesignType::LetterWriting;
  const Ref<Object> screen = StackManager::SpawnScreen(
      source, writing ? StackManager::staticUICanvas() : StackManager::CanvasUIInstance());
  // The other designs keep the name they were spawned with.
  if (design == TracingDesignType::Normal) screen->name = TracingScreen::kClassic;
  screen->SetActive(true);
  StackManager::Push(screen);
  if (!writing) StackManager::SpawnObjectFromResource("UIPrefab", "GamePlayUI");
  return true;
}

}  // namespace tovin

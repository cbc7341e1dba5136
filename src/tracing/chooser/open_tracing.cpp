#include "tracing/chooser/open_tracing.h"

#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/scene/templates.h"
#include "tracing/classic/classic_tracing_screen.h"
#include "tracing/common/tracing_button_bar.h"
#include "tracing/vehicle/fun_tracing_mode.h"
#include "tracing/writing/writing_screen.h"

namespace tovin {
namespace {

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

// Before its first frame, which begins with it.
void GiveFirstLetter(Object& screen, TracingDesignType design, const std::string& loadName) {
  switch (design) {
    case TracingDesignType::Normal: screen.Get<ClassicTracingScreen>()->LetterChar = loadName; return;
    case TracingDesignType::FunTracing: screen.Get<FunTracingMode>()->LetterChar = loadName; return;
    case TracingDesignType::LetterWriting: screen.Get<WritingScreen>()->firstLetter = loadName; return;
  }
}

}  // namespace

bool OpenTracing(const std::string& loadName, TracingDesignType design) {
  const Template source = ScreenOf(design);
  if (!source) {
    LogError("There is no screen for tracing design {}", static_cast<int>(design));
    return false;
  }

  StackManager::close();
  const bool writing = design == TracingDesignType::LetterWriting;
  const Ref<Object> screen = StackManager::SpawnScreen(
      source, writing ? StackManager::staticUICanvas() : StackManager::CanvasUIInstance());
  if (design == TracingDesignType::Normal) screen->name = TracingScreen::kClassic;
  GiveFirstLetter(*screen, design, loadName);
  screen->SetActive(true);
  StackManager::Push(screen);
  if (writing) return true;
  if (const Ref<Object> bar = StackManager::SpawnObjectFromResource("UIPrefab", "GamePlayUI"))
    bar->Get<TracingButtonBar>()->Serve(design);
  return true;
}

}  // namespace tovin

// A popup opened over another keeps the one beneath out of sight, so that one panel and one close button
// show.
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// The parts of a popup that cover the screen behind it; its own popups lie beside them.
constexpr const char* kCoveringParts[] = {"Dimmer", "Panel"};

// On the root of every popup. While it is open, the popup beneath it draws nothing but goes on working: a
// disabled canvas hides a subtree from sight and from presses without deactivating it.
class CoversBeneath : public Component {
 public:
  static void Describe(Schema&) {}

 private:
  void OnActivate() override {
    covered_ = Beneath();
    if (covered_) Show(*covered_, false);
  }

  void OnDeactivate() override {
    if (covered_) Show(*covered_, true);
    covered_ = nullptr;
  }

  // The popup that holds this one, else the last open popup drawn before it in the same canvas.
  Ref<Object> Beneath() const {
    const Ref<Object> parent = Self().Parent();
    if (!parent) return nullptr;
    if (const Ref<CoversBeneath> holder = parent->GetInParents<CoversBeneath>()) return holder->Self();
    Ref<Object> below;
    for (const Ref<Object>& sibling : parent->Children()) {
      if (sibling == &Self()) break;
      if (sibling->IsActive() && sibling->Pointer<CoversBeneath>()) below = sibling;
    }
    return below;
  }

  static void Show(Object& popup, bool shown) {
    for (const char* part : kCoveringParts) {
      if (const Ref<Object> found = popup.Find(part)) found->GetOrAdd<Canvas>().SetEnabled(shown);
    }
  }

  Ref<Object> covered_;
};
TOVIN_COMPONENT(CoversBeneath);

}  // namespace
}  // namespace tovin

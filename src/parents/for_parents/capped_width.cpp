#include <algorithm>
#include <string_view>

#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

// Holds a text that sizes itself to no wider than `maxWidth`. Some scripts need to keep growing.
class CappedWidth : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("maxWidth", &CappedWidth::maxWidth); }

 private:
  void OnActivate() override { Start(&CappedWidth::Cap); }
  Routine Cap() {
    co_await EndOfFrame();
    static constexpr std::string_view kGrowing[] = {"GU", "PA", "BN"};
    if (std::ranges::find(kGrowing, uiLanguage) == std::end(kGrowing)) {
      if (const Ref<SizeFitter> fitter = Self().Get<SizeFitter>()) fitter->SetEnabled(false);
    }
    if (Self().Size().x > maxWidth) Self().SetSize({maxWidth, Self().Size().y});
  }

  float maxWidth = 0;
};
TOVIN_COMPONENT(CappedWidth);

}  // namespace
}  // namespace tovin

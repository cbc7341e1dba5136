#include <algorithm>
#include <string_view>

#include "engine/scene/schema.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

// Keeps, of an object's variants, the one for the language: in a right-to-left language the one named for
// its code, elsewhere any but those.
class LanguageVariant : public Component {
  void OnFirstFrame() override {
    static constexpr std::string_view kRightToLeft[] = {"FA", "AR", "UR", "IW"};
    const std::string_view name = Self().name;
    if (UiLanguageReadsFromRight()) {
      Self().SetActive(name == uiLanguage);
    } else {
      Self().SetActive(std::ranges::find(kRightToLeft, name) == std::end(kRightToLeft));
    }
  }
};
TOVIN_COMPONENT(LanguageVariant);

}  // namespace
}  // namespace tovin

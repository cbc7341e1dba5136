#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"

namespace tovin {
namespace {

// Breaks its text, once, into lines of at most a width in world units.
class WrapToWidth : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("desiredWidthOfMesh", &WrapToWidth::desiredWidthOfMesh);
  }

 private:
  void OnFirstFrame() override {
    Text& label = *Self().Get<Text>();
    std::string wrapped, line;
    for (const std::string& word : Split(label.text, ' ')) {
      label.text = line += word + ' ';
      if (label.PreferredWidth() * std::abs(Self().WorldScale().x) > desiredWidthOfMesh) {
        line = word + ' ';
        wrapped += '\n';
      }
      wrapped += word + ' ';
    }
    label.text = wrapped;
  }

  float desiredWidthOfMesh = 20;
};
TOVIN_COMPONENT(WrapToWidth);

}  // namespace
}  // namespace tovin

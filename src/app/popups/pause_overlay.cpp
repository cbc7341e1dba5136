// Covers the game until its play button is pressed. It is not on the stack.
#include "app/display/resolution_detector.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

class PauseOverlay : public Component {
 public:
  static void Describe(Schema& schema) { schema.Handler("ResumeGame", &PauseOverlay::ResumeGame); }

 private:
  void ResumeGame() { ResolutionDetector::Instance->ResumeGame(); }
};
TOVIN_COMPONENT(PauseOverlay);

}  // namespace
}  // namespace tovin

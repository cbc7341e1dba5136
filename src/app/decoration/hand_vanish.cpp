#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Lets a hand vanish on cue.
class HandVanish : public Component {
 public:
  static void Describe(Schema& schema) { schema.Handler("TurnRed", &HandVanish::TurnRed); }

 private:
  void TurnRed() { Self().Get<Graphic>()->colour = {0, 0.5f, 0.2f, 0}; }
};
TOVIN_COMPONENT(HandVanish);

}  // namespace
}  // namespace tovin

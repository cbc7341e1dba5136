// A development aid: lets escape end a scene that has no screen stack.
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "platform/device.h"

namespace tovin {
namespace {

class QuitOnEscape : public Component {
  void OnFrame() override {
    if (Input::KeyDown(Key::Escape)) Device::Current().RequestQuit();
  }
};
TOVIN_COMPONENT(QuitOnEscape);

}  // namespace
}  // namespace tovin

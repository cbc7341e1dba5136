#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Removes a video when it has ended.
class RemoveEndedVideo : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnCompleteVideo", &RemoveEndedVideo::OnCompleteVideo);
  }

 private:
  void OnCompleteVideo() { Self().Destroy(); }
};
TOVIN_COMPONENT(RemoveEndedVideo);

}  // namespace
}  // namespace tovin

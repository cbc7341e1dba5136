/*
 * Counts frames while running and derives each layer's texture offset from that one count, so the
 * layers keep step with each other. Stopping clears the count and draws once more, which returns
 * the layers to their start.
 */
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Scrolls five layers of a backdrop, each at its own speed.
class ParallaxScroll : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("ground", &ParallaxScroll::ground)
        .Field("grass1", &ParallaxScroll::grass1)
        .Field("grass2", &ParallaxScroll::grass2)
        .Field("grass3", &ParallaxScroll::grass3)
        .Field("trees", &ParallaxScroll::trees)
        .Field("groundspeed", &ParallaxScroll::groundspeed)
        .Field("grass1speed", &ParallaxScroll::grass1speed)
        .Field("grass2speed", &ParallaxScroll::grass2speed)
        .Field("grass3speed", &ParallaxScroll::grass3speed)
        .Field("treespeed", &ParallaxScroll::treespeed)
        .Field("isAnimStop", &ParallaxScroll::isAnimStop)
        .Handler("StartAnim", &ParallaxScroll::StartAnim)
        .Handler("StopAllAnim", &ParallaxScroll::StopAllAnim);
  }

 private:
  void OnFrame() override {
    if (isAnimStop) return;
    Show();
    ++frames_;
  }
  void StartAnim() { isAnimStop = false; }
  void StopAllAnim() {
    isAnimStop = true;
    frames_ = 0;
    // OnFrame returns early once stopped, so the cleared count has to be shown here.
    Show();
  }
  void Show() const {
    Scroll(ground, groundspeed * 0.005f);
    Scroll(grass1, grass1speed * 0.01f);
    Scroll(grass2, grass2speed * 0.005f);
    Scroll(grass3, grass3speed * 0.003f);
    Scroll(trees, treespeed * 0.002f);
  }
  void Scroll(const Ref<Image>& layer, float widthsPerFrame) const {
    // A product rather than a running sum, so rounding errors don't build up. The default ground
    // moves 0.15 * 0.005 = 0.00075 a frame, giving -0.075 after 100 frames.
    if (layer) layer->uvOffset = {-widthsPerFrame * frames_, 0};
  }

  Ref<Image> ground, grass1, grass2, grass3, trees;
  float groundspeed = 0.15f;
  float grass1speed = 0.1f;
  float grass2speed = 0.1f;
  float grass3speed = 0.1f;
  float treespeed = 0.05f;
  bool isAnimStop = false;
  int frames_ = 0;
};
TOVIN_COMPONENT(ParallaxScroll);

}  // namespace
}  // namespace tovin

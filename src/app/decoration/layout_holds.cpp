// Components that hold an object's size or drawing order where a template wants it.
#include "engine/render/graphic.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"

namespace tovin {
namespace {

// Holds a size fitter back until its content has settled.
class EnableContentSize : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("thiscontent", &EnableContentSize::thiscontent).Field("delay", &EnableContentSize::delay);
  }

 private:
  void OnActivate() override {
    if (!thiscontent) return;
    thiscontent->SetEnabled(false);
    CallAfter(delay, [this] { thiscontent->SetEnabled(true); });
  }

  Ref<SizeFitter> thiscontent;
  float delay = 0.5f;
};
TOVIN_COMPONENT(EnableContentSize);

// Holds its graphic at one place in the drawing order.
class sortilngLayerManager : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("_sortingOrder", &sortilngLayerManager::_sortingOrder);
  }

 private:
  void OnCreate() override { OnFrame(); }
  void OnFrame() override {
    Sorting& sorting = Self().Get<Graphic>()->sorting;
    sorting = Sorting::At(_sortingOrder, sorting.layer);
  }

  int _sortingOrder = 0;
};
TOVIN_COMPONENT(sortilngLayerManager);

}  // namespace
}  // namespace tovin

#include "engine/render/graphic.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Holds its graphic at one place in the drawing order.
class HoldSortingOrder : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("_sortingOrder", &HoldSortingOrder::_sortingOrder); }

 private:
  void OnCreate() override { OnFrame(); }
  void OnFrame() override {
    Sorting& sorting = Self().Get<Graphic>()->sorting;
    sorting = Sorting::At(_sortingOrder, sorting.layer);
  }

  int _sortingOrder = 0;
};
TOVIN_COMPONENT(HoldSortingOrder);

}  // namespace
}  // namespace tovin

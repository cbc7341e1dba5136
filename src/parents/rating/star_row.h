#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

// Five stars that light up to the finger. The rating is taken a while after it lifts, so it can be changed.
class StarRow : public Component {
 public:
  // Raised with the stars chosen, once the rating is taken.
  static Event<int>& Rated();
  int curr_Star = 0;

  static void Describe(Schema& schema);

 private:
  void Light(int stars);
  void OnLifted();
  void Report() { Rated()(curr_Star); }

  std::vector<Ref<Object>> starContainer;  // The first child of each is its lit picture.
};

}  // namespace tovin

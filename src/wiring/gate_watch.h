#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"

namespace tovin {

// Notices anything meant for grown-ups that happens without a right answer at a gate. An answer lasts until
// the home screen is back.
class GateWatch : public Tracked {
 public:
  GateWatch();

  void Admit();
  // Asked every frame. Names the screen, the outward request or the change of child; normally empty.
  std::string Breach();

 private:
  std::string GrownUpDeed();

  std::optional<double> admittedAt_;
  size_t requestsSeen_ = 0;
  std::string childSeen_;
};

}  // namespace tovin

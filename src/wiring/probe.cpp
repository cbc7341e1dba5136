#include "wiring/probe.h"

namespace tovin {

GameProbe MakeProbe() {
  GameProbe probe;
  return probe;
}

}  // namespace tovin

#include "engine/core/run.h"

#include <vector>

namespace tovin {
namespace {

struct RunState {
  void* state;
  void (*reset)(void*);
};

// Never freed: static state may be reached while other statics are being destroyed.
std::vector<RunState>& States() {
  static auto& states = *new std::vector<RunState>;
  return states;
}

}  // namespace

void AddRunState(void* state, void (*reset)(void*)) { States().push_back({state, reset}); }

void ResetRunState() {
  for (size_t i = States().size(); i-- > 0;) States()[i].reset(States()[i].state);
}

const Tracked* ThisRun() {
  static Tracked& run = PerRun<Tracked>();
  return &run;
}

}  // namespace tovin

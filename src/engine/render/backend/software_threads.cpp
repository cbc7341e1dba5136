/*
 * Caps a software rasteriser's threads through an environment variable; the overload without
 * parameters passes in this machine's processor count.
 */
#include "engine/render/backend/software_threads.h"

#include <cstdlib>
#include <string>
#include <thread>

namespace tovin {

namespace {
constexpr char kVariable[] = "LP_NUM_THREADS";
}  // namespace

void ChooseSoftwareThreads(int processors) {
  const char* given = std::getenv(kVariable);
  // A count of 0, for an unknown machine, also returns here.
  if ((given && *given) || processors <= kSoftwareThreads) return;
  setenv(kVariable, std::to_string(kSoftwareThreads).c_str(), 1);
}

void ChooseSoftwareThreads() { ChooseSoftwareThreads(static_cast<int>(std::thread::hardware_concurrency())); }

}  // namespace tovin

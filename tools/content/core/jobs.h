#pragma once

#include <functional>
#include <vector>

namespace tovin::tool {

using Job = std::function<void()>;

// Runs independent jobs on all cores. If any throws, the rest still run, and one error then lists every
// failure.
void RunJobs(const std::vector<Job>& jobs);

}  // namespace tovin::tool

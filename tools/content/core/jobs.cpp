/*
 * Threads draw job numbers from one atomic counter, so no job runs twice and a slow one holds up
 * only its own thread.
 */
#include "content/core/jobs.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/core/strings.h"

namespace tovin::tool {

void RunJobs(const std::vector<Job>& jobs) {
  // One slot per job lets threads record failures without a lock, and keeps the messages in job
  // order.
  std::vector<std::string> failures(jobs.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (const std::exception& error) {
        failures[i] = error.what();
      }
    }
  };
  {
    // Leaving this block joins the threads, so the failures are complete when read.
    std::vector<std::jthread> threads;
    const size_t count = std::min<size_t>(jobs.size(), std::thread::hardware_concurrency());
    while (threads.size() + 1 < count) threads.emplace_back(work);
    // The caller works too, hence the `+ 1` above; if the core count is unknown and given as 0, it
    // does everything.
    work();
  }
  std::erase(failures, "");
  if (!failures.empty()) throw std::runtime_error(Join(failures, "\n"));
}

}  // namespace tovin::tool

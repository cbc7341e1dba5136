/*
 * Hands each line to the sink set last, or drops it if null.
 */
#include "engine/core/log.h"

namespace tovin {
namespace {
LogSink currentSink = nullptr;
}

void SetLogSink(LogSink sink) { currentSink = sink; }

void WriteLog(LogLevel level, std::string_view line) {
  if (currentSink) currentSink(level, line);
}

}  // namespace tovin

/*
 * Formats log lines and passes them with their level to WriteLog, which gives them to the one
 * sink. The three templates differ only in level, and their format strings are checked against the
 * argument types.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace tovin {

enum class LogLevel { Message, Warning, Error };

// Lines are dropped until the program says where they go.
using LogSink = void (*)(LogLevel level, std::string_view line);
void SetLogSink(LogSink sink);
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  // The text is built before WriteLog looks for a sink, so a dropped line still costs its
  // formatting.
  WriteLog(LogLevel::Message, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace tovin

// Dates and times of day. A moment is seconds since 1970, as Clock::WallTime gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovin {

// How a moment is kept in a preference.
inline constexpr const char* kStoredTimeFormat = "%Y-%m-%d %H:%M:%S";

// In the device's time zone, with English names; the formats are those of strftime.
std::string FormatLocalTime(double moment, const char* format = kStoredTimeFormat);
// The month and year as a language writes them on their own, its digits those of English: "June 2025",
// "junio de 2025". `language` is a code such as "ES".
std::string FormatLocalMonth(double moment, std::string_view language);
std::optional<double> ParseLocalTime(const std::string& text, const char* format = kStoredTimeFormat);

// The stored 64-bit form: 100-nanosecond ticks since the year 1, with the top two bits marking local time.
int64_t ToDateValue(double moment);
double FromDateValue(int64_t value);

}  // namespace tovin

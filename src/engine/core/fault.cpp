/*
 * Logs faults and gathers them until TakeFaults() hands them over and leaves the list empty.
 * Exceptions caught by Guarded arrive through ReportCurrentException and are turned into text
 * here.
 */
#include "engine/core/fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

// Nobody collects faults in the shipped game, so one that recurs every frame must not fill memory.
constexpr size_t kMostFaultsKept = 100;
std::vector<std::string> faults;

}  // namespace

void ReportFault(std::string description) {
  LogError("fault: {}", description);
  if (faults.size() < kMostFaultsKept) faults.push_back(std::move(description));
}

std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

void ReportCurrentException(const std::string& place) {
  try {
    // Throws the exception being handled again to learn its type; with none in flight this would
    // end the program.
    throw;
  } catch (const std::exception& exception) {
    ReportFault(place + ": " + exception.what());
  } catch (...) {
    ReportFault(place + ": unknown exception");
  }
}

std::string TypeName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = Replace(demangled ? demangled : type.name(), "tovin::", "");
  // The demangler allocates with malloc, and gives null on failure, which free accepts.
  std::free(demangled);
  return name;
}

}  // namespace tovin

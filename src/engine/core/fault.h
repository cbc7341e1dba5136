// A fault is what should never happen. It is logged, ends only the callback it happened in, and
// fails any test or playtest.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace tovin {

// Thrown to abandon the current callback.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Records a fault and carries on.
void ReportFault(std::string description);
// The faults since the last call.
std::vector<std::string> TakeFaults();
// Only inside a catch block.
void ReportCurrentException(const std::string& place);
std::string TypeName(const std::type_info& type);

// Runs a callback; an exception that leaves it becomes a fault.
template <class Callback>
void Guarded(const char* place, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    ReportCurrentException(place);
  }
}

}  // namespace tovin

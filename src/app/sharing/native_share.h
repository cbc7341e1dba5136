#pragma once

namespace tovin {

// Handing a picture or a link to the system's own share sheet.
class NativeShare {
 public:
  // Everywhere but on a car's display.
  static bool IsAvailable();
};

}  // namespace tovin

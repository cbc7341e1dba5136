#pragma once

#include <string>

namespace tovin {

// Shares and prints; the caller has passed the grown-up gate. A desktop has no share sheet, so sharing saves
// the picture and its message in the pictures folder, says where, and opens it. For all three, an empty
// `filePath` stands for the game's own picture.
class NativeShareController {
 public:
  // No desktop app can be aimed at, so `ApplicationName` changes nothing.
  static void onNativeShare(const std::string& ApplicationName, const std::string& ShareFromScreen,
                            const std::string& filePath);
  static void onNativeShareWithImage(const std::string& filePath);
  static void PrintButtonClicked(const std::string& orientation, const std::string& screenType,
                                 const std::string& filePath);
};

}  // namespace tovin

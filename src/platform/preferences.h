#pragma once

#include <string>
#include <string_view>

namespace tovin {

// The device-wide store of integers and strings. A key holds one or the other; asking for the other kind
// gives the fallback. The changes of a frame replace the file at its end, so a killed game loses at most
// the frame it was killed in. Until Open is called the values live in memory only.
class Preferences {
 public:
  static constexpr const char* kFileName = "playerprefs.dat";

  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Replaces the file through WriteFile, if anything changed. Done at once on pause and on quitting.
  static void Save();
  // The same at the end of every frame, except that a save that failed is tried again only a little later.
  static void SaveChanges();

  // A damaged file is set aside, and whatever can still be read from it is kept. One that cannot be read is
  // left as it is: the game plays on the fallbacks and saves nothing over it until a later Open reads it.
  static void Open(const std::string& path);
  // Saves, then forgets the file and every value.
  static void Close();
};

}  // namespace tovin

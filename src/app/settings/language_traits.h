#pragma once

#include <string_view>

namespace tovin {

// What a language's teaching and the screens around it allow. Without a code they speak of the interface
// language; a given code is taken as it is.
struct LanguageTraits {
  static bool IsLatin(std::string_view code = {});
  static bool IsPhonic(std::string_view code = {});
  static bool IsHindiLike();
  static bool HasOwnDigits();
  static bool IsArabicScript();
  static bool HasLetterColoring();
  static bool HasMessageForAdults();
  static bool HasFullOurStory();
  static bool HasShortStory();
  static bool HasOurStoryVideo();
  static bool HasSpeech();
  static bool HasToyShop();
  // Certificates of the other scripts leave out the word "certificate" on the ribbon.
  static bool LeavesCertificateWordOut() { return !IsLatin(); }
};

}  // namespace tovin

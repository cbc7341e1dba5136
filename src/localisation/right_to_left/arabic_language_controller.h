#pragma once

#include <string>
#include <string_view>

#include "app/common/singleton.h"
#include "engine/core/event.h"

namespace tovin {

class Text;

// Writes numbers as a language does, and tells the mirroring components when to look at the language again.
class ArabicLanguageController : public Singleton<ArabicLanguageController> {
 public:
  static inline Event<>& LanguageChange = PerRun<Event<>>();

  // In the digits of any language, not only Arabic; in Malayalam and Tamil, in words.
  static std::string NumberConvertToArabic(std::string_view number, std::string_view locale);
  // Rewrites each digit of the text on its own.
  static void SetTablenamelocalization(Text& setText, std::string_view locale);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace tovin

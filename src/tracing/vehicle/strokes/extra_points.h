// Hand-made corrections that lengthen single strokes of single letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tovin {

struct CurrentPartRelatedData {
  int currentPart = 0;  // From 1.
  int pointsToAddAtStart = 1;
  int pointsToAddAtEnd = 1;

  static void Describe(Schema& schema);
};

struct LetterData {
  std::string Letter;  // Its load name.
  std::vector<CurrentPartRelatedData> currentPartRelatedData;

  static void Describe(Schema& schema);
};

struct LettersContainer {
  bool ISCapitalLetters = true;
  std::vector<LetterData> letterData;

  static void Describe(Schema& schema);
};

struct ManualDataForFuntracing {
  std::string LanguageCode;
  std::vector<LettersContainer> lettersContainer;

  static void Describe(Schema& schema);
};

// The corrections of every language. Of two entries for a language, the later counts.
//   <ExtraPoints><language code="EN"><letters capital="true"><letter name="Q">
//     <stroke number="2" atStart="1" atEnd="2"/>
class ExtraPoints : public Component {
 public:
  std::vector<ManualDataForFuntracing> manualDataForFuntracing;

  static void Describe(Schema& schema);
  static bool IsLettersSameAsEnglish(std::string_view languageCode);
  static bool IsLettersSameAsHindi(std::string_view languageCode);

  // Empty when the letter needs none.
  std::vector<CurrentPartRelatedData> GetPointsDataForLetter(std::string_view languageCode,
                                                             std::string_view letter,
                                                             bool isCapitalLetter) const;
};

}  // namespace tovin

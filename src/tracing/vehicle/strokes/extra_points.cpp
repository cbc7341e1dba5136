/*
 * Finds by how many points the strokes of a letter are to be lengthened. The Describe functions
 * tie the nested data (language, letter case, letter, stroke) to the names it is written under,
 * and GetPointsDataForLetter walks down the same levels to one letter's list, which it returns as
 * a copy.
 */
#include "tracing/vehicle/strokes/extra_points.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace tovin {

void CurrentPartRelatedData::Describe(Schema& schema) {
  schema.Field("number", &CurrentPartRelatedData::currentPart)
      .Field("atStart", &CurrentPartRelatedData::pointsToAddAtStart)
      .Field("atEnd", &CurrentPartRelatedData::pointsToAddAtEnd);
}

void LetterData::Describe(Schema& schema) {
  schema.Field("name", &LetterData::Letter).List("stroke", &LetterData::currentPartRelatedData);
}

void LettersContainer::Describe(Schema& schema) {
  schema.Field("capital", &LettersContainer::ISCapitalLetters).List("letter", &LettersContainer::letterData);
}

void ManualDataForFuntracing::Describe(Schema& schema) {
  schema.Field("code", &ManualDataForFuntracing::LanguageCode)
      .List("letters", &ManualDataForFuntracing::lettersContainer);
}

TOVIN_COMPONENT(ExtraPoints);
TOVIN_COMPONENT_FORMERLY(ExtraPoints, FuntracingSO);

void ExtraPoints::Describe(Schema& schema) { schema.List("language", &ExtraPoints::manualDataForFuntracing); }

bool ExtraPoints::IsLettersSameAsEnglish(std::string_view languageCode) {
  constexpr std::string_view kCodes[] = {"AF", "FR", "IN", "IT", "MS", "DE"};
  return std::count(std::begin(kCodes), std::end(kCodes), languageCode) > 0;
}

bool ExtraPoints::IsLettersSameAsHindi(std::string_view languageCode) {
  return languageCode == "NE" || languageCode == "MR";
}

std::vector<CurrentPartRelatedData> ExtraPoints::GetPointsDataForLetter(std::string_view languageCode,
                                                                        std::string_view letter,
                                                                        bool isCapitalLetter) const {
  // Languages that share letters are looked up under one code: "FR" becomes "EN", so an entry
  // filed under "FR" itself is not read. The match is exact, so "fr" stays as it is.
  if (IsLettersSameAsEnglish(languageCode)) languageCode = "EN";
  if (IsLettersSameAsHindi(languageCode)) languageCode = "HI";
  // Just one entry is used: a later "EN" hides an earlier one whole, even for letters that the
  // later one lacks.
  const auto language = std::find_if(manualDataForFuntracing.rbegin(), manualDataForFuntracing.rend(),
                                     [&](const auto& entry) { return entry.LanguageCode == languageCode; });
  if (language == manualDataForFuntracing.rend()) return {};
  for (const LettersContainer& container : language->lettersContainer) {
    if (container.ISCapitalLetters != isCapitalLetter) continue;
    for (const LetterData& data : container.letterData) {
      // The first match wins. A letter missing from one container is still sought in the next of
      // the same case.
      if (data.Letter == letter) return data.currentPartRelatedData;
    }
  }
  return {};
}

}  // namespace tovin

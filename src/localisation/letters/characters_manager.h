#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "localisation/letters/letter.h"

namespace tovin {

struct Locale;

// Holds two alphabets, English and the interface language's own, and deals letters to the games. While the
// interface is English, the own alphabet is that of the last other language, or empty.
//
//   const std::string shown = CharactersManager::GetLetterForFunMode();
//   const PictureWord word = Random::Pick(CharactersManager::WordsOf(shown));
class CharactersManager : public Component {
 public:
  using Names = std::vector<std::string>;
  using WordsByLetter = std::map<std::string, std::vector<PictureWord>, std::less<>>;

  // `language` chooses English ("EN") or the own alphabet (any other); by default it is the gameplay
  // language. What these give lasts until the interface language changes.
  static const std::vector<Letter>& Letters(LetterCase letterCase = LetterCase::Capital,
                                            std::string_view language = {});
  // By its shown form, in either case; null if there is no such letter.
  static const Letter* Find(std::string_view show, std::string_view language = {});
  static std::vector<PictureWord> WordsOf(std::string_view show, std::string_view language = {});
  // A script without case (Tamil, Odia, Sinhala) lists each letter as both its forms: there is no choice
  // between capitals and small letters to offer.
  static bool SmallsAreCapitals(std::string_view language = {});

  // The same letters as plain lists, in teaching order.
  static const Names char_upper_en;
  static const Names char_lower_en;
  static inline Names& char_upper_show = PerRun<Names>();
  static inline Names& char_lower_show = PerRun<Names>();
  static inline Names& char_upper_load = PerRun<Names>();
  static inline Names& char_lower_load = PerRun<Names>();
  // The own letters that games other than tracing use.
  static inline Names& char_upper_nontracing = PerRun<Names>();
  static inline Names& char_lower_nontracing = PerRun<Names>();
  // Of the letters that have words.
  static inline WordsByLetter& dict_char_upper_data = PerRun<WordsByLetter>();
  static inline WordsByLetter& dict_char_lower_data = PerRun<WordsByLetter>();
  static inline WordsByLetter& dict_char_upper_data_en = PerRun<WordsByLetter>();
  static inline WordsByLetter& dict_char_lower_data_en = PerRun<WordsByLetter>();

  // The pool: the gameplay language's playable capitals, never empty. The bag: those not yet drawn.
  static inline Names& totalLetterLstFunModes = PerRun<Names>();
  static inline Names& usedLetterLstFunModes = PerRun<Names>();
  static inline Event<>& OnCharacterDataLoadedEvent = PerRun<Event<>>();

  static void localeChange(const Locale& locale);
  static void LoadEnglishData();
  static void FillFunModeList();

  // In teaching order the first time through the pool, shuffled after that.
  static std::string GetLetterForFunMode();
  static std::string GetLetterForCollectLetterMode();
  // Shuffles the bag or not; takes the letter out of the bag or not; gives the bag's first or any of the
  // pool.
  static std::string GetLetterForRecogniseMode(bool isShuffleOnceOnly, bool isRemove, bool isTakeFromUsed);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace tovin

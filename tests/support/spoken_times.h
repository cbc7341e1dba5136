// When each clip was started, a frame at a time, to hear the pauses between them:
//
//   SpokenTimes said(*this);   // listens from now on, in place of any other OnEachFrame
//   Tap(Balloon(true));
//   Wait(4);
//   EXPECT_LE(said.SilenceBetween({letter}, words), 1);
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/session.h"
#include "engine/audio/audio_clip.h"
#include "games/common/voices.h"
#include "localisation/letters/characters_manager.h"
#include "playtest/driver.h"

namespace tovin {

class SpokenTimes {
 public:
  explicit SpokenTimes(Driver& game) : game_(game) {
    game_.TakeHeard();
    game_.OnEachFrame([this] {
      for (std::string& clip : game_.TakeHeard()) said_.emplace_back(game_.Time(), std::move(clip));
    });
  }
  ~SpokenTimes() { game_.OnEachFrame({}); }
  SpokenTimes(const SpokenTimes&) = delete;
  SpokenTimes& operator=(const SpokenTimes&) = delete;

  bool Said(std::string_view clip) const {
    for (const auto& [time, name] : said_) {
      if (name == clip) return true;
    }
    return false;
  }

  // Seconds from the end of the last of `first` heard before the first of `then`, to that one's start; none
  // if either was not heard.
  std::optional<float> SilenceBetween(const std::vector<AudioClip>& first,
                                      const std::vector<AudioClip>& then) const {
    const auto among = [](const std::vector<AudioClip>& clips, const std::string& name) -> const AudioClip* {
      for (const AudioClip& clip : clips) {
        if (clip && clip.Name() == name) return &clip;
      }
      return nullptr;
    };
    std::optional<std::pair<double, const AudioClip*>> before;
    for (const auto& [time, name] : said_) {
      if (among(then, name) && before)
        return static_cast<float>(time - before->first - before->second->Length());
      if (const AudioClip* clip = among(first, name)) before.emplace(time, clip);
    }
    return std::nullopt;
  }

 private:
  Driver& game_;
  std::vector<std::pair<double, std::string>> said_;
};

// In a language that says a letter's word straight after it, as Marathi does: the letter, a breath as long as
// a speaker's, one of its words, and never a joining word.
inline void ExpectTheWordABreathAfterItsLetter(const SpokenTimes& said, const AudioClip& letter,
                                               std::string_view shown) {
  constexpr float kShortestBreath = 0.25f, kLongestBreath = 1;
  std::vector<AudioClip> words;
  for (const PictureWord& word : CharactersManager::WordsOf(shown)) words.push_back(Voice(word.id));
  const std::optional<float> silence = said.SilenceBetween({letter}, words);
  ASSERT_TRUE(silence) << "no word of " << shown << " after " << letter.Name();
  EXPECT_GE(*silence, kShortestBreath);
  EXPECT_LE(*silence, kLongestBreath);
  EXPECT_FALSE(said.Said("is_for_" + Session::gameplayLocale));
}

}  // namespace tovin

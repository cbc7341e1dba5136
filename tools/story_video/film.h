// Films a storyboard: the real game played by script, drawn by its own renderer, with the makers' voice.
#pragma once

#include <string>
#include <string_view>

namespace tovin {

// The film is in English whatever the player's language: only this language's words and sounds are in it.
constexpr std::string_view kFilmLanguage = "en";
constexpr const char* kFilmLocale = "en_US";

struct FilmSize {
  int width = 960;
  int height = 540;
  int framesPerSecond = 24;
};

// A storyboard is playtest commands (docs/playtest.md), one a line, and these of its own:
//   record         frames are filmed from here on, as the game plays
//   cut            and not from here: what follows happens between two shots
//   say CLIP       a clip of the game's own begins on the sound track now
//   music CLIP     a clip that loops quietly under the whole film
//   trace          the open tracing letter is traced, stroke by stroke, at a child's pace
// Throws std::runtime_error naming the line that failed.
void ShootFilm(const std::string& storyboard, const std::string& mp4File, const FilmSize& size = {});

}  // namespace tovin

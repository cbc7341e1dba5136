// A child's finger for the tracing tests of both styles.
#pragma once

#include <cmath>
#include <cstdlib>

#include "app/settings/session.h"
#include "support/language_test.h"
#include "tracing/common/traced_letters.h"
#include "tracing/layout/letter_layout.h"

namespace tovin {

// Presses on the stroke's start, follows it `share` of the way, swaying a quarter of the pen's width to each
// side, and lifts. `letter` is the object in whose own space the layout's points lie.
inline void TraceStroke(Driver& game, const Object& letter, const LetterStroke& stroke, float penWidth,
                        float share = 1, int pointsAFrame = 6) {
  const auto pixel = [&](Vec2 point) { return game.PixelOf(letter.ToWorld(point)); };
  const std::vector<Vec2>& points = stroke.points;
  const int last = std::lround((std::ssize(points) - 1) * share);
  game.Down(pixel(stroke.start));
  for (int step = pointsAFrame; step < last; step += pointsAFrame) {
    const Vec2 sideways = (points[step] - points[step - 1]).Normalised().Perpendicular();
    game.Move(pixel(points[step] + sideways * (std::sin(step * 0.13f) * penWidth / 4)));
  }
  game.Move(pixel(share < 1 ? points[last] : stroke.end));
  game.Up();
}

// Chooses one of the four alphabets, as the letter chooser would.
inline void SelectAlphabet(int selection, const std::string& languageCode = "EN") {
  Session::tracingType = selection;
  Session::tracingLocale = languageCode;
}

// Takes a picture of the finished letter, if TOVIN_LETTER_SHOTS names a folder for it.
inline void ShootLetter(Driver& game, const char* style, const Letter& letter) {
  if (const char* folder = std::getenv("TOVIN_LETTER_SHOTS")) {
    game.Shot(fmt::format("{}/{}_{}_{}_{:02}.png", folder, style, Session::tracingLocale,
                          Session::tracingType, letter.number));
  }
}

// The every-letter tests take every fourth language each, so that the suite spreads over its cores.
constexpr int kLanguageShares = 4;

// Starts the game in each offered language of this share, and calls `visit` with each of its letters in both
// cases.
template <class Visit>
void ForEveryTracedLetter(Driver& game, int share, Visit visit) {
  game.options.returning = true;
  const std::vector<std::string> languages = OfferedLanguages();
  for (size_t index = share; index < languages.size(); index += kLanguageShares) {
    const std::string& code = languages[index];
    StartIn(game, code);
    game.Until("MainScreen");
    const bool english = code == "EN";
    for (const int selection : {english ? Session::kEnglishCapitals : Session::kOwnCapitals,
                                english ? Session::kEnglishSmall : Session::kOwnSmall}) {
      SelectAlphabet(selection, code);
      EXPECT_FALSE(TracedAlphabet().empty()) << code;
      for (const Letter& letter : TracedAlphabet()) {
        SCOPED_TRACE(code + " " + letter.show);
        visit(letter);
      }
    }
  }
}

}  // namespace tovin

#pragma once

#include <span>
#include <string>

#include "profiles/stored/stored_value.h"

namespace tovin {

// Every game that the home screen or its fun-modes popup can start, in the order of HomeGame::All.
enum class Game {
  Trace,
  FunTrace,
  Learn,
  Match,
  Balloon,
  Memory,
  FillTheBlank,
  Video,
  LetterWriting,
  Bingo,
  UppercaseLowercase,
  Cannon,
  Submarine,
  Fish,
  Caterpillar,
  LetterColoring,
  ISpy,
  RecogniseLetter,
  CollectLetter
};

// A row of the table of games: where its screen is, the way there, and when it counts as new.
struct HomeGame {
  // What follows the press.
  enum class Road {
    Curtain,
    LetterChooser,
    CaseChooser,
    MemoryChooser,
    FunMode,
    PackScreen,
    Picker,
    CurtainOverPopup
  };

  // A stored value that is 0 until the game has been opened: an entry of the child's document, or, where
  // `perChild` is false, a device value that reads as `fallback` while unset.
  struct Badge {
    enum class Cleared { AtPress, AtOpening, ByTheGame };
    static constexpr std::string_view kMeaning = "0 while the game's button wears its \"new\" badge.";
    const char* key = nullptr;
    Cleared cleared = Cleared::AtOpening;
    bool perChild = true;
    int fallback = 0;
    int seen = 1;

    DeviceValue<int> OnDevice() const { return {key, fallback, kMeaning}; }
    // The child's entry is new only where it says "0": a document made before the game had no entry.
    ChildValue<std::string> ChildText() const { return {key, "", kMeaning}; }
    ChildValue<int> OfChild() const { return {key, 0, kMeaning}; }
  };

  Game id;
  const char* button;  // Its object's name.
  Road road;
  const char* screen;  // A template in "UIPrefab", or in the pack.
  const char* pack = nullptr;
  Badge badge = {};
  const bool* shown = nullptr;  // The grown-up's switch. The popup's games have none of their own.

  static std::span<const HomeGame> All();
  static const HomeGame& Of(Game id) { return All()[static_cast<int>(id)]; }

  bool IsInPopup() const { return !shown; }
  // This build has its screen, and any chooser on the way there.
  bool IsBuilt() const;
  // Built, switched on, available in this language, and with no damaged pack to open.
  bool IsOffered() const;
  bool IsNew() const;
  void MarkSeen() const;
};

// Whether the fun-modes popup has anything to offer, and anything new.
bool HasFunModes();
bool HasNewFunModes();

}  // namespace tovin

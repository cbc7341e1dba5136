/*
 * Holds the table of games and answers from a row whether its game exists in this build, may be
 * offered now and counts as new. IsOffered builds on IsBuilt, and the two fun-mode functions put
 * the same questions to the rows that have no switch. Nothing but the table is kept between calls:
 * switches, packs and stored badges are read afresh, so an answer can change from one call to the
 * next. MarkSeen is the one writer here, and it ends what IsNew reports.
 */
#include "home/launch/home_game.h"

#include <algorithm>

#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "content/asset_bundle_manager.h"
#include "home/launch/pack_road.h"
#include "platform/delivery/installed_check.h"
#include "platform/preferences.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

using Road = HomeGame::Road;
using Cleared = HomeGame::Badge::Cleared;

// A badge kept once for the device and cleared at the press. With fallback 0 an unset value counts
// as new; with fallback 1, as for Memory, the badge stays off until something stores 0.
constexpr HomeGame::Badge DeviceBadge(const char* key, int fallback = 0) {
  return {key, Cleared::AtPress, false, fallback};
}

const char* ChooserOf(Road road) {
  if (road == Road::LetterChooser) return "LetterSelection";
  return road == Road::MemoryChooser ? "SelectMemoryCase" : nullptr;
}

}  // namespace

// The rows must stand in the order of the Game enum, because Of uses the enum value as an index:
// Game::Bingo is 9 and needs the tenth row. The table is static, so pointers to its rows stay
// valid for the whole run.
std::span<const HomeGame> HomeGame::All() {
  // clang-format off
  static const HomeGame games[] = {
    {Game::Trace, "TraceButton", Road::LetterChooser, "GamePlayNew", nullptr, {}, &ChildSettings::tracingShown},
    {Game::FunTrace, "FunTraceButton", Road::LetterChooser, "FunTracingMode", "mode_funtrace", {"IsFunTracingModeBadge"},
     &ChildSettings::funTracingShown},
    {Game::Learn, "FindLetterButton", Road::CaseChooser, "FindLetter", nullptr, {}, &ChildSettings::learnShown},
    {Game::Match, "MatchLetterButton", Road::Curtain, "MatchLetter", nullptr, {}, &ChildSettings::matchShown},
    {Game::Balloon, "BalloonPopButton", Road::Curtain, "BalloonMode", nullptr, DeviceBadge("BalloonModeUpdate"),
     &ChildSettings::balloonPopShown},
    {Game::Memory, "MemoryCardsButton", Road::MemoryChooser, "SelectMemoryCase", nullptr, DeviceBadge("IsMemoryModeBadge", 1),
     &ChildSettings::memoryCardsShown},
    {Game::FillTheBlank, "FillTheBlankButton", Road::Curtain, "FillTheBlankMode", nullptr, DeviceBadge("New_filltheblankMode", 1),
     &ChildSettings::fillTheBlankShown},
    {Game::Video, "VideoButton", Road::Curtain, "AutoMode", "mode_video",
     {.key = "IsAutoModeBadge", .cleared = Cleared::AtPress, .seen = 2}, &ChildSettings::videoLessonsShown},

    {Game::LetterWriting, "LetterWritingButton", Road::LetterChooser, "LetterWritingMode", "mode_letterwriting",
     {"IsLetterWritingModeBadge"}},
    {Game::Bingo, "BingoButton", Road::Curtain, "BingoMode", nullptr, {"IsBingoModeBadge", Cleared::ByTheGame}},
    {Game::UppercaseLowercase, "UppercaseLowercaseAndObjectsButton", Road::Curtain, "UppercaseLowercaseAndObjects",
     nullptr, {"IsUppercaseLowercaseAndObjectsBadge", Cleared::ByTheGame}},
    {Game::Cannon, "CannonButton", Road::FunMode, "CannonMode", nullptr, DeviceBadge("IsNewContentAvailable")},
    {Game::Submarine, "SubmarineButton", Road::FunMode, "SubmarineMode"},
    {Game::Fish, "FishButton", Road::PackScreen, "FishingMode_GamePlay", "mode_fishing", {"IsFishModeBadge"}},
    {Game::Caterpillar, "CaterpillarButton", Road::PackScreen, "CaterpillarMode", "mode_caterpillar",
     {"IsCaterpillarModeBadge"}},
    {Game::LetterColoring, "LetterColoringButton", Road::Picker, "SelectColoringLetter", "mode_lettercoloring",
     {"IsLetterColoringModeBadge"}},
    {Game::ISpy, "ISpyButton", Road::Curtain, "ISpyMode", nullptr, {"IsISpyModeBadge", Cleared::ByTheGame}},
    {Game::RecogniseLetter, "RecogniseLetterButton", Road::CurtainOverPopup, "RecogniseLetterMode_GamePlay",
     "mode_recogniseletter", {"IsRecogniseLetterModeBadge"}},
    {Game::CollectLetter, "CollectLetterButton", Road::CurtainOverPopup, "CollectLetterMode", "mode_collectletter",
     {"IsCollectLetterModeBadge"}},
  };
  // clang-format on
  return games;
}

bool HomeGame::IsBuilt() const {
  const char* chooser = ChooserOf(road);
  if (chooser && !StackManager::HasScreen("UIPrefab", chooser)) return false;
  // A pack that ships but is not loaded is enough, so a game can be offered before its download.
  return StackManager::HasScreen("UIPrefab", screen) || (pack && PackRoad::Ships(pack, screen));
}

bool HomeGame::IsOffered() const {
  if (shown && !*shown) return false;
  if (id == Game::LetterColoring && !LanguageTraits::HasLetterColoring()) return false;
  // Every game takes letters and voices from the English pack.
  if (InstalledPackCheck::IsBroken(AssetBundleManager::defaultsName)) return false;
  return IsBuilt();
}

bool HomeGame::IsNew() const {
  // Until its pack has come a game is not new, so PackButton does not show the badge beside the
  // download icon.
  if (!badge.key || (pack && !PackRoad::WasDelivered(pack))) return false;
  if (badge.perChild) return UserDataManager::GetPrefsValueString(badge.key) == "0";
  return Preferences::GetInt(badge.key, badge.fallback) == 0;
}

// The seen value for Video is 2: a child's entry of 0 or 1 becomes 2, and a 2 is left alone. A
// device badge is written without that comparison.
void HomeGame::MarkSeen() const {
  if (!badge.key) return;
  if (!badge.perChild) return Preferences::SetInt(badge.key, badge.seen);
  if (UserDataManager::GetPrefsValueInt(badge.key) < badge.seen)
    UserDataManager::SetPrefsValue(badge.key, badge.seen);
}

bool HasFunModes() {
  return std::ranges::any_of(HomeGame::All(),
                             [](const HomeGame& game) { return game.IsInPopup() && game.IsOffered(); });
}

bool HasNewFunModes() {
  return std::ranges::any_of(HomeGame::All(), [](const HomeGame& game) {
    // A badge on a game that is not offered must not light the popup's button, as the child would
    // not find the game there.
    return game.IsInPopup() && game.IsNew() && game.IsOffered();
  });
}

}  // namespace tovin

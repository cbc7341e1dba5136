/*
 * Plays the memory card game and its chooser as a child would, from the home screen through
 * pairing and winning to leaving. Every round rests on Memorise, which reads the six cards while
 * the preview shows them and stores the places of the pairs. Turn, Miss and Finish then tap from
 * those places. A new deal moves the letters, so Memorise has to run again after it and before the
 * next taps.
 */
#include <algorithm>

#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/ui/toggle.h"
#include "games/common/voices.h"
#include "games/matching/memory/memory_chooser.h"
#include "games/matching/memory/memory_deal.h"
#include "games/matching/memory/memory_game.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/letters/letter.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "profiles/user_data_manager.h"
#include "rewards/certificates/certificates_manager.h"
#include "support/earned.h"
#include "support/language_test.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "MemoryCard";
constexpr const char* kChooser = "SelectMemoryCase";
constexpr const char* kLetters = "btn_LetterToLetter/Toggle";
constexpr const char* kPictures = "btn_LetterToImage/Toggle";

class MemoryCards : public RoundGameTest {
 protected:
  using Pair = std::pair<int, int>;

  static std::string Card(int place) { return "MemoryCardPanel/Card" + std::to_string(place + 1); }
  Object& On(int place, std::string_view name) { return *Get(Card(place)).FindBelow(name); }
  bool IsFaceUp(int place) { return On(place, "MemoryCard_Open").IsActive(); }
  bool HandIsOn(int place) {
    return Count("hand_click") == 1 && Get("hand_click").IsInside(Get(Card(place)));
  }
  bool IsTicked(const char* toggle) { return Get(toggle).Get<Toggle>()->IsOn(); }

  // The letter that a card shows, or that its picture begins with.
  std::string Read(int place) {
    if (On(place, "Txt_SightWord").IsActive()) return TextOf(Card(place));
    // Memorise sets this to zero first, so after a deal it holds the number of cards showing a
    // picture.
    ++picturesSeen;
    const std::string picture = On(place, "Image_SightWord").Get<Image>()->sprite.Name();
    for (const Letter& letter : CharactersManager::Letters()) {
      if (std::ranges::count(letter.words, picture, &PictureWord::id) > 0) return letter.show;
    }
    throw DriverError("no letter for " + picture);
  }
  // Watches the preview, and remembers where the pairs are.
  void Memorise() {
    Until([this] { return IsFaceUp(5) && Get(Card(5)).scale.x == 1; });
    picturesSeen = 0;
    Letters seen;
    pairs.clear();
    for (int place = 0; place < 6; ++place) {
      seen.push_back(Read(place));
      // Finds the earliest card with the same letter, which is the card itself when the letter is
      // new. With A S S A E E, place 2 finds 1, place 3 finds 0 and place 5 finds 4, giving (1,2),
      // (0,3) and (4,5).
      const int first = std::ranges::find(seen, seen.back()) - seen.begin();
      if (first != place) pairs.emplace_back(first, place);
    }
    // Sorting puts that example in the order (0,3), (1,2), (4,5). Place 0 then belongs to
    // pairs[0], which the tests rely on when they name card 0 directly.
    std::ranges::sort(pairs);
    ASSERT_EQ(pairs.size(), 3u);
    UntilInputAllowed();
    for (int place = 0; place < 6; ++place) EXPECT_FALSE(IsFaceUp(place));
  }
  // From the chooser.
  void Begin() {
    TapWhenReady("btnContinue");
    Until([this] { return Top() == kGame; });
    Memorise();
  }
  bool TakesTaps(const std::string& name) {
    return InputAllowed() && IsTappable(name) && Get(name).Get<Selectable>()->IsUsable();
  }
  void Turn(int place) {
    Until([&] { return TakesTaps(Card(place)); });
    Tap(Card(place));
  }
  void Turn(Pair pair) {
    Turn(pair.first);
    Turn(pair.second);
  }
  // Turns the first cards of two different pairs, which cannot match, and leaves pairs[0] alone so
  // that it works whether or not that pair has been found. The wait gives both cards time to close
  // again.
  void Miss() {
    Turn({pairs[1].first, pairs[2].first});
    Wait(2.6f);
  }
  void Finish() {
    for (const Pair& pair : pairs) Turn(pair);
  }

  std::vector<Pair> pairs;
  int picturesSeen = 0;
};

TEST_F(MemoryCards, BothKindsArePlayedThroughARewardAndLeftInEveryLanguage) {
  // A family for each language: one that borrows English's letters would carry on from English's counts.
  const std::string families = DataFolder();
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    options.dataFolder = JoinPath(families, language);
    OpenFromHome({"MemoryCardsButton"}, kChooser, language);
    // The sample is the first letter that has a picture: Punjabi's chart begins with ੳ, which has none.
    EXPECT_EQ(TextOf("btn_LetterToImage/Left"), LettersWithWords(CharactersManager::Letters()).front());
    // Letters come first, so even rounds show letters alone and odd rounds a letter and a picture
    // in each pair: rounds 0 to 4 give 0, 3, 0, 3 and 0 pictures.
    MemoryGame::kPicturesComeNext.Set(0);
    if (!IsTicked(kPictures)) Tap(kPictures);
    TapWhenReady("btnContinue");
    Until([this] { return Top() == kGame; });

    for (int round = 0; round < 5; ++round) {
      Memorise();
      EXPECT_TRUE(Session::isTouchAvailable);  // Next takes it away, and every deal gives it back.
      EXPECT_EQ(picturesSeen, round % 2 == 0 ? 0 : 3);
      EXPECT_EQ(Count("GameplayClose"), 1);
      EXPECT_TRUE(IsVisible("MemoryCard/Lion") && !IsVisible("GamePlayBG/Lion"));
      Miss();
      EXPECT_FALSE(IsFaceUp(pairs[1].first) || IsFaceUp(pairs[2].first));
      // Drops the sounds of the preview and the miss, so the checks below can only be met by the
      // winning pairs.
      TakeHeard();
      Finish();
      EXPECT_TRUE(Heard("giggle_pella"));
      EXPECT_TRUE(Heard(LetterVoice(Read(pairs[0].second)).Name()));
      if (round % 2 == 1) {
        const std::string word = On(0, "Image_SightWord").Get<Image>()->sprite.Name();
        EXPECT_TRUE(Heard(Voice(word + "1").Name()) || Heard(Voice(word).Name()));
      }
      if (round == 4) break;
      PressNext();
      UntilNextRound(kGame);
    }
    Wait(5);
    // Five rounds of three pairs make 15 for both ids. The count starts from nothing because each
    // language has its own data folder.
    for (const int id : {8, 11}) EXPECT_EQ(CertificatesManager::getCertificateCompleteCount(id), "15");
    DragHandle();
    ExpectHome(kGame);
    EXPECT_EQ(MemoryGame::kPicturesComeNext.Get(), 1);  // The next visit begins with pictures.
  }
}

TEST_F(MemoryCards, TheHandLeadsANewChildAndReturnsAtEverySecondWrongPair) {
  OpenFromHome({"MemoryCardsButton"}, kChooser);
  Begin();
  EXPECT_TRUE(HandIsOn(0));
  Turn(0);
  EXPECT_TRUE(HandIsOn(pairs[0].second));
  Turn(pairs[0].second);
  EXPECT_EQ(MemoryHelp::kHadFirstHelp.Get(), 1);

  // A showHelp of 1 turns the hand off, so even the second miss brings none. The third comes with
  // help on again and is not enough by itself.
  for (const int helpOff : {1, 1, 0}) {
    ChildSettings::showHelp = helpOff;
    Miss();
    EXPECT_EQ(Count("hand_click"), 0);
  }
  // Help is still on from the loop's last pass, so this is the second miss in a row with it on.
  // The first pair is found by now, and the hand starts at the next one.
  Miss();
  EXPECT_TRUE(HandIsOn(pairs[1].first));
  Turn(pairs[1].first);
  EXPECT_TRUE(HandIsOn(pairs[1].second));
}

TEST_F(MemoryCards, AnOpenOrFoundCardNeverCountsAgainAndALetterWithoutAPictureStaysALetter) {
  OpenFromHome({"MemoryCardsButton"}, kChooser);
  TapWhenReady(kPictures);
  TapWhenReady(kLetters);
  ASSERT_EQ(MemoryChooser::Chosen(), MemoryChooser::Pairs::Pictures);
  Session::gameplayLocale = "XX";  // With no alphabet it gets the English letters, but not their words.
  Begin();
  EXPECT_EQ(picturesSeen, 0);

  // Eight taps on the same two cards: the first two find the pair, and the other six must add
  // nothing.
  for (int again = 0; again < 4; ++again) Turn(pairs[1]);
  // One card tapped twice must not pair with itself. It stays open, so tapping its partner alone
  // completes the pair below.
  Turn({pairs[0].first, pairs[0].first});
  Wait(6);
  EXPECT_FALSE(IsVisible("btnFindNext") || On(0, "MemoryCard_Completed").IsActive());
  Turn(pairs[0].second);
  Turn(pairs[2]);
  UntilTappable("btnFindNext");
}

TEST_F(MemoryCards, SurvivesTwoFingersAResizeAPauseAndBackAtAnyMoment) {
  // How long the child plays before going back: 0 leaves at once, and longer times reach further
  // into the round.
  for (const float seconds : {0.f, 2.f, 3.5f, 6.5f, 9.5f, 12.2f, 13.5f, 15.5f}) {
    SCOPED_TRACE(seconds);
    OpenFromHome({"MemoryCardsButton"}, kChooser);
    Begin();
    Down(CentreOf(Card(0)));
    Down(CentreOf(Card(1)), 1);
    Up(1);
    Up();
    Resize(1024, 768);
    Pause();
    Resume();
    // The first finger's card is open and the second finger's is not, which is why the list of
    // taps begins with the partner of card 0.
    EXPECT_FALSE(IsFaceUp(1));

    // A child who knows the pairs taps as early as she can.
    std::vector<std::string> taps = {Card(pairs[0].second), Card(pairs[1].first),  Card(pairs[1].second),
                                     Card(pairs[2].first),  Card(pairs[2].second), "btnFindNext"};
    for (const double until = Time() + seconds; Time() < until; Step()) {
      // Step still runs after continue, so game time passes while the next card is not ready and
      // the loop can end.
      if (taps.empty() || !TakesTaps(taps.front())) continue;
      Tap(taps.front());
      taps.erase(taps.begin());
    }
    PressBackTwice();
    ExpectHome(kGame);
    EXPECT_FALSE(SeesawRabbit::instance->isRabbitInGamePlay);
    Resize(1136, 640);
  }
}

TEST_F(MemoryCards, TheChooserRemembersKeepsOneKindTickedAndIgnoresAPressWhileLocked) {
  const auto ticks = [this] { return std::pair{IsTicked(kLetters), IsTicked(kPictures)}; };
  OpenFromHome({"MemoryCardsButton"}, kChooser);
  Tap(kLetters);
  Tap(kPictures);
  EXPECT_EQ(ticks(), std::pair(true, false));
  TapWhenReady(kPictures);
  TapWhenReady(kLetters);
  Tap("btnClose");
  Until("MainScreen");

  Restart();
  OpenFromHome({"MemoryCardsButton"}, kChooser);
  EXPECT_EQ(ticks(), std::pair(false, true));
  EXPECT_EQ(MemoryChooser::Chosen(), MemoryChooser::Pairs::Pictures);
  PressKey("Escape");
  Until("MainScreen");
  EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"});
}

// A child who cannot read hears what it asks, in the language of the interface.
TEST_F(MemoryCards, TheChooserAsksItsQuestionAloud) {
  for (const std::string language : {"EN", "AR"}) {
    SCOPED_TRACE(language);
    Stop();
    OpenFromHome({"MemoryCardsButton"}, kChooser, language);
    UntilHeard("select_cards_" + language, 2);
  }
}

TEST_F(MemoryCards, TheFinishingSoundRepeatsUntilNext) {
  OpenFromHome({"MemoryCardsButton"}, kChooser);
  Begin();
  Finish();
  ExpectRepeatsUntilNext(kGame, "tada");
}

TEST_F(MemoryCards, TheDealNeverSpellsAFilteredWord) {
  StartIn(*this, "EN");
  Wait(3);
  for (int deal = 0; deal < 2000; ++deal) {
    Letters cards = GenerateRandomThreeWords({"A", "S", "E", "X"});
    const std::string rows = Join(cards, "");
    // The six cards lie in two rows of three, so only the first and last three letters read as a
    // word: A S S E A E is refused, while E A S S E A is allowed, its run being split between the
    // rows.
    EXPECT_FALSE(rows.starts_with("ASS") || rows.ends_with("ASS")) << rows;
    EXPECT_EQ(std::ranges::count(cards, "A"), 2) << rows;
  }
}

TEST_F(MemoryCards, AWinIsCountedAsItIsJudgedAndKeptWhenTheChildLeavesAtOnce) {
  OpenFromHome({"MemoryCardsButton"}, kChooser);
  TapWhenReady("btnContinue");
  Until([this] { return Top() == kGame; });
  ExpectCountedAsJudged(*this, {.win =
                                    [&] {
                                      // A new deal moves the pairs, and without this Finish would
                                      // tap the places of the previous round.
                                      Memorise();
                                      Finish();
                                    },
                                .untilNext = [&] { UntilTappable("btnFindNext"); },
                                .next = [&] { PressNext(), UntilNextRound(kGame); },
                                .leave = [&] { PressBackTwice(); }});
}

}  // namespace
}  // namespace tovin

/*
 * Gives two kinds of help: a line with a hand that travels from a letter to its partner, and a
 * wiggle that passes over the unmatched balloons. ShowPairOf picks the pair and starts the hand's
 * routine, which only writes its progress; OnLateFrame turns that into places between the two
 * moving balloons. A stored device value ends the routine's loop, and Dismiss sets it and removes
 * what is shown.
 */
#include "games/matching/match_letter/match_help.h"

#include <algorithm>

#include "app/settings/child_settings.h"
#include "engine/effects/ribbon.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "games/matching/match_letter/letter_holder.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr ChildValue<int> kDemonstrated{"MatchHintShowed", 0,
                                        "1 once the hand showed her how letters are matched."};
constexpr DeviceValue<int> kHandStopped{"missMatched", 0, "1 while the matching hand is to stop showing."};
constexpr int kWrongDropsForHelp = 2;
constexpr float kDemonstrationHandDelay = 0.4f;
constexpr float kHandPressDelay = 0.2f;
constexpr float kHandSeconds = 3;
constexpr float kHandRest = 1.8f;
// Once the hand has shown the way this often in a row, it waits longer before it shows it again.
constexpr int kShowingsBeforeLongRest = 3;
constexpr float kLongHandRest = 6;
constexpr float kWigglePeriod = 10;
constexpr float kWiggleLag = 0.25f;

}  // namespace

TOVIN_COMPONENT(MatchHelp);

void MatchHelp::Describe(Schema& schema) { schema.Field("holders", &MatchHelp::holders_); }

void MatchHelp::BeginRound() {
  count = 0;
  if (kDemonstrated.Get() != 0) {
    // Without this, the calls of the last round would run on beside the new ones. The first wiggle
    // comes ten seconds into the round.
    CancelCall(&MatchHelp::ShowHintNew);
    CallEvery(kWigglePeriod, kWigglePeriod, &MatchHelp::ShowHintNew);
  } else {
    // Set before the hand appears, so a demonstration that is cut short still counts as given.
    kDemonstrated.Set(1);
    ShowPairOf(*holders_.front(), kDemonstrationHandDelay);
  }
}

// Every second wrong drop is a chance of help, which comes once for each number of pairs found.
void MatchHelp::CheckMatchLetterHint(LetterHolder& dropped, int matchCount) {
  if (ChildSettings::showHelp != 0 || ++WrongCountForHint < kWrongDropsForHelp) return;
  WrongCountForHint = 0;
  // Helps given may not outnumber pairs found before another is given. With no pair found, the
  // second wrong drop brings help and the fourth does not; after one pair, the next chance does.
  if (matchCount < count) return;
  ++count;
  ShowPairOf(dropped, 0);
}

void MatchHelp::Dismiss() {
  kHandStopped.Set(1);
  Stop(&MatchHelp::HandHelpEnable);
  Destroy(HelpLine);
  Destroy(HelpHand);
}

void MatchHelp::ShowPairOf(LetterHolder& from, float handDelay) {
  Dismiss();
  // Dismiss has just set this to 1, which would end the new routine at its first test.
  kHandStopped.Set(0);
  from_ = from;
  // The result is read at once, so holders_ must contain the partner.
  to_ = *std::ranges::find_if(holders_, [&](const auto& other) { return other->IsPartnerOf(from); });
  HelpLine = Instantiate("UIPrefab/LineNew", holders_.front()->Self());
  Start(&MatchHelp::HandHelpEnable, handDelay);
}

Routine MatchHelp::HandHelpEnable(float delay) {
  co_await Seconds(delay);
  for (int showing = 1; kHandStopped.Get() == 0; ++showing) {
    HelpHand = Instantiate("UIPrefab/Mode/hand_click_Parent_MatchLetter", Self());
    // OnLateFrame places the new hand by this value; left at 1, it would start at the partner.
    handProgress_ = 0;
    co_await Seconds(kHandPressDelay);
    ShowHandPressing(true);
    const auto travel = [this](float progress) { handProgress_ = progress; };
    co_await tween::Value(HelpHand, 0.f, 1.f, kHandSeconds, travel).Ease(Ease::Linear);
    Destroy(HelpHand);
    co_await Seconds(showing < kShowingsBeforeLongRest ? kHandRest : kLongHandRest);
  }
}

void MatchHelp::ShowHandPressing(bool pressing) {
  HelpHand->At("hand_click/hand-1").SetActive(!pressing);
  HelpHand->At("hand_click/hand-2").SetActive(pressing);
}

// The balloons bob, and the display may change.
void MatchHelp::OnLateFrame() {
  if (!HelpLine) return;
  const Vec2 StartPos = from_->Self().WorldPosition();
  const Vec2 EndPos = to_->Self().WorldPosition();
  HelpLine->Get<Line>()->points = {StartPos, EndPos};
  // Between showings there is no hand, but the line stays.
  if (HelpHand) HelpHand->SetWorldPosition(Lerp(StartPos, EndPos, handProgress_));
}

void MatchHelp::ShowHintNew() {
  Stop(&MatchHelp::SetHintOnBalloon);
  Start(&MatchHelp::SetHintOnBalloon);
}

Routine MatchHelp::SetHintOnBalloon() {
  const auto unmatched = std::ranges::count_if(holders_, [](const auto& one) { return !one->IsMatched(); });
  // Two unmatched holders are one pair, which needs no hint.
  const bool lastPair = unmatched <= 2;
  if (ChildSettings::showHelp != 0 || lastPair) co_return;
  for (const Ref<LetterHolder>& holder : holders_) {
    // Tested at each balloon's turn, since she may take or match one while the wiggle is passing
    // along.
    if (holder->IsMatched() || holder == held) continue;
    holder->Wiggle();
    co_await Seconds(kWiggleLag);
  }
}

}  // namespace tovin

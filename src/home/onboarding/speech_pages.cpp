/*
 * Turns two pages by a timer that renews itself, and holds the shown page while SpeechPause is
 * set. Activation resets the state and starts the timer; ChangePage and a subclass's swipe handler
 * both turn through GoTo, which keeps the number, the dots and the position in step. The speech
 * rows report back through a callback, from which CurrentPlayClip and the pause are set.
 */
#include "home/onboarding/speech_pages.h"

#include "app/settings/language_traits.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll/scroll_view.h"
#include "parents/speech/speech_rows.h"

namespace tovin {
namespace {

constexpr float kTurnSeconds = 0.4f;
constexpr float kAllowScrollAfter = 1;

// The number after the first "_" of a row's name.
int ClipOf(const Object& row) { return ParseInt(row.name.substr(row.name.find('_') + 1)).value_or(-1); }

bool IsOpen(const Object& row) {
  const Ref<Object> open = row.Find("PlayMode");
  return open && open->IsActiveSelf();
}

}  // namespace

void SpeechPages::Describe(Schema& schema) {
  using Page = SpeechPages;
  schema.Field("speechRows", &Page::speechRows)
      .Field("Content", &Page::Content)
      .Field("scrollRect", &Page::scrollRect)
      .Field("BottomPanel", &Page::BottomPanel)
      .Field("Dot1", &Page::Dot1)
      .Field("Dot2", &Page::Dot2)
      .Field("EnableDot", &Page::EnableDot)
      .Field("DisableDot", &Page::DisableDot)
      .Field("animationTime", &Page::animationTime)
      .Field("delayforAnimation", &Page::delayforAnimation)
      .Field("secondPageX", &Page::secondPageX)
      .Handler("OnValueChanged_Scroll", &Page::OnValueChanged_Scroll);
}

// A speech holds the page, and so does a press that waits for the pack; a pause lets it go.
void SpeechPages::OnCreate() {
  speechRows->onPlaying = [this](bool playing) { OnPlaying(playing); };
}

void SpeechPages::OnActivate() {
  CurrentPlayClip = -1;
  SpeechPause = false;
  pageno = 1;
  Content->anchoredPosition = {};
  const bool available = LanguageTraits::HasSpeech();
  BottomPanel->SetActive(available);
  // Without speeches the content rests on the second page and stays there: changebool leaves the
  // view off, and the timer's first ChangePage returns without scheduling another.
  if (!available) Content->anchoredPosition = {secondPageX, 0};
  ShowDots();
  scrollRect->SetEnabled(false);
  CallAfter(delayforAnimation, &SpeechPages::changebool);
  CallAfter(kAllowScrollAfter, [this] { isAllowScroll = true; });
  ScheduleChangePage(animationTime);
}

void SpeechPages::OnDeactivate() {
  scrollRect->SetEnabled(false);
  SpeechPause = true;
  // A pending changebool would otherwise switch the view back on after the page has closed.
  CancelCalls();
  tween::Kill(Content);
  CurrentPlayClip = -1;
}

// Called for a pause as well as a start. The number is read from the open row, not from the sound,
// so a paused speech keeps its CurrentPlayClip.
void SpeechPages::OnPlaying(bool playing) {
  SpeechPause = playing;
  for (const Ref<Object>& row : speechRows->rows->Children()) {
    if (IsOpen(*row)) CurrentPlayClip = ClipOf(*row);
  }
}

// A speech that has played to its end has closed its row.
void SpeechPages::OnLateFrame() {
  if (speechRows->IsFetching()) SpeechPause = true;
  if (CurrentPlayClip < 0) return;
  const Ref<Object> row = speechRows->rows->Find(fmt::format("Sound_{}", CurrentPlayClip));
  if (!row || !IsOpen(*row)) CurrentPlayClip = -1;
}

void SpeechPages::changebool() { scrollRect->SetEnabled(LanguageTraits::HasSpeech()); }

void SpeechPages::ScheduleChangePage(float delay) {
  // ChangePage schedules its own successor, so without this cancel a swipe would add a second
  // chain of turns beside the first.
  CancelCall(&SpeechPages::ChangePage);
  CallAfter(delay, &SpeechPages::ChangePage);
}

void SpeechPages::ChangePage() {
  if (!LanguageTraits::HasSpeech()) return;
  if (!SpeechPause) {
    if (pageno == 1 || pageno == 2) {
      GoTo(pageno == 1 ? 2 : 1, kTurnSeconds);
    } else {
      tween::MoveX(Content, 0, kTurnSeconds);
    }
  }
  // Renewed during a pause too, since nothing else restarts the timer when the pause ends. At 5
  // seconds, a pause that ends 2 seconds after a skipped turn is followed by a turn 3 seconds
  // later.
  ScheduleChangePage(animationTime);
}

void SpeechPages::GoTo(int page, float seconds) {
  scrollRect->StopMovement();
  pageno = page;
  ShowDots();
  scrollRect->SetEnabled(false);
  tween::MoveX(Content, page == 1 ? 0 : secondPageX, seconds);
  // The view stays off for the longer of the two times, so a turn of 0.3 s still locks it for the
  // default 0.4 s.
  CallAfter(std::max(seconds, delayforAnimation), &SpeechPages::changebool);
}

void SpeechPages::ShowDots() {
  Dot1->sprite = pageno == 1 ? EnableDot : DisableDot;
  Dot2->sprite = pageno == 1 ? DisableDot : EnableDot;
}

}  // namespace tovin

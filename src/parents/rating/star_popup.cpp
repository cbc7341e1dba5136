/*
 * Runs the star popup from invitation to closing and turns the stars into stored values. StarRow
 * reports a choice to eventGet, which shows the thanks and sets a timed close; the close button
 * sets a shorter one. The rating is not stored at the choice: OnLateFrame keeps copying the row's
 * count, and OnDeactivate reports the last copy, whichever way the popup ended. Five stars start
 * the review on the grown-up panel, while one to four count as a dislike if there is a panel.
 */
#include "app/audio/bg_music_controller.h"
#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "grownup/panel/grownup_panel.h"
#include "localisation/text/texts.h"
#include "parents/rating/review_manager.h"
#include "parents/rating/star_row.h"
#include "parents/rating/tap_hint.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

using review::kAllStars;

constexpr DeviceValue<int> kStarOpenings{"AlternateAnimation", 0,
                                         "How many times the star popup has been opened."};
constexpr float kDanceDelay = 0.5f;
constexpr float kDanceSeconds = 1.5f;
// Shorter than kThanksSeconds, so the confetti are gone a second before the popup closes by
// itself.
constexpr float kConfettiSeconds = 2;
constexpr float kThanksSeconds = 3;
constexpr float kCloseDelay = 0.5f;
constexpr float kReviewDelay = 1;
constexpr Vec2 kHintPlace{172, -100};

// Asks a grown-up for one to five stars. Five lead on to the store; fewer are only counted.
class StarPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Field("starContainer", &StarPopup::starContainer)
        .Field("MainContainer", &StarPopup::MainContainer)
        .Field("ThankFor5Container", &StarPopup::ThankFor5Container)
        .Field("txt_5starLoveGame", &StarPopup::txt_5starLoveGame)
        .Field("audio_ThumbsUp", &StarPopup::audio_ThumbsUp)
        .Handler("Close_Button_Pressed", &StarPopup::Close_Button_Pressed);
  }

 private:
  void OnActivate() override {
    BgMusicController::playAudio(AssetBundleManager::LoadAudioFromAssetBundle("pleaseeeee", ""),
                                 SoundType::_SFX);
    StarRow::Rated().Add(this, &StarPopup::eventGet);
    Start(&StarPopup::Invite);
  }

  // On every second opening the stars dance and a hand points at them.
  Routine Invite() {
    const int openings = kStarOpenings.Get() + 1;
    kStarOpenings.Set(openings);
    // Odd counts dance: openings 1, 3 and 5 go on, 2 and 4 stop here.
    if (openings % 2 == 0) co_return;
    Start(ShowTapHint(MainContainer, kHintPlace));
    co_await Seconds(kDanceDelay);
    starContainer->Self().Get<Animator>()->SetEnabled(true);
    co_await Seconds(kDanceSeconds);
    starContainer->Self().Get<Animator>()->SetEnabled(false);
  }

  void eventGet(int starNum) {
    // A star chosen during the closing delay brings no thanks and does not set the close back to 3
    // s.
    if (isClosePressed) return;
    MainContainer->SetActive(false);
    ThankFor5Container->SetActive(true);
    ShowText(*txt_5starLoveGame, starNum == kAllStars ? "txt_rateThanks" : "txtThanksForFeedBack");
    if (starNum == kAllStars) {
      Self().Get<Animator>("MainContent")->SetTrigger("StarRatingThanks");
      Confetti = Instantiate("confettiRateUs", Self());
      Confetti->DestroyAfter(kConfettiSeconds);
    }
    BgMusicController::playAudio(audio_ThumbsUp, SoundType::_SFX);
    CloseIn(kThanksSeconds);
  }

  void Close_Button_Pressed() {
    if (!GameUIController::AcceptPress()) return;
    isClosePressed = true;
    Destroy(Confetti);
    Self().At("MainContent").SetActive(false);
    CloseIn(kCloseDelay);
  }

  void CloseIn(float seconds) {
    // Keeps one close pending: pressing the button during the 3 s of thanks replaces that call
    // with one after 0.5 s, where otherwise both would be waiting.
    CancelCall(&StarPopup::OnCloseButton);
    CallAfter(seconds, &StarPopup::OnCloseButton);
  }

  void OnCloseButton() { StackManager::close(); }

  void OnLateFrame() override { starCount = starContainer->curr_Star; }

  // However it goes, a lit star counts.
  void OnDeactivate() override {
    // Five stars return before AskAgainLater; fewer, or none, give the popup a later opening if it
    // has none.
    if (starCount == kAllStars) return ReportDelight();
    if (starCount > 0 && GrownupPanel::Instance) ReportDislike();
    review::AskAgainLater();
  }

  static void ReportDelight() {
    review::kStarsGiven.Set(kAllStars);
    review::kWanted.Set(1);
    const Ref<GrownupPanel> panel = GrownupPanel::Instance;
    if (!panel) return;
    // Started on the panel and not on this popup, which is on its way out.
    panel->Start(&GrownupPanel::ShowNativeReviewAfterDelay, kReviewDelay);
    const bool wasPutOff = review::kNextStars.Get() == review::kLaterOpening;
    // With 6 stored, a country that uses the own card and no dislike so far, that card is opened
    // as well; once kHasDisliked is set it is not.
    if (wasPutOff && review::UsesOwnCard() && review::kHasDisliked.Get() == 0) {
      // A call with no delay keeps the card from being opened in the middle of this popup's
      // deactivation.
      panel->CallAfter(0, [] { review::OpenPopup(review::kOwnCard); });
    }
  }

  void ReportDislike() const {
    // The flag stays at 1 while kDislikes grows with each such closing; starCount is one to four
    // here.
    review::kHasDisliked.Set(1);
    review::kDislikes.Set(review::kDislikes.Get() + 1);
    review::kStarsGiven.Set(starCount);
  }

  Ref<StarRow> starContainer;
  Ref<Object> MainContainer, ThankFor5Container, Confetti;
  Ref<Text> txt_5starLoveGame;
  AudioClip audio_ThumbsUp;
  int starCount = 0;  // Kept here because the row is gone by the time this is deactivated.
  bool isClosePressed = false;
};

}  // namespace

TOVIN_COMPONENT(StarPopup);

}  // namespace tovin

/*
 * Runs a page of two tabs, a story and advice, laid over the home screen. OnCreate sets the start
 * state and shows the story tab at once; later tab presses pass through ScaleAnimation, which
 * turns presses away while it plays and then calls the action it was given. A section number goes
 * to OnCurrentValuechanged, which scrolls to a heading through JumpTo or, without one, falls back
 * on the shares measured by the section scroller. `AllowInput` guards the page's buttons, while
 * InputLock guards the section jumps. Activation may also set a delayed rating check, and
 * deactivation brings the home screen back.
 */
#include "parents/for_parents/about_page.h"

#include <cmath>

#include "app/audio/click_sound.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/rating/rate_us.h"
#include "app/scrolling/ui_extensions.h"
#include "engine/animation/tween.h"
#include "engine/render/fade_group.h"
#include "engine/render/mask.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/scroll/scrollbar.h"
#include "home/screen/home_screen.h"
#include "localisation/text/texts.h"
#include "localisation/ui_language.h"
#include "parents/for_parents/section_scroller.h"
#include "parents/outward/share_controller.h"
#include "parents/outward/shop_controller.h"
#include "parents/rating/review_manager.h"
#include "platform/preferences.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr const char* kStoryButton = "Btn_OurStory";
constexpr const char* kParentsButton = "Btn_ForParents";
constexpr float kPressLockSeconds = 1;
constexpr float kFadeInDelay = 0.6f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kHighlightStepSeconds = 0.15f;
constexpr float kReviewCheckDelay = 15;
constexpr float kReviewPromptDelay = 1;
constexpr float kShareDelay = 0.3f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kHandleGrowSeconds = 0.2f;

// In English the advice's heading sits higher. Its text stands on a card above the friends at the foot of the
// page.
struct AdviceLayout {
  Vec2 header;
  Vec2 textMin, textMax;
};
constexpr AdviceLayout kEnglishAdvice{{0, -30}, {50, 236}, {-50, -76}};
constexpr AdviceLayout kOtherAdvice{{0, -40}, {50, 236}, {-50, -90}};

// Offsets of the lower-left and upper-right corners from the anchors, for an object pivoted at its centre.
void SetOffsets(Object& object, Vec2 lowerLeft, Vec2 upperRight) {
  // For the advice outside English, {50, 236} and {-50, -90} give a size of (-100, -326) and a
  // centre at (0, 73). The negative size is relative to the anchors: the text is that much smaller
  // than the span between them.
  object.sizeDelta = upperRight - lowerLeft;
  object.anchoredPosition = (lowerLeft + upperRight) * 0.5f;
}

// Shown at scale 1, hidden at 0; a look that a right-to-left language has mirrored stays mirrored.
void SetShown(Object& look, bool shown) {
  const float scale = shown ? 1 : 0;
  look.SetActive(true);
  // Hiding a look whose x scale is -1 stores -0, and copysign reads the sign even from a zero, so
  // showing it again gives -1. A plain 0 would lose the mirroring.
  look.scale = {std::copysign(scale, look.scale.x), scale};
}

void SetLook(Object& button, bool selected) {
  SetShown(button.Child(0), selected);
  SetShown(button.Child(1), !selected);
}

}  // namespace

TOVIN_COMPONENT(AboutPage);

void AboutPage::Describe(Schema& schema) {
  using Page = AboutPage;
  schema.Field("ButtonOurStory", &Page::ButtonOurStory)
      .Field("ButtonForParents", &Page::ButtonForParents)
      .Field("BlueActiveBg", &Page::BlueActiveBg)
      .Field("FullContent", &Page::FullContent)
      .Field("FullContentMask", &Page::FullContentMask)
      .Field("OurStoryContent", &Page::OurStoryContent)
      .Field("ForParentContent", &Page::ForParentContent)
      .Field("PageContent", &Page::PageContent)
      .Field("scroll", &Page::scroll)
      .Field("ForParentHeader", &Page::ForParentHeader)
      .Field("ForParentText", &Page::ForParentText)
      .Field("BottomTextContainer", &Page::BottomTextContainer)
      .Field("ForParentsFoundersText", &Page::ForParentsFoundersText)
      .Field("sectionDots", &Page::sectionDots)
      .Field("OurStoryHeaders", &Page::OurStoryHeaders)
      .Field("handle", &Page::handle)
      .Field("scrollbar", &Page::_scrollbarPoint)
      .Field("scrollPositionManager", &Page::scrollPositionManager)
      .Field("handleSizeNormal", &Page::handleSizeNormal)
      .Field("isComeFromSetting", &Page::isComeFromSetting)
      .Handler("HeaderButtonClick", &Page::HeaderButtonClick)
      .Handler("OnBtnCloseClick", &Page::OnBtnCloseClick)
      .Handler("OnShareButtonClick", &Page::OnShareButtonClick)
      .Handler("OnCurrentValuechanged", &Page::OnCurrentValuechanged)
      .Handler("OnCurrentValuechangedForRTL", &Page::OnCurrentValuechangedForRTL);
}

void AboutPage::OnCreate() {
  if (!Instance) Instance = this;
  ResetStory();
  PlaceForParentsText();
  // This first call shows the tab directly and sets the story's scale to 1, so it has to come
  // before the lines below that hide the story for its fade.
  HeaderButtonClick(ButtonOurStory);
  StackManager::Push(Self());
  OurStoryContent->GetOrAdd<FadeGroup>().alpha = 0;
  // A story that is not in English also grows from 0. In English the size is already 1 and the
  // later scale tween changes nothing, but its end still leads to MeasureStory.
  OurStoryContent->scale = Vec2::All(uiLanguage == "EN" ? 1 : 0);
  CallAfter(kFadeInDelay, &AboutPage::FadeInOurStoryScreen);
}

void AboutPage::ResetStory() {
  FullContent->SetActive(true);
  PageContent->anchoredPosition = {};
}

void AboutPage::PlaceForParentsText() {
  const AdviceLayout& layout = uiLanguage == "EN" ? kEnglishAdvice : kOtherAdvice;
  ForParentHeader->anchoredPosition = layout.header;
  SetOffsets(*ForParentText, layout.textMin, layout.textMax);
}

void AboutPage::OnActivate() {
  ShowFounderLine();
  if (!RateUs::IsOffered() || ReviewManager::IsReviewFlowCompleted()) return;
  ReviewManager& review = ReviewManager::Instance();
  // Requested ahead, as the check that makes use of it comes 15 s later.
  if (!review.isRequestSuccess) review.RequestReviewFlow();
  CallAfter(kReviewCheckDelay, &AboutPage::CheckReviewConditions);
}

void AboutPage::OnDeactivate() {
  if (!HomeScreen::instance) return;
  Object& home = HomeScreen::instance->Self();
  if (const Ref<FadeGroup> fade = home.Get<FadeGroup>()) fade->alpha = 1;
  home.SetActive(true);
}

// The line is the makers', in the page's language; its words and direction follow the text by themselves.
void AboutPage::ShowFounderLine() {
  ShowWords(*ForParentsFoundersText,
            "- " + Localised("txt_messagefromlomir1") + " " + Localised("txt_founderof"));
}

void AboutPage::FadeInOurStoryScreen() {
  if (const Ref<RectMask> mask = FullContentMask->Get<RectMask>()) mask->SetEnabled(true);
  tween::Fade(OurStoryContent, 1, kFadeInSeconds);
  tween::Scale(OurStoryContent, 1, kFadeInSeconds).Then(this, &AboutPage::MeasureStory);
}

// A story that has grown from nothing is measured again at its full size.
void AboutPage::MeasureStory() {
  // The version without a reset leaves the view where it is, even if the reader has scrolled
  // during the fade.
  if (scrollPositionManager) scrollPositionManager->CalculateAllPositionsWithoutReset();
}

// Plays a press in 0.3 s: a button of size 1 goes to 0.96, 1.07 and back to 1, and a mirrored one
// to -0.96, -1.07 and -1 in x. The action runs after the last step, not at the press.
Routine AboutPage::ScaleAnimation(Ref<Object> button, std::function<void()> then) {
  ClickSound::Play();
  InputLock::DisableInputForDelay(kPressLockSeconds);
  AllowInput = false;
  // About its own size; a button that a right-to-left language has mirrored stays mirrored.
  const float size = std::abs(button->scale.x);
  const float side = std::copysign(1.f, button->scale.x);
  co_await tween::Scale(button, tween::Amount(side * (size - 0.04f), size - 0.04f), 0.05f);
  co_await tween::Scale(button, tween::Amount(side * (size + 0.07f), size + 0.07f), 0.15f);
  co_await tween::Scale(button, tween::Amount(side * size, size), 0.1f);
  // Opened before `then`, because `then` may start another ScaleAnimation, as shareOurStory does,
  // and that one has to keep presses out until its own end.
  AllowInput = true;
  then();
}

void AboutPage::HeaderButtonClick(Ref<Object> button) {
  if (!AllowInput || !button || button->name == currentActiveButton) return;
  // FromEnable is used up by the first accepted call, the one in OnCreate, which skips the sound,
  // the lock and the press animation.
  if (std::exchange(FromEnable, false)) return ShowTab(button->name, true);
  Start(ScaleAnimation(button, [this, name = button->name] { ShowTab(name, false); }));
}

void AboutPage::ShowTab(const std::string& name, bool isFirst) {
  const bool toStory = name == kStoryButton;
  const bool toAdvice = name == kParentsButton;
  if (!toStory && !toAdvice) {
    // An unknown name leaves both contents as they are but clears the current tab, so either tab
    // button is accepted next.
    BlueActiveBg->SetActive(false);
    currentActiveButton = "";
    return;
  }
  SetLook(*ButtonOurStory, toStory);
  SetLook(*ButtonForParents, toAdvice);
  // A right-to-left story is clipped only while it is shown.
  if (const Ref<RectMask> mask = FullContentMask->Get<RectMask>();
      mask && UiLanguageReadsFromRight() && (toAdvice || !isFirst))
    mask->SetEnabled(toStory);
  for (const Ref<Object>& content : {OurStoryContent, ForParentContent}) {
    content->SetActive(true);
    content->scale = {};
  }
  (toStory ? OurStoryContent : ForParentContent)->scale = Vec2::All(1);
  if (toStory) {
    // 1 is the top of the story. Movement is stopped too, or a swipe still gliding would carry the
    // view away from it.
    scroll->SetVerticalPosition(1);
    scroll->StopMovement();
  }
  BlueActiveBg->SetActive(true);
  currentActiveButton = name;
  if (isFirst) {
    BlueActiveBg->At("ActiveBg_1").SetActive(toStory);
    BlueActiveBg->At("ActiveBg_2").SetActive(false);
    BlueActiveBg->At("ActiveBg_3").SetActive(toAdvice);
  } else {
    Start(ShowHighlight(toStory));
  }
}

// The highlight passes through a middle picture for 0.15 s. A new tab press needs 0.3 s of
// ScaleAnimation before it gets here, so two runs do not overlap.
Routine AboutPage::ShowHighlight(bool toStory) {
  Object& first = BlueActiveBg->At("ActiveBg_1");
  Object& between = BlueActiveBg->At("ActiveBg_2");
  Object& last = BlueActiveBg->At("ActiveBg_3");
  first.SetActive(false);
  last.SetActive(false);
  between.SetActive(true);
  co_await Seconds(kHighlightStepSeconds);
  between.SetActive(false);
  (toStory ? first : last).SetActive(true);
}

void AboutPage::OnBtnCloseClick(Ref<Object> button) {
  if (AllowInput) Start(ScaleAnimation(button, [] { StackManager::close(); }));
}

void AboutPage::OnShareButtonClick(Ref<Object> button) {
  if (!AllowInput) return;
  Start(ScaleAnimation(button, [this, button] {
    if (isComeFromSetting) return shareOurStory(button);
    CallAfter(kShareDelay, &AboutPage::onNativeButtonPress);
  }));
}

void AboutPage::onNativeButtonPress() { Gate::Ask(Gate::Request::OurStory); }

void AboutPage::shareOurStory(Ref<Object> button) {
  Start(ScaleAnimation(button, [] { NativeShareController::onNativeShare("General", "", ""); }));
}

// Only while the page is on top, and never where the store's own card is not offered.
void AboutPage::CheckReviewConditions() {
  if (StackManager::GetPeekScreenName() != kName || ShopController::Country() == "IN") return;
  review::kWanted.Set(1);
  ReviewManager::Instance().DisplayReviewConditions(kReviewPromptDelay, false);
}

void AboutPage::OnCurrentValuechanged(int current) {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(kPressLockSeconds);
  CurrentPage = current;
  const bool listed = scrollPositionManager && !scrollPositionManager->sectionHeaders.empty();
  const std::vector<Ref<Object>>& headings = listed ? scrollPositionManager->sectionHeaders : OurStoryHeaders;
  Ref<Object> heading;
  // -1 tells JumpTo that the heading has no known section, so the view scrolls while the highlight
  // beside the dots stays.
  int section = -1;
  if (listed) {
    // Sections count from 1 and a listed one is clamped: with six headings, 0 gives the first and
    // 9 the sixth. In the fallback list a number out of range finds no heading.
    section = std::clamp(current - 1, 0, static_cast<int>(headings.size()) - 1);
    heading = headings[section];
  } else if (current >= 1 && current <= static_cast<int>(headings.size())) {
    heading = headings[current - 1];
  }
  if (!heading) return MoveHandleToCurrentPage(kJumpSeconds);
  // A jump still waiting is stopped, or its ending would free the scrollbar and place the
  // highlight in the middle of the new one.
  Stop(&AboutPage::JumpTo);
  Start(&AboutPage::JumpTo, heading, section);
}

// The heading's top comes to the view's top, and the highlight travels with it. The scrollbar follows the
// view by itself; while the view moves it takes no finger.
Routine AboutPage::JumpTo(Ref<Object> heading, int section) {
  _scrollbarPoint->interactable = false;
  UIExtensions::ScrollToRect(*scroll, *heading, *scroll->content);
  // With four dots, section 5 takes the last dot, index 3. Section -1 or an empty list of dots
  // gives -1 and moves no highlight.
  const int dot = std::min(section, static_cast<int>(sectionDots.size()) - 1);
  if (dot >= 0)
    tween::Move(handle, {0, sectionDots[dot]->anchoredPosition.y}, kJumpSeconds).Ease(Ease::Linear);
  co_await Seconds(kJumpSeconds);
  _scrollbarPoint->interactable = true;
  if (dot < 0) co_return;
  SettleHandle();
  handle->anchoredPosition = {0, sectionDots[dot]->anchoredPosition.y};
}

void AboutPage::SettleHandle() {
  if (!handle) return Log("handle is null");
  const Ref<Object> sized = handle->Find("GameObject");
  if (!sized) return;
  tween::Kill(sized);
  tween::Size(sized, handleSizeNormal, kHandleGrowSeconds).Ease(Ease::OutQuad);
}

void AboutPage::MoveHandleToCurrentPage(float seconds) {
  if (scrollPositionManager && !scrollPositionManager->SectionPercentages.empty()) {
    const std::vector<float>& shares = scrollPositionManager->SectionPercentages;
    // The scrollbar's value runs the other way from the share: share 0 at the top gives 1, and
    // 0.25 gives 0.75. A page out of range is clamped here, while for the dots below it moves
    // nothing.
    _scrollbarPoint->SetValue(1 -
                              shares[std::clamp(CurrentPage - 1, 0, static_cast<int>(shares.size()) - 1)]);
  }
  if (CurrentPage < 1 || CurrentPage > static_cast<int>(sectionDots.size())) return;
  tween::Move(handle, {0, sectionDots[CurrentPage - 1]->anchoredPosition.y}, seconds).Ease(Ease::Linear);
}

}  // namespace tovin

#include "parents/family/family_hub_strips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/keyboard/keyboard_mode.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_view.h"
#include "parents/family/family_links.h"

namespace tovin {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSnapShorterBy = 0.1f;
constexpr float kScrollAllowedAfter = 1;
constexpr int kMostAppsPages = 3;
// A strip this little longer than its pages holds no further page.
constexpr float kSpareLength = 1;
// The videos glide on from a hand until they are this slow, in units a second, and then settle.
constexpr float kSettleBelowSpeed = 60;
constexpr float kSettleSeconds = 0.2f;
// Less than this from a whole row is on it.
constexpr float kOnRow = 0.5f;
// A position this close to where a slide of ours ended is that slide, not a hand.
constexpr float kSamePosition = 0.01f;

bool IsKeyboardMode() { return KeyboardMode::IsOn(); }

void Light(const Ref<Image>& dot, bool isLit, const Sprite& lit, const Sprite& unlit) {
  if (dot) dot->sprite = isLit ? lit : unlit;
}

// True, and forgotten, when the strip reports where a slide of ours left it.
bool IsOwnSlide(std::optional<float>& slideEnd, const ScrollView& view, float position) {
  const bool isOwn = slideEnd && !view.IsDragging() && std::abs(*slideEnd - position) < kSamePosition;
  if (isOwn) slideEnd.reset();
  return isOwn;
}

}  // namespace

TOVIN_COMPONENT(FamilyHubStrips);

void FamilyHubStrips::Describe(Schema& schema) {
  using S = FamilyHubStrips;
  schema.Field("instNextAnimationTime", &S::instNextAnimationTime)
      .Field("instNextShopAnimationTime", &S::instNextShopAnimationTime)
      .Field("pagingEnable", &S::pagingEnable)
      .Field("pagingDisable", &S::pagingDisable)
      .Field("ShoppagingEnable", &S::ShoppagingEnable)
      .Field("ShoppagingDisable", &S::ShoppagingDisable)
      .Field("page_1", &S::page_1)
      .Field("page_2", &S::page_2)
      .Field("page_3", &S::page_3)
      .Field("pageshop_1", &S::pageshop_1)
      .Field("pageshop_2", &S::pageshop_2)
      .Field("AppContent", &S::AppContent)
      .Field("ShopContent", &S::ShopContent)
      .Field("BottomButton", &S::BottomButton)
      .Field("scroll", &S::scroll)
      .Field("scrollShop", &S::scrollShop)
      .Field("scrollVideos", &S::scrollVideos)
      .Field("delayforAnimation", &S::delayforAnimation)
      .Field("Page1Pos", &S::Page1Pos)
      .Field("Page2Pos", &S::Page2Pos);
}

void FamilyHubStrips::OnCreate() {
  if (scroll) scroll->onChange.Add(this, [this](Vec2 position) { OnValueChanged_Scroll(position.x); });
  if (scrollShop)
    scrollShop->onChange.Add(this, [this](Vec2 position) { OnValueChanged_Scroll_ForShop(position.x); });
}

void FamilyHubStrips::OnActivate() {
  CheckShopAvailable();
  if (scroll) scroll->SetEnabled(false);
  CallAfter(delayforAnimation, &FamilyHubStrips::changebool);
  if (HasTwoShopPages()) CallAfter(delayforAnimation, &FamilyHubStrips::changeboolshop);
  ToFirstPages();
  if (!IsKeyboardMode()) {
    CallAfter(instNextAnimationTime, &FamilyHubStrips::MoreAppsAnimationMove);
    CallAfter(instNextShopAnimationTime, &FamilyHubStrips::ShopAnimationMove);
  }
  CallAfter(kScrollAllowedAfter, &FamilyHubStrips::ChangeFlag);
}

void FamilyHubStrips::OnDeactivate() {
  CancelCall(&FamilyHubStrips::MoreAppsAnimationMove);
  CancelCall(&FamilyHubStrips::ShopAnimationMove);
  CancelCall(&FamilyHubStrips::ChangeFlag);
  isAllowScroll = false;
  ToFirstPages();
}

// Without the videos the shop is the strip's one page, and it stays still as it does without the shop.
bool FamilyHubStrips::HasTwoShopPages() const {
  return FamilyLinks::HasShop() && ShopContent && ShopContent->At("Page1").IsActiveSelf();
}

void FamilyHubStrips::CheckShopAvailable() {
  if (ShopContent) ShopContent->At("Page2").SetActive(FamilyLinks::HasShop());
  const bool pages = HasTwoShopPages();
  if (BottomButton) BottomButton->SetActive(pages);
  if (scrollShop) scrollShop->SetEnabled(pages);
}

void FamilyHubStrips::changebool() {
  if (scroll) scroll->SetEnabled(true);
}

void FamilyHubStrips::changeboolshop() { EnableShopScroll(); }

void FamilyHubStrips::ChangeFlag() { isAllowScroll = true; }

void FamilyHubStrips::ToFirstPages() {
  appsCurrentPage = 1;
  shopCurrentPage = 1;
  LightAppsDot();
  LightShopDot(1);
  if (AppContent) AppContent->anchoredPosition = {};
  if (ShopContent) ShopContent->anchoredPosition = {};
  lastposition = 0;
  appsLastPosition_ = 0;
  shopSlideEnd_.reset();
  if (isSettlingVideos_ && scrollVideos && scrollVideos->content) tween::Kill(scrollVideos->content);
  isSettlingVideos_ = false;
}

// A dot for each page there is, and none for one page alone.
void FamilyHubStrips::LightAppsDot() {
  const std::array<Ref<Image>, kMostAppsPages> dots = {page_1, page_2, page_3};
  const int pages = AppsPages();
  for (int page = 1; page <= kMostAppsPages; ++page) {
    const Ref<Image>& dot = dots[page - 1];
    if (dot) dot->Self().SetActive(pages > 1 && page <= pages);
    Light(dot, page == appsCurrentPage, pagingEnable, pagingDisable);
  }
}

void FamilyHubStrips::LightShopDot(int page) {
  Light(pageshop_1, page == 1, ShoppagingEnable, ShoppagingDisable);
  Light(pageshop_2, page == 2, ShoppagingEnable, ShoppagingDisable);
}

// The strip is as long as its tiles, a page to each view's width of them: pages 2 and 3 rest one view's
// width on and at the strip's end (-520 and -660 on a strip of 1180), and with few apps there are fewer.
int FamilyHubStrips::AppsPages() const {
  if (!AppContent || !scroll) return 1;
  const float view = scroll->View().Size().x, length = AppContent->Size().x;
  if (view <= 0) return 1;
  const int pages = static_cast<int>(std::ceil((length - kSpareLength) / view));
  return std::clamp(pages, 1, kMostAppsPages);
}

float FamilyHubStrips::AppsPageX(int page) const {
  if (page <= 1) return 0;
  const float view = scroll->View().Size().x, end = AppContent->Size().x - view;
  return page == AppsPages() ? -end : -view * static_cast<float>(page - 1);
}

void FamilyHubStrips::MoreAppsAnimationMove() {
  const int pages = AppsPages();
  if (pages < 2) return;
  SlideApps(appsCurrentPage % pages + 1, kSlideSeconds);
  CallAfter(instNextAnimationTime, &FamilyHubStrips::MoreAppsAnimationMove);
}

// A hand turns the strip a page its way, and the strip settles there, so that it never rests between two
// pages. What else moves it (the keys bringing a tile into view) lights the dot of the page nearest.
void FamilyHubStrips::OnValueChanged_Scroll(float position) {
  const float previous = std::exchange(appsLastPosition_, position);
  if (!isAllowScroll || !scroll->IsEnabled()) return;
  if (!scroll->IsDragging()) {
    appsCurrentPage = NearestAppsPage();
    LightAppsDot();
    return;
  }
  if (!IsKeyboardMode()) {
    CancelCall(&FamilyHubStrips::MoreAppsAnimationMove);
    CallAfter(instNextAnimationTime, &FamilyHubStrips::MoreAppsAnimationMove);
  }
  const int towards = std::clamp(appsCurrentPage + (position > previous ? 1 : -1), 1, AppsPages());
  if (towards != appsCurrentPage) SlideApps(towards, delayforAnimation - kSnapShorterBy);
}

int FamilyHubStrips::NearestAppsPage() const {
  int nearest = 1;
  const auto away = [&](int page) { return std::abs(AppContent->anchoredPosition.x - AppsPageX(page)); };
  for (int page = 2; page <= AppsPages(); ++page) {
    if (away(page) < away(nearest)) nearest = page;
  }
  return nearest;
}

void FamilyHubStrips::SlideApps(int page, float seconds) {
  appsCurrentPage = page;
  LightAppsDot();
  if (!scroll || !AppContent) return;
  scroll->StopMovement();
  scroll->SetEnabled(false);
  tween::Kill(AppContent);
  tween::MoveX(AppContent, AppsPageX(page), seconds).Then(this, [this] {
    if (scroll) scroll->SetEnabled(true);
  });
}

// The pages are as wide as the strip is now, and the strip goes back to where its page now rests.
void FamilyHubStrips::RestAppsOnPage() {
  if (!scroll || !AppContent) return;
  appsCurrentPage = std::min(appsCurrentPage, AppsPages());
  LightAppsDot();
  tween::Kill(AppContent);
  scroll->StopMovement();
  AppContent->anchoredPosition.x = AppsPageX(appsCurrentPage);
  if (isAllowScroll) scroll->SetEnabled(true);
}

void FamilyHubStrips::ShopAnimationMove() {
  if (!HasTwoShopPages()) return;
  shopCurrentPage = shopCurrentPage == 1 ? 2 : 1;
  LightShopDot(shopCurrentPage);
  if (scrollShop) scrollShop->SetEnabled(false);
  tween::MoveX(ShopContent, shopCurrentPage == 1 ? Page1Pos : Page2Pos, kSlideSeconds).Then(this, [this] {
    if (!scrollShop) return;
    scrollShop->SetEnabled(true);
    shopSlideEnd_ = scrollShop->Position().x;
  });
  CallAfter(instNextShopAnimationTime, &FamilyHubStrips::ShopAnimationMove);
}

void FamilyHubStrips::OnValueChanged_Scroll_ForShop(float position) {
  if (!HasTwoShopPages() || !isAllowScroll) return;
  if (IsOwnSlide(shopSlideEnd_, *scrollShop, position)) {
    lastposition = position;
    return;
  }
  if (!IsKeyboardMode()) {
    CancelCall(&FamilyHubStrips::ShopAnimationMove);
    CallAfter(instNextShopAnimationTime, &FamilyHubStrips::ShopAnimationMove);
  }
  const bool hasGrown = lastposition - position < 0;
  if (!hasGrown && shopCurrentPage == 2) {
    SnapShop(1);
  } else if (hasGrown && shopCurrentPage == 1) {
    SnapShop(2);
  }
  LightShopDot(shopCurrentPage);
  lastposition = position;
}

// The strip settles on the page, quicker than a timed move, and takes a hand again a little later.
void FamilyHubStrips::SnapShop(int page) {
  shopCurrentPage = page;
  scrollShop->StopMovement();
  scrollShop->SetEnabled(false);
  tween::MoveX(ShopContent, page == 1 ? Page1Pos : Page2Pos, delayforAnimation - kSnapShorterBy)
      .Then(this, [this, page] {
        scrollShop->SetHorizontalPosition(page == 1 ? 0 : 1);
        shopSlideEnd_ = page == 1 ? 0 : 1;
      });
  CallAfter(delayforAnimation, &FamilyHubStrips::EnableShopScroll);
}

void FamilyHubStrips::OnLateFrame() { SettleVideos(); }

// Once a hand has let the videos go and their glide has slowed, they move to the nearest whole row; the view
// holds whole rows, so that the last of them is a row too. Beyond an end they spring back by themselves.
void FamilyHubStrips::SettleVideos() {
  if (!scrollVideos || !scrollVideos->content || isSettlingVideos_ || scrollVideos->IsDragging()) return;
  if (std::abs(scrollVideos->velocity.y) > kSettleBelowSpeed) return;
  Object& grid = *scrollVideos->content;
  const GridLayout* cells = grid.Pointer<GridLayout>();
  if (!cells) return;
  const float row = cells->cellSize.y + cells->spacing.y;
  const float offset = grid.anchoredPosition.y;
  const float last = grid.Size().y - scrollVideos->View().Size().y;
  if (row <= 0 || last <= 0 || offset < 0 || offset > last) return;
  const float whole = std::clamp(std::round(offset / row) * row, 0.f, last);
  if (std::abs(whole - offset) < kOnRow) return;
  scrollVideos->StopMovement();
  isSettlingVideos_ = true;
  tween::MoveY(grid, whole, kSettleSeconds).Then(this, [this] { isSettlingVideos_ = false; });
}

void FamilyHubStrips::EnableShopScroll() {
  if (scrollShop && HasTwoShopPages()) scrollShop->SetEnabled(true);
}

}  // namespace tovin

#include "parents/family/family_hub.h"

#include <algorithm>
#include <vector>

#include "app/display/resolution_detector.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/selectable.h"
#include "home/screen/home_screen.h"
#include "parents/family/family_hub_strips.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/tiles.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kButtonDelay = 0.4f;
constexpr float kVideoDelay = 0.3f;
constexpr const char* kVideos = "familyVideo";
// Three small tiles fill a row; two or fewer have the room for the large ones.
constexpr const char* kSmallTileLook = "Parents/SmallLinkTile";
constexpr const char* kLargeTileLook = "Parents/LinkTile";
constexpr size_t kMostLargeTiles = 2;
constexpr float kTilesToAPage = 3;

struct Layout {
  Vec2 left, right, heading;
};
constexpr Layout kExtraWide = {{-360, -72}, {360, -72}, {1265, 74}};
// The heading stops short of the close button in the top right corner.
constexpr Layout kOthers = {{-275, -72}, {275, -72}, {860, 74}};
// A panel without the other stands in the middle rather than beside an empty half.
constexpr float kLonePanelX = 0;
// Without apps the left panel holds the channel's button alone, and is no taller than it needs.
constexpr float kButtonPanelHeight = 130;

Template LookFor(const std::vector<LinkTile>& tiles) {
  return Template(tiles.size() <= kMostLargeTiles ? kLargeTileLook : kSmallTileLook);
}

// As long as its tiles, and no shorter than its view, so that a few of them sit in the middle of it.
void SpanTiles(Object& content, Axis axis, float view) {
  Vec2 size = content.Size();
  const float tiles = Along(content.Get<LayoutGroup>()->PreferredSize(), axis);
  (axis == Axis::Horizontal ? size.x : size.y) = std::max(tiles, view);
  content.SetSize(size);
}

// Small tiles three to a page of the strip's width as laid out, with a gap between each two and half of one
// at each edge of a page, so that every page's tiles sit whole inside it and pages follow on at the same
// spacing.
void SpreadThreeToAPage(Object& content, float view) {
  if (content.ChildCount() <= static_cast<int>(kMostLargeTiles)) return;
  const float gap = std::max(0.f, (view - kTilesToAPage * content.Child(0).Size().x) / kTilesToAPage);
  auto& row = *content.Get<HorizontalLayout>();
  row.spacing = gap;
  row.padding.left = row.padding.right = gap / 2;
  row.Invalidate();
}

}  // namespace

TOVIN_COMPONENT(FamilyHub);

void FamilyHub::Describe(Schema& schema) {
  using S = FamilyHub;
  schema.Field("_Youtubetxt", &S::_Youtubetxt)
      .Field("LeftPanel", &S::LeftPanel)
      .Field("RightPanel", &S::RightPanel)
      .Field("_HeadingText", &S::_HeadingText)
      .Field("btn_ShopTShirt", &S::btn_ShopTShirt)
      .Field("Backbtn", &S::Backbtn)
      .Field("AppsGrid", &S::AppsGrid)
      .Field("VideosGrid", &S::VideosGrid)
      .Field("VideosPage", &S::VideosPage)
      .Field("_btn_visit", &S::_btn_visit)
      .Field("_ShopBook", &S::_ShopBook)
      .Field("Friends", &S::Friends)
      .Handler("OnShopButtonClick", &S::OnShopButtonClick)
      .Handler("OnVisitButtonClick", &S::OnVisitButtonClick)
      .Handler("OnCloseButtonClick", &S::OnCloseButtonClick);
}

// Only what the maker's tables hold is made; a button without its address is put away.
void FamilyHub::OnCreate() {
  const auto apps = Apps();
  DealTiles(*AppsGrid, LookFor(apps), apps, [this](Ref<Object> tile) { onGameIconButtonClick(tile); });
  FitAppsToStrip();
  const auto videos = TilesOfTable(kVideos);
  DealTiles(*VideosGrid, LookFor(videos), videos, [this](Ref<Object> tile) { OnVideosButtonClick(tile); });
  if (!videos.empty()) VideosGrid->Get<GridLayout>()->cellSize = VideosGrid->Child(0).Size();
  SpanTiles(*VideosGrid, Axis::Vertical, VideosGrid->Parent()->Size().y);
  // The videos' page goes with its videos, and the shop then stands alone on the strip.
  VideosPage->SetActive(!videos.empty());
  if (!videos.empty()) btn_lastvideo = VideosGrid->Child(VideosGrid->ChildCount() - 1);
  _btn_visit->SetActive(!Settings().Address("channel").empty());
  btn_ShopTShirt->SetActive(!ShopController::ShopURL().empty());
  _ShopBook->SetActive(!ShopController::ShopURLBook().empty());
  LeftPanel->At("Strip").SetActive(!apps.empty());
  LeftPanel->At("Dots").SetActive(!apps.empty());
  if (apps.empty()) {
    LeftPanel->SetSize({LeftPanel->Size().x, kButtonPanelHeight});
    _btn_visit->anchoredPosition.y = kButtonPanelHeight / 2;
  }
  LeftPanel->SetActive(!apps.empty() || _btn_visit->IsActiveSelf());
  RightPanel->SetActive(!videos.empty() || HasShop());
  Friends->SetActive(!LeftPanel->IsActiveSelf() && !RightPanel->IsActiveSelf());
}

void FamilyHub::OnActivate() {
  ShowChannelTitle(*_Youtubetxt);
  if (HomeScreen::instance) HomeScreen::instance->Deactivate_BadgeOnWhyFree_Btn();
  AddInListForNavigation();
  const Vec2 size = Self().Size();
  ResolutionUpdate(size.x, size.y);
  ResolutionDetector::OnResolutionChangedEvent.Add(
      this, [this](Vec2 pixels) { ResolutionUpdate(pixels.x, pixels.y); });
}

void FamilyHub::OnFirstFrame() { CoverHome(); }

void FamilyHub::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this);
  UncoverHome();
}

// The last video leads on to the shirt, or to the way back when there is no shop.
void FamilyHub::AddInListForNavigation() {
  if (!btn_lastvideo) return;
  auto& last = *btn_lastvideo->Get<Selectable>();
  const Ref<Object> next = HasShop() ? btn_ShopTShirt : Backbtn;
  last.SetLinks(last.Neighbour(Side::Left), next ? next->Get<Selectable>() : Ref<Selectable>(),
                last.Neighbour(Side::Up), last.Neighbour(Side::Down));
}

void FamilyHub::FitAppsToStrip() {
  const float view = AppsGrid->Parent()->Size().x;
  SpreadThreeToAPage(*AppsGrid, view);
  SpanTiles(*AppsGrid, Axis::Horizontal, view);
}

// The panels take their places for the screen's shape, and the apps' pages the strip's width there.
void FamilyHub::ResolutionUpdate(float, float) {
  const Layout& layout = ResolutionDetector::ScreenClass() == ScreenType::ExtraWide ? kExtraWide : kOthers;
  LeftPanel->anchoredPosition = layout.left;
  RightPanel->anchoredPosition = layout.right;
  if (LeftPanel->IsActiveSelf() != RightPanel->IsActiveSelf()) {
    LeftPanel->anchoredPosition.x = RightPanel->anchoredPosition.x = kLonePanelX;
  }
  _HeadingText->SetSize(layout.heading);
  FitAppsToStrip();
  if (auto* pager = Self().Pointer<FamilyHubStrips>()) pager->RestAppsOnPage();
}

void FamilyHub::onGameIconButtonClick(Ref<Object> tile) { AskForApp(tile, kButtonDelay); }

void FamilyHub::OnShopButtonClick(Ref<Object> button) {
  AskForShop(button, kButtonDelay, ShopController::IsShirtButton(button->name));
}

void FamilyHub::OnVideosButtonClick(Ref<Object> tile) { AskForVideo(tile, kVideoDelay); }

void FamilyHub::OnVisitButtonClick(Ref<Object> button) { AskGate(button, 0, Request::HomeYoutube); }

void FamilyHub::OnCloseButtonClick(Ref<Object> button) {
  PressThen(button, kButtonDelay, StackManager::back);
}

std::string FamilyHub::PageOfVideo(std::string_view name) const { return PageOfRow(kVideos, name); }

}  // namespace tovin

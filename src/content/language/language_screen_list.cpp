// The language screen's two grids: filling, selecting, fitting the display and linking for the keyboard.
#include <algorithm>

#include "app/display/resolution_detector.h"
#include "app/scrolling/ui_extensions.h"
#include "app/settings/language_traits.h"
#include "content/asset_bundle_manager.h"
#include "content/language/foreign_texts.h"
#include "content/language/language_list.h"
#include "content/language/language_screen.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/selectable.h"

namespace tovin {
namespace {

using Screen = LanguageScreen;

constexpr float kScrollDelaySeconds = 0.6f;
// Less than this is rounding.
constexpr float kTinyDistance = 0.5f;
constexpr int kColumns = 5;
// On the widest screens the board reaches so near the top that the title and the buttons on its edge would be
// cut off; there they come down this far onto it.
constexpr float kWidestFrameDrop = 12;

struct ListShape {
  float y;
  Vec2 view;
  Vec2 cell;
  float barHeight;
};

ListShape ShapeFor(ScreenType screen) {
  switch (screen) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return {13, {1048, 570}, {170, 91}, 560};
    case ScreenType::Tall: return {40, {1095, 580}, {180, 91}, 530};
    case ScreenType::ExtraWide: return {15, {1360, 465}, {233, 66}, 400};
    default: return {30, {1095, 435}, {180, 66}, 400};
  }
}

void Tick(Object& button, bool selected) {
  button.At("Checkbox").SetActive(selected);
  button.At("Selected").SetActive(selected);
  button.At("Deselected").SetActive(!selected);
}

void Link(Object& control, Object& left, Object& right, Object& up, Object& down) {
  control.Get<Selectable>()->SetLinks(left.Get<Selectable>(), right.Get<Selectable>(), up.Get<Selectable>(),
                                      down.Get<Selectable>());
}

}  // namespace

void Screen::FillLanguagesButtons(const LanguageGroups& groups) {
  Content_Filtered->DestroyChildren();
  Content_All->DestroyChildren();
  for (const Locale* locale : groups.suggested) GenerateLanguageBlock(*locale, *Content_Filtered);
  for (const Locale* locale : groups.others) GenerateLanguageBlock(*locale, *Content_All);
  // Read from the right, the grids begin at the top right, as the rest of the interface does.
  for (const Ref<Object>& grid : {Content_Filtered, Content_All})
    grid->Get<GridLayout>()->mirrored = LanguageTraits::IsArabicScript();
  const bool suggests = !groups.suggested.empty();
  Content_Filtered->SetActive(suggests);
  ScrollContent->At("title_filtered_parent").SetActive(suggests);
  ScrollContent->At("title_All_parent").SetActive(suggests && !groups.others.empty());

  FitScreen();
}

void Screen::GenerateLanguageBlock(const Locale& locale, Object& parent) {
  Object& item = CloneObject->Copy(parent);
  item.name = locale.languageLocale;
  item.SetActive(true);
  ShowLanguageNames(item.name, *item.Get<Text>("Text_Main"), *item.Get<Text>("Text_Sub"));
}

std::vector<Ref<Object>> Screen::Items() const {
  std::vector<Ref<Object>> items = Content_Filtered->Children();
  for (const Ref<Object>& item : Content_All->Children()) items.push_back(item);
  return items;
}

void Screen::SetSelectedItem(const std::string& code) {
  isOtherSelected = code != "EN";
  if (isOtherSelected) {
    otherSelectedCode = code;
    ShowLanguageNames(code, *btnOtherLang->Get<Text>("Text_Main"), *btnOtherLang->Get<Text>("Text_Sub"));
  }
  ShowWordsIn("EN", *btnEnglishLang->Get<Text>("Text_Main"), LanguageTitle("EN"));
  Tick(*btnOtherLang, isOtherSelected);
  Tick(*btnEnglishLang, !isOtherSelected);

  ShowTextIn(code, *Title, "txtSelectLanguage");
  ShowTextIn(code, *title_filtered,
             detectedRegion == "IN" ? "title_IndianLanguages" : "txt_SuggestedLanguages");
  ShowTextIn(code, *title_All, "title_OtherLanguages");
  ShowContinueIn(code, *btnContinue->GetInChildren<Text>(), LanguageTitle(code));
  for (const Ref<Object>& item : Items()) SetTextColor(item->name == code, *item);
}

void Screen::SetTextColor(bool selected, Object& item) const {
  item.At("Selected").SetActive(selected);
  item.Get<Text>("Text_Main")->colour = selected ? selectedMainColor : defaultMainColor;
  item.Get<Text>("Text_Sub")->colour = selected ? SelectedSubColor : defaultSubColor;
}

void Screen::BringIntoView(const std::string& code) {
  const Ref<Object> other = Content_All->Find(code);
  if (other && (detectedRegion == "IN" || AssetBundleManager::isFirstLaunchDetection || code == "EN")) {
    return other->SetSiblingIndex(0);
  }
  selectedItemForScroll = other ? other : Content_Filtered->Find(code);
  CallAfter(kScrollDelaySeconds, &Screen::ScrollToSelectedItem);
}

void Screen::ScrollToSelectedItem() {
  if (selectedItemForScroll)
    UIExtensions::ScrollToCentre(*ScrollParent->Get<ScrollView>(), *selectedItemForScroll);
}

void Screen::OnScrollValueChanged(Vec2 position) {
  const bool scrolls = ScrollContent->Size().y > ScrollParent->Size().y;
  bottomShadow->SetActive(scrolls && position.y > 0);
  topShadow->SetActive(scrolls && position.y < 1);
}

void Screen::FitScreen() {
  const ListShape shape = ShapeFor(ResolutionDetector::ScreenClass());
  Object& board = *ScrollParent->Parent();
  board.anchoredPosition = {0, shape.y};
  board.SetSize(shape.view);
  board.At("Scrollbar").sizeDelta.y = shape.barHeight;
  const bool widest = ResolutionDetector::ScreenClass() == ScreenType::ExtraWide;
  board.At("Frame").anchoredPosition = {0, widest ? -kWidestFrameDrop : 0};

  for (const Ref<Object>& grid : {Content_Filtered, Content_All})
    grid->Get<GridLayout>()->cellSize = shape.cell;
  // A list that fits rests in the middle; a longer one begins at its top.
  ScrollParent->sizeDelta = {};
  ForceLayout(*ScrollContent);
  ScrollContent->pivot.y = ScrollContent->Size().y > ScrollParent->Size().y ? 1 : 0.5f;
  ScrollContent->SetAnchors({0.5f, ScrollContent->pivot.y});
  ScrollContent->anchoredPosition = {};
  EndOnWholeRows();
  OnScrollValueChanged({0, 1});
}

void Screen::EndOnWholeRows() {
  Object& view = *ScrollParent;
  if (ScrollContent->Size().y <= view.Size().y) return;
  const Rect shown = view.WorldBounds();
  const float scale = shown.size.y / view.Size().y;
  // The lowest bottom of a button wholly in view, and whether any stands across the view's bottom edge.
  float lowest = shown.Max().y;
  bool cut = false;
  for (const Ref<Object>& item : Items()) {
    const Rect rect = item->WorldBounds();
    if (rect.min.y >= shown.min.y - kTinyDistance * scale) {
      lowest = std::min(lowest, rect.min.y);
    } else if (rect.Max().y > shown.min.y) {
      cut = true;
    }
  }
  if (!cut) return;
  // The rows' own spacing below the last of them, and what is left shared between the two ends.
  const float spacing = Content_All->Get<GridLayout>()->spacing.y;
  const float trim = std::max(0.f, (lowest - shown.min.y) / scale - spacing);
  // The view shrinks about its middle.
  view.sizeDelta.y = -trim;
  topShadow->anchoredPosition.y = -trim / 2;
  bottomShadow->anchoredPosition.y = trim / 2;
}

void Screen::SetKeyboardNavigations() {
  const std::vector<Ref<Object>> items = Items();
  if (items.empty()) return;
  const auto at = [&](int index) -> Object& {
    return index == GridLinks::kAbove   ? *btnEnglishLang
           : index == GridLinks::kBelow ? *btnContinue
                                        : *items[index];
  };
  for (int i = 0; i < std::ssize(items); ++i) {
    const GridLinks links = LinksOf(i, Content_Filtered->ChildCount(), Content_All->ChildCount(), kColumns);
    Link(at(i), at(links.left), at(links.right), at(links.up), at(links.down));
  }
  Object& first = *items.front();
  Object& last = *items.back();
  Link(*Feedbackbtn, *btnContinue, *btn_close, *btnContinue, first);
  Link(*btn_close, *Feedbackbtn, first, *btnContinue, *btnEnglishLang);
  Link(*btnOtherLang, *btn_close, *btnEnglishLang, *btn_close, first);
  Link(*btnEnglishLang, *btnOtherLang, first, *btn_close, first);
  // The lowest control: a step down from it to the cross at the top would go the wrong way.
  btnContinue->Get<Selectable>()->SetLinks(last.Get<Selectable>(), btnEnglishLang->Get<Selectable>(),
                                           last.Get<Selectable>(), nullptr);
}

}  // namespace tovin

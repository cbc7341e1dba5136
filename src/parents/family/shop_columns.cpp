#include "parents/family/shop_columns.h"

#include "engine/ui/layout/layout.h"

namespace tovin {
namespace {

constexpr float kLongScreen = 2.2f;
// From the top and the foot of the shop's page, whose top here is the foot of the caption below the tabs.
constexpr float kTitleY = -40;
constexpr float kColumnTop = -90;
constexpr float kColumnBottom = 0;
constexpr float kColumnWidth = 490;

struct ShopColumnPlace {
  float titleX;  // From the page's middle, like `x`.
  float x;       // The column's middle.
  Vec2 bar;      // The scroll bar's middle, from the middle of the column's right side.
  Vec2 cell;     // A tile of the column's grid.
};

struct ShopColumnsPlace {
  ShopColumnPlace books, shirts;
};

constexpr ShopColumnsPlace kLong{
    .books = {.titleX = -400, .x = -390, .bar = {34, 50}, .cell = {155, 176}},
    .shirts = {.titleX = 400, .x = 340, .bar = {45, 50}, .cell = {164, 155}},
};
constexpr ShopColumnsPlace kOther{
    .books = {.titleX = -300, .x = -290, .bar = {10, 50}, .cell = {148, 168}},
    .shirts = {.titleX = 300, .x = 270, .bar = {20, 50}, .cell = {156, 148}},
};

void Place(Object& column, const ShopColumnPlace& place, bool alone) {
  const float x = alone ? 0 : place.x;
  column.anchorMin = {0.5f, 0};
  column.anchorMax = {0.5f, 1};
  column.anchoredPosition = {x, (kColumnTop + kColumnBottom) / 2};
  column.sizeDelta = {kColumnWidth, kColumnTop - kColumnBottom};
  column.At("Title").anchoredPosition = {alone ? 0 : place.titleX - x, kTitleY - kColumnTop};
  column.At("Bar").anchoredPosition = place.bar;
  column.FindBelow("Grid")->Get<GridLayout>()->cellSize = place.cell;
}

}  // namespace

void LayOutShopColumns(Object& shopContent, float aspectRatio) {
  const ShopColumnsPlace& places = aspectRatio > kLongScreen ? kLong : kOther;
  Object& books = shopContent.At("Books");
  Object& shirts = shopContent.At("TShirts");
  const bool both = books.IsActiveSelf() && shirts.IsActiveSelf();
  Place(books, places.books, !both);
  Place(shirts, places.shirts, !both);
}

}  // namespace tovin

// Where the shop page's two columns, books on the left and shirts on the right, stand for the screen's shape.
#pragma once

#include "engine/scene/object.h"

namespace tovin {

// Places the "Books" and "TShirts" columns of `shopContent`, their titles, scroll bars and tiles. A screen
// longer than 2.2 to 1 gets them farther apart and larger tiles; a column alone stands in the middle.
void LayOutShopColumns(Object& shopContent, float aspectRatio);

}  // namespace tovin

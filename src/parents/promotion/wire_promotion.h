#pragma once

namespace tovin {

// The pages of the maker's apps, videos, shop and toys: over the home screen, and in the grown-up panel.
void WirePromotion();

}  // namespace tovin

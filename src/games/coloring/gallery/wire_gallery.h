#pragma once

namespace tovin {

// Lets a right answer at the grown-up gate share or print the picture open in the gallery.
void WireColoringGallery();

}  // namespace tovin

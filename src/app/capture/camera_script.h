#pragma once

#include <functional>
#include <string>

#include "app/common/singleton.h"

namespace tovin {

// Saves an object as a JPG file without showing anything: the active child's picture for sharing and
// printing, or the next picture of the coloring gallery.
class CameraScript : public Singleton<CameraScript> {
 public:
  using Callback = std::function<void(const std::string& path)>;
  static constexpr Vec2 kGallerySize{880, 610};
  static constexpr const char* kGalleryFolder = "lettercoloringgallery";  // Under the data folder.

  // Set before each capture. Its rectangle is the picture; it need not be in view.
  static inline Ref<Object> CapturedScreen_Obj;
  // The gallery's pictures that could not be saved in this run, and those of them that the disk refused,
  // which FailedSaves counts too.
  static int UnsavedPictures();
  static int RefusedPictureWrites();

  // Takes the picture now, and writes it at the end of the frame. The callback comes only if that succeeds.
  // A picture for the gallery is stretched to kGallerySize.
  static void loadScreenForCapture(Callback onCaptureCallBack = {}, bool toGallery = false);
  static void Delete_capturedScreen();
};

}  // namespace tovin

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
  // The next capture goes to the gallery, stretched to kGallerySize.
  static inline bool& customCapturePath = PerRun(false);
  // Of the latest capture; empty if that failed.
  static inline std::string& CapturedImage_path = PerRun<std::string>();
  // The gallery's pictures that could not be saved in this run, and those of them that the disk refused,
  // which FailedSaves counts too.
  static inline int& unsavedPictures = PerRun(0);
  static inline int& refusedPictureWrites = PerRun(0);

  // Takes the picture now, and writes it at the end of the frame. The callback comes only if that succeeds.
  static void loadScreenForCapture(Callback onCaptureCallBack = {});
  static void Delete_capturedScreen();
};

}  // namespace tovin

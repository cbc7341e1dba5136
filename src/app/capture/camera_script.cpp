#include "app/capture/camera_script.h"

#include "engine/render/renderer.h"
#include "engine/ui/layout/layout.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

constexpr int kJpgQuality = 75;

// Empty if the child's name would lead out of the data folder.
std::string SharePath() {
  const std::string child = Preferences::GetString("CurrentActiveFile", "Child 1");
  return IsSafeFileName(child) ? DataPath(child + ".jpg") : "";
}

// A picture removed by hand leaves a gap, so the count alone may name one that exists.
std::string NextGalleryPath() {
  const std::string folder = DataPath(CameraScript::kGalleryFolder);
  for (size_t number = ListFiles(folder).size() + 1;; ++number) {
    const std::string path = JoinPath(folder, fmt::format("{}.jpg", number));
    if (!IsTaken(path)) return path;
  }
}

Routine Write(Bitmap picture, bool toGallery, CameraScript::Callback callback) {
  co_await EndOfFrame();
  const std::string path = toGallery ? NextGalleryPath() : SharePath();
  const bool made = !picture.Empty() && !path.empty();
  if (!made || !WriteFile(path, picture.EncodeJpg(kJpgQuality))) {
    CameraScript::CapturedImage_path.clear();
    LogError("The picture could not be saved as \"{}\"", path);
    if (toGallery) {
      ++CameraScript::unsavedPictures;
      if (made) ++CameraScript::refusedPictureWrites;
    }
    co_return;
  }
  CameraScript::CapturedImage_path = path;
  if (!toGallery) Log("WriteOnOutputImage: {}", path);
  if (callback) callback(path);
}

}  // namespace

void CameraScript::loadScreenForCapture(Callback onCaptureCallBack) {
  const bool toGallery = std::exchange(customCapturePath, false);
  Object& subject = *CapturedScreen_Obj;
  ForceLayout(subject);
  const Vec2 size = toGallery ? kGallerySize : subject.Size();
  Bitmap picture = Capture(subject, static_cast<int>(size.x), static_cast<int>(size.y), palette::kWhite);
  Instance().Start(Write(std::move(picture), toGallery, std::move(onCaptureCallBack)));
}

void CameraScript::Delete_capturedScreen() {
  if (const std::string path = SharePath(); !path.empty()) RemovePath(path);
}

}  // namespace tovin

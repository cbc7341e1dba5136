#include "app/capture/camera_script.h"

#include "engine/render/renderer.h"
#include "engine/ui/layout/layout.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "profiles/store/profile_keys.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr int kJpgQuality = 75;

// The gallery's pictures that could not be saved in this run, and those of them that the disk refused.
int& unsavedPictures = PerRun(0);
int& refusedPictureWrites = PerRun(0);

// The profile store's active child, read as the first child while none was ever chosen. The name is taken as
// stored, not as the store would correct it, so that a bad one saves nothing rather than another child's.
constexpr DeviceValue<std::string> kSharingChild{kActiveProfileKey, UserDataManager::kFirstChild,
                                                 "The name of the child who plays now."};

// Empty if the child's name would lead out of the data folder.
std::string SharePath() {
  const std::string child = kSharingChild.Get();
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
    LogError("The picture could not be saved as \"{}\"", path);
    if (toGallery) {
      ++unsavedPictures;
      if (made) ++refusedPictureWrites;
    }
    co_return;
  }
  if (!toGallery) Log("WriteOnOutputImage: {}", path);
  if (callback) callback(path);
}

}  // namespace

int CameraScript::UnsavedPictures() { return unsavedPictures; }
int CameraScript::RefusedPictureWrites() { return refusedPictureWrites; }

void CameraScript::loadScreenForCapture(Callback onCaptureCallBack, bool toGallery) {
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

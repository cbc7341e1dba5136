/*
 * Turns a share or print request into a file on disk and hands it to the desktop functions. A
 * share first picks its file: the given picture, the story video or a freshly drawn store picture.
 * It then builds the message, saves both side by side in the pictures folder, shows where, and
 * opens the saved copy. Printing takes the given file as it is, or the store picture, and saves
 * nothing in the pictures folder. Helpers report failure by an empty path, which the share turns
 * into a bad notice.
 */
#include "parents/outward/share_controller.h"

#include "app/navigation/outward.h"
#include "content/packs/story_video.h"
#include "engine/core/random.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "localisation/locale_manager.h"
#include "parents/outward/desktop.h"
#include "parents/rating/review_manager.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"

namespace tovin {
namespace {

// The screen that asked for the last share: a certificate's share says so in its message.
std::string& shareFrom = PerRun<std::string>("Normal");

constexpr const char* kStagedName = "Child 1.png";
constexpr const char* kStorePictureName = "Tovin's Letters.png";
constexpr int kCertificateMessages = 3;
constexpr int kStorePictureWidth = 1136;
constexpr int kStorePictureHeight = 640;

std::string Common(std::string_view id) { return LocaleManager::GetTextFromIDByLocaleCode(id, "common"); }
std::string Title() { return Common("txt_gamename"); }

// The path of the picture as a PNG file in the cache, or "" if there is no picture or no room for it.
std::string Stage(const std::optional<Bitmap>& picture, const char* name) {
  if (!picture || picture->Empty()) return "";
  const std::string path = CachePath(name);
  if (!WriteExpendableFile(path, picture->EncodePng())) return "";
  ReviewManager::CheckForShareorther();
  return path;
}

// Draws the scene off to a bitmap of 1136 by 640 and destroys it at once, so it has to be captured
// before that and leaves no object behind.
std::string StageStorePicture() {
  Object& scene = *Instantiate("Parents/StorePicture", nullptr);
  const Bitmap picture = Capture(scene, kStorePictureWidth, kStorePictureHeight);
  scene.Destroy();
  return Stage(picture, kStorePictureName);
}

std::string FileToShare(const std::string& given) {
  if (!given.empty()) {
    // Reading the flag also clears it, so it counts for one share. That share uses the given file
    // untouched, while any other picture is loaded and written again as a PNG in the cache.
    return std::exchange(Outward::isLetterColoringShare, false) ? given
                                                                : Stage(Bitmap::Load(given), kStagedName);
  }
  // The video goes out only with the English interface and when it is already on disk; in all
  // other cases the store picture takes its place.
  const bool hasStory = uiLanguage == "EN" && OurStoryDownloadController::isVideoDownloadAtPathForShare();
  return hasStory ? OurStoryDownloadController::Instance().videopath : StageStorePicture();
}

std::string Message(bool forCertificate) {
  std::string message = Common("txtOurStory_message");
  if (uiLanguage != "EN") message = Replace(message, "14", "30");
  if (forCertificate) {
    const int choice = Random::Range(1, kCertificateMessages + 1);
    // The certificate's words replace the general message instead of joining it, and the game's
    // name goes in for "###".
    message = Replace(Common("txtCertiShare" + std::to_string(choice)), "###", Title());
  }
  return std::string(Trim(message + " " + Settings().Address("site")));
}

// Copies the file to the pictures folder with the words beside it, never over an earlier one. "" on failure.
std::string SaveForSharing(const std::string& file, const std::string& words) {
  const std::optional<std::string> bytes = file.empty() ? std::nullopt : ReadFile(file);
  if (!bytes) return "";
  const std::string name = FileNameOf(file);
  // Keeps the dot: "Child 1.png" has its last dot at 7, which gives ".png". Without a dot rfind
  // returns npos, and the min turns that into the length, so the ending is empty and substr does
  // not throw.
  const std::string ending = name.substr(std::min(name.rfind('.'), name.size()));
  for (int number = 1;; ++number) {
    const std::string stem = PicturesPath(fmt::format("{} {}", Title(), number));
    // Picture and words share one stem, so a number is free only if neither file exists. If
    // "1.txt" is still there but its picture is gone, the pair becomes number 2.
    if (FileExists(stem + ending) || FileExists(stem + ".txt")) continue;
    // The words are written only after the picture has been, and the path is returned only if both
    // succeeded.
    return WriteFile(stem + ending, *bytes) && WriteFile(stem + ".txt", words) ? stem + ending : "";
  }
}

}  // namespace

void NativeShareController::onNativeShare(const std::string&, const std::string& ShareFromScreen,
                                          const std::string& filePath) {
  Log("Share : {}", filePath);
  // Must be set before the call below, which reads it to choose the message.
  shareFrom = ShareFromScreen;
  onNativeShareWithImage(filePath);
}

void NativeShareController::onNativeShareWithImage(const std::string& filePath) {
  const std::string file = FileToShare(filePath);
  const std::string subject = Common("txtOurStory_subject");
  // An empty path means the game's own picture or video, which gets the general message even if
  // the certificates screen asked.
  const std::string message = Message(!filePath.empty() && shareFrom == "Certificates");
  Log("filePath={} | Subject:{} | Title={} | Message:{}", file, subject, Title(), message);
  const std::string saved = SaveForSharing(file, subject + "\n\n" + message + "\n");
  if (saved.empty()) {
    LogError("Cannot share \"{}\"", filePath);
    return desktop::ShowNotice(desktop::Tone::Bad, "txt_shareFailed");
  }
  desktop::ShowNotice(desktop::Tone::Good, "txt_shareSaved", saved);
  // Opens the saved copy, not the staged one. If that fails, the failure notice takes the place of
  // the one just shown.
  desktop::Open(saved, "txt_shareNotOpened");
  ReviewManager::CheckForShareorther();
}

void NativeShareController::PrintButtonClicked(const std::string& orientation, const std::string& screenType,
                                               const std::string& filePath) {
  // A given file is printed directly, without being encoded again.
  const std::string file = filePath.empty() ? StageStorePicture() : filePath;
  if (!FileExists(file)) return desktop::ShowNotice(desktop::Tone::Bad, "txt_printFailed");
  Log("Print done: {}", file);
  desktop::Print(file, Title() + " " + screenType, orientation == "Landscape");
}

}  // namespace tovin

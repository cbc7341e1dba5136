/*
 * Turns an id and a locale into a picture, a letter image or a layout. The public calls choose the
 * pack and the subfolder, and ReadContent fetches the bytes, from the loaded pack or from the data
 * folder. ReadImage then decodes them. A missing file travels up as an empty optional and ends as
 * an empty sprite, texture or layout.
 */
#include "content/sprite_getter.h"

#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "content/extraction/download_record.h"
#include "content/extraction/sprite_setter.h"
#include "engine/core/strings.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/version.h"
#include "profiles/store/data_encryptor.h"

namespace tovin {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The path of the entry of `folder` that has this name in any case.
std::string Resolve(const std::string& folder, std::string_view name, bool isFolder) {
  // The exact name is tried first, which saves listing the folder when the case is right.
  const std::string exact = JoinPath(folder, name);
  if (isFolder ? FolderExists(exact) : FileExists(exact)) return exact;
  for (const std::string& entry : isFolder ? ListFolders(folder) : ListFiles(folder)) {
    if (EqualsIgnoringCase(entry, name)) return JoinPath(folder, entry);
  }
  // Without a match the exact path goes back, and the read that follows finds nothing there.
  return exact;
}

// A loaded pack answers for itself until all of it is in storage: nobody waits for the extraction, and a
// full disk loses no picture.
std::optional<std::string> ReadContent(const std::string& packName, std::string_view subfolder,
                                       std::string_view imageId, std::string_view ending) {
  // The id is trimmed before the ending is added: " a " with "_layout.json" becomes
  // "a_layout.json".
  const std::string file = std::string(Trim(imageId)).append(ending);
  // Both names become parts of a path, so they are checked before anything is read.
  if (!IsSafeFileName(packName) || !IsSafeFileName(file)) return std::nullopt;
  if (const Pack* pack = AssetBundleManager::Bundle(packName); pack && !SpriteSetter::IsInStorage(*pack)) {
    return pack->Read(JoinPath(subfolder, file));
  }
  // The inner call settles the case of the subfolder, the outer one that of the file in it.
  const auto stored = ReadFile(Resolve(Resolve(DataPath(packName), subfolder, true), file, false));
  // Only layouts from storage are decrypted here; what a loaded pack gives is returned as read.
  return stored && IsLayoutFile(file) ? DataEncryptor::Decrypt(*stored) : stored;
}

std::string PackOfLetter(std::string_view letter, std::string_view locale) {
  // One byte from A to Z in either case. A letter such as "é" takes two bytes in UTF-8 and so
  // comes from the locale's own pack.
  const bool isLatin = letter.size() == 1 && IsAsciiLetter(letter[0]);
  return isLatin ? AssetBundleManager::defaultsName : AssetBundleManager::PackNameFor(locale);
}

const char* LetterFolder(bool capital) { return capital ? "capital" : "small"; }

Texture ReadImage(const std::string& packName, std::string_view subfolder, std::string_view imageId,
                  std::string_view format) {
  // The format goes between the id and the image ending: "A" with "-Border" asks for "A-Border"
  // plus that ending.
  const auto bytes =
      ReadContent(packName, subfolder, imageId, std::string(format) + SpriteSetter::kImageFormat);
  std::optional<Bitmap> pixels = bytes ? Bitmap::Decode(*bytes, imageId) : std::nullopt;
  // Bytes that do not decode give the same empty texture as a missing file.
  return pixels ? Texture(std::move(*pixels)) : Texture();
}

}  // namespace

Sprite SpriteGetter::GetSprite(std::string_view imageId, std::string_view locale, std::string_view format,
                               bool gettracingasimage, bool getsmallLetterImages) {
  Texture texture =
      gettracingasimage
          ? ReadImage(PackOfLetter(imageId, locale), LetterFolder(!getsmallLetterImages), imageId, format)
          : ReadImage(AssetBundleManager::PackNameFor(locale), "images", imageId, format);
  if (!texture) return {};
  return Sprite(texture, std::string(imageId));
}

Texture SpriteGetter::Gettexture2D(std::string_view imageId, std::string_view locale, std::string_view format,
                                   bool getCapital) {
  // The session can turn a small letter into a capital, but never a requested capital into a small
  // one.
  return ReadImage(PackOfLetter(imageId, locale), LetterFolder(getCapital || Session::CapitalsShown()),
                   imageId, format);
}

std::optional<std::string> SpriteGetter::GetJsonFileFromPersistentPath(std::string_view imageId,
                                                                       std::string_view locale,
                                                                       std::string_view format) {
  // The caller cannot choose the case here: it follows the session alone.
  return ReadContent(PackOfLetter(imageId, locale), LetterFolder(Session::CapitalsShown()), imageId, format);
}

void SpriteGetter::AddDownloadedBundleToList(int defaultAssetBundle, std::string_view bundleName) {
  XmlDataWriter::AddDownLoadImageBundleDetailsInXml(bundleName, defaultAssetBundle, AppVersion());
}

}  // namespace tovin

/*
 * Turns a template's phrase id into a line that picks its clip by interface language at each call.
 */
#include "playroom/cast/room_lines.h"

#include "content/asset_bundle_manager.h"
#include "localisation/ui_language.h"

namespace tovin {

AudioClip RoomLine::Clip() const {
  if (uiLanguage != "EN") {
    if (AudioClip spoken = AssetBundleManager::LoadAudioFromAssetBundle(id_, "")) return spoken;
  }
  return english_;
}

RoomLine FieldCodec<RoomLine>::Parse(std::string_view text, const FieldContext& context) {
  if (text.empty()) return {};
  // The same text serves as phrase id and as the English clip's name.
  return {std::string(text), FieldCodec<AudioClip>::Parse(text, context)};
}

}  // namespace tovin

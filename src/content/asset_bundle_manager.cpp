/*
 * Starts the loading of packs at launch and finds packs and voice clips for the rest of the game.
 * OnActivate reads the table of languages first, then calls for the English pack and notes the
 * installed game packs; the language, game and side packs follow half a second later. Voice clips
 * are looked up in one of two packs, englishPack or spokenPack.
 */
#include "content/asset_bundle_manager.h"

#include <pugixml.hpp>

#include "content/extraction/language_pack_extractor.h"
#include "content/packs/game_pack_loader.h"
#include "content/packs/side_packs.h"
#include "content/stored_values.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "localisation/language_data.h"
#include "localisation/locale_manager.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr float kStartDelaySeconds = 0.5f;

// Which sound pack each language has.
struct LanguagesBundleNames {
  struct Language {
    std::string LangName;
    std::string LangCode;
    std::string LangBundleName;
  };
  std::vector<Language> lstLanguagesBundleNames;
};
LanguagesBundleNames& languagePacks = PerRun<LanguagesBundleNames>();

// Without the resource the document stays empty and so does the table, and PackNameFor then
// answers "sound_en" for every code. A missing attribute is read as an empty string.
LanguagesBundleNames ReadBundleNames() {
  pugi::xml_document document;
  if (const auto table = FindResource(LanguageData(), "data", "DataFiles/LanguagesBundleNames", {".xml"})) {
    document.load_string(table->Read().c_str());
  }
  LanguagesBundleNames names;
  for (const pugi::xml_node row : document.child("LanguagesBundleNames").children("Language")) {
    names.lstLanguagesBundleNames.push_back({row.attribute("LangName").value(),
                                             row.attribute("LangCode").value(),
                                             row.attribute("LangBundleName").value()});
  }
  return names;
}

// The clip as the device's country says it, where the language's pack has it said otherwise there.
AudioClip AccentedClip(const Pack& pack, const std::string& name, std::string_view language) {
  // No accent means no clip, which sends the caller on to the plain name.
  const std::string accent = LocaleManager::AccentOf(language);
  return accent.empty() ? AudioClip() : AudioClip::Find(pack, name + "_" + accent);
}

}  // namespace

TOVIN_COMPONENT(AssetBundleManager);

void AssetBundleManager::Describe(Schema& schema) { schema.Field("loading", &AssetBundleManager::loading_); }

void AssetBundleManager::OnCreate() {
  // The first component stays the instance; a later one changes neither Instance nor the shared
  // popup.
  if (Instance) return;
  Instance = this;
  loading = loading_;
}

void AssetBundleManager::OnActivate() {
  languagePacks = ReadBundleNames();
  // What came with the game can be used from the first frame; it is announced with the rest.
  LoadForceFullEnglishBundle();
  GamePackLoader::NoteInstalledGamePacks();
  CallAfter(kStartDelaySeconds, &AssetBundleManager::LoadSoundBundle);
  CallAfter(kStartDelaySeconds, &SidePacks::LoadAtStart);
}

void AssetBundleManager::LoadSoundBundle() {
  const std::string inUse = kLanguagePackInUse.Get();
  // Both must differ from English: a pack other than "sound_en" is fetched only if the interface
  // is not in English. The games' packs are loaded either way.
  if (uiLanguage != "EN" && inUse != defaultsName) {
    CacheOrDownloadAssetBundleCall(inUse);
    // Every language traces A to Z from the English pack.
    LanguagePackExtractor::Extract(englishPack);
  } else {
    LoadEnglishBundle();
  }
  GamePackLoader::LoadGamePacksAtStart();
}

const Pack* AssetBundleManager::Bundle(std::string_view assetName) {
  // The map's std::less<> lets it search by string_view without building a string.
  const auto found = registered.find(assetName);
  return found == registered.end() ? nullptr : found->second;
}

std::string AssetBundleManager::PackNameFor(std::string_view languageCode) {
  // The first row that matches wins.
  for (const auto& language : languagePacks.lstLanguagesBundleNames) {
    if (EqualsIgnoringCase(language.LangCode, languageCode)) return language.LangBundleName;
  }
  return defaultsName;
}

AudioClip AssetBundleManager::LoadAudioFromAssetBundle(std::string_view audioClip,
                                                       std::string_view incomingLocale) {
  const std::string_view code = incomingLocale.empty() ? uiLanguage : incomingLocale;
  const bool english = EqualsIgnoringCase(code, "EN");
  // Every code but English goes to spokenPack, whichever language that holds at the moment.
  const Pack* pack = english ? englishPack : spokenPack;
  // Until the pack is there, the caller gets an empty clip and nothing is logged.
  if (!pack) return {};
  // Named in the language's small letters, as the content tool names them: Turkish "I" is "ı".
  const std::string name = fmt::format("{}_{}", ToSmallLettersIn(code, audioClip), code);
  // The accented clip is tried first, under the same name with the accent added, and the plain one
  // is used if there is none.
  AudioClip clip = AccentedClip(*pack, name, code);
  if (!clip) clip = AudioClip::Find(*pack, name);
  Log("{}English Audio Request Made | {} | {}", english ? "" : "Non-", name, clip.Name());
  return clip;
}

}  // namespace tovin

// The whole game with a few made-up languages, whose packs come from a server that the test controls.
#pragma once

#include <fmt/core.h>

#include "content/asset_bundle_manager.h"
#include "content/pack_server.h"
#include "engine/core/strings.h"
#include "engine/render/bitmap.h"
#include "localisation/language_data.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace tovin {

class ContentTest : public GameTest {
 protected:
  using Registry = AssetBundleManager;
  using Manner = PackServer::Manner;

  ContentTest() {
    AddLanguage("EN", "English", "English", "US");
    AddLanguage("HI", "Hindi", "हिन्दी", "IN");
    AddLanguage("DE", "German", "Deutsch", "DE");
    AddLanguage("FR", "French", "Français", "FR");
    // Has to come after AddLanguage("DE"), which writes an empty strings file under the same name.
    AddData("Locales/strings-DE", R"(<resources><string name="txtSelectLanguage">Sprache wählen</string>
        <string name="txt_ContinueIn">Weiter auf ###</string><string name="txt_EnglishWord">Englisch</string></resources>)");
    options.returning = true;
    // Runs when the game starts, not here, so languages that a test adds before Launch still get
    // into the lists.
    options.beforeStart = [this] {
      AddData("Locale", "<LocaleData>" + locales_ + "</LocaleData>");
      AddData("DataFiles/LanguagesBundleNames",
              "<LanguagesBundleNames>" + packNames_ + "</LanguagesBundleNames>");
      data_ = std::make_unique<FolderLibrary>(scratch.Path("languages"));
      UseLanguageData(*data_);
      Settings().packSource = source;
      Settings().installedPacksDelivered = false;
      // Comes last, so a test can override any of the settings made above.
      if (setUp) setUp();
    };
  }
  // The game must stop while the server, the folder and the library of this class still exist; the
  // base destructor would run after they are gone.
  ~ContentTest() override { Stop(); }

  void AddLanguage(const std::string& code, const char* name, const char* title, const char* country) {
    locales_ += fmt::format(R"(<Locale languageLocale="{}" languageName="{}" languageTitle="{}">)"
                            R"(<LangaugeRegion regionId="{}" langaugeOrder="1"/></Locale>)",
                            code, name, title, country);
    const std::string pack = "sound_" + ToLower(code);
    packNames_ += fmt::format(R"(<Language LangCode="{}" LangBundleName="{}"/>)", code, pack);
    // English is listed like the others but gets neither strings nor a pack, because the game can
    // speak it without a download.
    if (code == "EN") return;
    AddData("Locales/strings-" + code, "<resources/>");
    // Besides a sound, two pictures and a layout, each pack carries an empty layout, an entry in
    // another folder and one whose path leads out through "..", so every download has to deal with
    // them.
    server.AddPack(pack, {{"sounds/hello_" + code + ".opus", Sound()},
                          {"images/Apfel.bytes", Picture(3)},
                          {"capital/Ä.bytes", Picture(5)},
                          {"capital/Ä_layout.json", "{\"strokes\":1}"},
                          {"capital/empty_layout.json", ""},
                          {"other/stray.bytes", Picture(1)},
                          {"../images/escape.bytes", Picture(1)}});
  }

  static std::string Sound() { return Resources().Read("sounds/sfx/click.opus").value(); }
  static std::string Picture(int side) { return Bitmap(side, side).EncodePng(); }
  static bool Speaks(const char* code) {
    return static_cast<bool>(Registry::LoadAudioFromAssetBundle("Hello", code));
  }

  // Starts, or restarts, and waits for the packs that every start loads.
  void Launch() {
    Start();
    // Set again on each launch. Without it no request would be answered while the test waits.
    OnEachFrame([this] { server.Serve(); });
    Wait(1);
  }

  PackServer server;
  TemporaryFolder scratch;
  // Declared after the server because members are initialised in order and the address needs its
  // port. Tests that change packSource use this to restore it.
  std::string source = server.Address();
  std::function<void()> setUp;

 private:
  void AddData(const std::string& name, const std::string& xml) {
    WriteExpendableFile(scratch.Path("languages/data/" + name + ".xml"), xml);
  }

  // Bare elements, gathered by AddLanguage and wrapped in their root element only when the game
  // starts.
  std::string locales_;
  std::string packNames_;
  std::unique_ptr<FolderLibrary> data_;
};

}  // namespace tovin

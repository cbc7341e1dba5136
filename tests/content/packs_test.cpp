/*
 * Fetches, stores, extracts and loads content packs against a test server or folder whose
 * behaviour each test chooses. A test sets up packs, source and settings, calls Launch, asks for a
 * pack and lets time pass, since asking for a pack and having it are separate steps. What one run
 * stored is still there after the next Launch, and several tests rely on that to check copies
 * already fetched. The last tests leave the made-up packs and go through the shipped ones,
 * language by language.
 */
#include "app/settings/session.h"
#include "content/content_test.h"
#include "content/extraction/sprite_setter.h"
#include "content/language/language_download.h"
#include "content/packs/game_pack.h"
#include "content/packs/game_pack_loader.h"
#include "content/packs/one_pack_fetch.h"
#include "content/packs/pack_delivery_runner.h"
#include "content/packs/room_pack_loader.h"
#include "content/packs/side_packs.h"
#include "content/packs/story_video.h"
#include "content/sprite_getter.h"
#include "content/stored_values.h"
#include "home/launch/pack_road.h"
#include "localisation/locale_manager.h"
#include "platform/delivery/pack_source.h"
#include "platform/delivery/transfer.h"
#include "platform/device.h"
#include "profiles/store/documents.h"
#include "profiles/user_data_manager.h"
#include "support/language_test.h"

namespace tovin {
namespace {

using Names = std::vector<std::string>;

// As a release that kept packs in a cache of its own stored a version of the German one.
constexpr DeviceValue<std::string> kGermanHashOfAnEarlierRelease{"sound_de_hash", "",
                                                                 "The cached version's hash."};

class Packs : public ContentTest {
 protected:
  // Retrieve only starts the work, and Until lets the run go on until done is set. The limit of 90
  // has to outlast a stalled fetch, which must end by itself with an error.
  PackRequest Fetch(const std::string& name) {
    const PackDelivery::Request request = PackDelivery::Retrieve(name);
    Until([&] { return request->done; }, 90);
    return *request;
  }

  // The awaited language is set before the pack is asked for. The wait ends when gameplayLocale
  // has become DE, so callers can read German content at once.
  void SwitchToGerman() {
    kAwaitedLanguage.Set("DE");
    Registry::CacheOrDownloadAssetBundleCall("sound_de");
    Until([] { return Session::gameplayLocale == "DE"; });
    Session::tracingType = Session::kOwnCapitals;
  }

  // Called both before and after extraction, so it must hold wherever the content is read from.
  // Names and languages match in either case: apfel finds Apfel, and de stands for DE.
  static void ExpectGermanContent() {
    EXPECT_EQ(SpriteGetter::GetSprite("apfel", "DE").Size(), Vec2(3, 3));
    EXPECT_EQ(SpriteGetter::Gettexture2D("ä", "de").Size(), Vec2(5, 5));
    EXPECT_EQ(SpriteGetter::GetJsonFileFromPersistentPath("Ä", "DE"), "{\"strokes\":1}");
    EXPECT_TRUE(SpriteGetter::GetSprite("A", "DE", "-Border", true)) << "from the English pack";
    EXPECT_FALSE(SpriteGetter::GetSprite("Birne", "DE"));
    // Pictures and letters are extracted to sibling folders, images and capital, so this name
    // would lead from one to the other if it were joined to a path as it stands.
    EXPECT_FALSE(SpriteGetter::GetSprite("../capital/Ä", "DE"));
  }

  static bool IsRequested(std::string_view game) { return GamePack::Named(game)->requested; }

  // The 64-bit factor keeps the product from overflowing an int, as 2048 megabytes, or 2 to the
  // power of 31 bytes, would.
  static void LeaveMegabytes(int megabytes) {
    Device::Current().pretendedFreeBytes = megabytes * (1LL << 20);
  }
};

TEST_F(Packs, ABadFetchLeavesNothingBehindAndCanBeTriedAgain) {
  const std::pair<Manner, DeliveryError> cases[] = {{Manner::Stalls, DeliveryError::Network},
                                                    {Manner::CutsOff, DeliveryError::Network},
                                                    {Manner::Corrupts, DeliveryError::Unreadable},
                                                    {Manner::Missing, DeliveryError::NotFound}};
  Launch();
  for (const auto& [manner, error] : cases) {
    server.manner = manner;
    EXPECT_EQ(Fetch("sound_de").error, error);
    EXPECT_FALSE(FileExists(DataPath("packs/sound_de.zip")) ||
                 FileExists(DataPath("packs/sound_de.zip.unfinished")));
  }
  server.manner = Manner::Prompt;
  {
    const FailingWrites fullDisk(WriteStep::Write, "sound_de.zip");
    EXPECT_EQ(Fetch("sound_de").error, DeliveryError::NoStorage);
  }
  LeaveMegabytes(0);
  EXPECT_EQ(Fetch("sound_de").error, DeliveryError::NoStorage);
  // One megabyte is enough for this small pack, so storage no longer decides the result: a name
  // that is not listed, or that climbs out of the folder, must give NotFound.
  LeaveMegabytes(1);
  for (const char* name : {"unlisted", "../packs/sound_de", ".."})
    EXPECT_EQ(Fetch(name).error, DeliveryError::NotFound);
  ASSERT_TRUE(Fetch("sound_de").pack);

  source = "";
  Launch();
  EXPECT_TRUE(Fetch("sound_de").pack) << "what has been fetched needs no source";
  EXPECT_EQ(Fetch("sound_fr").error, DeliveryError::Network);
}

TEST_F(Packs, TheListOfSumsIsAskedForOnceARunUnlessAPackDoesNotMatchIt) {
  for (const char* name : {"one", "two", "three"}) server.AddPack(name, {{"data/a.txt", name}});
  Launch();
  // Both are asked for before the run goes on, so both need the list at once and must share one
  // request for it.
  const PackDelivery::Request one = PackDelivery::Retrieve("one"), two = PackDelivery::Retrieve("two");
  Until([&] { return one->done && two->done; });
  EXPECT_TRUE(one->pack && two->pack);
  EXPECT_EQ(server.listRequests, 1);

  server.manner = Manner::Corrupts;
  // The mismatch alone does not ask for the list again: the count is still 1 here and becomes 2
  // with the next fetch.
  EXPECT_EQ(Fetch("three").error, DeliveryError::Unreadable);
  EXPECT_EQ(server.listRequests, 1);
  server.manner = Manner::Prompt;
  EXPECT_TRUE(Fetch("three").pack);
  EXPECT_EQ(server.listRequests, 2);
}

TEST_F(Packs, AFolderTakesTheSameFramesEveryTimeAndReplacesAnOldOrSpoiltCopy) {
  std::string noise(1'500'000, 0);
  unsigned state = 1;
  // Unsigned arithmetic wraps, so the bytes are the same on every run. Noise hardly compresses,
  // which keeps the pack at about 1.5 million bytes; the percentages below depend on that size.
  for (char& byte : noise) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
  server.AddPack("big", {{"data/noise.bytes", noise}});
  source = scratch.Path("a folder #1");
  server.CopyTo(source);
  Launch();
  const PackDelivery::Request request = PackDelivery::Retrieve("big");
  std::vector<int> percentages;
  for (; !request->done; Step()) percentages.push_back(static_cast<int>(request->progress * 100));
  // Progress is noted before each step. The figures fit 512 KiB a step: 524288 of about 1500000
  // bytes is 34 percent and 1048576 is 69, both cut to whole numbers. The third portion completes
  // the pack and ends the loop, so 100 is never noted.
  EXPECT_EQ(percentages, (std::vector{0, 0, 34, 69}));
  // EXPECT_EQ would print both strings of 1.5 million bytes if they differed.
  EXPECT_TRUE(request->pack->Read("data/noise.bytes") == noise);

  server.AddPack("big", {{"data/new.txt", "new"}});
  server.CopyTo(source);
  Launch();
  EXPECT_TRUE(Fetch("big").pack->Has("data/new.txt"));
  WriteFile(DataPath("packs/big.zip"), "spoilt");
  Launch();
  EXPECT_TRUE(Fetch("big").pack);
}

TEST_F(Packs, OnlyAFolderThatIsThereOrASecureAddressCountsAsInternet) {
  Launch();
  const std::pair<std::string, bool> cases[] = {{scratch.Path(), true},
                                                {"file://" + scratch.Path(), true},
                                                {"https://packs.example/", true},
                                                {"", false},
                                                {scratch.Path("gone"), false},
                                                {"http://packs.example/", false},
                                                {"http://127.0.0.1@packs.example/", false}};
  for (const auto& [setting, available] : cases) {
    Settings().packSource = setting;
    EXPECT_EQ(PackDelivery::SourceIsAvailable(), available) << setting;
  }
}

TEST_F(Packs, OnePackFetchReportsAMissingInstalledPackAndAnUnknownCachedOneAsFailures) {
  Launch();
  kGermanHashOfAnEarlierRelease.Set(std::string(32, 'a'));
  std::vector<bool> outcomes;
  // An installed pack is asked for with its folder, the others with an empty path. The hash stored
  // above makes sound_de fail, while sound_fr, for which this test stores none, succeeds.
  for (const auto& [name, path] : {std::pair<std::string, std::string>{"sound_en", InstalledPacksFolder()},
                                   {"nothing", InstalledPacksFolder()},
                                   {"sound_de", ""},
                                   {"sound_fr", ""}}) {
    // The callbacks write to outcomes by reference and must all have run by the end of the wait
    // below. The comparison expects them in the order of the starts.
    Registry::Instance->Start(OnePackFetch::DownloadBundleFromCache(
        name, path, [&](bool success, const Pack*) { outcomes.push_back(success); }));
  }
  Wait(1);
  EXPECT_EQ(outcomes, (std::vector{true, false, false, true}));
}

TEST_F(Packs, APlainTransferIsFollowedUntilItsSourceIsGone) {
  Launch();
  constexpr int kBytes = 2 << 20;
  WriteExpendableFile(scratch.Path("source/file"), std::string(kBytes, 'x'));
  const auto transfer = std::make_shared<Transfer>(PackSource(scratch.Path("source")), "file",
                                                   [](std::string_view) { return DeliveryError::None; });
  // One Pump brings 512 KiB, a quarter of the 2 MiB, so progress stands at 25 as soon as
  // ShowProgress has started.
  transfer->Pump();
  Registry::Instance->Start(OnePackFetch::ShowProgress(transfer, kBytes));
  EXPECT_EQ(OnePackFetch::downloadingProgress, 25);
  Settings().packSource = "";
  Until("NoInternetConnectionErrorPopup");
  EXPECT_EQ(OnePackFetch::downloadingProgress, 100);
}

TEST_F(Packs, VoicesComeFromTheEnglishPackOrTheCurrentLanguages) {
  Launch();
  // Clip names match in either case. An empty language gives the English voice here and must give
  // the German one after the switch.
  EXPECT_EQ(Registry::LoadAudioFromAssetBundle("Well_Done", "en"),
            Registry::LoadAudioFromAssetBundle("well_done", ""));
  EXPECT_FALSE(Speaks("DE"));
  SwitchToGerman();
  EXPECT_TRUE(Speaks("de") && Speaks(""));
  EXPECT_FALSE(Speaks("FR") || Speaks("EN"));
  EXPECT_TRUE(Registry::LoadAudioFromAssetBundle("A", "EN"));
}

TEST_F(Packs, ContentReadsTheSameBeforeAndAfterItsExtraction) {
  Launch();
  SwitchToGerman();
  ExpectGermanContent();
  Wait(3);
  // Without this check the second pass could still be reading from the pack and would prove
  // nothing about the extracted files.
  ASSERT_TRUE(SpriteSetter::IsInStorage(*Registry::SpokenLanguagePack()));
  ExpectGermanContent();
  EXPECT_EQ(ListFolders(DataPath("sound_de")), (Names{"capital", "images"}));
  EXPECT_EQ(ListFiles(DataPath("sound_de/capital")), (Names{"Ä.bytes", "ä_layout.json"}));
  EXPECT_EQ(ListFiles(DataPath("sound_de/images")), Names{"Apfel.bytes"});
  // The getter returns the strokes as plain JSON, yet the file must not show the word: it is
  // stored in another form.
  EXPECT_FALSE(Contains(*ReadFile(DataPath("sound_de/capital/ä_layout.json")), "strokes"));

  Launch();
  Wait(3);
  EXPECT_EQ(ReadDocument(kDownloadRecordFile).Root().Children("AssetBundleData").size(), 2u);
}

TEST_F(Packs, AFileThatCannotBeExtractedIsStillShown) {
  // Lives until the test ends, so the file of Ä cannot be written at any point. The letter must
  // still be shown, and Apfel must be extracted all the same.
  const FailingWrites fullDisk(WriteStep::Write, "Ä.bytes");
  Launch();
  SwitchToGerman();
  Wait(3);
  EXPECT_TRUE(FileExists(DataPath("sound_de/images/Apfel.bytes")));
  ExpectGermanContent();
}

TEST_F(Packs, AStartAsksOnlyForThePacksThatTheSourceHas) {
  server.AddPack(Registry::FishingModeBundleName, {{"data/game.txt", "game"}});
  Launch();
  Wait(2);
  EXPECT_TRUE(Registry::isBundleContains(Registry::FishingModeBundleName));
  // The server has one pack and counts one request: the start must not try the others, which would
  // also leave errors in the log.
  EXPECT_EQ(server.packRequests, 1);
  EXPECT_FALSE(Contains(*ReadFile(DataPath("game.log")), "Pack download error"));
}

TEST_F(Packs, WithLittleStorageOnlyTheGamesDeliveredBeforeAreLoaded) {
  for (const GamePack& game : GamePack::All()) server.AddPack(game.name, {{"data/game.txt", "game"}});
  // The round with 0 comes first, while no game has been fetched yet. In the other order, packs
  // stored by the round with 1 would still be on the device.
  for (const int delivered : {0, 1}) {
    setUp = [&] {
      LeaveMegabytes(100);
      for (const GamePack& game : GamePack::All()) game.delivered.Set(delivered);
    };
    Launch();
    for (const GamePack& game : GamePack::All())
      EXPECT_EQ(Registry::isBundleContains(game.name), delivered) << game.name;
  }
}

TEST_F(Packs, AnInstalledGameNeedsNeitherSourceNorStorage) {
  source = "";
  setUp = [] {
    Settings().installedPacksDelivered = true;
    LeaveMegabytes(0);
  };
  Launch();
  EXPECT_TRUE(Registry::isBundleContains(Registry::LetterWritingModeBundleName));
  EXPECT_TRUE(GamePack::Named(Registry::LetterWritingModeBundleName)->IsAvailable());
}

TEST_F(Packs, AFailedGameOrRoomCanBeAskedForAgainEvenIfItWasOnceDelivered) {
  using Rooms = RoomPackLoader;
  for (const char* name : {Registry::FishingModeBundleName, Rooms::kRoomsPackName, Rooms::kGardenPackName}) {
    server.AddPack(name, {{"data/game.txt", "game"}});
  }
  server.manner = Manner::CutsOff;
  // The game and the rooms are marked as delivered before, so the start asks for them despite the
  // 100 megabytes. The garden is not asked for, hence two requests and not three.
  setUp = [] {
    LeaveMegabytes(100);
    GamePack::Named(Registry::FishingModeBundleName)->delivered.Set(1);
    Rooms::kRoomsDelivered.Set(1);
  };
  Launch();
  EXPECT_EQ(server.packRequests, 2);
  // A request that failed must no longer count as made. The calls below set both marks again at
  // once, before anything has arrived.
  EXPECT_FALSE(IsRequested(Registry::FishingModeBundleName) || Rooms::IsTovinRoomRevampBundleDownloadRequest);

  server.manner = Manner::Prompt;
  GamePackLoader::LoadGamePack(Registry::FishingModeBundleName);
  Rooms::LoadTovinRoomRevampBundle();
  EXPECT_TRUE(IsRequested(Registry::FishingModeBundleName) && Rooms::IsTovinRoomRevampBundleDownloadRequest);
  Wait(1);
  EXPECT_TRUE(Registry::isBundleContains(Registry::FishingModeBundleName));
  EXPECT_TRUE(Rooms::LoadedPack(Rooms::kRoomsPackName));
  EXPECT_FALSE(Rooms::LoadedPack(Rooms::kGardenPackName)) << "no room for the garden";
  LeaveMegabytes(600);
  Rooms::LoadTovinRoomRevampBundle();
  Wait(1);
  EXPECT_TRUE(Rooms::LoadedPack(Rooms::kGardenPackName));
}

TEST_F(Packs, AMissingGameIsFetchedOnRequestOnlyWithRoomToSpare) {
  server.AddPack(Registry::FishingModeBundleName, {{"data/game.txt", "game"}});
  // The limit lies at 500 megabytes: with 499 the request ends in a message about space, with 500
  // the pack is on its way.
  setUp = [] { LeaveMegabytes(499); };
  Launch();
  PackRoad::Request(Registry::FishingModeBundleName);
  TapWhenReady("NewCCSpaceError/Panel/btnOk");
  Until("MainScreen");
  LeaveMegabytes(500);
  PackRoad::Request(Registry::FishingModeBundleName);
  EXPECT_TRUE(PackRoad::IsOnItsWay(Registry::FishingModeBundleName));
  Wait(1);
  EXPECT_TRUE(PackRoad::IsLoaded(Registry::FishingModeBundleName));
}

// A game's tile that was pressed says why its pack did not come; pressed again, it comes.
TEST_F(Packs, AGameWhosePackDoesNotComeSaysWhy) {
  server.AddPack(Registry::FunTraceModeBundleName, {{"data/game.txt", "game"}});
  const std::pair<Manner, const char*> cases[] = {{Manner::Corrupts, "DownloadDamaged"},
                                                  {Manner::CutsOff, "NoInternetConnectionErrorPopup"}};
  for (const auto& [manner, told] : cases) {
    SCOPED_TRACE(told);
    server.manner = manner;
    Launch();
    Until("MainScreen");
    TapWhenReady("FunTraceButton");
    Until(told, 10);
    TapWhenReady("btnOk");
    Until("MainScreen");
    EXPECT_FALSE(PackRoad::IsLoaded(Registry::FunTraceModeBundleName));
  }
  // There is no Launch here: the tile has to work again in the same run in which its last fetch
  // failed.
  server.manner = Manner::Prompt;
  TapWhenReady("FunTraceButton");
  Until([] { return PackRoad::IsLoaded(Registry::FunTraceModeBundleName); }, 5);
  Wait(1);
  EXPECT_EQ(Top(), "MainScreen");
}

TEST_F(Packs, NewLessonsBringBackTheVideoBadge) {
  server.AddPack(Registry::VideoModeBundleName,
                 {{"templates/MainContent_VideoMode_Phase2.xml", "<object/>"}});
  Launch();
  GamePackLoader::kVideoBadge.Set("1");
  GamePackLoader::LoadGamePack(Registry::VideoModeBundleName);
  // Read with no wait in between, so the badge must have been reset by the time LoadGamePack
  // returns.
  EXPECT_EQ(GamePackLoader::kVideoBadge.Get(), "0");
}

TEST_F(Packs, TheSpeechIsFetchedWhenAskedForAndThenLoadedAtEveryStart) {
  server.AddPack("speechfounder", {{"sounds/Welcome.opus", Sound()}});
  server.AddPack("moreappsbanner", {{"art/banner1.png", Picture(4)}});
  Launch();
  EXPECT_EQ(SidePacks::GetAssetBundleImageForBanner("Banner1").Size(), Vec2(4, 4));
  EXPECT_FALSE(SidePacks::IsSpeechBundleDownloaded());
  Wait(1);
  Launch();
  EXPECT_TRUE(SidePacks::GetAssetBundleSoundForSpeech("Welcome"));
}

TEST_F(Packs, TheStoryVideoCountsAsFetchedOnlyWhenItIsWhole) {
  using Story = OurStoryDownloadController;
  server.AddPack("vteducation", {{"data/vteducation.mp4", "film"}});
  Launch();
  std::vector<bool> outcomes;
  Story::OnVideoDownloadCompleted.Add(ThisRun(), [&](bool saved) { outcomes.push_back(saved); });
  {
    const FailingWrites fullDisk(WriteStep::Write, ".mp4");
    Story::DownloadVideoFromServer();
    // Asked for again before any time has passed, this must not count as a second download: both
    // calls together give a single false in outcomes.
    Story::DownloadVideoFromServer();
    Wait(1);
  }
  EXPECT_FALSE(Story::isVideoDownloadAtPath());
  Story::DownloadVideoFromServer();
  Wait(1);
  EXPECT_EQ(outcomes, (std::vector{false, true}));
  EXPECT_EQ(ReadFile(DataPath("our-story.mp4")), "film");

  RenamePath(DataPath("our-story.mp4"), DataPath("videoFile.mp4"));
  Launch();
  EXPECT_TRUE(Story::isVideoDownloadAtPath()) << "under its earlier name";
}

using ShippedPacks = GameTest;

TEST_F(ShippedPacks, EveryOfferedLanguageStartsWithItsVoices) {
  for (const std::string& code : OfferedLanguages()) {
    StartIn(*this, code);
    EXPECT_EQ(Session::gameplayLocale, LocaleManager::LettersOf(code));
    EXPECT_TRUE(AssetBundleManager::LoadAudioFromAssetBundle("well_done", "")) << code;
  }
}

// A clip made for the accent is taken where there is one, and the language's plain clip otherwise:
// with en_GB, Z gives z_en_gb but A gives a_en. Canada hears the British zebra, Mexico the plain
// Spanish zorro.
TEST_F(ShippedPacks, ACountryWithAnAccentHearsItsOwnClipsWhereTheySoundOtherwise) {
  const struct {
    const char* locale;
    const char* language;
    const char* clip;
    const char* heard;
  } kCases[] = {
      {"en_US", "EN", "Z", "z_en"},
      {"en_GB", "EN", "Z", "z_en_gb"},
      {"en_CA", "EN", "zebra", "zebra_en_gb"},
      {"en_GB", "EN", "A", "a_en"},
      {"es_MX", "ES", "zorro", "zorro_es"},
      {"es_ES", "ES", "Z_ph", "z_ph_es_es"},
  };
  for (const auto& [locale, language, clip, heard] : kCases) {
    options.locale = locale;
    StartIn(*this, language);
    EXPECT_EQ(ToLower(AssetBundleManager::LoadAudioFromAssetBundle(clip, language).Name()), heard) << locale;
  }
}

}  // namespace
}  // namespace tovin

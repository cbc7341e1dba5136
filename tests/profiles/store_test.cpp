/*
 * Checks how children are stored: one encrypted document for a child, an index that lists the
 * names, and a preference that names the active one. A typical test changes the active child
 * through Store or an entry, then restarts, so that the checks read what reached the disk and not
 * what was in memory. Damage is done either between two runs, through StartAfter, or during an
 * operation, by a scoped object that makes reads or writes fail until it is destroyed. Many tests
 * tell the children apart by their gift counts, 1 for "Child 1" and 2 for Ann.
 */
#include <algorithm>
#include <set>

#include "app/common/local_time.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "content/packs/game_pack.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "profiles/child_entries.h"
#include "profiles/migration/migration.h"
#include "profiles/migration/record_upgrades.h"
#include "profiles/records/child_records.h"
#include "profiles/store/data_encryptor.h"
#include "profiles/store/documents.h"
#include "profiles/store/pack_availability.h"
#include "profiles/store/profile_keys.h"
#include "profiles/store/word_filter.h"
#include "profiles/user_data_manager.h"
#include "support/game_test.h"
#include "support/hostile_files.h"

namespace tovin {
namespace {

using Store = UserDataManager;
using Names = std::vector<std::string>;

// Values of other rooms that the store keeps, forgets or moves.
constexpr DeviceValue<int> kStickerVisitsForced{"StickerFirstTwoTimes", 0,
                                                "The sticker board's first visits."};
constexpr DeviceValue<int> kStickersSeen{"Sticker_Event", 0, "1 once the new stickers have been seen."};
constexpr DeviceValue<int> kOldMusicOff{"isMusic", 0, "The music setting as the oldest versions kept it."};
constexpr std::string_view kWrittenWrong = "An entry as a damaged document or an unknown caller wrote it.";

// Runs the store alone, without the rest of the main scene.
class ProfileStore : public GameTest {
 protected:
  // The constructor just fills in the options; the two managers are created when a test starts the
  // game, so a test can still change files or options before that.
  ProfileStore() {
    options.locale = "en_US";  // Old records hold dates as the device wrote them.
    options.firstScene = [] {
      Object& managers = Object::Create("Managers");
      managers.Add<UserDataManager>();
      managers.Add<ChildRecords>();
    };
  }

  // Prepares files and preferences before the store reads them, also when a game is already
  // running, as the data folder is kept from one start to the next. The callback is cleared
  // afterwards; otherwise a later Restart would do the same damage again.
  void StartAfter(std::function<void()> prepare) {
    options.beforeStart = std::move(prepare);
    Start();
    options.beforeStart = nullptr;
  }

  // "Child 1" has earned 1 gift, and Ann, who is active, 2.
  void StartWithAnn() {
    Start();
    // An entry is written to whoever is active, and creating a child makes her active. The order
    // of these lines therefore decides whose count is 1 and whose is 2.
    kGiftsEntry.Set(1);
    ASSERT_TRUE(Store::CreateNewUserXML("Ann"));
    kGiftsEntry.Set(2);
  }

  static Names Children() { return Store::LoadCreatedUserDataFromAddUser(); }
  static int Gifts() { return kGiftsEntry.Get(); }
  // Reads the document from disk and so shows what was really saved, whatever the store holds in
  // memory. A key that is not there gives an empty text.
  static std::string Stored(const std::string& child, const char* key) {
    return ReadDocument(child + ".xml").Root().Child("Prefference").Child(key).Get("Value");
  }
  static Names Column(XmlNode container, const char* attribute) {
    Names values;
    for (const XmlNode record : container.Children()) values.push_back(record.Get(attribute));
    return values;
  }
};

TEST_F(ProfileStore, FirstRunWritesEncryptedFiles) {
  Start();
  for (const char* file : {"UserData.xml", "Child 1.xml"}) {
    // Encrypted text holds no '<', space or line break anywhere, while plain XML does. A missing
    // file is read as "<" and so fails the check too.
    EXPECT_EQ(ReadFile(DataPath(file)).value_or("<").find_first_of("< \n"), std::string::npos) << file;
  }
  EXPECT_EQ(ReadDocument(kIndexFile).Serialise(),
            "<UserData>\n  <StudentName Name=\"Child 1\" IsActive=\"true\" />\n</UserData>\n");
  EXPECT_EQ(kDataVersion.Get(), 34);
  EXPECT_EQ(kStickerVisitsForced.Get(), 2);
  EXPECT_FALSE(Store::IndexWasLost());
  EXPECT_TRUE(ChildSettings::funTracingShown);
}

TEST_F(ProfileStore, SettingsAndProgressAreOnDiskAtOnceAndPerChild) {
  StartWithAnn();
  ChildSettings::kMusic.Set(1);
  // Read straight from the file with no save or restart in between, so setting the value must have
  // written it.
  EXPECT_EQ(Stored("Ann", "isMusic"), "1");
  ChildSettings::kShowModel.Set(false);
  Store::SetTeachModeSmallDataAlt("ä/ß/");
  Store::AddCollectedStampDetails("7");
  ChildRecords::CreateToy("4");
  ChildRecords::CreateToy("9");
  const std::string time = ActivityLog::RecordFinishedLetter("Tracing", "<&>", "EN");

  Restart();
  EXPECT_EQ(ChildSettings::activeChild, "Ann");
  EXPECT_FALSE(ChildSettings::MusicIsOn());
  EXPECT_FALSE(ChildSettings::showModel);
  EXPECT_EQ(Store::Records("TeachMode_Small_alt").Text(), "ä/ß/");
  EXPECT_EQ(Column(Store::Records("Stamps"), "StampName"), Names{"7"});
  // Toys are kept as records in "Gifts" with ids that count up from 1, apart from the toy's own
  // number: toys 4 and 9 have the ids 1 and 2.
  EXPECT_EQ(Column(Store::Records("Gifts"), "id"), (Names{"1", "2"}));
  EXPECT_EQ(ChildRecords::Toys(), (Names{"4", "9"}));
  ASSERT_EQ(ChildRecords::Activities().size(), 1u);
  const ActivityRecord shot = ChildRecords::Activities()[0];
  EXPECT_EQ(shot.LetterName, "<&>");
  // The record holds the time as local text, while the call returned it as a number of seconds.
  // Parsing the text must lead back to the same second.
  EXPECT_EQ(ParseLocalTime(shot.TimeOfDo, "%d %B %Y %I:%M:%S %p"), std::stod(time));

  Store::SwitchTo("Child 1");
  ChildRecords::OnUserChangeFromMainScreen();
  EXPECT_EQ(Gifts(), 1);
  EXPECT_TRUE(ChildRecords::Toys().empty() && ChildRecords::Activities().empty());
}

TEST_F(ProfileStore, MissingAndUnreadableEntriesGiveDefaults) {
  Start();
  // The document has no entry of this name, and setting one does not create it, so it still reads
  // as empty below.
  ChildValue<int>{"Unknown", 0, kWrittenWrong}.Set(5);
  ChildValue<std::string>{"GiftCount", "", kWrittenWrong}.Set("many");
  ChildValue<std::string>{"IsShowModel", "", kWrittenWrong}.Set("perhaps");
  // Case does not matter when a truth value is read. Despite the key's name, a false value here
  // means that the match is not shown.
  ChildValue<std::string>{"IsHideMatch", "", kWrittenWrong}.Set("FALSE");
  // Set to the opposite of the default first, so that Load has to bring back true for the
  // unreadable "perhaps" and cannot pass by leaving the field alone.
  ChildSettings::showModel = false;
  ChildSettings::Load();
  EXPECT_EQ((ChildValue<std::string>{"Unknown", "", kWrittenWrong}.Get()), "");
  EXPECT_EQ(Gifts(), 0);
  EXPECT_TRUE(ChildSettings::showModel);
  EXPECT_FALSE(ChildSettings::matchShown);
}

TEST_F(ProfileStore, CertificatesAreKeptPerLanguage) {
  Start();
  Store::Records("CertificatesData").AppendCopy(Store::EmptyCertificates("EN").Root());
  Store::updateCertificateDataInStudentDataBasedOnLocale("3", "today", "50", "EN");
  // The child has no French set, so this must change nothing; above all it must not land in the
  // English one. Record 3, which is certificate 4, therefore stays without a date and at 0.
  Store::updateCertificateDataInStudentDataBasedOnLocale("4", "today", "50", "FR");
  Restart();
  EXPECT_FALSE(Store::getCurrentChildElementsBasedOnLocale("en"));
  const auto records = Store::getCurrentChildElementsBasedOnLocale("EN").value();
  ASSERT_EQ(records.size(), 14u);
  EXPECT_EQ(records[1].completeCount, "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z");
  EXPECT_EQ(records[2].completeDate + records[2].completeCount, "today50");
  EXPECT_EQ(records[3].completeDate + records[3].completeCount, "0");
}

TEST_F(ProfileStore, RefusesNamesThatAreTakenOrWouldBePaths) {
  StartWithAnn();
  // Taken before the refused calls and compared after them, so a refusal that leaves even an empty
  // file behind is noticed.
  const Names files = ListFiles(DataPath());
  // The 300 letters are more than the 255 bytes that common file systems allow for a file name.
  // The names with slashes or dots would lead out of the data folder or into another one.
  for (const std::string& name : Names{"Child 1", "UserData", "DownloadData", "../Bob", "a\\b", "..", " ",
                                       "a\nb", std::string(300, 'x')}) {
    EXPECT_FALSE(Store::CreateNewUserXML(name)) << name;
    EXPECT_FALSE(Store::OnEditUserDetails(name, "Ann")) << name;
  }
  EXPECT_FALSE(Store::CreateNewUserXML("An\u200Bn"));
  EXPECT_EQ(WithoutFormatCharacters("\u200BMi\u00ADra\u2060\uFEFF"), "Mira");
  EXPECT_EQ(ListFiles(DataPath()), files);
  // Names that differ in case belong to different children, so "ann" is accepted beside "Ann". The
  // leading space, the quotes and the ampersand in the next name must come back unchanged from the
  // index.
  EXPECT_TRUE(Store::CreateNewUserXML("ann"));
  EXPECT_TRUE(Store::CreateNewUserXML(" Zoë \"&\" 安"));
  Restart();
  EXPECT_EQ(Children(), (Names{"Child 1", "Ann", "ann", " Zoë \"&\" 安"}));
}

TEST_F(ProfileStore, RenameTakesProgressAndDrawingsAlongAndOverwritesNothing) {
  StartWithAnn();
  WriteFile(JoinPath(Store::DrawingsFolder(), "1.png"), "A");
  // A document that the index does not list but that has the file name Ann is about to get. The
  // rename must move it to "Bea.xml.damaged" and not write over it.
  WriteFile(DataPath("Bea.xml"), "an unlisted child");
  ASSERT_TRUE(Store::OnEditUserDetails("Bea", "Ann"));
  ChildSettings::kSound.Set(1);
  Restart();
  EXPECT_EQ(Children(), (Names{"Child 1", "Bea"}));
  EXPECT_EQ(Gifts(), 2);
  EXPECT_FALSE(ChildSettings::SoundIsOn());
  EXPECT_FALSE(DocumentExists("Ann.xml"));
  EXPECT_EQ(ReadFile(DataPath("LetterWritingMode/Bea/1.png")), "A");
  EXPECT_EQ(ReadFile(DataPath("Bea.xml.damaged")), "an unlisted child");
}

// Nothing is done between the index's rename and the next step, so the moment before it stands for both: a
// kill on either side of it must leave her drawings where that index looks for them.
TEST_F(ProfileStore, ARenameKilledAtAnyMomentLeavesEveryDrawingWhereTheIndexLooks) {
  const Names drawings{"1.png", "2.png"};
  StartWithAnn();
  for (const std::string& file : drawings) WriteFile(JoinPath(Store::DrawingsFolder("Ann"), file), file);
  int indexSaves = 0;
  {
    // Called while the index is being saved. At the moment of its rename both folders must hold
    // both drawings, so the copy has to be complete before the index changes, and the old folder
    // may go only afterwards.
    const WatchedWrites watch(kIndexFile, [&](WriteStep step) {
      if (step != WriteStep::Rename) return;
      ++indexSaves;
      for (const char* child : {"Ann", "Bea"})
        EXPECT_EQ(ListFiles(Store::DrawingsFolder(child)), drawings) << child;
    });
    ASSERT_TRUE(Store::OnEditUserDetails("Bea", "Ann"));
  }
  // Without this count the test would also pass if the callback had not run at all.
  EXPECT_EQ(indexSaves, 1);
  EXPECT_FALSE(FolderExists(Store::DrawingsFolder("Ann")));
  EXPECT_EQ(ListFiles(Store::DrawingsFolder("Bea")), drawings);

  // A rename that cannot copy her drawings, or then save the index, leaves them as they were.
  for (const char* failing : {"2.png", kIndexFile}) {
    SCOPED_TRACE(failing);
    const FailingWrites failure(WriteStep::Write, failing);
    EXPECT_FALSE(Store::OnEditUserDetails("Cal", "Bea"));
    EXPECT_EQ(Children(), (Names{"Child 1", "Bea"}));
    EXPECT_EQ(ListFiles(Store::DrawingsFolder("Bea")), drawings);
    EXPECT_FALSE(FolderExists(Store::DrawingsFolder("Cal")));
  }
}

TEST_F(ProfileStore, DeletingAChildTakesHerDrawingsToo) {
  StartWithAnn();
  WriteFile(JoinPath(Store::DrawingsFolder("Ann"), "1.png"), "A");
  WriteFile(JoinPath(Store::DrawingsFolder("Child 1"), "1.png"), "1");
  ASSERT_TRUE(Store::OnDeleteXml("Ann"));
  EXPECT_FALSE(FolderExists(Store::DrawingsFolder("Ann")));
  EXPECT_EQ(ReadFile(DataPath("LetterWritingMode/Child 1/1.png")), "1");
}

TEST_F(ProfileStore, EveryFailedSaveLeavesBothChildrenAsTheyWere) {
  struct Case {
    const char* failingFile;
    bool (*change)();
  };
  // The comma runs both and returns the result of the save. The 9 gets into memory but not onto
  // the disk, so the count after the restart must be 2 again.
  const auto save = [] { return kGiftsEntry.Set(9), Store::SaveStudentData(); };
  const auto add = [] { return Store::CreateNewUserXML("Cal"); };
  const auto rename = [] { return Store::OnEditUserDetails("Bea", "Ann"); };
  const auto remove = [] { return Store::OnDeleteXml("Ann"); };
  const Case cases[] = {{"Ann.xml", save},   {"Cal.xml", add},     {kIndexFile, add},
                        {"Bea.xml", rename}, {kIndexFile, rename}, {kIndexFile, remove}};
  StartWithAnn();
  for (const Case& test : cases) {
    for (const WriteStep step : kWriteSteps) {
      SCOPED_TRACE(fmt::format("case {}, step {}", &test - cases, static_cast<int>(step)));
      {
        // The failure ends with this block, before the restart, so the next run can write
        // normally. The cases share one set of files, and each must find them as the one before
        // left them.
        const FailingWrites failing(step, test.failingFile);
        EXPECT_FALSE(test.change());
      }
      EXPECT_EQ(Children(), (Names{"Child 1", "Ann"}));
      Restart();
      EXPECT_EQ(Children(), (Names{"Child 1", "Ann"}));
      EXPECT_EQ(Gifts(), 2);
      EXPECT_EQ(Stored("Child 1", "GiftCount"), "1");
    }
  }
}

TEST_F(ProfileStore, BeingKilledHalfWayLosesNobody) {
  StartWithAnn();
  // Before a save's rename.
  StartAfter([] { WriteFile(DataPath("Ann.xml.unfinished"), "half a fi"); });
  EXPECT_EQ(Gifts(), 2);
  // In a rename, after the index was saved and before the active name followed.
  const std::string ann = ReadFile(DataPath("Ann.xml")).value();
  Store::OnEditUserDetails("Bea", "Ann");
  StartAfter([&] {
    WriteFile(DataPath("Ann.xml"), ann);
    kActiveProfile.Set("Ann");
  });
  EXPECT_EQ(Gifts(), 2);
  EXPECT_EQ(Stored("Bea", "GiftCount"), "2");
}

TEST_F(ProfileStore, PlaysOnAFullDisk) {
  // In force before the very first start, so not even the first index or document reaches the
  // disk, and what the checks find comes from memory.
  const FailingWrites failing(WriteStep::Write, ".xml");
  Start();
  kGiftsEntry.Set(3);
  EXPECT_EQ(Gifts(), 3);
  EXPECT_EQ(Children(), Names{"Child 1"});
}

// Well-formed, but nested far deeper than anything the game writes.
std::string DeeplyNested(const std::string& section) {
  // A reader that calls itself once per level could run out of stack at this depth. For
  // "ReportData" the text is one section holding 100,000 elements inside one another, about
  // 700,000 characters.
  constexpr int kDepth = 100'000;
  std::string opening, closing;
  for (int i = 0; i < kDepth; ++i) opening += "<a>", closing += "</a>";
  return fmt::format("<StudentData><{0}>{1}{2}</{0}></StudentData>", section, opening, closing);
}

TEST_F(ProfileStore, DamagedFilesAreKeptAndTheGameStarts) {
  Start();
  for (const std::string file : {"Child 1.xml", "UserData.xml"}) {
    const std::string good = ReadFile(DataPath(file)).value();
    for (const std::string& bad :
         Names{"", good.substr(0, good.size() / 2), good.substr(0, 64), "\xFF\x01 <a/>", "<a><b>",
               DeeplyNested("ReportData"), DeeplyNested("Stickers")}) {
      StartAfter([&] { WriteFile(DataPath(file), bad); });
      // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a failure, and the
      // nested ones are huge.
      EXPECT_TRUE(ReadFile(DataPath(file + ".damaged")) == bad) << file;
      EXPECT_EQ(Store::IndexWasLost(), file == kIndexFile);
      // A damaged child's document is reported as a trouble with her name, a damaged index through
      // IndexWasLost instead, so the two must not appear together.
      const bool isChildTold = Store::Troubles().size() == 1 && Store::Troubles()[0].child == "Child 1" &&
                               Store::Troubles()[0].state == StoredState::SetAside;
      EXPECT_EQ(isChildTold, file != kIndexFile);
      EXPECT_EQ(Stored("Child 1", "IsShowModel"), "True");
      EXPECT_EQ(Children(), Names{"Child 1"});
      // Removed so that the next round has to set its own file aside and cannot pass on this one.
      RemovePath(DataPath(file + ".damaged"));
    }
  }
}

TEST_F(ProfileStore, TheDamagedFileOfAnotherChildIsKeptWhenSheIsChosen) {
  StartWithAnn();
  WriteFile(DataPath("Child 1.xml"), DeeplyNested("ReportData"));
  Restart();
  // The start reads just the active child's document, so the damage in this one is not noticed
  // until she is chosen.
  EXPECT_TRUE(Store::Troubles().empty());
  Store::SwitchTo("Child 1");
  ASSERT_EQ(Store::Troubles().size(), 1u);
  EXPECT_EQ(Store::Troubles()[0].child, "Child 1");
  EXPECT_TRUE(DocumentExists("Child 1.xml.damaged"));
  kGiftsEntry.Set(4);
  Restart();
  EXPECT_EQ(Gifts(), 4);
  EXPECT_EQ(Stored("Ann", "GiftCount"), "2");
}

TEST_F(ProfileStore, ADocumentTooLargeToBeOursIsKeptAsideWhenSheIsChosen) {
  StartWithAnn();
  // Ann must not be active while her file is changed, so that choosing her again reads it from
  // disk.
  Store::SwitchTo("Child 1");
  // Lengthening a file with truncate leaves a hole, so the huge size takes hardly any disk space.
  // Its full size is checked below, which means it was moved aside whole.
  ASSERT_EQ(truncate(DataPath("Ann.xml").c_str(), kHugeSparseBytes), 0);
  Store::SwitchTo("Ann");
  ASSERT_EQ(Store::Troubles().size(), 1u);
  EXPECT_EQ(Store::Troubles()[0].state, StoredState::SetAside);
  EXPECT_EQ(Gifts(), 0);
  struct stat kept {};
  EXPECT_EQ(stat(DataPath("Ann.xml.damaged").c_str(), &kept), 0);
  EXPECT_EQ(kept.st_size, kHugeSparseBytes);
  kGiftsEntry.Set(3);
  Restart();
  EXPECT_EQ(Gifts(), 3);
}

TEST_F(ProfileStore, ADocumentThatLostItsSectionsGetsThemBackAndKeepsWhatItHas) {
  Start();
  const std::string kept = "<StudentData><Prefference><GiftCount Value='4'/></Prefference></StudentData>";
  const auto encrypted = [](const std::string& text) { return DataEncryptor::Encrypt(text).value(); };
  // Plain and encrypted documents are both accepted. The first two have no sections at all, the
  // third an empty one, and the last has a single entry whose 4 gifts must survive.
  for (const std::string& stored : Names{"<StudentData/>", encrypted("<StudentData/>"),
                                         encrypted("<StudentData><Prefference/></StudentData>"), kept}) {
    StartAfter([&] { WriteFile(DataPath("Child 1.xml"), stored); });
    EXPECT_EQ(Gifts(), stored == kept ? 4 : 0);
    Store::AddCollectedStampDetails("7");
    ChildRecords::CreateToy("3");
    ActivityLog::RecordFinishedLetter("Tracing", "A", "EN");
    ChildSettings::kMusic.Set(1);
    Restart();
    EXPECT_EQ(Column(Store::Records("Stamps"), "StampName"), Names{"7"});
    EXPECT_EQ(ChildRecords::Toys(), Names{"3"});
    EXPECT_EQ(ChildRecords::Activities().size(), 1u);
    // The last document's section has an entry but no "isMusic", so nothing is expected of the
    // music setting there.
    if (stored != kept) {
      EXPECT_FALSE(ChildSettings::MusicIsOn());
    }
    EXPECT_EQ(Gifts(), stored == kept ? 4 : 0);
    EXPECT_TRUE(Store::Troubles().empty());
  }
}

TEST_F(ProfileStore, AnIndexThatListsNobodyFindsTheChildrenInTheirDocuments) {
  StartWithAnn();
  Session::kLaunchCount.Set(9);
  StartAfter([] {
    WriteDocument(XmlDocument::Parse("<UserData/>"), kIndexFile);
    // A readable document that is not a child's, beside a file that is no document at all. Neither
    // may turn up as a child, and the second must keep its content.
    WriteFile(DataPath("Ann_Letter.xml"), "<L><Letter Name='A'/></L>");
    WriteFile(DataPath("Notes.xml"), "not a document");
  });
  // The order of creation was in the index and is lost with it, so Ann now comes before "Child 1".
  EXPECT_EQ(Children(), (Names{"Ann", "Child 1"}));
  EXPECT_EQ(Store::ActiveName(), "Ann");
  EXPECT_EQ(Gifts(), 2);
  EXPECT_FALSE(Store::IndexWasLost());
  EXPECT_EQ(Session::kLaunchCount.Get(), 9);
  EXPECT_EQ(ReadFile(DataPath("Notes.xml")), "not a document");
  Restart();
  EXPECT_EQ(Children(), (Names{"Ann", "Child 1"}));
}

TEST_F(ProfileStore, PreferencesThatNameNobodyFallBackToTheIndex) {
  struct Case {
    const char* index;
    const char* active;
  };
  // The child marked in the index is taken if there is one, otherwise the first listed. The
  // unknown name must not lead to a new document.
  const Case cases[] = {
      {"<UserData><StudentName Name='Child 1'/><StudentName Name='Ann' IsActive='true'/></UserData>", "Ann"},
      {"<UserData><StudentName Name='Child 1'/><StudentName Name='Ann'/></UserData>", "Child 1"}};
  StartWithAnn();
  for (const Case& test : cases) {
    StartAfter([&] {
      WriteDocument(XmlDocument::Parse(test.index), kIndexFile);
      kActiveProfile.Set("Zed");
    });
    EXPECT_EQ(Children(), (Names{"Child 1", "Ann"}));
    EXPECT_EQ(Store::ActiveName(), test.active);
    EXPECT_FALSE(DocumentExists("Zed.xml"));
  }
}

TEST_F(ProfileStore, AFileThatCannotBeReadIsLeftAsItIsAndNotSavedOver) {
  StartWithAnn();
  Session::kLaunchCount.Set(9);
  for (const std::string file : {"Ann.xml", "UserData.xml"}) {
    SCOPED_TRACE(file);
    const std::string before = ReadFile(DataPath(file)).value();
    {
      const FailingReads failing(file);
      Restart();
      EXPECT_FALSE(Store::IndexWasLost());
      EXPECT_EQ(Session::kLaunchCount.Get(), 9);
      ASSERT_EQ(Store::Troubles().size(), 1u);
      EXPECT_EQ(Store::Troubles()[0].state, StoredState::Unreadable);
      EXPECT_EQ(Store::Troubles()[0].child, file == kIndexFile ? "" : "Ann");
      EXPECT_EQ(Store::ActiveName(), "Ann");
      // With her own document unreadable Ann plays on defaults, so 0 gifts; with just the index
      // unreadable her document still loads and gives 2.
      EXPECT_EQ(Gifts(), file == kIndexFile ? 2 : 0);
      // Kept in memory alone while her document is unreadable, since saving would replace a file
      // whose content is unknown. With the index unreadable it is saved, which is why the count
      // after the restart is 5 in that round and 2 in the other.
      kGiftsEntry.Set(5);
      EXPECT_FALSE(Store::OnEditUserDetails("Bea", "Ann"));
      EXPECT_EQ(Store::CreateNewUserXML("Cal"), file != kIndexFile);
    }
    EXPECT_TRUE(ReadFile(DataPath(file)) == before);
    if (file != kIndexFile) Store::OnDeleteXml("Cal");
    Restart();
    EXPECT_EQ(Children(), (Names{"Child 1", "Ann"}));
    // Cal became active on being created, and deleting her does not bring Ann back, so Ann is
    // chosen here explicitly.
    Store::SwitchTo("Ann");
    EXPECT_EQ(Gifts(), file == kIndexFile ? 5 : 2);
    kGiftsEntry.Set(2);
  }
}

TEST_F(ProfileStore, LostPreferencesDoNotChangeWhoIsPlaying) {
  StartWithAnn();
  Store::OnDeleteXml("Child 1");
  // Stopped first, so that the running game cannot save its preferences over the damaged file.
  Stop();
  WriteFile(JoinPath(DataFolder(), Preferences::kFileName), "\x07garbage");
  Start();
  EXPECT_EQ(Children(), Names{"Ann"});
  EXPECT_EQ(Gifts(), 2);
}

TEST_F(ProfileStore, LostIndexStartsOverWithoutHarmingTheChildren) {
  Start();
  Store::Records("CertificatesData").AppendCopy(Store::EmptyCertificates("EN").Root());
  Store::SaveStudentData();
  StartWithAnn();
  Session::kLaunchCount.Set(9);
  // A missing index is treated unlike an empty one: the game starts over with "Child 1" and
  // forgets the launch count, and the other documents stay on disk unlisted.
  StartAfter([] { DeleteDocument(kIndexFile); });
  EXPECT_TRUE(Store::IndexWasLost());
  EXPECT_FALSE(Session::kLaunchCount.IsSet());
  EXPECT_EQ(Children(), Names{"Child 1"});
  EXPECT_EQ(Store::getCurrentChildElementsBasedOnLocale("EN")->size(), 14u);

  Restart();
  EXPECT_FALSE(Store::IndexWasLost());
  EXPECT_EQ(Gifts(), 1);
  // Her document is still there from before, and creating a child of that name takes it up again
  // with its 2 gifts. A rename to such a name sets the file aside instead.
  Store::CreateNewUserXML("Ann");
  EXPECT_EQ(Gifts(), 2);
}

// The plain files of the very first version, for Ann, who is active, and Bob; Cal's file is missing.
void InstallOldestVersion() {
  std::string stickers = "<sticker name='loose'/>";
  // Twenty stickers with the same parent follow one that has none, which makes 21; the check on
  // the migrated parents counts on these positions.
  for (int i = 0; i < 20; ++i) stickers += "<sticker parent='Old'/>";
  for (const std::string name : {"Ann", "Bob"}) {
    WriteFile(DataPath(name + ".xml"), R"(<?xml version="1.0"?><Child>
      <Prefference><isMusic Value="0"/><IsHideABC Value="False"/><IsHideabc Value="True"/></Prefference>
      <ReportData><Screen Time="03/04/2019 1:02:03 PM"/><Screen Time="long ago" lang="FR"/></ReportData>
      <CertificateData>
        <Certificate id="3" completeCount="12"/><Certificate id="4" completeCount="-2"/>
        <Certificate id="7" completeCount="25"/><Certificate id="8" completeCount="6"/>
      </CertificateData><Stickers>)" + stickers +
                                           "</Stickers></Child>");
  }
  WriteFile(
      DataPath("Bob_Letter.xml"),
      "<L><Letter Name='A' IsUChecked='True'/><Letter Name='B' IsUChecked='True' IsLChecked='True'/></L>");
  WriteFile(DataPath(kIndexFile),
            "<Users><StudentName Name='Ann'/><StudentName Name='Bob'/><StudentName Name='Cal'/></Users>");
  WriteFile(DataPath("Toys"), "<Toys/>");
  WriteFile(DataPath("photo.JPG"), "<picture/>");
  kActiveProfile.Set("Ann");
  kOldMusicOff.Set(1);
  kOldActivityLog.Set("<Log><Screen LetterName='Q'/></Log>");
}

TEST_F(ProfileStore, MigratesTheOldestVersionEvenIfTheFirstTryFails) {
  std::optional<FailingWrites> failing;
  StartAfter([&] {
    InstallOldestVersion();
    // The failure has to last through the whole first start, so it lives outside the callback.
    // Bob's document is not replaced then, and the second start must finish his migration without
    // adding anything twice to Ann's.
    failing.emplace(WriteStep::Rename, "Bob.xml");
  });
  failing.reset();
  Restart();
  Wait(0.3f);
  for (const std::string name : {"Ann", "Bob"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ReadFile(DataPath(name + ".xml"))->starts_with('<'));
    const XmlDocument document = ReadDocument(name + ".xml");
    const XmlNode child = document.Root();
    EXPECT_EQ(Stored(name, "IsHideTracing") + Stored(name, "IsHideabc"), "True");
    EXPECT_EQ(Stored(name, "IsFunModeBadge") + Stored(name, "isCaterpillarModeHelp") +
                  Stored(name, "IsBalloonModeOn"),
              "00True");
    EXPECT_TRUE(child.Child("Stamps") && child.Child("TeachMode_Small_alt") &&
                !child.Child("CertificateData"));
    // The old letter file marks A as upper case and B as both, which gives "A/B/" for capitals and
    // "b/" for small letters. Ann had no such file, so hers stay empty.
    EXPECT_EQ(child.Child("TeachMode_Capital").Text() + child.Child("TeachMode_Small").Text(),
              name == "Bob" ? "A/B/b/" : "");

    const std::vector<XmlNode> report = child.Child("ReportData").Children();
    // The old text is read month first, as 4 March, and becomes a number of seconds; a missing
    // language becomes EN. The time that cannot be parsed is kept as it was.
    EXPECT_EQ(FormatLocalTime(std::stod(report[0].Get("Time"))) + report[0].Get("lang"),
              "2019-03-04 13:02:03EN");
    EXPECT_EQ(report[1].Get("Time") + report[1].Get("lang"), "long agoFR");
    // The old activity log belonged to the device, so its one record goes to Ann, who is active,
    // and makes her third.
    EXPECT_EQ(report.size(), name == "Ann" ? 3u : 2u);

    const XmlNode english = child.Child("CertificatesData").ChildWith("certiData", "lang", "EN");
    EXPECT_EQ(Join(Column(english, "id"), " "), "3 4 7 8 9 13 14 12 11 10");
    EXPECT_EQ(Join(Column(english, "completeCount"), " "), "12 -2 25 6 0 10 0 20 6 0");

    const Names blocks = Column(child.Child("Stickers"), "parent");
    // The parents repeat after 18: stickers 19 and 20 have the same ones as 1 and 2. The sticker
    // without a parent stays without, so it adds nothing to the joined text on the next line.
    EXPECT_EQ(std::set(blocks.begin() + 1, blocks.end()).size(), 18u);
    EXPECT_EQ(blocks[0] + blocks[19] + blocks[20], blocks[1] + blocks[2]);
  }
  EXPECT_FALSE(ChildSettings::MusicIsOn());
  EXPECT_FALSE(kOldMusicOff.IsSet() || kOldActivityLog.IsSet());
  EXPECT_FALSE(DocumentExists("Bob_Letter.xml") || DocumentExists("Toys") || DocumentExists("Cal.xml"));
  EXPECT_EQ(ReadFile(DataPath("photo.JPG")), "<picture/>");
  EXPECT_EQ(kDataVersion.Get(), 34);

  // Whatever a migration adds, a new child has too.
  const XmlDocument fresh = BuiltInDocument("Child 1");
  for (const XmlNode entry : Store::Records("Prefference").Children()) {
    EXPECT_TRUE(fresh.Root().Child("Prefference").Child(entry.Name())) << entry.Name();
  }
}

TEST_F(ProfileStore, RunsOnlyTheStepsSinceTheStoredVersion) {
  StartAfter([] {
    InstallOldestVersion();
    // The steps up to version 32 count as done, so an entry they would add is missing below, while
    // those of the later steps are there with 0.
    kDataVersion.Set(32);
    kStickersSeen.Set(1);
  });
  EXPECT_EQ(Stored("Bob", "isBingoModeHelp"), "");
  EXPECT_EQ(Stored("Bob", "isUppercaseLowercaseAndObjectsHelp"), "0");
  EXPECT_EQ(Stored("Bob", "IsShopIconBtn"), "0");
  EXPECT_EQ(kStickersSeen.Get(), 1);
}

TEST(ProfileMigration, AddsAMissingEntryAsTextWithItsValueOrAsAnIntegerAtZero) {
  const XmlDocument document =
      XmlDocument::Parse("<Child><Prefference><GiftCount Value='4'/></Prefference></Child>");
  struct Case {
    const char* key;
    bool isText;
    const char* value;
    const char* stored;  // Type and Value.
  };
  // An integer entry starts at 0 even though "1" is passed, while a text entry takes the value
  // given. An entry that exists is left alone, so "GiftCount" keeps its 4 and still has no type.
  for (const Case& added :
       {Case{"IsFishModeBadge", false, "1", "int 0"}, Case{"IsFishModeOn", true, "True", "string True"},
        Case{"CertificateChildName", true, "", "string "}, Case{"GiftCount", false, "0", " 4"}}) {
    SCOPED_TRACE(added.key);
    AddPrefferenceElement(document.Root(), added.key, added.isText, added.value);
    const XmlNode entry = document.Root().Child("Prefference").Child(added.key);
    EXPECT_EQ(entry.Get("Type") + " " + entry.Get("Value"), added.stored);
  }
}

TEST_F(ProfileStore, AnnouncesALoadAndBuildsTheWordFilterInTime) {
  Start();
  int loads = 0;
  Store::OnLoadUser.Add(ThisRun(), [&] { ++loads; });
  // The load is announced some time between 0.5 and 1.1 seconds after the start, which leaves time
  // to add the listener first.
  Wait(0.5f);
  EXPECT_EQ(loads, 0);
  Wait(0.6f);
  EXPECT_EQ(loads, 1);
  for (const std::string& word : WordFilter::lstRemovableWords) {
    std::string letters = ToUpper(word);
    // next_permutation goes through all orders only when it begins with the sorted one; begun
    // elsewhere, it would skip those before it.
    std::ranges::sort(letters);
    do {
      EXPECT_TRUE(WordFilter::SpellsRemovableWord(letters)) << letters;
    } while (std::ranges::next_permutation(letters).found);
  }
  EXPECT_TRUE(WordFilter::SpellsRemovableWord("TUBT"));
  EXPECT_FALSE(WordFilter::SpellsRemovableWord("SEXA"));
}

TEST_F(ProfileStore, DailyResetNeedsAWholeDayBetweenChecks) {
  Start();
  ChildRecords::CreateToy("1");
  StartWithAnn();
  ChildRecords::CreateToy("2");
  // The hours add up, and the time is counted from the previous check: the second 23 is 46 hours
  // after the first check but still no whole day since the last one. The 25 then empties the
  // gifts.
  for (const auto& [hours, toys] : {std::pair(0, 1u), {23, 1}, {23, 1}, {25, 0}}) {
    Clock::FixWallTime(Clock::WallTime() + hours * 3600);
    Store::CheckForLastOpenedDate();
    EXPECT_EQ(Store::Records("Gifts").Children().size(), toys);
    Wait(0.3f);
    // "Child 1" is not active, so her document on disk shows that the reset reaches the other
    // children too, after a short wait.
    EXPECT_EQ(ReadDocument("Child 1.xml").Root().Child("Gifts").Children().size(), toys);
  }
}

TEST_F(ProfileStore, AFailedFetchMattersOnlyWhileThePackIsMissing) {
  Start();
  Names failed;
  std::vector<PackIcon> icons;
  PackAvailability::OnRequestFailed.Add(ThisRun(), [&](std::string_view pack) { failed.emplace_back(pack); });
  PackAvailability::OnIconChanged.Add(ThisRun(),
                                      [&](std::string_view, PackIcon icon) { icons.push_back(icon); });
  // The packs are missing in the first round, arrive in the second and fail once more in the
  // third. That last failure must report nothing and must not take back the delivery; "other" is
  // no known pack and is not reported.
  for (const bool arrived : {false, true, false}) {
    for (const char* pack : {"mode_fishing", "mode_video", "other"})
      PackAvailability::OnModeBundleDownload(arrived, pack);
    PackAvailability::OnTovinRoomRevampBundleDownload(arrived);
  }
  using enum PackIcon;
  EXPECT_EQ(failed, (Names{"mode_fishing", "mode_video", "TovinRoom"}));
  EXPECT_EQ(icons, (std::vector{Download, Download, None, NewContent, None}));
  EXPECT_EQ(kFishingDelivered.Get(), 1);
}

}  // namespace
}  // namespace tovin

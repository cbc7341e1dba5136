/*
 * Tests the check that tells what a data folder lost when the game was killed, then runs the kills
 * program itself. The fixture writes documents and pictures into a temporary folder, Inspect turns
 * the folder into a FolderState, and Losses puts into words what got worse from one state to the
 * next. The last test needs the kills program in the same folder as this test's own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/render/bitmap.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "playtest/kills/data_folder.h"
#include "profiles/store/documents.h"
#include "profiles/store/profile_keys.h"

namespace tovin::kills {
namespace {

using Names = std::vector<std::string>;

// A data folder written as the game writes it.
class KilledFolder : public testing::Test {
 protected:
  void Index(const Names& children) {
    XmlDocument index = XmlDocument::Parse("<UserData/>");
    for (const std::string& child : children) index.Root().Append(kIndexEntry, {{"Name", child}});
    Write(index, kIndexFile);
  }
  void Child(const std::string& name, int stickers) {
    XmlDocument document = XmlDocument::Parse("<StudentData><Prefference/><Stickers/></StudentData>");
    for (int sticker = 0; sticker < stickers; ++sticker) document.Root().Child("Stickers").Append("sticker");
    Write(document, name + ".xml");
  }
  // WriteDocument takes a name and no folder, so the game's user folders point into the temporary
  // one during the call and are reset after it.
  void Write(const XmlDocument& document, const std::string& name) {
    UseFolders(UserFolders::Inside(folder.Path()));
    ASSERT_TRUE(WriteDocument(document, name));
    UseFolders({});
  }
  void Put(const std::string& name, std::string_view bytes) {
    ASSERT_TRUE(WriteFile(folder.Path(name), bytes));
  }

  TemporaryFolder folder;
  const std::string picture = Bitmap(88, 61).EncodeJpg();
};

TEST_F(KilledFolder, WhatIsLostOrSpoiltIsFoundAndALeftoverTemporaryIsNoPicture) {
  Index({"Child 1", "Ada"});
  Child("Child 1", 2);
  Child("Ada", 1);
  Put("lettercoloringgallery/1.jpg", picture);
  Put("LetterWritingMode/Ada/5.png", Bitmap(50, 50).EncodePng());
  const FolderState before = Inspect(folder.Path());
  EXPECT_EQ(before.pictures,
            (std::set<std::string>{"LetterWritingMode/Ada/5.png", "lettercoloringgallery/1.jpg"}));
  EXPECT_EQ(before.children.at("Child 1").at("Stickers"), 2);
  EXPECT_TRUE(Losses(before, before).empty());

  // Ada's own document stays on disk. Being left out of the index is enough for her to be
  // reported.
  Index({"Child 1"});
  Child("Child 1", 1);
  // Half a JPEG is reported twice: it does not open, and so it is also missing from the pictures
  // that were there before.
  Put("lettercoloringgallery/1.jpg", picture.substr(0, picture.size() / 2));
  Put("lettercoloringgallery/2.jpg.unfinished", picture.substr(0, 100));
  Put("UserData.xml.damaged", "");
  Put("Ben.xml", "half a document");
  RemovePath(folder.Path("LetterWritingMode"));
  const FolderState after = Inspect(folder.Path());
  EXPECT_EQ(after.unfinished, std::set<std::string>{"lettercoloringgallery/2.jpg.unfinished"});
  Names losses = Losses(before, after);
  std::ranges::sort(losses);
  EXPECT_EQ(losses,
            (Names{"Ada is no longer among the children", "Ben.xml cannot be understood",
                   "Child 1's Stickers went from 2 records to 1", "LetterWritingMode/Ada/5.png is gone",
                   "UserData.xml.damaged was found damaged and set aside",
                   "lettercoloringgallery/1.jpg does not open", "lettercoloringgallery/1.jpg is gone"}));
  // The damage is in both states here, and Losses reports only what is new in the second.
  EXPECT_TRUE(Losses(after, after).empty()) << "a problem is told of once";
}

// The real game, killed a few times, twice as a picture is saved.
TEST(Kills, AHandfulLeaveEverythingWhole) {
  // Starts from the path of the running test, so the working directory does not matter.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kills");
  FILE* pipe = popen(("'" + program + "' --runs 6 --jobs 2 2>&1").c_str(), "r");
  std::string said;
  // Reads to the end before closing the pipe, so that the program can finish writing. Its errors
  // come along through 2>&1 and are shown if a check fails.
  for (int byte; (byte = fgetc(pipe)) != EOF;) said += static_cast<char>(byte);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
  EXPECT_NE(said.find("\n6 kills, 2 of them as a picture was being saved"), std::string::npos) << said;
}

}  // namespace
}  // namespace tovin::kills

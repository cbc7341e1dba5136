// Every template that ships must load with all that it names.
#include "engine/scene/templates.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/assets/zip_library.h"
#include "engine/text/text.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

class ShippedTemplates : public SceneTest {
 protected:
  int CheckAll(const Library& source) const {
    constexpr std::string_view kFolder = "templates/";
    constexpr std::string_view kEnding = ".xml";
    const std::vector<std::string> paths = source.Matching(kFolder, kEnding);
    for (const std::string& path : paths) {
      SCOPED_TRACE(source.Name() + " " + path);
      // Cuts off folder and ending: templates/Foo.xml has 17 characters, and less 10 and 4 that
      // leaves the 3 of Foo.
      const std::string name = path.substr(kFolder.size(), path.size() - kFolder.size() - kEnding.size());
      if (const Ref<Object> root = Template(name, source).BuildInactive(nullptr)) {
        CheckNames(*root);
        root->Destroy();
      }
      // Read after each template, even when the build gave nothing, so that a fault is reported
      // under the path in the trace.
      EXPECT_EQ(Faults(), "");
    }
    return static_cast<int>(paths.size());
  }

 private:
  // The loader checks pictures, clips and handlers by itself; these are only looked up later.
  void CheckNames(const Object& root) const {
    for (const Ref<Text>& text : root.GetAllInChildren<Text>()) {
      // The closing quote is part of the search, or the id btn would be found in btnOk. An empty
      // id names no text and passes.
      EXPECT_TRUE(text->id.empty() || Contains(texts_, "name=\"" + text->id + '"')) << "no text " << text->id;
    }
    for (const Ref<Skeleton>& skeleton : root.GetAllInChildren<Skeleton>()) {
      const std::string& first = skeleton->StartingAnimation();
      EXPECT_TRUE(first.empty() || skeleton->HasAnimation(first)) << "no animation " << first;
    }
  }

  std::string texts_ = Resources().Read("data/Locales/strings-EN.xml").value_or("") +
                       Resources().Read("data/Locales/strings-COMMON.xml").value_or("");
};

TEST_F(ShippedTemplates, LoadWithEverythingTheyName) {
  // The resources must have at least one template, or the test would pass on an empty list. A pack
  // may have none, so its count is not checked.
  EXPECT_GT(CheckAll(Resources()), 0);
  for (const std::string& file : ListFiles(InstalledPacksFolder(), ".zip")) {
    const auto pack = ZipLibrary::Open(JoinPath(InstalledPacksFolder(), file));
    ASSERT_TRUE(pack) << file;
    CheckAll(*pack);
  }
}

}  // namespace
}  // namespace tovin

/*
 * Gives a scene test its in-memory files and its control over frames. The engine is reset before
 * and after each test, and Build stores its XML in the test's library so that the usual template
 * loading can read it.
 */
#include "support/scene_test.h"

#include "engine/core/clock.h"
#include "engine/frame_loop.h"
#include "engine/scene/templates.h"

namespace tovin {

std::optional<std::string> MemoryLibrary::Read(std::string_view path) const {
  // Only the path asked for is lowered, so a file stored under a key with capitals is not found.
  const auto found = files.find(ToLower(path));
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> MemoryLibrary::List() const {
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : files) paths.push_back(path);
  return paths;
}

SceneTest::SceneTest() {
  ResetEngine();
  // Discards faults from before the test, as the destructor fails it on any that remain.
  TakeFaults();
}

SceneTest::~SceneTest() {
  EXPECT_EQ(Faults(), "");
  ResetEngine();
}

void SceneTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepFrame();
}

// Rounds to the nearest whole step: at 60 steps a second, 0.51 seconds would be 30.6 and so 31
// steps.
void SceneTest::Pass(float seconds) { Step(static_cast<int>(std::lround(seconds * Clock::kStepsPerSecond))); }

int SceneTest::ChangesOver(int frames, const std::function<float()>& value) {
  int changes = 0;
  for (int i = 0; i < frames; ++i) {
    const float before = value();
    Step();
    changes += value() != before;
  }
  return changes;
}

Object& SceneTest::Build(const std::string& xml, Ref<Object> parent) {
  // A fresh name for each call, "test1" then "test2", keeps templates apart.
  const std::string name = fmt::format("test{}", ++built_);
  library.files["templates/" + name + ".xml"] = xml;
  Object& root = *Template(name, library).Instantiate(parent);
  root.name = Replace(root.name, "(Clone)", "");
  return root;
}

std::string SceneTest::Faults() { return Join(TakeFaults(), "\n"); }

}  // namespace tovin

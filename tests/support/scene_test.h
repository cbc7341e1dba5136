#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/library.h"
#include "engine/scene/scene.h"

namespace tovin {

// A library whose files a test writes itself. Give paths in lower case.
class MemoryLibrary : public Library {
 public:
  std::string Name() const override { return "memory"; }
  bool Has(std::string_view path) const override { return Read(path).has_value(); }
  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List() const override;

  std::map<std::string, std::string> files;
};

// Starts each test with an empty scene, and fails it on any fault that it has not taken.
class SceneTest : public testing::Test, public Tracked {
 protected:
  SceneTest();
  ~SceneTest() override;

  static void Step(int frames = 1);
  static void Pass(float seconds);
  // Steps `frames` times and counts the steps that changed what `value` reads, as a held motion is looked at.
  static int ChangesOver(int frames, const std::function<float()>& value);
  // Instantiates a template given as text; the root keeps its name.
  Object& Build(const std::string& xml, Ref<Object> parent = nullptr);
  // The faults so far, one a line.
  static std::string Faults();

  MemoryLibrary library;

 private:
  int built_ = 0;
};

}  // namespace tovin

// Finds the motions and animations in a rig's .anim files and builds them, each after those it plays.
#include <fmt/core.h>

#include "engine/animation/skeleton/clip_builder.h"
#include "engine/animation/skeleton/readers.h"
#include "engine/core/strings.h"

namespace tovin::rig {
namespace {

// Gathers the blocks of all folders first and builds afterwards, so a clip can play one that is
// written further down, in another file or in another folder. The blocks are keyed by views, so
// the sources must outlive the reader.
class ClipReader {
 public:
  explicit ClipReader(Rig& rig) : rig_(rig) {}

  // A name that an earlier folder has defined keeps that definition.
  void ReadFolder(const Sources& sources, const std::string& folder) {
    // Collected apart, so that a name repeated within this folder is reported, while merge
    // silently leaves out the names that an earlier folder holds.
    Blocks own;
    for (const auto& [path, text] : sources) {
      if (path.ends_with(".anim") && path.substr(0, path.rfind('/')) == folder) ReadFile(path, text, own);
    }
    blocks_.merge(own);
  }

  void BuildAll() {
    for (auto& [name, block] : blocks_) Build(name, block);
  }

 private:
  struct Block {
    // What follows the name: a motion's length, or the one step after "=".
    Line heading;
    bool named = false;
    bool isAlias = false;
    std::vector<Line> lines;
    bool begun = false;
  };
  using Blocks = std::map<std::string_view, Block>;

  void ReadFile(std::string_view path, std::string_view text, Blocks& blocks) {
    // Null before the first heading and after a repeated one, whose indented lines are then passed
    // over without an error.
    Block* block = nullptr;
    for (int number = 1; !text.empty(); ++number) {
      const auto [whole, rest] = Cut(text, "\n");
      text = rest;
      const std::string_view words = Trim(Cut(whole, "#").before);
      if (words.empty()) continue;
      const Line line(words, path, number);
      if (words.starts_with("motion ") || words.starts_with("animation ")) {
        block = BeginBlock(line, Contains(words, " = "), blocks);
      } else if (block) {
        block->lines.push_back(line);
      } else if (!whole.starts_with(' ')) {
        rig_.errors.push_back(line.Place() + ": expected \"motion\" or \"animation\"");
      }
    }
  }

  Block* BeginBlock(Line line, bool isAlias, Blocks& blocks) {
    const bool named = line.Word() == "animation";
    // "motion walk 0.8" is named walk and leaves 0.8 as the heading; "animation Big jump = jump
    // x2" is named Big jump and leaves the step.
    const std::string_view name = named || isAlias ? line.Rest(" = ") : line.Word();
    const auto [entry, isNew] = blocks.try_emplace(name, Block{line, named, isAlias, {}});
    // A map's entries do not move, so the pointer stays good while further blocks are added.
    if (isNew) return &entry->second;
    rig_.repeats.push_back(
        fmt::format("{}: \"{}\" is also at {}", line.Place(), name, entry->second.heading.Place()));
    return nullptr;
  }

  void Build(std::string_view name, Block& block) {
    if (block.begun) return;
    // Set before the build, so that a circle of clips stops here instead of recursing without end.
    // Find then sees no finished clip and fails the line.
    block.begun = true;
    // A fault costs this clip and those that play it; the others are still built.
    try {
      Line heading = block.heading;
      Clip clip{.name = std::string(name), .place = heading.Place(), .named = block.named};
      if (!block.isAlias && !heading.Done()) clip.seconds = heading.Positive(heading.Rest());
      ClipBuilder builder(std::move(clip), rig_, std::bind_front(&ClipReader::Find, this));
      if (block.isAlias) builder.AddStep(heading, true);
      for (const Line& line : block.lines) builder.Add(line);
      rig_.clips.emplace(name, builder.Finish());
    } catch (const BadSource& bad) {
      rig_.errors.push_back(bad.message);
    }
  }

  const Clip& Find(std::string_view name, const Line& line) {
    const auto block = blocks_.find(name);
    if (block == blocks_.end()) line.Fail("no motion or animation is called", name);
    Build(block->first, block->second);
    const Clip* clip = rig_.FindClip(name);
    if (!clip) line.Fail("cannot play the faulty or circular", name);
    return *clip;
  }

  Rig& rig_;
  Blocks blocks_;
};

}  // namespace

void ReadClips(const Sources& sources, const std::vector<std::string>& lineage, Rig& rig) {
  ClipReader reader(rig);
  // The rig's own folder comes first in the lineage, so its clips win over those of the rigs it
  // extends.
  for (const std::string& folder : lineage) reader.ReadFolder(sources, folder);
  reader.BuildAll();
}

}  // namespace tovin::rig

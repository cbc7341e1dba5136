#include "content/build_content.h"

#include "content/core/jobs.h"
#include "content/letters/letter_files.h"
#include "content/steps/assets.h"
#include "content/steps/emoji.h"

namespace tovin::tool {

void BuildContent(const Folders& folders) {
  Outputs outputs;
  for (const auto& [name, svg] : ReadEmoji(folders.iconSet)) {
    outputs.Add(kBuiltIn, "art/emoji/" + name + ".svg", svg, {folders.iconSet});
  }
  std::vector<Job> jobs;
  for (const Asset& asset : FindAssets(folders.assets)) {
    if (asset.kind != "sounds") jobs.push_back([asset, &outputs] { CopyAsset(asset, outputs); });
  }
  const Path languages = folders.assets / "languages";
  jobs.push_back(
      [&] { AddLetterFiles(languages / "en", "sound_en", folders.build / "cache/letters", outputs); });
  jobs.push_back([&] { AddWritingDrawings(languages, outputs); });
  RunJobs(jobs);
  outputs.Write(folders.build);
}

}  // namespace tovin::tool

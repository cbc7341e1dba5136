// What a data folder holds that a killed game must not lose or leave half-written: the children, their
// progress, the pictures and the story video.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tovin::kills {

struct FolderState {
  // Each child of the index, with the number of records in each section of her document.
  std::map<std::string, std::map<std::string, int>> children;
  // Every picture that opens and every video that plays, relative to the folder.
  std::set<std::string> pictures;
  // Temporary files left behind, relative to the folder.
  std::set<std::string> unfinished;
  // What is wrong with the folder as it stands: a file that cannot be understood, a picture that does not
  // open, a damaged file set aside.
  std::vector<std::string> problems;
};

// Reads without changing anything.
FolderState Inspect(const std::string& folder);

// What `after` has lost or spoilt of `before`, and the problems that it has and `before` had not.
std::vector<std::string> Losses(const FolderState& before, const FolderState& after);

}  // namespace tovin::kills

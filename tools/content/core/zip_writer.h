#pragma once

#include <map>
#include <string>

namespace tovin::tool {

// The bytes of files, by path.
using FileSet = std::map<std::string, std::string>;

// The same files always give the same bytes, so a pack's checksum changes only with its content.
std::string Zip(const FileSet& files);

}  // namespace tovin::tool

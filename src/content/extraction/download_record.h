#pragma once

#include <string_view>

namespace tovin {

// Keeps "DownloadData.xml", the enciphered record of the packs that have been extracted.
class XmlDataWriter {
 public:
  static void AddDownLoadImageBundleDetailsInXml(std::string_view AssetBundleId, int DefaultAssetBundleId,
                                                 std::string_view appversion);
};

}  // namespace tovin

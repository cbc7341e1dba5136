#include "content/core/xml_check.h"

#include <expat.h>

#include <memory>

namespace tovin::tool {

// The game's own parser forgives repeated attributes and bare ampersands, so a strict one is used here.
void CheckXml(std::string_view text, const Path& file) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreateNS(nullptr, ' '),
                                                                            XML_ParserFree);
  if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) == XML_STATUS_OK) return;
  throw SourceError({file, static_cast<int>(XML_GetCurrentLineNumber(parser.get()))},
                    XML_ErrorString(XML_GetErrorCode(parser.get())));
}

}  // namespace tovin::tool

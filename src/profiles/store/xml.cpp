/*
 * Wraps pugixml so that callers handle only opaque element pointers and text. Each node method
 * turns its pointer back into a pugixml node, acts on it and wraps any resulting node again, so a
 * null pointer passes through as pugixml's own null node. Parsing yields a document only after the
 * syntax and depth checks pass, and the document owns the memory behind its handles.
 */
#include "profiles/store/xml.h"

#include <pugixml.hpp>

#include "engine/core/nesting.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

pugi::xml_node Open(void* element) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element)); }
XmlNode Handle(pugi::xml_node node) { return XmlNode(node.internal_object()); }

// Visits every node below `top` in document order, with its depth below `top`, and without recursion.
template <class Visit>
void WalkBelow(pugi::xml_node top, Visit visit) {
  // Children of `top` count as depth 1. The visitor must leave the node in place, because the walk
  // steps on from it.
  int depth = 1;
  for (pugi::xml_node node = top.first_child(); node;) {
    visit(node, depth);
    if (node.first_child()) {
      node = node.first_child();
      ++depth;
      continue;
    }
    // Climbs until a node has a next sibling. With a holding b, then c, under `top`: a is visited
    // at 1, b at 2, the climb returns to a, and c follows at 1. Reaching depth 0 means `top`
    // itself, so its own siblings are never entered.
    while (depth > 0 && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    node = depth > 0 ? node.next_sibling() : pugi::xml_node();
  }
}

bool IsTooDeep(const pugi::xml_document& document) {
  bool tooDeep = false;
  WalkBelow(document, [&](pugi::xml_node, int depth) { tooDeep |= depth > kDeepestXmlNesting; });
  return tooDeep;
}

struct StringWriter : pugi::xml_writer {
  // The writer may be called several times for one document, so each piece is appended.
  void write(const void* bytes, size_t size) override { text.append(static_cast<const char*>(bytes), size); }
  std::string text;
};

}  // namespace

std::string XmlNode::Name() const { return Open(element_).name(); }

XmlNode XmlNode::Child(std::string_view name) const {
  return Handle(Open(element_).child(std::string(name).c_str()));
}

XmlNode XmlNode::ChildWith(const char* name, const char* attribute, const std::string& value) const {
  return Handle(Open(element_).find_child_by_attribute(name, attribute, value.c_str()));
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
  std::vector<XmlNode> found;
  for (const pugi::xml_node child : Open(element_)) {
    // Skips text nodes, which an empty name would otherwise let through.
    if (child.type() == pugi::node_element && (name.empty() || child.name() == name))
      found.push_back(Handle(child));
  }
  return found;
}

std::vector<XmlNode> XmlNode::Descendants(std::string_view name) const {
  std::vector<XmlNode> found;
  WalkBelow(Open(element_), [&](pugi::xml_node node, int) {
    if (node.name() == name) found.push_back(Handle(node));
  });
  return found;
}

bool XmlNode::Has(const char* attribute) const { return Open(element_).attribute(attribute); }
std::string XmlNode::Get(const char* attribute) const { return Open(element_).attribute(attribute).value(); }

// Looks for the attribute first, since appending blindly would leave two of the same name.
void XmlNode::Set(const char* attribute, const std::string& value) const {
  pugi::xml_node node = Open(element_);
  (Has(attribute) ? node.attribute(attribute) : node.append_attribute(attribute)).set_value(value.c_str());
}

std::string XmlNode::Text() const { return Open(element_).text().get(); }
void XmlNode::SetText(const std::string& text) const { Open(element_).text().set(text.c_str()); }

XmlNode XmlNode::Append(const char* name, Attributes attributes) const {
  const XmlNode added = Handle(Open(element_).append_child(name));
  for (const auto& [attribute, value] : attributes) added.Set(attribute, value);
  return added;
}

XmlNode XmlNode::AppendCopy(XmlNode original) const {
  return Handle(Open(element_).append_copy(Open(original.element_)));
}

void XmlNode::Rename(const char* name) const { Open(element_).set_name(name); }
// Handles to the element or to anything below it dangle afterwards.
void XmlNode::Remove() const { Open(element_).parent().remove_child(Open(element_)); }
void XmlNode::RemoveChildren() const { Open(element_).remove_children(); }

struct XmlDocument::Tree : pugi::xml_document {};

// These are defaulted here because destroying the tree needs the complete Tree type, which the
// header only declares.
XmlDocument::XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument XmlDocument::Parse(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // The parser would skip anything that stands before the first tag.
  if (!Trim(text).starts_with('<')) return {};
  XmlDocument document;
  document.tree_ = std::make_unique<Tree>();
  // The parser copies the buffer, so the text need not outlive the call. Depth is measured only
  // once parsing has succeeded.
  if (!document.tree_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8) ||
      IsTooDeep(*document.tree_))
    return {};
  return document;
}

XmlNode XmlDocument::Root() const { return tree_ ? Handle(tree_->document_element()) : XmlNode(); }

std::string XmlDocument::Serialise() const {
  StringWriter writer;
  if (tree_)
    tree_->save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  // A member of a local is not moved implicitly, so the move spares a copy.
  return std::move(writer.text);
}

}  // namespace tovin

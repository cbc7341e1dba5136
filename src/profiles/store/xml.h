// A small XML document model for the files that the game keeps.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovin {

// A handle to an element, good for as long as the element stays in its document. An empty handle reads as
// empty and ignores changes, so look-ups can be chained.
class XmlNode {
 public:
  using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

  XmlNode() = default;
  explicit XmlNode(void* element) : element_(element) {}
  explicit operator bool() const { return element_ != nullptr; }

  std::string Name() const;
  XmlNode Child(std::string_view name) const;
  // The first child of that name whose attribute has exactly that value.
  XmlNode ChildWith(const char* name, const char* attribute, const std::string& value) const;
  // Snapshots in document order; without a name, every element.
  std::vector<XmlNode> Children(std::string_view name = {}) const;
  std::vector<XmlNode> Descendants(std::string_view name) const;

  bool Has(const char* attribute) const;
  std::string Get(const char* attribute) const;
  void Set(const char* attribute, const std::string& value) const;
  std::string Text() const;
  void SetText(const std::string& text) const;

  XmlNode Append(const char* name, Attributes attributes = {}) const;
  // The original may belong to another document.
  XmlNode AppendCopy(XmlNode original) const;
  void Rename(const char* name) const;
  void Remove() const;
  void RemoveChildren() const;

 private:
  void* element_ = nullptr;
};

// Owns a tree of elements, or nothing.
class XmlDocument {
 public:
  XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  ~XmlDocument();

  // Nothing unless the text is well-formed, and nested no deeper than any document the game writes.
  static XmlDocument Parse(std::string_view text);

  explicit operator bool() const { return tree_ != nullptr; }
  XmlNode Root() const;
  // Indented, without a declaration.
  std::string Serialise() const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace tovin

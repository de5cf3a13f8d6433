#pragma once
// A small DOM over libxml2 for build-time file edits: load, XPath look-ups with bound namespace prefixes,
// attribute and element edits, indented save.
//
// Loading reads nothing from the network and expands no entities (an entity reference stays a reference),
// and no external DTD is loaded. Whitespace-only text between elements is dropped on load so that saving
// can indent one element per line. Failures to read, parse or write throw XmlError with libxml2's reason.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace platform {

class XmlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A view of one element. Valid while its document lives and the element is in it; do not keep it across
// edits that remove elements.
class XmlElement {
  public:
    XmlElement() = default;
    explicit XmlElement(_xmlNode* node) : node_(node) {}

    explicit operator bool() const { return node_ != nullptr; }
    std::string Name() const;
    // The attribute's value in the namespace (empty uri: no namespace), or the empty text when absent.
    std::string GetAttribute(std::string_view namespaceUri, std::string_view localName) const;
    bool HasAttribute(std::string_view namespaceUri, std::string_view localName) const;
    // Number of attributes with this local name in that namespace (an edit must leave at most one).
    int CountAttributes(std::string_view namespaceUri, std::string_view localName) const;
    // Sets prefix:localName in the namespace, replacing an attribute of the same name there. The prefix is
    // declared on the root element when the namespace is not in scope yet.
    void SetAttribute(std::string_view namespaceUri, std::string_view prefix, std::string_view localName,
                      std::string_view value);
    // Appends a new child element without a namespace and returns it.
    XmlElement AppendChild(std::string_view name);
    std::vector<XmlElement> ChildElements(std::string_view name = {}) const;

    _xmlNode* Node() const { return node_; }

  private:
    _xmlNode* node_ = nullptr;
};

class XmlDocument {
  public:
    // Reads and parses the file; throws XmlError.
    explicit XmlDocument(const std::filesystem::path& file);
    // Parses a text (tests); throws XmlError.
    static XmlDocument FromText(std::string_view text);
    ~XmlDocument();
    XmlDocument(XmlDocument&& other) noexcept;
    XmlDocument& operator=(XmlDocument&& other) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Binds a prefix for the XPath look-ups below.
    void BindNamespace(std::string prefix, std::string uri);
    // The first element the expression selects (document order), or a null element. An expression that
    // does not compile throws XmlError.
    XmlElement SelectSingleElement(std::string_view xpath) const;
    std::vector<XmlElement> SelectElements(std::string_view xpath) const;
    XmlElement Root() const;
    // Every namespace declaration of the document, in document order: (prefix, uri), the prefix empty for a
    // default namespace.
    std::vector<std::pair<std::string, std::string>> NamespaceDeclarations() const;

    // Writes UTF-8 without a byte-order mark, one element per line, indented by two spaces; throws XmlError.
    void Save(const std::filesystem::path& file) const;
    std::string ToText() const;

  protected:
    XmlDocument() = default;

  private:
    _xmlDoc* doc_ = nullptr;
    std::vector<std::pair<std::string, std::string>> namespaces_;
};

}  // namespace platform

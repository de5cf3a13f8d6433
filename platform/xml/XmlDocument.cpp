/*
 * Wraps a libxml2 tree: XmlDocument owns it, and XmlElement is a bare pointer to one of its nodes.
 * A document is read from a file or text, searched by XPath or child by child, changed through its
 * elements and written back out. Elements are usable only while their tree lives, so the document
 * must outlast them. Failed parsing, bad XPath and failed saving are thrown as XmlError, while
 * reading through an element that holds no node gives an empty result.
 */
#include "platform/xml/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cstring>

namespace platform {

namespace {

// No network, no entity expansion (XML_PARSE_NOENT left out), no DTD loading; drop blank text so that the
// saved file is indented afresh.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOWARNING;

// Points into s, so the result is good only while s lives; a temporary passed in lasts until the
// end of the calling expression.
const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

// libxml2 keeps only its latest error, so callers reset it before the operation they report on.
// Its messages usually end in a newline, which is trimmed so that the line number follows on the
// same line.
std::string LastErrorText(const std::string& fallback) {
    const xmlError* e = xmlGetLastError();
    if (!e || !e->message) return fallback;
    std::string message = e->message;
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    return fallback + ": " + message + " (line " + std::to_string(e->line) + ")";
}

// An empty uri means no namespace rather than any namespace, so it matches only unprefixed
// attributes.
bool NamespaceIs(const xmlNs* ns, std::string_view uri) {
    if (uri.empty()) return ns == nullptr;
    return ns && ns->href && uri == reinterpret_cast<const char*>(ns->href);
}

void SilentErrors(void*, const char*, ...) {}

}  // namespace

// Element.

std::string XmlElement::Name() const {
    return node_ ? reinterpret_cast<const char*>(node_->name) : std::string();
}

int XmlElement::CountAttributes(std::string_view namespaceUri, std::string_view localName) const {
    if (!node_) return 0;
    int count = 0;
    for (xmlAttr* a = node_->properties; a; a = a->next)
        if (localName == reinterpret_cast<const char*>(a->name) && NamespaceIs(a->ns, namespaceUri)) ++count;
    return count;
}

bool XmlElement::HasAttribute(std::string_view namespaceUri, std::string_view localName) const {
    return CountAttributes(namespaceUri, localName) > 0;
}

// A missing attribute and an empty one both give an empty string; HasAttribute tells them apart.
// libxml2 returns a copy, which is freed here once it is in the string.
std::string XmlElement::GetAttribute(std::string_view namespaceUri, std::string_view localName) const {
    if (!node_) return {};
    const std::string name(localName);
    xmlChar* value = namespaceUri.empty() ? xmlGetNoNsProp(node_, X(name))
                                          : xmlGetNsProp(node_, X(name), X(std::string(namespaceUri)));
    if (!value) return {};
    std::string out = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return out;
}

void XmlElement::SetAttribute(std::string_view namespaceUri, std::string_view prefix,
                              std::string_view localName, std::string_view value) {
    if (!node_) return;
    const std::string uri(namespaceUri), pre(prefix), name(localName), text(value);
    xmlNs* ns = nullptr;
    if (!uri.empty()) {
        // A declaration of this uri already in scope is reused with its own prefix; the prefix
        // passed in counts only when a new one is made. That goes on the root, where later calls
        // for other elements can find it too.
        ns = xmlSearchNsByHref(node_->doc, node_, X(uri));
        if (!ns) {
            xmlNode* root = xmlDocGetRootElement(node_->doc);
            ns = xmlNewNs(root ? root : node_, X(uri), X(pre));
        }
    }
    // xmlSetNsProp replaces an attribute with the same local name in the same namespace.
    if (!xmlSetNsProp(node_, ns, X(name), X(text))) throw XmlError("Could not set the attribute " + name);
}

XmlElement XmlElement::AppendChild(std::string_view name) {
    if (!node_) return {};
    // With no namespace given, xmlNewChild lets the child inherit its parent's.
    xmlNode* child = xmlNewChild(node_, nullptr, X(std::string(name)), nullptr);
    if (!child) throw XmlError("Could not add the element " + std::string(name));
    return XmlElement(child);
}

// Looks at direct children only and compares local names, whatever the namespace; an empty name
// takes every element.
std::vector<XmlElement> XmlElement::ChildElements(std::string_view name) const {
    std::vector<XmlElement> out;
    if (!node_) return out;
    for (xmlNode* c = node_->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && (name.empty() || name == reinterpret_cast<const char*>(c->name)))
            out.emplace_back(c);
    return out;
}

// Document.

XmlDocument::XmlDocument(const std::filesystem::path& file) {
    xmlResetLastError();
    xmlSetGenericErrorFunc(nullptr, SilentErrors);
    doc_ = xmlReadFile(file.c_str(), nullptr, kParseOptions);
    if (!doc_) throw XmlError(LastErrorText("Could not read the XML file " + file.string()));
}

XmlDocument XmlDocument::FromText(std::string_view text) {
    xmlResetLastError();
    xmlSetGenericErrorFunc(nullptr, SilentErrors);
    XmlDocument d;
    // The size is passed, so the text needs no terminating zero. The file name is only a label for
    // libxml2, and nothing is opened under it.
    d.doc_ = xmlReadMemory(text.data(), static_cast<int>(text.size()), "memory.xml", nullptr, kParseOptions);
    if (!d.doc_) throw XmlError(LastErrorText("Could not parse the XML text"));
    return d;
}

XmlDocument::~XmlDocument() {
    if (doc_) xmlFreeDoc(doc_);
}

// Taking the pointer and leaving null behind keeps the tree from being freed twice. The nodes stay
// where they are, so elements taken from the source remain valid.
XmlDocument::XmlDocument(XmlDocument&& other) noexcept
    : doc_(std::exchange(other.doc_, nullptr)), namespaces_(std::move(other.namespaces_)) {}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept {
    if (this != &other) {
        if (doc_) xmlFreeDoc(doc_);
        doc_ = std::exchange(other.doc_, nullptr);
        namespaces_ = std::move(other.namespaces_);
    }
    return *this;
}

// Queries need this even for a document's default namespace, since an unprefixed element name in
// XPath 1.0 matches only elements in no namespace. The prefix need not be the one the document
// uses.
void XmlDocument::BindNamespace(std::string prefix, std::string uri) {
    namespaces_.emplace_back(std::move(prefix), std::move(uri));
}

std::vector<XmlElement> XmlDocument::SelectElements(std::string_view xpath) const {
    std::vector<XmlElement> out;
    if (!doc_) return out;
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc_),
                                                                         &xmlXPathFreeContext);
    if (!ctx) throw XmlError("Could not create an XPath context");
    for (const auto& [prefix, uri] : namespaces_) xmlXPathRegisterNs(ctx.get(), X(prefix), X(uri));
    const std::string expr(xpath);
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathEvalExpression(X(expr), ctx.get()), &xmlXPathFreeObject);
    if (!result) throw XmlError("Bad XPath expression: " + expr);
    // An expression such as count(//a) yields a number, not nodes, and gives an empty list. The
    // loop below keeps only elements, so //a/@id gives none either.
    if (result->type != XPATH_NODESET || !result->nodesetval) return out;
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
        xmlNode* n = result->nodesetval->nodeTab[i];
        if (n && n->type == XML_ELEMENT_NODE) out.emplace_back(n);
    }
    return out;
}

XmlElement XmlDocument::SelectSingleElement(std::string_view xpath) const {
    auto all = SelectElements(xpath);
    return all.empty() ? XmlElement() : all.front();
}

namespace {
// Siblings are walked by the loop and children by recursion, in document order. A prefix declared
// on several elements is listed once for each, and a default namespace has an empty prefix.
void CollectDeclarations(const xmlNode* node, std::vector<std::pair<std::string, std::string>>& out) {
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        for (const xmlNs* ns = node->nsDef; ns; ns = ns->next)
            out.emplace_back(ns->prefix ? reinterpret_cast<const char*>(ns->prefix) : "",
                             ns->href ? reinterpret_cast<const char*>(ns->href) : "");
        CollectDeclarations(node->children, out);
    }
}
}  // namespace

std::vector<std::pair<std::string, std::string>> XmlDocument::NamespaceDeclarations() const {
    std::vector<std::pair<std::string, std::string>> out;
    if (doc_) CollectDeclarations(xmlDocGetRootElement(doc_), out);
    return out;
}

XmlElement XmlDocument::Root() const {
    return XmlElement(doc_ ? xmlDocGetRootElement(doc_) : nullptr);
}

std::string XmlDocument::ToText() const {
    if (!doc_) return {};
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc_, &buffer, &size, "UTF-8", 1);
    if (!buffer) throw XmlError("Could not write the XML text");
    std::string out(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size));
    xmlFree(buffer);
    return out;
}

void XmlDocument::Save(const std::filesystem::path& file) const {
    // Saving without a document is an error, whereas ToText returns an empty string for it.
    if (!doc_) throw XmlError("No document to save");
    xmlResetLastError();
    // libxml2 writes no byte-order mark for UTF-8.
    if (xmlSaveFormatFileEnc(file.c_str(), doc_, "UTF-8", 1) < 0)
        throw XmlError(LastErrorText("Could not write the XML file " + file.string()));
}

}  // namespace platform

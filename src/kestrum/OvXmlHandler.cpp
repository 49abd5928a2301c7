/*
 * Edits an XML file in one pass: UpdateDocument loads it, lets a callback change the tree and
 * writes it back. Inside the callback, GetElementRoot finds the parent, and the create, update and
 * delete calls all locate their element through GetExistingNode, so they share one idea of what
 * counts as the same element. The nodes handed around are bare pointers into the open document and
 * are valid only as long as it lives.
 */
#include "kestrum/OvXmlHandler.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace kestrum {

namespace {
pugi::xml_node Node(OvXmlNode n) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(n.Raw()));
}
OvXmlNode Wrap(pugi::xml_node n) {
    return OvXmlNode(n.internal_object());
}
// Drops a namespace prefix: "android:name" gives "name", and a name without a colon stays whole.
std::string_view LocalName(std::string_view name) {
    size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}
// Each wanted attribute must be present with an equal value, while extra attributes on the node do
// not matter. With no wanted attributes the first element of the right name matches.
bool Matches(pugi::xml_node node, const OvXmlElement& element) {
    for (auto& wanted : element.attributes) {
        bool found = false;
        for (pugi::xml_attribute a : node.attributes())
            if (LocalName(a.name()) == LocalName(wanted.name) && wanted.value == a.value()) found = true;
        if (!found) return false;
    }
    return true;
}
// Looks the attribute up by its full written name, unlike Matches, so setting a plain "name"
// beside an existing "android:name" adds a second attribute instead of changing the first.
void SetAttribute(pugi::xml_node node, const OvXmlAttribute& attribute) {
    std::string name = attribute.QualifiedName();
    pugi::xml_attribute a = node.attribute(name.c_str());
    if (!a) a = node.append_attribute(name.c_str());
    a.set_value(attribute.value.c_str());
}
}  // namespace

std::string OvXmlAttribute::QualifiedName() const {
    switch (ovAttributeType) {
        case OvAttributeType::Android:
            return "android:" + name;
        case OvAttributeType::Tools:
            return "tools:" + name;
        case OvAttributeType::Xmlns:
            return "xmlns:" + name;
        case OvAttributeType::None:
            break;
    }
    return name;
}

struct OvXmlDocument::Impl {
    pugi::xml_document doc;
};

OvXmlDocument::OvXmlDocument() : _impl(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr can only delete Impl where its full type is known.
OvXmlDocument::~OvXmlDocument() = default;

bool OvXmlDocument::Load(const std::filesystem::path& file) {
    // By default pugixml drops the XML declaration while parsing; the extra flag keeps it in the
    // tree, so Save writes the file's own one back.
    return static_cast<bool>(
        _impl->doc.load_file(file.c_str(), pugi::parse_default | pugi::parse_declaration));
}

bool OvXmlDocument::Save(const std::filesystem::path& file) const {
    return _impl->doc.save_file(file.c_str(), "    ");
}

OvXmlNode OvXmlDocument::Root() const {
    return Wrap(_impl->doc.document_element());
}

std::string OvXmlDocument::Text() const {
    std::ostringstream out;
    _impl->doc.save(out, "    ");
    return out.str();
}

bool OvXmlHandler::UpdateDocument(const std::filesystem::path& filePath,
                                  const std::function<void(OvXmlDocument&, OvXmlNode root)>& updates) {
    OvXmlDocument document;
    if (!document.Load(filePath)) {
        hf::Log::Error("[Kestrum][XML] cannot read {}", filePath.string());
        return false;
    }
    // The document is local to this call, so the callback must not keep it or its nodes.
    updates(document, document.Root());
    if (!document.Save(filePath)) {
        hf::Log::Error("[Kestrum][XML] cannot write {}", filePath.string());
        return false;
    }
    return true;
}

OvXmlNode OvXmlHandler::GetElementRoot(OvXmlDocument& document, const OvXmlElement& element) {
    if (element.rootPath.empty()) return document.Root();
    if (element.rootPath[0] != '/') {
        hf::Log::Error("Root Path must start with a'/'");
        return {};
    }
    // The path names the root element as well, so it is resolved from one level above it.
    pugi::xml_node root = Node(document.Root()).parent();  // the document node
    return Wrap(root.first_element_by_path(element.rootPath.c_str()));
}

OvXmlNode OvXmlHandler::GetExistingNode(OvXmlNode root, const OvXmlElement& element) {
    if (!root) return {};
    for (pugi::xml_node child : Node(root).children(element.elementName.c_str()))
        if (Matches(child, element)) return Wrap(child);
    return {};
}

void OvXmlHandler::CreateElement(OvXmlDocument&, OvXmlNode root, const OvXmlElement& element,
                                 bool insertBefore) {
    // An element that already matches is left untouched, which makes repeated runs harmless to the
    // document.
    if (!root || GetExistingNode(root, element)) return;
    pugi::xml_node parent = Node(root);
    pugi::xml_node first = parent.child(element.elementName.c_str());
    pugi::xml_node created;
    if (!first) {
        created = parent.append_child(element.elementName.c_str());
    } else if (insertBefore) {
        created = parent.insert_child_before(element.elementName.c_str(), first);
    } else {
        // Walks to the last sibling of that name: among children A, B, A the new A goes after the
        // second A, keeping equal elements in order.
        pugi::xml_node last = first;
        for (pugi::xml_node n = first; n; n = n.next_sibling(element.elementName.c_str())) last = n;
        created = parent.insert_child_after(element.elementName.c_str(), last);
    }
    for (auto& attribute : element.attributes) SetAttribute(created, attribute);
}

void OvXmlHandler::UpdateElement(OvXmlDocument& document, OvXmlNode root, const OvXmlElement& element,
                                 const std::vector<OvXmlAttribute>& newAttributes, bool create) {
    OvXmlNode node = GetExistingNode(root, element);
    if (!node && create) {
        CreateElement(document, root, element, false);
        // Searched again because CreateElement returns nothing; a null root still leaves the node
        // empty here.
        node = GetExistingNode(root, element);
    }
    if (!node) return;
    for (auto& attribute : newAttributes) SetAttribute(Node(node), attribute);
}

// Removes the first match only; further equal elements stay.
void OvXmlHandler::DeleteNode(OvXmlNode root, const OvXmlElement& element) {
    OvXmlNode node = GetExistingNode(root, element);
    if (node) Node(root).remove_child(Node(node));
}

}  // namespace kestrum

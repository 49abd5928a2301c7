#pragma once
// A build-time tool that edits an XML document of the application (the Android manifest): it adds,
// updates and removes elements matched by their attributes.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrum {

/// The namespace an attribute is written in.
enum class OvAttributeType { None = 0, Android = 1, Xmlns = 2, Tools = 3 };

struct OvXmlAttribute {
    std::string name;
    OvAttributeType ovAttributeType = OvAttributeType::None;
    std::string ovAttributeTypeName;
    std::string value;
    /// The attribute's name as written: "android:name", "tools:node", "xmlns:tools" or the plain name.
    std::string QualifiedName() const;
};

/// An element to find or make: its name, the attributes that identify it, and where it stands.
struct OvXmlElement {
    std::string rootPath;  // "" for the document's root element, else "/manifest/application"
    std::string elementName;
    std::vector<OvXmlAttribute> attributes;
};

/// An element of an open document, or nothing.
class OvXmlNode {
public:
    OvXmlNode() = default;
    explicit OvXmlNode(void* node) : _node(node) {}
    explicit operator bool() const { return _node != nullptr; }
    void* Raw() const { return _node; }

private:
    void* _node = nullptr;
};

/// An open XML document.
class OvXmlDocument {
public:
    OvXmlDocument();
    ~OvXmlDocument();
    bool Load(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file) const;
    OvXmlNode Root() const;
    /// The text of the document, for checks.
    std::string Text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// Edits documents through `OvXmlElement` descriptions.
class OvXmlHandler {
public:
    /// Loads the document, hands it and its root element to `updates`, and saves it; false on failure.
    static bool UpdateDocument(const std::filesystem::path& filePath,
                               const std::function<void(OvXmlDocument&, OvXmlNode root)>& updates);
    /// The element at the element's `rootPath`, or nothing (a path not starting with "/" is an error).
    static OvXmlNode GetElementRoot(OvXmlDocument& document, const OvXmlElement& element);
    /// The element named `elementName` under `root` whose attributes all match by local name and value.
    static OvXmlNode GetExistingNode(OvXmlNode root, const OvXmlElement& element);
    /// Makes the element unless it exists, next to the first (`insertBefore`) or last one of its name.
    static void CreateElement(OvXmlDocument& document, OvXmlNode root, const OvXmlElement& element,
                              bool insertBefore);
    /// Sets `newAttributes` on the existing element; makes the element first when `create` and missing.
    static void UpdateElement(OvXmlDocument& document, OvXmlNode root, const OvXmlElement& element,
                              const std::vector<OvXmlAttribute>& newAttributes, bool create);
    static void DeleteNode(OvXmlNode root, const OvXmlElement& element);
};

}  // namespace kestrum

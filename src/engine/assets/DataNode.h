#pragma once
// A read-only view of one value of a content file, which knows where it stands for error messages.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

/// A value of a parsed JSON file: null, bool, number, string, array or object.
class DataNode {
public:
    DataNode() = default;
    DataNode(const void* json, std::string key) : _json(json), _key(std::move(key)) {}

    bool IsValid() const { return _json != nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Each throws a `FieldError` naming the expected kind when the value is of another kind.
    bool Bool() const;
    double Number() const;
    int64_t Int() const;
    std::string String() const;

    size_t Size() const;
    DataNode operator[](size_t index) const;
    bool Has(std::string_view key) const;
    /// A member; an invalid node when missing.
    DataNode operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;

    /// Where this value stands: "components[2]._speed".
    const std::string& Key() const { return _key; }
    const void* Raw() const { return _json; }
    /// The value as JSON text, for messages.
    std::string Dump() const;

private:
    const void* _json = nullptr;
    std::string _key;
};

/// A value that is not what its field expects; the loader adds the file and the key.
class FieldError : public std::runtime_error {
public:
    FieldError(std::string key, const std::string& what) : std::runtime_error(what), _key(std::move(key)) {}
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

/// An owned parsed file.
class DataDocument {
public:
    /// Parses JSON with comments; throws `FieldError` with the line on a syntax error.
    static std::shared_ptr<DataDocument> Parse(std::string_view text);
    ~DataDocument();
    DataNode RootNode() const;

private:
    DataDocument() = default;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace hf

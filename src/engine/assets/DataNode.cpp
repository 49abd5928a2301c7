#include "engine/assets/DataNode.h"

#include <nlohmann/json.hpp>

namespace hf {

using nlohmann::json;

namespace {
const json& J(const void* p) {
    return *static_cast<const json*>(p);
}
}  // namespace

bool DataNode::IsNull() const {
    return !_json || J(_json).is_null();
}
bool DataNode::IsBool() const {
    return _json && J(_json).is_boolean();
}
bool DataNode::IsNumber() const {
    return _json && J(_json).is_number();
}
bool DataNode::IsInteger() const {
    if (!_json) return false;
    const json& j = J(_json);
    if (j.is_number_integer()) return true;
    if (j.is_number_float()) {
        double d = j.get<double>();
        return d == static_cast<double>(static_cast<int64_t>(d));
    }
    return false;
}
bool DataNode::IsString() const {
    return _json && J(_json).is_string();
}
bool DataNode::IsArray() const {
    return _json && J(_json).is_array();
}
bool DataNode::IsObject() const {
    return _json && J(_json).is_object();
}

bool DataNode::Bool() const {
    if (!IsBool()) throw FieldError(_key, "expected true or false, found " + Dump());
    return J(_json).get<bool>();
}

double DataNode::Number() const {
    if (!IsNumber()) throw FieldError(_key, "expected a number, found " + Dump());
    return J(_json).get<double>();
}

int64_t DataNode::Int() const {
    if (!IsInteger()) throw FieldError(_key, "expected a whole number, found " + Dump());
    const json& j = J(_json);
    return j.is_number_integer() ? j.get<int64_t>() : static_cast<int64_t>(j.get<double>());
}

std::string DataNode::String() const {
    if (!IsString()) throw FieldError(_key, "expected a text, found " + Dump());
    return J(_json).get<std::string>();
}

size_t DataNode::Size() const {
    if (!IsArray() && !IsObject()) return 0;
    return J(_json).size();
}

DataNode DataNode::operator[](size_t index) const {
    if (!IsArray()) throw FieldError(_key, "expected a list, found " + Dump());
    const json& j = J(_json);
    if (index >= j.size()) return DataNode(nullptr, _key + "[" + std::to_string(index) + "]");
    return DataNode(&j[index], _key + "[" + std::to_string(index) + "]");
}

bool DataNode::Has(std::string_view key) const {
    return IsObject() && J(_json).contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    std::string sub = _key.empty() ? std::string(key) : _key + "." + std::string(key);
    if (!IsObject()) return DataNode(nullptr, sub);
    const json& j = J(_json);
    auto it = j.find(key);
    if (it == j.end()) return DataNode(nullptr, sub);
    return DataNode(&*it, sub);
}

std::vector<std::string> DataNode::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (auto it = J(_json).begin(); it != J(_json).end(); ++it) keys.push_back(it.key());
    return keys;
}

std::string DataNode::Dump() const {
    if (!_json) return "nothing";
    std::string text = J(_json).dump();
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

struct DataDocument::Impl {
    json root;
};

DataDocument::~DataDocument() = default;

std::shared_ptr<DataDocument> DataDocument::Parse(std::string_view text) {
    auto doc = std::shared_ptr<DataDocument>(new DataDocument());
    doc->_impl = std::make_unique<Impl>();
    try {
        // Ordered keys are not needed: fields are read by name; lists keep their order.
        doc->_impl->root = json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const json::parse_error& e) {
        throw FieldError("", std::string("not valid JSON: ") + e.what());
    } catch (const json::out_of_range& e) {
        // A number too large for a double is refused by the parser as out of range, not as bad syntax.
        throw FieldError("", std::string("not valid JSON: ") + e.what());
    }
    return doc;
}

DataNode DataDocument::RootNode() const {
    return DataNode(&_impl->root, "");
}

}  // namespace hf

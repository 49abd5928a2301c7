#pragma once
// Marks for the configuration's fields that tell the editor how to show them. They change no behaviour:
// the configuration lists them beside the fields they mark.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace kestrum {

/// Shown only while the bool field `fieldName` equals `value`; read-only instead of hidden with `readOnly`.
struct OvBoolShowAttribute {
    std::string_view fieldName;
    bool value = true;
    bool readOnly = false;
};

/// Shown only while the enumeration field `fieldName` has one of `values` (stored as texts).
struct OvEnumShowAttribute {
    std::string_view fieldName;
    std::initializer_list<std::string_view> values;
};

/// Shown only while the flag field `fieldName` has one of `values` (stored as integers).
struct OvFlagShowAttribute {
    std::string_view fieldName;
    std::initializer_list<int64_t> values;
};

/// Shown only while the predicate `predicateName` holds.
struct OvPredicateShowAttribute {
    std::string_view predicateName;
    bool readOnly = false;
};

struct OvReadOnlyAttribute {};
struct OvSortingLayerSelectorAttribute {};
struct OvTagSelectorAttribute {};

using OvEditorAttribute =
    std::variant<OvBoolShowAttribute, OvEnumShowAttribute, OvFlagShowAttribute, OvPredicateShowAttribute,
                 OvReadOnlyAttribute, OvSortingLayerSelectorAttribute, OvTagSelectorAttribute>;

/// One mark on one field.
struct OvFieldAnnotation {
    std::string_view field;
    OvEditorAttribute attribute;
};

/// The editor of the layer's root manager; it adds nothing of its own.
class OvManagerEditor {};

}  // namespace kestrum

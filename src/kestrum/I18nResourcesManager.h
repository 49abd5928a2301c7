#pragma once
// The layer's string tables and language flags.
#include <map>
#include <memory>
#include <string>
#include "engine/ui/Sprite.h"

#include "engine/assets/AssetStore.h"

namespace kestrum {

/// One language's texts by key: the data asset "I18nTable", {"type": "I18nTable", "texts": {...}}.
struct I18nTable {
    std::map<std::string, std::string> texts;
    void Describe(hf::Fields& fields);
};

/// A language's flag picture: an interface sprite.
using OvFlagSprite = hf::Sprite;

/// Loads the string tables under "I18n" (completed from "I18nBase") and the flags under "Sprites/I18n".
class I18nResourcesManager : public hf::Component {
public:
    static constexpr const char* TablesPath = "I18n";
    static constexpr const char* BaseTablesPath = "I18nBase/";
    static constexpr const char* FlagsPath = "Sprites/I18n/";

    /// The tables by language code, in code order.
    std::map<std::string, std::map<std::string, std::string>> i18ns;

    void OnCreated() override;
    /// The table of `lang`, or null.
    const std::map<std::string, std::string>* GetStrings(const std::string& lang);
    std::string GetString(const std::string& key, const std::string& lang, const hf::SceneObject* context);
    /// The flag of `lang`, or null.
    std::shared_ptr<const OvFlagSprite> GetSprite(const std::string& lang) const;

private:
    void EnsureLoaded();
    bool _loaded = false;
};

}  // namespace kestrum

namespace hf {
template <>
struct FieldCodec<std::map<std::string, std::string>> {
    static void Read(const DataNode& n, std::map<std::string, std::string>& v, LoadContext&);
    static void Copy(const std::map<std::string, std::string>& s, std::map<std::string, std::string>& d,
                     CopyContext&) {
        d = s;
    }
};
}  // namespace hf

/*
 * Writes the profile as JSON text and reads it back, forgiving damage field by field. Reading
 * starts from a profile of defaults and overwrites only what the text holds in usable form, with a
 * logged warning for what it rejects. RecordReader carries this rule: it pairs a JSON node with
 * its path, and the path goes into the warnings. Only text that is no JSON object at all makes the
 * whole read fail. Both directions spell out the same keys, so a new field needs a line in each.
 */
#include "game/profile/PlayerDataJson.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/data/BalanceStaticData.h"

namespace hive {

namespace {

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

// Enums are stored as their numbers, here and below, so renumbering one changes the meaning of
// profiles already saved.
ordered_json PriceToJson(const Price& price) {
    ordered_json j;
    j["CurrencyTypeID"] = static_cast<int>(price.CurrencyTypeID);
    j["Amount"] = price.Amount;
    return j;
}

/// Reads the fields of one record, keeping the default of each field it cannot use.
class RecordReader {
public:
    // The node is borrowed and must outlive the reader. With a null node every read leaves its
    // target as it was, so a missing record needs no special case.
    RecordReader(const json* node, std::string path) : _node(node), _path(std::move(path)) {}

    /// The member `key` when it is an object (or nothing: the record keeps its defaults).
    RecordReader Child(const char* key) const {
        const json* child = Member(key);
        if (child && !child->is_object()) {
            Warn(key, "is not an object; its default is used");
            child = nullptr;
        }
        // The path grows with each step, so a warning names the full place, such as
        // PlayerData.PlayerWallet.Coins.Amount.
        return RecordReader(child, _path + "." + key);
    }
    const json* Member(const char* key) const {
        if (!_node) return nullptr;
        auto it = _node->find(key);
        // An explicit null counts as absent and so gives no warning.
        if (it == _node->end() || it->is_null()) return nullptr;
        return &*it;
    }
    // The value passed in already holds the default, so leaving it untouched is the fallback. Bool
    // and Enum work the same way.
    void Int(const char* key, int& value) const {
        if (const json* v = Member(key)) {
            if (auto i = AsInt(*v))
                value = *i;
            else
                Warn(key, "is not a 32-bit integer; its default is used");
        }
    }
    void Bool(const char* key, bool& value) const {
        if (const json* v = Member(key)) {
            if (v->is_boolean())
                value = v->get<bool>();
            else
                Warn(key, "is not true or false; its default is used");
        }
    }
    template <class E>
    void Enum(const char* key, E& value) const {
        if (const json* v = Member(key)) {
            if (auto e = AsEnum<E>(*v))
                value = *e;
            else
                Warn(key, "is no " + hf::InfoOf<E>().typeName + "; its default is used");
        }
    }
    /// The member `key` when it is an array.
    const json* Array(const char* key) const {
        const json* v = Member(key);
        if (v && !v->is_array()) {
            Warn(key, "is not a list; its default is used");
            return nullptr;
        }
        return v;
    }
    void Warn(const std::string& key, const std::string& what) const {
        hf::Log::Warning("saved profile: {}.{} {}", _path, key, what);
    }

    static std::optional<int> AsInt(const json& v) {
        // A number written with a fraction is refused, even 3.0, because the parser stores it as
        // floating point.
        if (!v.is_number_integer()) return std::nullopt;
        // Unsigned values above INT64_MAX would turn negative when read as signed:
        // 18446744073709551615 would become -1 and pass the range check. Capped at INT64_MAX, they
        // fail it.
        int64_t i = v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                        ? INT64_MAX
                        : v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    template <class E>
    static std::optional<E> AsEnum(const json& v) {
        auto i = AsInt(v);
        // Casting any integer to the enum compiles, so the value is looked up among the defined
        // ones before it is accepted.
        if (!i || !hf::IsDefined(static_cast<E>(*i))) return std::nullopt;
        return static_cast<E>(*i);
    }

private:
    const json* _node;
    std::string _path;
};

void ReadPrice(const RecordReader& r, Price& price) {
    r.Enum("CurrencyTypeID", price.CurrencyTypeID);
    r.Int("Amount", price.Amount);
}

}  // namespace

std::string PlayerDataToJson(const PlayerData& d) {
    ordered_json root;
    // An ordered_json object keeps its members in a vector, so adding one to root can move the
    // others. Each reference into root is therefore finished with before the next member of root
    // is added; keep that order when adding fields.
    ordered_json& wallet = root["PlayerWallet"];
    wallet["Coins"] = PriceToJson(d.PlayerWallet.Coins);
    wallet["Gems"] = PriceToJson(d.PlayerWallet.Gems);
    ordered_json& settings = root["SettingsData"];
    settings["SoundEnabled"] = d.SettingsData.SoundEnabled;
    settings["MusicEnabled"] = d.SettingsData.MusicEnabled;
    settings["VibrationsEnabled"] = d.SettingsData.VibrationsEnabled;
    root["LevelsProgressData"]["LevelProgress"] = d.LevelsProgressData.LevelProgress;
    ordered_json& weapons = root["WeaponsProgress"];
    weapons["EquippedWeapon"] = static_cast<int>(d.WeaponsProgress.EquippedWeapon);
    // Made an array explicitly: a default value is null and would be written as null when no
    // weapon is unlocked.
    ordered_json unlocked = ordered_json::array();
    for (auto& w : d.WeaponsProgress.UnlockedWeapons) {
        ordered_json entry;
        entry["WeaponTypeID"] = static_cast<int>(w.WeaponTypeID);
        entry["Level"] = w.Level;
        entry["Coins"] = w.Coins;
        unlocked.push_back(std::move(entry));
    }
    weapons["UnlockedWeapons"] = std::move(unlocked);
    root["SkillsProgress"]["CollectedSkills"] = d.SkillsProgress.CollectedSkills;
    ordered_json& tutorials = root["TutorialData"];
    ordered_json showed = ordered_json::array();
    for (auto t : d.TutorialData.ShowedTutorials) showed.push_back(static_cast<int>(t));
    tutorials["ShowedTutorials"] = std::move(showed);
    tutorials["IsInventoryFirstTutorialCompleted"] = d.TutorialData.IsInventoryFirstTutorialCompleted;
    tutorials["IsInventorySecondTutorialCompleted"] = d.TutorialData.IsInventorySecondTutorialCompleted;
    tutorials["IsTurorialChainCompleted"] = d.TutorialData.IsTurorialChainCompleted;
    return root.dump();
}

std::optional<PlayerData> PlayerDataFromJson(std::string_view text, const GameDefaults& gameDefaults,
                                             const std::function<bool(WeaponTypeID)>& hasWeaponRecord) {
    // The last argument turns exceptions off, so malformed or empty text gives a discarded value,
    // caught on the next line.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    // Fields the text lacks keep these defaults, so a profile saved without a newer field still
    // loads.
    PlayerData d(gameDefaults);
    RecordReader top(&root, "PlayerData");

    RecordReader wallet = top.Child("PlayerWallet");
    ReadPrice(wallet.Child("Coins"), d.PlayerWallet.Coins);
    ReadPrice(wallet.Child("Gems"), d.PlayerWallet.Gems);

    RecordReader settings = top.Child("SettingsData");
    settings.Bool("SoundEnabled", d.SettingsData.SoundEnabled);
    settings.Bool("MusicEnabled", d.SettingsData.MusicEnabled);
    settings.Bool("VibrationsEnabled", d.SettingsData.VibrationsEnabled);

    RecordReader levels = top.Child("LevelsProgressData");
    levels.Int("LevelProgress", d.LevelsProgressData.LevelProgress);
    // A negative number is a valid integer and passes Int, but it cannot be an index: -3 becomes
    // 0.
    if (d.LevelsProgressData.LevelProgress < 0) {
        levels.Warn("LevelProgress", "is negative; its default is used");
        d.LevelsProgressData.LevelProgress = 0;
    }

    RecordReader weapons = top.Child("WeaponsProgress");
    weapons.Enum("EquippedWeapon", d.WeaponsProgress.EquippedWeapon);
    // The default weapon is accepted without asking for a record, since it is also the fallback
    // and there would be nothing to replace it with.
    if (d.WeaponsProgress.EquippedWeapon != gameDefaults.DefaultWeapon &&
        !hasWeaponRecord(d.WeaponsProgress.EquippedWeapon)) {
        weapons.Warn("EquippedWeapon", "has no weapon record; its default is used");
        d.WeaponsProgress.EquippedWeapon = gameDefaults.DefaultWeapon;
    }
    if (const json* unlocked = weapons.Array("UnlockedWeapons")) {
        for (size_t i = 0; i < unlocked->size(); ++i) {
            const json& entry = (*unlocked)[i];
            std::string key = "UnlockedWeapons[" + std::to_string(i) + "]";
            std::optional<WeaponTypeID> type;
            // The key is looked for first, because reading a missing key from a const JSON object
            // is undefined behaviour in this library.
            if (entry.is_object() && entry.contains("WeaponTypeID"))
                type = RecordReader::AsEnum<WeaponTypeID>(entry["WeaponTypeID"]);
            // Without a known weapon the entry has no meaning, so all of it goes and the loop
            // continues with the next. The index in the warning is the one in the saved list, not
            // in the resulting vector.
            if (!type || !hasWeaponRecord(*type)) {
                hf::Log::Warning(
                    "saved profile: PlayerData.WeaponsProgress.{} names no weapon; it is dropped", key);
                continue;
            }
            WeaponData w;
            w.WeaponTypeID = *type;
            RecordReader r(&entry, "PlayerData.WeaponsProgress." + key);
            // A bad number does not cost the player the weapon: Level "x" with Coins 5 loads as
            // Level 0 and Coins 5.
            r.Int("Level", w.Level);
            r.Int("Coins", w.Coins);
            d.WeaponsProgress.UnlockedWeapons.push_back(w);
        }
    }

    RecordReader skills = top.Child("SkillsProgress");
    if (const json* collected = skills.Array("CollectedSkills")) {
        // Elements are judged one by one and keep their order: [3, "x", 7] loads as 3 and 7, with
        // one warning.
        for (auto& id : *collected) {
            if (auto i = RecordReader::AsInt(id))
                d.SkillsProgress.CollectedSkills.push_back(*i);
            else
                skills.Warn("CollectedSkills", "holds " + id.dump() + ", which is dropped");
        }
    }

    RecordReader tutorials = top.Child("TutorialData");
    if (const json* showed = tutorials.Array("ShowedTutorials")) {
        for (auto& t : *showed) {
            // A number that no tutorial has is dropped like one of the wrong type.
            if (auto e = RecordReader::AsEnum<TutorialTypeID>(t))
                d.TutorialData.ShowedTutorials.push_back(*e);
            else
                tutorials.Warn("ShowedTutorials", "holds " + t.dump() + ", which is dropped");
        }
    }
    tutorials.Bool("IsInventoryFirstTutorialCompleted", d.TutorialData.IsInventoryFirstTutorialCompleted);
    tutorials.Bool("IsInventorySecondTutorialCompleted", d.TutorialData.IsInventorySecondTutorialCompleted);
    // The key has to match the writer's spelling letter for letter; changed on one side only, the
    // flag would silently fall back to false.
    tutorials.Bool("IsTurorialChainCompleted", d.TutorialData.IsTurorialChainCompleted);
    return d;
}

}  // namespace hive

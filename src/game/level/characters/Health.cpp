#include "game/level/characters/Health.h"

#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"

namespace hive {

void Health::Describe(hf::Fields& fields) {
    fields.Optional("MaxValue", _maxValue);
    fields.Optional("Value", _value);
}

float Health::Percent() const {
    // Dividing by a maximum of zero would give NaN or infinity to every reader of the percent.
    if (_maxValue == 0) return _value > 0 ? 1.f : 0.f;
    return static_cast<float>(_value) / static_cast<float>(_maxValue);
}

hf::SceneObject* Health::Transform() const {
    return IsDestroyed() ? nullptr : &Object();
}

void Health::Init(int maxValue) {
    _maxValue = maxValue;
    _value = maxValue;
    _initialized();
}

void Health::ApplyDamage(int damage) {
    if (damage < 0) throw hf::ArgumentOutOfRangeError("damage: was " + std::to_string(damage));
    _value = std::max(_value - damage, 0);
    _damaged();
    _damageRecieved(damage);
}

void Health::Heal(int heal) {
    if (heal < 0) throw hf::ArgumentOutOfRangeError("heal: was " + std::to_string(heal));
    _value = std::min(_value + heal, _maxValue);
    _healed();
}

void Health::AddMaxHealth(int cnt) {
    _maxValue += cnt;
    Heal(cnt);
    _maxHealthAdded(cnt);
    // A second `Healed` for listeners that add their display slots on `MaxHealthAdded`.
    _healed();
}

void Health::RemoveMaxHealth(int cnt) {
    if (cnt > _maxValue)
        throw hf::ArgumentError("cant remove " + std::to_string(cnt) + " from max value (" +
                                std::to_string(_maxValue) + ")");
    _maxValue -= cnt;
    _maxHealthRemoved(cnt);
    _damaged();
}

}  // namespace hive

#pragma once
// A number text that counts up or down to a new value with the coins sound looping.
#include <string>

#include "engine/scene/Component.h"

namespace hf {
class Text;
}

namespace hive {

class ISoundEffectService;

/// Writes prefix, value and suffix without separators; counts in real time.
class TextCounterChanger : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundService);
    void OnDisabled() override;

    void ForceChangeValue(int value);
    void ChangeValue(int targetValue, float speedMult);
    void SetPrefix(const std::string& prefix);
    void SetSuffix(const std::string& suffix);
    void UpdateText();

    int CurrentValue() const { return _currentValue; }
    /// A count is running.
    bool IsActive() const { return _count.IsRunning(); }

private:
    hf::Routine Count(int targetValue, float speedMult);

    float _changeTime = 1;
    hf::Ref<hf::Text> _text;
    int _currentValue = 0;
    hf::RoutineHandle _count;
    std::string _prefix;
    std::string _suffix;
    ISoundEffectService* _soundService = nullptr;
};

}  // namespace hive

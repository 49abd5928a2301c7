#pragma once
// A button that loads the selected level again.
#include "engine/scene/Component.h"

namespace hf {
class Button;
}

namespace hive {

class IGameStateConductor;

/// While enabled its button's click enters the level-load state, which loads the selected level.
class RestartButton : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IGameStateConductor& gameStateConductor);
    void OnEnabled() override;
    void OnDisabled() override;

    void LoadState();

private:
    hf::Ref<hf::Button> _button;
    IGameStateConductor* _gameStateConductor = nullptr;
    bool _isSubscribed = false;
};

}  // namespace hive

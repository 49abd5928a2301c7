#pragma once
// The move hint of a level: a thumb circling on a stick, shown until the player first moves.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hf {
class Animator;
}

namespace hive {

class FloatingJoystick;

/// Watches the display's stick; the first push plays "Hide", whose end removes the hint.
class MoveTutorial : public hf::Component {
public:
    static constexpr const char* HideState = "Hide";

    void Describe(hf::Fields& fields) override;

    void ShowTutorial(FloatingJoystick& joystick);
    /// The end of "Hide" calls it.
    void Deactivate();

    bool IsCompleted = false;

private:
    hf::Routine WaitForMove();

    hf::Ref<hf::Animator> _animator;
    hf::Ref<FloatingJoystick> _joystick;
};

}  // namespace hive

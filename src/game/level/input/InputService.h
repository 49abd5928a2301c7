#pragma once
// The player's steering, read from whichever device the level installed.
#include <memory>

#include "game/level/input/InputDevice.h"

namespace hive {

class IInputService {
public:
    virtual ~IInputService() = default;
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    virtual hf::Vec2 Direction() const = 0;
    /// Enabled, with a real device installed.
    virtual bool IsActive() const = 0;
    virtual void SetInputDevice(IInputDevice* inputDevice) = 0;
    /// Installs a new null device.
    virtual void Cleanup() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

/// Reads a device that may die with its display; a device that is gone reads as no input.
class InputService : public IInputService {
public:
    float Horizontal() const override;
    float Vertical() const override;
    hf::Vec2 Direction() const override;
    bool IsActive() const override;
    void SetInputDevice(IInputDevice* inputDevice) override;
    void Cleanup() override;
    void Enable() override { _isActive = true; }
    void Disable() override { _isActive = false; }

private:
    hf::Ref<IInputDevice> _inputDevice;
    std::unique_ptr<NullableInputDevice> _nullDevice;
    bool _isActive = false;
};

}  // namespace hive

/*
 * Answers steering queries by forwarding them to the installed device, looked up afresh on every
 * call, with zero when the reference no longer resolves. The enabled flag bears only on IsActive:
 * while the service is disabled, the three readings still pass through.
 */
#include "game/level/input/InputService.h"

#include "engine/core/Error.h"

namespace hive {

float InputService::Horizontal() const {
    const IInputDevice* device = _inputDevice.TryGet();
    return device ? device->Horizontal() : 0.f;
}

float InputService::Vertical() const {
    const IInputDevice* device = _inputDevice.TryGet();
    return device ? device->Vertical() : 0.f;
}

hf::Vec2 InputService::Direction() const {
    const IInputDevice* device = _inputDevice.TryGet();
    return device ? device->Direction() : hf::Vec2(0);
}

bool InputService::IsActive() const {
    const IInputDevice* device = _inputDevice.TryGet();
    return _isActive && device && !dynamic_cast<const NullableInputDevice*>(device);
}

void InputService::SetInputDevice(IInputDevice* inputDevice) {
    if (!inputDevice) throw hf::ArgumentError("inputDevice");
    _inputDevice = inputDevice;
}

void InputService::Cleanup() {
    auto device = std::make_unique<NullableInputDevice>();
    // The reference moves to the new null device first, because the assignment below destroys the
    // previous one.
    _inputDevice = device.get();
    _nullDevice = std::move(device);
}

}  // namespace hive

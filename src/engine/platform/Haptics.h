#pragma once
// Rumble through the first haptic device that can, or nothing where there is none.
#include <memory>

namespace hf {

/// Opens the device on first use; every call is a no-op without one.
class Haptics {
public:
    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    void Vibrate(double seconds, float strength);
    bool Available();

private:
    void Open();
    struct Device;
    std::unique_ptr<Device> _device;
    bool _tried = false;
};

}  // namespace hf

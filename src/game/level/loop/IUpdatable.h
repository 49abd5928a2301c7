#pragma once
// Work that its owner runs once per frame.

namespace hive {

/// Called once per frame while its owner is current.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

}  // namespace hive

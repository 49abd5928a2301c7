#pragma once
// Plays a punch of its own scale once it starts, to try the tweens on an object.
#include "engine/scene/Component.h"

namespace hive {

class TweenTester : public hf::Component {
public:
    void OnStarted() override { Test(); }
    void Test();
};

}  // namespace hive

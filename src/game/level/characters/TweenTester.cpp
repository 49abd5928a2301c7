/*
 * Punches the object's scale along x, or does nothing when the runtime has no tween module.
 */
#include "game/level/characters/TweenTester.h"

#include "engine/animation/TweenModule.h"
#include "engine/scene/Runtime.h"

namespace hive {

void TweenTester::Test() {
    if (auto* tweens = GetRuntime().FindModule<hf::TweenModule>())
        tweens->PunchScale(Object(), hf::Vec3(-1, 0, 0), 3, 10, 1);
}

}  // namespace hive

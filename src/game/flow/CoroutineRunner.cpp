/*
 * Keeps the runner's object alive across scene loads, so routines started on it outlast the scene.
 */
#include "game/flow/CoroutineRunner.h"

#include "engine/scene/Runtime.h"

namespace hive {

void CoroutineRunner::OnCreated() {
    GetRuntime().Scenes().DontDestroyOnLoad(Object());
}

}  // namespace hive

/*
 * Turns a panel to the area camera's rotation each frame.
 */
#include "game/level/views/InfoCanvas.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/level/area/AreaContext.h"
#include "game/level/camera/AreaCamera.h"

namespace hive {

void InfoCanvas::Describe(hf::Fields& fields) {
    fields.Constructor(this, &InfoCanvas::Constructor);
}

void InfoCanvas::Constructor(IAreaContext& areaContext) {
    _areaContext = &areaContext;
}

void InfoCanvas::OnFrame() {
    if (!_areaContext) return;
    // Between scenes there is no area camera to face.
    try {
        // The camera is looked up anew each frame, so a replaced one is followed; when the lookup
        // throws, the panel keeps its last rotation and tries again next frame.
        Object().SetRotation(_areaContext->Camera().Camera().Object().Rotation());
    } catch (const hf::Error&) {
    }
}

}  // namespace hive

#pragma once
// The application-wide container context: made once from its template, it brings up the container with
// the installers that stand on its object, then initialises it.
#include "engine/scene/Component.h"

namespace hive {

class ProjectContext : public hf::Component {
public:
    void OnCreated() override;
};

}  // namespace hive

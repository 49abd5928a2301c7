#pragma once
// A world-space panel that keeps facing the level camera.
#include "engine/scene/Component.h"

namespace hive {

class IAreaContext;

class InfoCanvas : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IAreaContext& areaContext);
    void OnFrame() override;

private:
    IAreaContext* _areaContext = nullptr;
};

}  // namespace hive

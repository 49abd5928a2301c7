#pragma once
// The task panel's view of a take task: the item to pick up.
#include "game/ui/tasks/TaskViewer.h"

namespace hf {
class Animator;
class AssetStore;
class Image;
}  // namespace hf

namespace hive {

class IStaticDataService;

/// The icon of the item the player must pick up.
class TakePickableTaskViewer : public TaskViewer {
public:
    static constexpr const char* CompleteState = "Complete";

    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, hf::AssetStore& assets);

    void Init(LevelTask& levelTask) override;
    void OnTaskCompleted(LevelTask& levelTask) override;

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Image> _icoImage;
    IStaticDataService* _staticData = nullptr;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive

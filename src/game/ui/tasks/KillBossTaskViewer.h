#pragma once
// The task panel's view of a boss fight: the boss's health.
#include "game/ui/tasks/TaskViewer.h"

namespace hf {
class Animator;
class AssetStore;
class Image;
class Text;
}  // namespace hf

namespace hive {

/// The boss's icon with a bar and a percentage that fall as the boss loses health.
class KillBossTaskViewer : public TaskViewer {
public:
    static constexpr const char* CompleteState = "Complete";

    void Describe(hf::Fields& fields) override;
    void Constructor(hf::AssetStore& assets);
    void OnFrame() override;

    void Init(LevelTask& levelTask) override;
    void OnTaskCompleted(LevelTask& levelTask) override;

private:
    void Show(int percent, float progress);

    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Text> _persentText;
    hf::Ref<hf::Image> _bossIco;
    hf::Ref<hf::Image> _filler;
    int _prevProgress = 0;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive

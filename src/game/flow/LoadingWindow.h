#pragma once
// One of the loading curtain's windows: its art and its progress bar.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hive {

class RectTransformBar;

class LoadingWindow : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Show();

    hf::Ref<RectTransformBar> ProgressBar;
};

}  // namespace hive

#pragma once
// The testers' console: the integer options of option containers, each with - and + buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Runtime.h"

namespace hf {

class Text;

/// One named integer setting.
struct DebugOption {
    std::string name;
    std::function<int()> get;
    std::function<void(int)> set;
};

/// Anything that offers integer options to the console; it must be tracked, so that the console can tell
/// when it is gone.
class IDebugOptionContainer {
public:
    virtual ~IDebugOptionContainer() = default;
    virtual std::vector<DebugOption> DebugOptions() = 0;
};

/// Opens with F1 or three taps in the top left corner within a second, in a test build only, and shows
/// every option of its containers with its value.
class DebugConsole : public RuntimeModule {
public:
    /// Size of the top left corner that the taps must hit, in screen units.
    static constexpr float CornerSize = 200;
    static constexpr double TapWindow = 1.0;

    DebugConsole(Runtime& runtime, bool testBuild) : _runtime(runtime), _testBuild(testBuild) {}

    void AddOptionContainer(Ref<IDebugOptionContainer> container);
    bool IsOpen() const { return _root.IsAlive(); }
    void Open();
    void Close();
    void Toggle() { IsOpen() ? Close() : Open(); }
    /// The rows shown: "Name: value".
    std::vector<std::string> Lines() const;

    void OnFrameBegin() override;
    void OnUpdate() override;
    void OnShutdown() override;

private:
    void Refresh();
    void Change(size_t container, const std::string& name, int delta);

    Runtime& _runtime;
    bool _testBuild;
    std::vector<Ref<IDebugOptionContainer>> _containers;
    std::vector<double> _taps;
    Ref<SceneObject> _root;
    struct Row {
        size_t container;
        std::string name;
        Ref<Text> value;
    };
    std::vector<Row> _rows;
};

/// Adds the console to a runtime; `testBuild` is the runtime flag that allows it to open.
DebugConsole& AddDebugConsole(Runtime& runtime, bool testBuild);

}  // namespace hf

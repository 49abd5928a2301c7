#pragma once
// The application loop: window events and touches in, one runtime frame out, paced to the target frame
// rate; minimising pauses, closing or a termination signal quits.
#include <map>
#include <memory>

#include "engine/platform/Window.h"

namespace hf {

class HttpClient;
class IPlatform;
class Runtime;

struct AppOptions {
    /// No window: frames run on the clock alone (tests and tools).
    bool headless = false;
    WindowOptions window;
};

/// Drives a runtime. The runtime's modules are found when present: `TouchInput` gets the pointers and
/// `HttpClient` is pumped while the application is paused.
class App {
public:
    /// Opens the window unless headless; throws `PlatformError` with one clear line when it cannot.
    App(Runtime& runtime, IPlatform& platform, AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs until the runtime quits.
    void Run();
    /// One pass: events, then a frame, or a short wait while paused. False once the loop has ended.
    bool RunOnce();

    // What the window's events do; public for the headless loop and its tests.
    void Minimise();
    void Restore();
    /// Closing the window or a termination signal: the runtime quits and the loop ends.
    void RequestQuit() { _quitAsked = true; }

    /// A SIGTERM or SIGINT has come while an app lives and `RunOnce` has not answered it yet; for loops of
    /// their own (tools) that step the runtime without `RunOnce`.
    static bool TerminationPending();

    /// Null when headless.
    Window* GetWindow() const { return _window.get(); }

private:
    void PollEvents();
    void HandleEvent(const void* event);
    void PushPointer(int id, Vec2 pixels, TouchPhase phase);
    void ReleaseAllPointers();

    Runtime& _runtime;
    IPlatform& _platform;
    AppOptions _options;
    std::unique_ptr<Window> _window;
    TouchInput* _touch = nullptr;
    HttpClient* _http = nullptr;
    bool _quitAsked = false;
    bool _ended = false;
    bool _firstFrame = true;
    double _lastFrame = 0;
    bool _mouseDown = false;
    std::map<int64_t, int> _fingers;  // SDL finger id to pointer id (1 and up)
    struct Signals;
    std::unique_ptr<Signals> _signals;
};

}  // namespace hf

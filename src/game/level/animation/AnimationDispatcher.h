#pragma once
// Clip events of an animated object, and the observers that route them by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hive {

/// Sits beside the animator: its clips call `Trigger` with an event's name.
class AnimationDispatcher : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Trigger(std::string eventType) { OnTriggered.Raise(eventType); }

    hf::Signal<const std::string&> OnTriggered;
};

/// One named clip event and what it does.
class AnimationEventHandler {
public:
    AnimationEventHandler(std::string eventName, std::function<void()> action)
        : _eventName(std::move(eventName)), _action(std::move(action)) {}

    const std::string& EventName() const { return _eventName; }
    bool IsTargetEvent(const std::string& name) const { return name == _eventName; }
    void Handle(const std::string& name) const {
        if (IsTargetEvent(name)) Invoke();
    }
    void Invoke() const {
        if (_action) _action();
    }

private:
    std::string _eventName;
    std::function<void()> _action;
};

/// Hands each event of its dispatcher to the handlers of that name, while it is enabled.
class AnimationObserver : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void AddHandler(std::shared_ptr<AnimationEventHandler> handler);
    void RemoveHandler(const std::shared_ptr<AnimationEventHandler>& handler);
    const std::vector<std::shared_ptr<AnimationEventHandler>>& Handlers() const { return _handlers; }

private:
    void OnEvent(const std::string& eventName);

    hf::Ref<AnimationDispatcher> _dispatcher;
    std::vector<std::shared_ptr<AnimationEventHandler>> _handlers;
    bool _listening = false;
};

}  // namespace hive

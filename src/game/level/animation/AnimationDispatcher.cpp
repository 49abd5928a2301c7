/*
 * A clip event enters through the bound `Trigger` action, goes out on the dispatcher's signal and
 * reaches the observers connected at that moment. Each observer offers the name to its handlers in
 * the order they were added.
 */
#include "game/level/animation/AnimationDispatcher.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace hive {

void AnimationDispatcher::Describe(hf::Fields& fields) {
    fields.Action("Trigger", this, &AnimationDispatcher::Trigger);
}

void AnimationObserver::Describe(hf::Fields& fields) {
    fields.Required("_dispatcher", _dispatcher);
}

void AnimationObserver::OnEnabled() {
    if (_listening || !_dispatcher) return;
    _dispatcher->OnTriggered.Connect(this, &AnimationObserver::OnEvent);
    _listening = true;
}

void AnimationObserver::OnDisabled() {
    if (!_listening) return;
    // The dispatcher may already be gone; then there is nothing to disconnect from, and the flag
    // is cleared all the same.
    if (AnimationDispatcher* dispatcher = _dispatcher.TryGet())
        dispatcher->OnTriggered.Disconnect(this, &AnimationObserver::OnEvent);
    _listening = false;
}

void AnimationObserver::AddHandler(std::shared_ptr<AnimationEventHandler> handler) {
    _handlers.push_back(std::move(handler));
}

void AnimationObserver::RemoveHandler(const std::shared_ptr<AnimationEventHandler>& handler) {
    // Removes the first match: a handler added twice needs two removals, and an unknown one is
    // ignored.
    auto it = std::find(_handlers.begin(), _handlers.end(), handler);
    if (it != _handlers.end()) _handlers.erase(it);
}

void AnimationObserver::OnEvent(const std::string& eventName) {
    // A handler may add or remove handlers; that counts from the next event.
    auto snapshot = _handlers;
    // The copied pointers also keep a handler alive while it runs, even if it removes itself.
    for (auto& handler : snapshot) handler->Handle(eventName);
}

}  // namespace hive

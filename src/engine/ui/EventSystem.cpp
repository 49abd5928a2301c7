/*
 * Follows each finger from press to release and turns its touches into hook calls on components.
 * Handle() finds the object under the touch and passes it, with the finger's State, to Press(),
 * Move() or Release(). Hooks run in the middle of these steps and may call back to let go of
 * fingers, so a State leaves _pointers before Release() runs, and Move() checks StillHeld() after
 * its hooks before it goes on. Objects are remembered between events as Refs, since they can be
 * destroyed while a finger is down.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/UiModule.h"

namespace hf {

namespace {
using HookFlag = bool ComponentHooks::*;

// Components that are switched off do not count, so an event passes by them to a handler further
// up.
bool HasHandler(const SceneObject& o, HookFlag flag) {
    for (auto& c : o.Components())
        if (c->Type().hooks.*flag && c->IsActiveAndEnabled()) return true;
    return false;
}

SceneObject* FindHandler(SceneObject* start, HookFlag flag) {
    for (SceneObject* o = start; o; o = o->Parent())
        if (HasHandler(*o, flag)) return o;
    return nullptr;
}

/// Calls `hook` on the components of `object` that handle `flag`; `evenDisabled` reaches switched-off
/// components too (a released press must reach whoever took it).
template <class F>
void Send(SceneObject* object, HookFlag flag, F&& hook, bool evenDisabled = false) {
    if (!object) return;
    // The targets are collected as Refs before the first call, because a hook may add or destroy
    // components of this object; one that is gone by its turn is skipped.
    std::vector<Ref<Component>> targets;
    for (auto& c : object->Components())
        if (c->Type().hooks.*flag && (evenDisabled || c->IsActiveAndEnabled())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.TryGet();
        if (!c) continue;
        // An exception is reported and stops here, so the other components still get the event and
        // the finger's state is still brought up to date.
        try {
            hook(*c);
        } catch (const std::exception& e) {
            Runtime::ReportException(&c->Object(), "pointer event", e);
        }
    }
}
}  // namespace

const PointerEvent* EventSystem::Pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second->event;
}

void EventSystem::Handle(const TouchEvent& touch) {
    SceneObject* hit = _ui.Raycast(touch.position);
    auto it = _pointers.find(touch.pointerId);
    // This copy of the shared pointer keeps the State alive to the end of the call, even after it
    // is erased from the map.
    std::shared_ptr<State> held = it == _pointers.end() ? nullptr : it->second;
    switch (touch.phase) {
        case TouchPhase::Began: {
            if (held) {
                _pointers.erase(touch.pointerId);
                Release(*held, hit, false);  // a lost end: no click
            }
            auto s = std::make_shared<State>();
            _pointers[touch.pointerId] = s;
            s->event.pointerId = touch.pointerId;
            s->event.position = s->event.pressPosition = touch.position;
            Press(*s, hit);
            break;
        }
        case TouchPhase::Moved:
            if (!held) return;
            // The delta is taken from the last event's position, so it must be worked out before
            // the position is overwritten.
            held->event.delta = touch.position - held->event.position;
            held->event.position = touch.position;
            Move(*held, hit);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!held) return;
            // Erased first, so that a hook calling ReleaseAll() or ReleaseObject() cannot find
            // this finger and release it a second time.
            _pointers.erase(touch.pointerId);
            held->event.delta = touch.position - held->event.position;
            held->event.position = touch.position;
            Release(*held, hit, touch.phase == TouchPhase::Ended);
            break;
    }
}

// Compares the State itself and not just the id, since the same id may already belong to a new
// press.
bool EventSystem::StillHeld(const State& s) const {
    auto it = _pointers.find(s.event.pointerId);
    return it != _pointers.end() && it->second.get() == &s;
}

// Compares the old and new chains from the hit object up to its root, so that moving between two
// children of one parent sends that parent neither exit nor enter. Exits go from the innermost
// object outwards, enters from the outermost inwards. The loops run over local lists, because a
// hook that releases this finger changes s.hoverChain.
void EventSystem::UpdateHover(State& s, SceneObject* hit) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = hit; o; o = o->Parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& r) {
        return std::find(list.begin(), list.end(), r) != list.end();
    };
    auto old = std::move(s.hoverChain);
    s.hoverChain = chain;
    s.event.hovered = hit;
    for (auto& o : old)
        if (!contains(chain, o))
            if (SceneObject* obj = o.TryGet())
                Send(obj, &ComponentHooks::pointerExit, [&](Component& c) { c.OnPointerExit(s.event); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!contains(old, *it))
            if (SceneObject* obj = it->TryGet())
                Send(obj, &ComponentHooks::pointerEnter, [&](Component& c) { c.OnPointerEnter(s.event); });
}

// Press, click and drag targets are looked up separately and may be three different objects: a
// button inside a draggable list takes the press while the list is noted for the drag.
void EventSystem::Press(State& s, SceneObject* hit) {
    UpdateHover(s, hit);
    SceneObject* press = FindHandler(hit, &ComponentHooks::pointerDown);
    SceneObject* click = FindHandler(hit, &ComponentHooks::pointerClick);
    // An object that handles only clicks still counts as pressed, so it can be selected and found
    // by ReleaseObject().
    if (!press) press = click;
    s.event.pressed = press;
    s.event.dragged = FindHandler(hit, &ComponentHooks::drag);
    s.clickTarget = click;
    s.eligibleForClick = true;
    // A press on nothing that handles it clears the selection.
    if (SceneObject* old = _selected.TryGet(); old != press) _selected = press;
    Send(press, &ComponentHooks::pointerDown, [&](Component& c) { c.OnPointerDown(s.event); });
}

void EventSystem::Move(State& s, SceneObject* hit) {
    UpdateHover(s, hit);
    SceneObject* drag = s.event.dragged.TryGet();
    if (!drag) return;
    if (!s.event.dragging) {
        float moved = glm::length(s.event.position - s.event.pressPosition);
        // With the threshold of 24, a finger that has moved 20 units in all does not drag yet; at
        // 24 it does. The distance is measured from the press, so slow movement adds up.
        if (s.event.useDragThreshold && moved < DragThreshold) return;
        s.event.dragging = true;
        Send(drag, &ComponentHooks::drag, [&](Component& c) { c.OnBeginDrag(s.event); });
        if (!StillHeld(s)) return;
        SceneObject* press = s.event.pressed.TryGet();
        // When one object holds both the press and the drag, it keeps its press and can still be
        // clicked at the end.
        if (press != drag) {
            // The drag takes the finger: the pressed object lets go without a click.
            s.eligibleForClick = false;
            Send(press, &ComponentHooks::pointerUp, [&](Component& c) { c.OnPointerUp(s.event); });
            // Cleared so that Release() does not send a second pointer-up.
            s.event.pressed = nullptr;
            if (!StillHeld(s)) return;
        }
    }
    if (SceneObject* d = s.event.dragged.TryGet())
        Send(d, &ComponentHooks::drag, [&](Component& c) { c.OnDrag(s.event); });
}

// The order is pointer-up, click, end of drag, exits. A forced or cancelled release passes `click`
// as false, which also lets pointer-up and end of drag reach components that were switched off
// meanwhile.
void EventSystem::Release(State& s, SceneObject* hit, bool click) {
    SceneObject* press = s.event.pressed.TryGet();
    Send(
        press, &ComponentHooks::pointerUp, [&](Component& c) { c.OnPointerUp(s.event); }, !click);
    if (click && s.eligibleForClick) {
        SceneObject* target = s.clickTarget.TryGet();
        // The click needs the same handler under the finger as at the press; lifting over another
        // child of that handler still counts.
        if (target && FindHandler(hit, &ComponentHooks::pointerClick) == target)
            Send(target, &ComponentHooks::pointerClick, [&](Component& c) { c.OnPointerClick(s.event); });
    }
    if (s.event.dragging)
        if (SceneObject* d = s.event.dragged.TryGet()) {
            s.event.dragging = false;
            Send(
                d, &ComponentHooks::drag, [&](Component& c) { c.OnEndDrag(s.event); }, !click);
        }
    s.event.pressed = nullptr;
    s.event.dragged = nullptr;
    s.eligibleForClick = false;
    UpdateHover(s, nullptr);
}

// The map is emptied before the first hook runs, so hooks already see no finger down.
void EventSystem::ReleaseAll() {
    auto pointers = std::move(_pointers);
    _pointers.clear();
    for (auto& [id, s] : pointers) Release(*s, nullptr, false);
}

void EventSystem::ReleaseIds(const std::vector<int>& ids) {
    for (int id : ids) {
        // Looked up again for each id, because the hooks of an earlier release may have removed
        // this one.
        auto it = _pointers.find(id);
        if (it == _pointers.end()) continue;
        std::shared_ptr<State> s = it->second;
        _pointers.erase(it);
        Release(*s, nullptr, false);
    }
}

void EventSystem::ReleaseObject(const SceneObject& object) {
    // The ids are gathered first, since releasing changes the map that this loop walks.
    std::vector<int> ids;
    for (auto& [id, s] : _pointers) {
        SceneObject* p = s->event.pressed.TryGet();
        SceneObject* d = s->event.dragged.TryGet();
        if ((p && p->IsDescendantOf(object)) || p == &object || (d && d->IsDescendantOf(object)) ||
            d == &object)
            ids.push_back(id);
    }
    ReleaseIds(ids);
}

void EventSystem::ReleaseInactive() {
    auto gone = [](const Ref<SceneObject>& r) {
        // An empty Ref and one whose object is gone both give null from TryGet(), so the token
        // tells them apart; without this test a finger pressing nothing would be released.
        if (!r.Token()) return false;  // never held anything
        SceneObject* o = r.TryGet();
        return !o || o->IsDestroyed() || !o->ActiveInHierarchy();
    };
    std::vector<int> ids;
    for (auto& [id, s] : _pointers)
        if (gone(s->event.pressed) || gone(s->event.dragged)) ids.push_back(id);
    ReleaseIds(ids);
}

void EventSystem::Clear() {
    _pointers.clear();
    _selected = nullptr;
}

}  // namespace hf

#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/platform/KeyboardInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace hf {

UiModule::UiModule(Runtime& runtime) : _runtime(runtime), _events(*this) {}

UiModule::~UiModule() = default;

const ScreenMetrics& UiModule::Screen() const {
    if (_screen) return *_screen;
    if (auto* touch = _runtime.FindModule<TouchInput>()) return touch->Screen();
    static const ScreenMetrics standard;
    return standard;
}

Vec2 UiModule::ScreenUnits() const {
    const ScreenMetrics& s = Screen();
    return {s.UnitWidth(), ScreenMetrics::UnitHeight};
}

void UiModule::SetScreen(const ScreenMetrics& screen) {
    _screen = std::make_unique<ScreenMetrics>(screen);
    if (auto* touch = _runtime.FindModule<TouchInput>()) touch->SetScreen(screen);
}

void UiModule::AddCanvas(Canvas& canvas) {
    canvas._serial = ++_canvasSerial;
    Ref<Canvas> ref(&canvas);
    if (std::find(_canvases.begin(), _canvases.end(), ref) == _canvases.end()) _canvases.push_back(ref);
}

void UiModule::RemoveCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    std::erase(_canvases, ref);
}

namespace {
bool DrawsBelow(const Canvas* a, const Canvas* b) {
    if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
    return a->EnableSerial() < b->EnableSerial();
}
}  // namespace

void UiModule::ListRootCanvases(std::vector<Canvas*>& out, bool screenOnly) const {
    out.clear();
    // Each canvas, its life record, its object and the object's parent (whose stamp tells whether the
    // canvas is still a root) lie apart in memory; fetch them a few canvases ahead.
    constexpr size_t CanvasAhead = 9, ObjectAhead = 6, ParentAhead = 3;
    for (size_t i = 0; i < _canvases.size(); ++i) {
        if (i + CanvasAhead < _canvases.size()) {
            const Ref<Canvas>& ahead = _canvases[i + CanvasAhead];
            PrefetchBytes(ahead.Token().get(), sizeof(LifeToken));
            PrefetchBytes(ahead.RawUnchecked(), sizeof(Canvas));
        }
        // A canvas that is left out by its mode needs nothing beyond itself.
        const auto wanted = [screenOnly](const Canvas* c) {
            return c && (!screenOnly || c->Mode() != CanvasMode::World);
        };
        if (i + ObjectAhead < _canvases.size())
            if (Canvas* ahead = _canvases[i + ObjectAhead].TryGet(); wanted(ahead))
                PrefetchBytes(&ahead->Object(), sizeof(SceneObject));
        if (i + ParentAhead < _canvases.size())
            if (Canvas* ahead = _canvases[i + ParentAhead].TryGet(); wanted(ahead))
                PrefetchBytes(ahead->Object().Parent(), sizeof(SceneObject));
        Canvas* c = _canvases[i].TryGet();
        if (!c || (screenOnly && c->Mode() == CanvasMode::World)) continue;
        if (c->IsActiveAndEnabled() && c->IsRoot() && c->Rect()) out.push_back(c);
    }
}

std::vector<Canvas*> UiModule::CanvasesInOrder() const {
    std::vector<Canvas*> out;
    ListRootCanvases(out, false);
    // Enable serials are unique, so the order is the one sorted arrangement of these canvases: the last
    // one still holds while the same canvases are listed and it is still sorted (orders may change).
    if (out != _listed || !std::is_sorted(_ordered.begin(), _ordered.end(), DrawsBelow)) {
        _listed = out;
        std::stable_sort(out.begin(), out.end(), DrawsBelow);
        _ordered = out;
        return out;
    }
    return _ordered;
}

void UiModule::ResolveLayouts() {
    // The trees of root canvases share no object, so they are laid out in the order they are listed, not
    // sorted. Listing them has just brought each one's cached answers up to date.
    std::vector<Canvas*>& listed = _layoutList;
    ListRootCanvases(listed, false);
    const Vec2 screen = ScreenUnits();
    // Most trees have settled, which their root's rectangle transform tells; the others are laid out below.
    std::vector<Canvas*>& canvases = _changedList;
    canvases.clear();
    constexpr size_t SettledAhead = 12;
    for (size_t i = 0; i < listed.size(); ++i) {
        if (i + SettledAhead < listed.size()) listed[i + SettledAhead]->_rect->PrefetchSettled();
        const Canvas* c = listed[i];
        if (!c->_rect->LayoutSettled(c->_hasParentRect, c->_rootStamp, screen)) canvases.push_back(listed[i]);
    }
    // Fetching the next canvases' trees while laying out this one keeps the processor from waiting on
    // each object in turn.
    constexpr size_t Ahead[] = {6, 4, 2};
    for (size_t i = 0; i < canvases.size(); ++i) {
        for (int stage = 0; stage < 3; ++stage)
            if (i + Ahead[stage] < canvases.size()) canvases[i + Ahead[stage]]->_rect->PrefetchTree(stage);
        canvases[i]->_rect->Relayout(canvases[i]->_hasParentRect, canvases[i]->_rootStamp, screen);
    }
}

namespace {
void CollectNode(SceneObject& o, Canvas& canvas, UiDrawItem inherited, std::vector<UiDrawItem>& out) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    o.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
        if (!g.Enabled()) return;
        if (g.IgnoreParentGroups()) {
            inherited.alpha = g.Alpha();
            inherited.blocksRaycasts = g.BlocksRaycasts();
        } else {
            inherited.alpha *= g.Alpha();
            inherited.blocksRaycasts = inherited.blocksRaycasts && g.BlocksRaycasts();
        }
    });
    o.ForEachComponent<Graphic>([&](Graphic& g) {
        if (!g.Enabled() || !g.Rect()) return;
        UiDrawItem item = inherited;
        item.graphic = &g;
        item.canvas = &canvas;
        out.push_back(item);
    });
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled())
        if (auto* rt = o.GetComponent<RectTransform>()) {
            UiRect r = rt->WorldRect();
            inherited.clip = inherited.clipped ? inherited.clip.Intersect(r) : r;
            inherited.clipped = true;
        }
    for (size_t i = 0; i < o.ChildCount(); ++i) CollectNode(o.Child(i), canvas, inherited, out);
}
}  // namespace

std::vector<UiDrawItem> UiModule::Collect(Canvas& canvas) {
    std::vector<UiDrawItem> out;
    if (!canvas.Object().ActiveInHierarchy()) return out;
    canvas.Object().GetComponent<RectTransform>()->ResolveTree();
    CollectNode(canvas.Object(), canvas, UiDrawItem{}, out);
    return out;
}

SceneObject* UiModule::Raycast(Vec2 point) {
    // World canvases take no touches; leaving them out before sorting keeps the others' order.
    std::vector<Canvas*> canvases;
    ListRootCanvases(canvases, true);
    std::stable_sort(canvases.begin(), canvases.end(), DrawsBelow);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto items = Collect(**it);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic* g = item->graphic;
            if (!g->RaycastTarget() || !item->blocksRaycasts) continue;
            if (item->clipped && !item->clip.Contains(point)) continue;
            RectTransform* rt = g->Rect();
            Vec2 local(g->Object().WorldToLocal() * Vec4(point, 0, 1));
            if (rt->CachedRect().Contains(local)) return &g->Object();
        }
    }
    return nullptr;
}

void UiModule::OnFrameBegin() {
    auto* touch = _runtime.FindModule<TouchInput>();
    if (!touch) return;
    if (touch->FocusLostThisFrame()) _events.ReleaseAll();
    _events.ReleaseInactive();
    for (const TouchEvent& e : touch->FrameEvents()) _events.Handle(e);
}

void UiModule::OnUpdate() {
    _events.ReleaseInactive();
}

void UiModule::OnLayout() {
    _events.ReleaseInactive();
    ResolveLayouts();
}

void UiModule::ReleaseGraphics() {
    _renderer.reset();
}

void UiModule::OnShutdown() {
    _events.Clear();
    _canvases.clear();
    _listed.clear();
    _ordered.clear();
    _layoutList.clear();
    _changedList.clear();
}

void UiModule::Draw(const UiDrawTarget& target) {
    // A new context (the window was made again) needs its own textures and buffers.
    if (_renderer && !_renderer->InCurrentContext()) _renderer.reset();
    if (!_renderer) _renderer = std::make_unique<UiRenderer>(*this);
    _renderer->Begin(target);
    for (Canvas* c : CanvasesInOrder()) _renderer->DrawCanvas(*c, Collect(*c));
    _renderer->End();
}

int UiModule::LastDrawCalls() const {
    return _renderer ? _renderer->DrawCalls() : 0;
}

UiModule& AddUi(Runtime& runtime) {
    if (!runtime.FindModule<TouchInput>())
        runtime.AddModule(std::make_unique<TouchInput>(), module_order::Platform);
    if (!runtime.FindModule<KeyboardInput>())
        runtime.AddModule(std::make_unique<KeyboardInput>(), module_order::Platform);
    return runtime.AddModule(std::make_unique<UiModule>(runtime), module_order::Interface);
}

}  // namespace hf

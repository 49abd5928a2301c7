/*
 * Reads animation clips and action arguments from data. The Describe methods name the fields, the
 * codecs choose by the kind of node they find, and Prepare brings a freshly read clip into the
 * form that playback relies on. An inline clip is described, read and prepared, in that order,
 * before it is shared as const.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"

namespace hf {

void ClipTrack::Describe(Fields& fields) {
    fields.Optional("path", path);
    fields.Required("property", property);
    fields.Optional("x", x).Optional("y", y).Optional("z", z).Optional("w", w);
    fields.Optional("r", r).Optional("g", g).Optional("b", b).Optional("a", a);
    fields.Optional("value", value);
}

float ClipTrack::LastKeyTime() const {
    float last = 0;
    for (const Curve* c : {&x, &y, &z, &w, &r, &g, &b, &a, &value}) last = std::max(last, c->Duration());
    return last;
}

void ClipEvent::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("call", call);
    fields.Optional("arg", arg);
}

void AnimationClip::Describe(Fields& fields) {
    fields.Optional("length", length);
    fields.Optional("loop", loop);
    fields.Optional("curves", curves);
    fields.Optional("events", events);
}

void AnimationClip::Prepare() {
    // A stable sort leaves events of equal time in the order the data lists them, which is then
    // the order they fire in.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // Keys up to 0.2 and an event at 0.5 give a length of 0.5. A clip with neither gains no
    // length.
    if (length <= 0) {
        for (auto& t : curves) length = std::max(length, t.LastKeyTime());
        for (auto& e : events) length = std::max(length, e.time);
    }
}

void FieldCodec<ClipRef>::Read(const DataNode& n, ClipRef& v, LoadContext& c) {
    if (n.IsNull()) {
        v = nullptr;
        return;
    }
    if (n.IsString()) {
        v = c.Store().Load<AnimationClip>(n.String());
        return;
    }
    if (!n.IsObject()) throw FieldError(n.Key(), "a clip is a resource path or an object, found " + n.Dump());
    auto clip = std::make_shared<AnimationClip>();
    Fields f;
    clip->Describe(f);
    ReadDescribed(f, n, c, false);
    clip->Prepare();
    v = std::move(clip);
}

void FieldCodec<ActionArg>::Read(const DataNode& n, ActionArg& v, LoadContext&) {
    // Clears what the argument held before, so null leaves a default one.
    v = {};
    if (n.IsNull()) return;
    if (n.IsBool()) {
        v.kind = ActionArg::Kind::Bool;
        v.b = n.Bool();
    } else if (n.IsInteger()) {
        v.kind = ActionArg::Kind::Int;
        v.i = n.Int();
        // A whole number fills f as well, so an action that takes a float can be given 3. For
        // that, integers are tested before numbers in general.
        v.f = static_cast<double>(v.i);
    } else if (n.IsNumber()) {
        v.kind = ActionArg::Kind::Float;
        v.f = n.Number();
    } else if (n.IsString()) {
        v.kind = ActionArg::Kind::String;
        v.s = n.String();
    } else {
        throw FieldError(n.Key(), "an argument is a number, a flag or a text, found " + n.Dump());
    }
}

}  // namespace hf

#pragma once
// Animation clips: curves that key properties of objects below an animator, and events that call actions.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace hf {

/// One animated property of one object. Its channels are curves over the clip's seconds: x, y, z, w for
/// vectors (rotation in Euler degrees), r, g, b, a for colours, value for a number or a flag. A channel
/// without keys leaves that part of the property alone.
struct ClipTrack {
    std::string path;      // below the animator's object; empty or "." for the object itself
    std::string property;  // "position", "rotation", "scale", "active", or "Type.field" of a component
    Curve x, y, z, w;
    Curve r, g, b, a;
    Curve value;

    void Describe(Fields& fields);
    /// The time of the last key of any channel.
    float LastKeyTime() const;
};

/// A call at a time of a clip: an action of a component on the animator's object, with an optional argument.
struct ClipEvent {
    float time = 0;
    std::string call;
    ActionArg arg;

    void Describe(Fields& fields);
};

/// Keyed properties and timed events; a data asset under "Animations/" (type "AnimationClip"), or written
/// inline in a controller:
///
///     { "length": 0.2,
///       "curves": [{ "path": "Panel", "property": "scale", "x": [[0, 1], [0.2, 0]], "y": [[0, 1], [0.2, 0]]
///       },
///                  { "path": "Panel/Back", "property": "Image.color", "a": [[0, 1], [0.2, 0]] }],
///       "events": [{ "time": 0.2, "call": "Deactivate" }, { "time": 0.1, "call": "Trigger", "arg": "hit" }]
///       }
struct AnimationClip {
    /// Seconds; when left at 0, the time of the last key or event.
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> curves;
    std::vector<ClipEvent> events;

    void Describe(Fields& fields);
    /// Orders the events by time and works out the length; loaders call it once.
    void Prepare();
};

using ClipRef = std::shared_ptr<const AnimationClip>;

/// A clip field: a resource path ("Animations/Door/Open") or the clip itself as an object.
template <>
struct FieldCodec<ClipRef> {
    static void Read(const DataNode& n, ClipRef& v, LoadContext& c);
    static void Copy(const ClipRef& s, ClipRef& d, CopyContext&) { d = s; }
};

/// An action's argument: a whole number, a number, a flag or a text.
template <>
struct FieldCodec<ActionArg> {
    static void Read(const DataNode& n, ActionArg& v, LoadContext& c);
    static void Copy(const ActionArg& s, ActionArg& d, CopyContext&) { d = s; }
};

}  // namespace hf

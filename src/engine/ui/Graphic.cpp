/*
 * Turns an image's rectangle, border and fill settings into textured quads, and gives a graphic
 * its own copy of its material when asked. Geometry() chooses the route: a plain box, nine slices,
 * slices cropped to the fill, or a filled box or fan. Boxes list their corners as lower left,
 * upper left, upper right, lower right, and CropGeometry() relies on that order. Texture
 * coordinates run from 0 to 1 over the whole sprite, with y upwards like the positions.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace hf {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("material", _material);
    fields.Optional("raycastTarget", _raycastTarget);
}

// Drops the graphic's own copy, so changes made through MaterialInstance() are lost and a
// reference from it must not be kept across this call.
void Graphic::SetMaterial(std::shared_ptr<const UiMaterial> material) {
    std::string name = material ? material->Name() : "";
    _material = AssetRef<UiMaterial>(std::move(material), name);
    _own.reset();
}

// Copies the material on the first call and returns that same copy afterwards, so changes to it do
// not touch other graphics that share the original. Without a material it starts from a default
// one.
UiMaterial& Graphic::MaterialInstance() {
    if (!_own) {
        _own = _material ? std::make_shared<UiMaterial>(*_material) : std::make_shared<UiMaterial>();
        if (_own->Name().empty()) _own->SetName("Default");
    }
    return *_own;
}

RectTransform* Graphic::Rect() const {
    return Object().GetComponent<RectTransform>();
}

// --- image -----------------------------------------------------------------------------------------------

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("imageType", _type);
    fields.Optional("fillMethod", _fillMethod);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("fillOrigin", _fillOrigin);
    fields.Optional("fillClockwise", _fillClockwise);
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    std::string name = sprite ? sprite->Name() : "";
    _sprite = AssetRef<Sprite>(std::move(sprite), name);
}

namespace {
UiQuad Box(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
    return {{p0, {p0.x, p1.y}, p1, {p1.x, p0.y}}, {uv0, {uv0.x, uv1.y}, uv1, {uv1.x, uv0.y}}};
}
}  // namespace

// A sliced image whose sprite is missing or has no border falls back to one box over the whole
// rectangle.
std::vector<UiQuad> Image::Geometry(const UiRect& rect) const {
    switch (_type) {
        case ImageType::Sliced:
            if (_sprite && _sprite->HasBorder())
                return SlicedGeometry(rect, _sprite->Size(), _sprite->Border());
            break;
        case ImageType::Filled:
            // A bordered sprite is sliced first and then cropped, so a bar's corners are cut off
            // by the fill and not squeezed. A radial fill ignores the border.
            if (_sprite && _sprite->HasBorder() && _fillMethod != FillMethod::Radial360)
                return CropGeometry(SlicedGeometry(rect, _sprite->Size(), _sprite->Border()), rect,
                                    _fillMethod, _fillAmount, _fillOrigin);
            return FilledGeometry(rect, _fillMethod, _fillAmount, _fillOrigin, _fillClockwise);
        case ImageType::Simple:
            break;
    }
    return {Box(rect.min, rect.max, {0, 0}, {1, 1})};
}

std::vector<UiQuad> Image::SlicedGeometry(const UiRect& rect, Vec2 size, Vec4 border) {
    // Corners keep their size in units; a rectangle smaller than its corners shrinks them evenly.
    Vec2 lo{border.x, border.y}, hi{border.z, border.w};
    Vec2 rs = rect.Size();
    for (int a = 0; a < 2; ++a) {
        float sum = lo[a] + hi[a];
        if (sum > rs[a] && sum > 0) {
            // Borders of 30 and 30 on a width of 40 give k = 2/3, so each side becomes 20 and the
            // middle column vanishes. Each axis shrinks on its own.
            float k = rs[a] / sum;
            lo[a] *= k;
            hi[a] *= k;
        }
    }
    float xs[4] = {rect.min.x, rect.min.x + lo.x, rect.max.x - hi.x, rect.max.x};
    float ys[4] = {rect.min.y, rect.min.y + lo.y, rect.max.y - hi.y, rect.max.y};
    // The texture cuts use the unshrunk border, so a shrunk corner still shows its whole part of
    // the sprite.
    float us[4] = {0, border.x / size.x, 1 - border.z / size.x, 1};
    float vs[4] = {0, border.y / size.y, 1 - border.w / size.y, 1};
    std::vector<UiQuad> out;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Slices without area are left out, such as the sides without a border.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            out.push_back(
                Box({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
        }
    return out;
}

std::vector<UiQuad> Image::CropGeometry(const std::vector<UiQuad>& quads, const UiRect& rect,
                                        FillMethod method, float amount, int origin) {
    int axis = method == FillMethod::Horizontal ? 0 : 1;
    float lo = rect.min[axis], hi = rect.max[axis];
    // At an amount of 0 the kept span is empty and every quad is dropped below.
    float len = (hi - lo) * Clamp01(amount);
    if (origin == 0)
        hi = lo + len;
    else
        lo = hi - len;
    std::vector<UiQuad> out;
    for (const UiQuad& q : quads) {
        // Axis-aligned boxes: corner 0 is the low corner and corner 2 the high one.
        float a = q.position[0][axis], b = q.position[2][axis];
        float ca = std::max(a, lo), cb = std::min(b, hi);
        if (cb <= ca) continue;
        float ua = q.uv[0][axis], ub = q.uv[2][axis];
        // A quad from 0 to 30 with texture 0 to 0.3, cut at 15, ends at texture 0.15, so the
        // picture is cut and not stretched.
        auto uvAt = [&](float p) { return b > a ? ua + (ub - ua) * (p - a) / (b - a) : ua; };
        UiQuad c = q;
        for (int k = 0; k < 4; ++k) {
            // Exact comparison works because a box's corners hold copies of the same two values on
            // each axis.
            bool low = q.position[k][axis] == a;
            c.position[k][axis] = low ? ca : cb;
            c.uv[k][axis] = uvAt(low ? ca : cb);
        }
        out.push_back(c);
    }
    return out;
}

std::vector<UiQuad> Image::FilledGeometry(const UiRect& rect, FillMethod method, float amount, int origin,
                                          bool clockwise) {
    amount = Clamp01(amount);
    if (amount <= 0) return {};
    if (method != FillMethod::Radial360) {
        int axis = method == FillMethod::Horizontal ? 0 : 1;
        Vec2 p0 = rect.min, p1 = rect.max, uv0{0, 0}, uv1{1, 1};
        if (origin == 0) {
            p1[axis] = rect.min[axis] + rect.Size()[axis] * amount;
            uv1[axis] = amount;
        } else {
            // Filling from the high end of a span from 0 to 200 with amount 0.25 starts at 150,
            // and the texture starts at 0.75 to match.
            p0[axis] = rect.max[axis] - rect.Size()[axis] * amount;
            uv0[axis] = 1 - amount;
        }
        return {Box(p0, p1, uv0, uv1)};
    }
    // Radial: a fan from the centre, swept from the origin's side, with the corners on its edge.
    static const Vec2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    Vec2 d0 = starts[((origin % 4) + 4) % 4];
    float sign = clockwise ? 1.f : -1.f;
    // Turns the start direction by `a`. From the bottom, a clockwise quarter turn gives (-1, 0),
    // the left side.
    auto direction = [&](float a) {
        float s = std::sin(a * sign), c = std::cos(a * sign);
        return Vec2(d0.x * c + d0.y * s, -d0.x * s + d0.y * c);
    };
    // The inverse of `direction`: how far the sweep has gone when it reaches `p`, from 0 up to a
    // full turn.
    auto sweepAngle = [&](Vec2 p) {
        float ccw = std::atan2(d0.x * p.y - d0.y * p.x, glm::dot(d0, p));
        float a = -ccw * sign;
        if (a < 0) a += 2 * glm::pi<float>();
        return a;
    };
    // Half a clockwise fill from the bottom sweeps 180 degrees and passes the left corners at 45
    // and 135, so the angles are 0, 45, 135 and 180 and give three pieces. Without the corners as
    // stops, the fan would cut straight across them.
    float total = amount * 2 * glm::pi<float>();
    std::vector<float> angles{0};
    static const Vec2 corners[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    std::vector<float> cornerAngles;
    for (auto& c : corners)
        if (float a = sweepAngle(c); a > 1e-5f && a < total) cornerAngles.push_back(a);
    std::sort(cornerAngles.begin(), cornerAngles.end());
    angles.insert(angles.end(), cornerAngles.begin(), cornerAngles.end());
    angles.push_back(total);
    Vec2 center = rect.Center(), half = rect.Size() * 0.5f;
    // Dividing by the larger component moves the direction out onto the edge of a square from -1
    // to 1, which is then stretched to the rectangle. The sweep is therefore measured in the
    // square, and corners lie at 45 degrees whatever the rectangle's shape.
    auto edge = [&](float a) {
        Vec2 d = direction(a);
        return d / std::max(std::fabs(d.x), std::fabs(d.y));
    };
    std::vector<UiQuad> out;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = edge(angles[i]), b = edge(angles[i + 1]);
        UiQuad q;
        // Each piece is a triangle written as a quad, with its last corner repeated.
        Vec2 n[4] = {{0, 0}, a, b, b};
        for (int k = 0; k < 4; ++k) {
            q.position[k] = center + n[k] * half;
            q.uv[k] = (n[k] + Vec2(1)) * 0.5f;
        }
        out.push_back(q);
    }
    return out;
}

}  // namespace hf

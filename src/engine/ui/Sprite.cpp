/*
 * Turns asset files into the sprites and materials that graphics draw with. RegisterUiAssets gives
 * the store a loader for each kind. The SVG loader passes the file's text to FromSvg, which reads
 * the size and slice borders from the root tag by pattern matching and keeps the text for
 * rasterising. The JSON loader fills a UiMaterial through its Describe.
 */
#include "engine/ui/Sprite.h"

#include <regex>
#include <sstream>

#include <fmt/core.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"

namespace hf {

namespace {
// The whitespace demanded before the name keeps "width" from matching inside "stroke-width". The
// name goes into the pattern unescaped, so it must hold no regex characters.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    std::regex re("\\s" + name + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch m;
    if (std::regex_search(tag, m, re)) return m[1].str();
    return std::nullopt;
}

// std::stof reads the leading number and ignores what follows, so "64px" gives 64.
float Number(const std::string& text, const std::string& what) {
    try {
        size_t used = 0;
        float v = std::stof(text, &used);
        // This throw lands in the catch below, so a size out of range and unreadable text end in
        // the same error.
        if (v < 0 || v > 16384) throw std::out_of_range(what);
        return v;
    } catch (const std::exception&) {
        throw InvalidOperationError("SVG " + what + " is not a size: " + text);
    }
}
/// Gradient coordinates in the box's own units ("0.5") as percentages ("50%"): the rasteriser reads a bare
/// number as a length in pixels, which would draw the whole gradient in its last colour.
std::string BoxFractionsAsPercentages(const std::string& svg) {
    static const std::regex gradient(R"(<(linear|radial)Gradient\b[^>]*>)");
    // The closing quote must follow the digits, so a coordinate already written as "50%" is left
    // alone.
    static const std::regex coordinate(R"re(\b(x1|y1|x2|y2|cx|cy|r|fx|fy)\s*=\s*"(-?[0-9.]+)")re");
    std::string out;
    auto from = svg.cbegin();
    for (std::sregex_iterator it(svg.begin(), svg.end(), gradient), end; it != end; ++it) {
        out.append(from, (*it)[0].first);
        std::string tag = it->str();
        // With userSpaceOnUse the coordinates are lengths, not fractions of the box, so scaling
        // them by 100 would move the gradient.
        if (tag.find("userSpaceOnUse") == std::string::npos) {
            std::string fixed;
            auto at = tag.cbegin();
            for (std::sregex_iterator c(tag.begin(), tag.end(), coordinate), none; c != none; ++c) {
                fixed.append(at, (*c)[0].first);
                // For example x2="0.25" becomes x2="25%".
                fixed += fmt::format("{}=\"{:g}%\"", (*c)[1].str(), std::stof((*c)[2].str()) * 100);
                at = (*c)[0].second;
            }
            fixed.append(at, tag.cend());
            tag = fixed;
        }
        out += tag;
        from = (*it)[0].second;
    }
    out.append(from, svg.cend());
    return out;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::FromSvg(std::string resourcePath, std::string svg) {
    auto s = std::make_shared<Sprite>();
    size_t open = svg.find("<svg");
    size_t close = open == std::string::npos ? open : svg.find('>', open);
    if (close == std::string::npos) throw InvalidOperationError("not an SVG picture (no <svg> element)");
    std::string tag = svg.substr(open, close - open);
    // Width and height count only as a pair; otherwise the viewBox gives the size, so "0 0 64 32"
    // makes 64 by 32. With neither, the size stays zero and is refused below.
    auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
    if (w && h) {
        s->_size = {Number(*w, "width"), Number(*h, "height")};
    } else if (auto box = Attribute(tag, "viewBox")) {
        std::istringstream in(*box);
        float x, y, bw, bh;
        if (!(in >> x >> y >> bw >> bh)) throw InvalidOperationError("SVG viewBox is not four numbers");
        s->_size = {bw, bh};
    }
    if (s->_size.x <= 0 || s->_size.y <= 0) throw InvalidOperationError("SVG picture has no size");
    if (auto slice = Attribute(tag, "data-slice")) {
        std::istringstream in(*slice);
        Vec4 b;
        if (!(in >> b.x >> b.y >> b.z >> b.w)) throw InvalidOperationError("data-slice is not four numbers");
        // Left pairs with right and bottom with top. On a 64 by 32 picture "20 8 20 8" fits (40
        // and 16), while "40 0 30 0" needs 70 across and throws.
        if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0 || b.x + b.z > s->_size.x || b.y + b.w > s->_size.y)
            throw InvalidOperationError("data-slice borders do not fit the picture");
        s->_border = b;
    }
    s->_name = std::move(resourcePath);
    s->_svg = BoxFractionsAsPercentages(svg);
    return s;
}

void UiMaterialFloat::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("value", value);
}

void UiMaterial::Describe(Fields& fields) {
    fields.Optional("name", _name);
    fields.Optional("effect", _effect);
    fields.Optional("floats", _floats);
}

float UiMaterial::GetFloat(std::string_view name, float fallback) const {
    for (auto& f : _floats)
        if (f.name == name) return f.value;
    return fallback;
}

// Changes the first entry of that name, the same one GetFloat reads, and appends only when there
// is none, so setting never adds a duplicate.
void UiMaterial::SetFloat(std::string_view name, float value) {
    for (auto& f : _floats)
        if (f.name == name) {
            f.value = value;
            return;
        }
    _floats.push_back({std::string(name), value});
}

bool UiMaterial::HasFloat(std::string_view name) const {
    for (auto& f : _floats)
        if (f.name == name) return true;
    return false;
}

void RegisterUiAssets(AssetStore& store) {
    store.RegisterLoader<Sprite>("", ".svg", [](const AssetFile& f) {
        try {
            return Sprite::FromSvg(f.resourcePath, f.text);
        } catch (const std::exception& e) {
            // Parsing errors know nothing of the file, so its path is added here.
            throw AssetError(f.file.string(), "", e.what());
        }
    });
    store.RegisterLoader<UiMaterial>("UiMaterial", ".json", [&store](const AssetFile& f) {
        auto m = std::make_shared<UiMaterial>();
        store.ReadDataAsset(f, "UiMaterial", [&](Fields& fields) { m->Describe(fields); });
        // An unnamed material in Glow.json is called "Glow".
        if (m->Name().empty()) m->SetName(f.file.stem().string());
        return m;
    });
}

}  // namespace hf

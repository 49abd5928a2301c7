/*
 * Splits one shader text into complete vertex and fragment sources. Parse goes through the text
 * line by line and appends each kept line to the section that is current: the shared head until
 * the first stage marker, then the stage named last. The head ends up in both outputs, behind a
 * common prologue. Bad input throws before any ShaderSource is built.
 */
#include "engine/render/ShaderSource.h"

#include <sstream>

#include "engine/core/Error.h"

namespace hf {

ShaderSource ShaderSource::Parse(std::string name, const std::string& text) {
    std::string head, vertex, fragment;
    std::vector<std::string> properties;
    std::string* current = &head;
    bool sawVertex = false, sawFragment = false;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("#stage", 0) == 0) {
            std::string stage = line.substr(6);
            // A bare marker leaves only blanks: both searches then give npos, the name becomes
            // empty and the check below rejects it. The trailing trim also drops the carriage
            // return of CRLF files.
            stage.erase(0, stage.find_first_not_of(" \t"));
            stage.erase(stage.find_last_not_of(" \t\r") + 1);
            // An unknown name also lands on sawFragment, which does no harm, since the check
            // throws before the flag is set.
            bool& seen = stage == "vertex" ? sawVertex : sawFragment;
            if ((stage != "vertex" && stage != "fragment") || seen)
                throw ArgumentError("line " + std::to_string(number) +
                                    ": expected one \"#stage vertex\" and one "
                                    "\"#stage fragment\"");
            seen = true;
            current = stage == "vertex" ? &vertex : &fragment;
            // Keep line numbers of compile errors meaningful.
            *current += "#line " + std::to_string(number + 1) + "\n";
            continue;
        }
        if (line.rfind("#properties", 0) == 0) {
            // Names from several such lines add up, and the limit applies to the total.
            std::istringstream names(line.substr(11));
            for (std::string property; names >> property;) properties.push_back(property);
            if (properties.size() > MaxProperties)
                throw ArgumentError("line " + std::to_string(number) + ": at most " +
                                    std::to_string(MaxProperties) + " properties");
            // Kept as an empty line, so that line numbers stay right.
            *current += "\n";
            continue;
        }
        // The prologue brings its own version line, and GLSL accepts that directive only ahead of
        // everything else.
        if (line.rfind("#version", 0) == 0) continue;
        *current += line + "\n";
    }
    if (!sawVertex || !sawFragment)
        throw ArgumentError("a shader needs \"#stage vertex\" and \"#stage fragment\"");
    const std::string prologue = "#version 300 es\nprecision highp float;\nprecision mediump int;\n";
    ShaderSource s;
    s.name = std::move(name);
    s.vertex = prologue + head + vertex;
    s.fragment = prologue + head + fragment;
    s.properties = std::move(properties);
    return s;
}

}  // namespace hf

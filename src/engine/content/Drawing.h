// Turns one of our SVG sources and a choice of variants into plain SVG that the rasteriser can draw: colours swapped,
// layers kept or dropped, and every <use> written out.
#pragma once

#include <string>
#include <vector>

namespace marvoni {

class Resources;

struct Drawing {
    std::string svg;
    float width = 0;
    float height = 0;
    /// The source file and every other that it draws on.
    std::vector<std::string> files;
};

/// Throws ContentError for a broken file, a missing part, or a variant that the drawing never mentions.
Drawing composeDrawing(const Resources& resources, const std::string& path, const std::vector<std::string>& variants);

} // namespace marvoni

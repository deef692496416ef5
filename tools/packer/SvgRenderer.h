#pragma once

#include "engine/assets/Markup.h"

namespace Packer {

// Part of every picture's recipe: raise it when the same SVG should come out differently.
constexpr int SvgRendererVersion = 1;

struct SvgJob {
    float width = 0;
    float height = 0;
    float scale = 1;
    std::string name;
    Engine::SourcePlace place;
};

// The picture as a PNG file. Safe on any thread. Throws ContentError.
std::string RenderSvg(std::string_view svg, const SvgJob& job);

} // namespace Packer

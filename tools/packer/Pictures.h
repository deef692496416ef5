#pragma once

#include "engine/assets/Markup.h"
#include "tools/packer/Payload.h"
#include "tools/packer/Scope.h"

namespace Packer {

// One picture of an SVG source.
struct SvgPicture {
    std::string name;
    Engine::Markup settings; // the data-* attributes that hold for it, without that prefix
    Payload png;
};

// The pictures of an SVG file: its inner <svg id="..."> elements, or else the file itself under the given name.
std::vector<SvgPicture> ReadSvgFile(const std::string& svg, const std::string& fileName, const std::string& name,
                                    const Scope& constants);

// A picture that a generator made. Only its outermost tag is read here.
SvgPicture ReadGeneratedSvg(std::string svg, const std::string& name, const Engine::SourcePlace& place);

} // namespace Packer

/*
 * Turns SVG text into named pictures, each with its settings and a PNG payload. ReadSvgFile parses
 * the whole file, expands constants and may cut it into several documents, while ReadGeneratedSvg
 * parses the outermost tag alone and passes the text on unchanged. Both first take the data-*
 * attributes off the root, then hand text, root and settings to Rendered, which builds the job and
 * its recipe.
 */
#include "tools/packer/Pictures.h"

#include "tools/packer/SvgRenderer.h"

#include <fmt/format.h>

#include <algorithm>

namespace Packer {

using Engine::ContentError;
using Engine::Markup;
using Engine::SourcePlace;

namespace {

constexpr std::string_view SettingPrefix = "data-";

// Moves the element's data-* attributes into `settings`.
void TakeSettings(Markup& element, Markup& settings)
{
    const auto isSetting = [](const Markup::Attribute& attribute) { return attribute.name.starts_with(SettingPrefix); };
    // Copying has to come before the erasure below, which drops the same attributes. Without its
    // prefix, data-scale becomes the setting "scale".
    for (const Markup::Attribute& attribute : element.attributes) {
        if (isSetting(attribute))
            settings.Set({attribute.name.substr(SettingPrefix.size()), attribute.value, attribute.place});
    }
    std::erase_if(element.attributes, isSetting);
    settings.tag = "svg";
    settings.place = element.place;
}

bool IsInnerPicture(const Markup& element)
{
    return element.tag == "svg" && element.Has("id");
}

Payload Rendered(std::string svg, const Markup& root, const Markup& settings, const std::string& name)
{
    root.Require("width");
    root.Require("height");
    const SvgJob job{.width = root.GetNumber("width"),
                     .height = root.GetNumber("height"),
                     .scale = settings.GetNumber("scale", 1),
                     .name = name,
                     .place = settings.place};
    // Width and height are left out because they stand in the root tag, and so in the digested
    // text. The scale may have been stripped from that text, so it is named separately. The digest
    // must be taken before the next line moves svg away.
    const std::string recipe = fmt::format("svg {} {} {}", SvgRendererVersion, job.scale, Digest(svg));
    return Payload::Costly(recipe, [svg = std::move(svg), job] { return RenderSvg(svg, job); });
}

// A document of its own for an inner picture: what the file shares, then the picture's content.
Markup StandAlone(Markup picture, const Markup& shared)
{
    Markup document = shared;
    document.place = picture.place;
    for (const Markup::Attribute& attribute : picture.attributes)
        document.Set(attribute);
    document.Remove("id");
    // SVG paints in document order, so shared shapes lie beneath the picture's own.
    std::ranges::move(picture.children, std::back_inserter(document.children));
    return document;
}

} // namespace

std::vector<SvgPicture> ReadSvgFile(const std::string& svg, const std::string& fileName, const std::string& name,
                                    const Scope& constants)
{
    Markup root = constants.Expand(Markup::Parse(svg, fileName));
    Markup fileSettings;
    TakeSettings(root, fileSettings);
    if (!root.Has("xmlns"))
        root.Set("xmlns", "http://www.w3.org/2000/svg");

    if (std::ranges::none_of(root.children, IsInnerPicture))
        return {{name, fileSettings, Rendered(root.ToXml(), root, fileSettings, name)}};

    std::vector<Markup> elements;
    // Emptying root.children first lets the loop refill it with whatever is not an inner picture.
    // StandAlone copies that remainder into each document.
    for (Markup& child : std::exchange(root.children, {}))
        (IsInnerPicture(child) ? elements : root.children).push_back(std::move(child));

    std::vector<SvgPicture> pictures;
    for (Markup& element : elements) {
        // The id and the settings are read before StandAlone, which takes the element over and
        // removes the id.
        SvgPicture picture{.name = element.Get("id"), .settings = fileSettings};
        TakeSettings(element, picture.settings);
        const Markup document = StandAlone(std::move(element), root);
        picture.png = Rendered(document.ToXml(), document, picture.settings, picture.name);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

SvgPicture ReadGeneratedSvg(std::string svg, const std::string& name, const SourcePlace& place)
{
    const size_t tagStart = svg.find("<svg");
    // Without a start tag the search begins at npos and finds nothing either, so one test covers
    // both cases.
    const size_t tagEnd = svg.find('>', tagStart);
    if (tagEnd == std::string::npos)
        throw ContentError(place, fmt::format("picture \"{}\" is no SVG document", name));
    std::string tag = svg.substr(tagStart, tagEnd - tagStart);
    // Closes the start tag so that it parses as a document by itself: a tag that was self-closing
    // already ends in a slash and gets just ">".
    tag += tag.ends_with('/') ? ">" : "/>";
    Markup root = Markup::Parse(tag, fmt::format("{}: picture \"{}\"", place.ToString(), name));

    SvgPicture picture{.name = name};
    TakeSettings(root, picture.settings);
    picture.settings.place = place;
    picture.png = Rendered(std::move(svg), root, picture.settings, name);
    return picture;
}

} // namespace Packer

#include "tools/packer/Source.h"
#include "tools/pictures/Composer.h"

#include <array>
#include <sstream>

namespace Pictures {
namespace {
// Raise this when the same sources compose to different text, so that cached recipes are composed again.
constexpr std::string_view ComposerVersion = "1";
constexpr std::array DestinationAttributes{"bundle", "builtin", "listed"};
constexpr char FieldEnd = '\0';

// The parts and tables as one text: all that a recipe can draw on.
std::string SharedSources(const Packer::Source& source)
{
    std::string text;
    for (const char* folder : {"/art/_parts", "/art/_tables"}) {
        for (const std::string& path : source.ListFiles(folder))
            text += path + FieldEnd + source.ReadFile(path);
    }
    return text;
}

// For each picture its name, its text, and its destination as a run of "attribute=value" that ends with an empty one.
std::string Flatten(std::vector<Picture> pictures)
{
    std::string fields;
    for (Picture& picture : pictures) {
        fields += picture.attributes["name"] + FieldEnd + picture.svg + FieldEnd;
        for (const std::string attribute : DestinationAttributes) {
            if (picture.attributes.contains(attribute))
                fields += attribute + '=' + picture.attributes[attribute] + FieldEnd;
        }
        fields += FieldEnd;
    }
    return fields;
}

std::string ComposeRecipe(const Packer::Source& source, const std::string& recipe)
{
    try {
        Composer composer([&source](const std::string& path) { return source.Substitute(source.ReadFile(path)); });
        return Flatten(composer.Compose(recipe));
    } catch (const std::exception& error) {
        throw Packer::ContentError(source.Declaration().place, error.what());
    }
}

void AddFlattened(Packer::Source& source, std::string flattened)
{
    std::istringstream fields(std::move(flattened));
    std::string name;
    std::string svg;
    while (std::getline(fields, name, FieldEnd) && std::getline(fields, svg, FieldEnd)) {
        Packer::Markup destination{.tag = "picture", .place = source.Declaration().place};
        for (std::string setting; std::getline(fields, setting, FieldEnd) && !setting.empty();) {
            const size_t equals = setting.find('=');
            destination.Set(setting.substr(0, equals), setting.substr(equals + 1));
        }
        source.AddPicture(name, svg, source.DestinationOf(destination));
    }
}

// <pictures recipe="_cards.xml"/> packs every picture of that recipe.
void AddPictures(Packer::Source& source)
{
    source.Declaration().AllowOnly({"recipe"});
    const std::string& recipe = source.Declaration().Require("recipe");

    // Composing takes seconds, and the packer runs after every change to the game.
    const std::string sources = source.Substitute(source.ReadFile(recipe) + SharedSources(source));
    AddFlattened(source,
                 source.Cached(std::string(ComposerVersion) + sources, [&] { return ComposeRecipe(source, recipe); }));
}

PACKER_SOURCE("pictures", AddPictures);
} // namespace
} // namespace Pictures

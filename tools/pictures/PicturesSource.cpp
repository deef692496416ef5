#include "tools/packer/Source.h"
#include "tools/pictures/Composer.h"

namespace Pictures {
namespace {
Packer::Destination DestinationOf(const Picture& picture, const Packer::Source& source)
{
    Packer::Markup element{.tag = "picture", .place = source.Declaration().place};
    for (const char* attribute : {"bundle", "builtin", "listed"}) {
        if (const auto found = picture.attributes.find(attribute); found != picture.attributes.end())
            element.Set(attribute, found->second);
    }
    return source.DestinationOf(element);
}

// <pictures recipe="_cards.xml"/> packs every picture of that recipe.
void AddPictures(Packer::Source& source)
{
    const Packer::Markup& declaration = source.Declaration();
    declaration.AllowOnly({"recipe"});
    const std::string& recipe = declaration.Require("recipe");

    std::vector<Picture> pictures;
    try {
        Composer composer([&source](const std::string& path) { return source.Substitute(source.ReadFile(path)); });
        pictures = composer.Compose(recipe);
    } catch (const std::exception& error) {
        throw Packer::ContentError(declaration.place, error.what());
    }

    for (Picture& picture : pictures)
        source.AddPicture(picture.attributes["name"], std::move(picture.svg), DestinationOf(picture, source));
}

PACKER_SOURCE("pictures", AddPictures);
} // namespace
} // namespace Pictures

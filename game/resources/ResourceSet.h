#pragma once

#include "game/resources/ResourceImage.h"

namespace Engine {
class AnimatorController;
class Font;
class Template;
class TextAsset;
} // namespace Engine

namespace VQX::ResourceUtil {

// Assets that are loaded together. A ResourceLoader registers each under its own name.
struct ResourceSet : Resource {
    void ListFields(Fields& fields);

    std::vector<Asset<Sprite>> sprites;
    std::vector<Asset<TextAsset>> textBanks;
    std::vector<std::string> text; // registered under the set's code, so only the first counts
    std::vector<Asset<ResourceImage>> imageAssets;
    std::vector<Asset<Template>> templates;
    std::vector<Asset<TextAsset>> soundBanks;
    std::vector<Asset<AnimatorController>> animCtrls;
    std::vector<Asset<Font>> fonts;
    std::vector<Asset<Resource>> dataAssets;
};

} // namespace VQX::ResourceUtil

namespace VQX {
using ResourceUtil::ResourceSet;
}

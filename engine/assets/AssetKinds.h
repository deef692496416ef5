#pragma once

#include <string_view>

// What a bundle's index calls the forms in which assets are stored. The kind of a data asset is its class's name.
namespace Engine::AssetKinds {

inline constexpr std::string_view Model = "model";     // glTF binary
inline constexpr std::string_view Picture = "picture"; // PNG or JPEG, with the properties "border" and "scale"
inline constexpr std::string_view Scene = "scene";
inline constexpr std::string_view Template = "template";
inline constexpr std::string_view Text = "text"; // any bytes

} // namespace Engine::AssetKinds

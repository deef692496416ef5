#pragma once

// The layers of a built character's meshes, which the scenes' lights and cameras pick by their masks.
namespace VQX::AvatarLayers {

inline constexpr int Default = 0;
// The body and its dress, lit by the scene's main light.
inline constexpr int MainLight = 8;
// Hair and face, lit by a light of their own where the scene has one.
inline constexpr int FaceLight = 9;

} // namespace VQX::AvatarLayers

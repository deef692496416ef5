#pragma once

namespace Engine {

class GameObject;

// Gives the device, ahead of their first draw, what the renderers and images under `root` (active or not) draw with:
// the meshes' buffers with their outline hulls', the materials' and the images' pictures with every reduction. A
// software device makes each of them on the main thread where it is first drawn, which can be many in one frame (every
// part of a scene that a camera turns to at once, a banner's band), so a scene calls this while its loading screen
// still covers it. Decodes the pictures on the workers while the meshes go up.
void PrepareForDevice(const GameObject& root);

} // namespace Engine

#pragma once

// Draws one level of a texture over the viewport, each pixel sampled at its centre: the window's picture, and the
// reductions of a texture, each made from the one before. The device has blits and glGenerateMipmap for both, but
// a software device builds their programs anew at every start, which costs a quarter of a second before the first
// logo shows; this pass's program it builds once and then finds in its shader cache. On such a device the pixels
// are the same as those of its own blits.
namespace Engine::Gl::LevelPass {

// The unit that the pass samples from. Uploads bind there too: no material's shader has as many textures.
inline constexpr int Unit = 15;

enum class Filter { Nearest, Linear };

// Draws level 0 of the texture over the viewport of the bound framebuffer, replacing what was there. Leaves the
// texture's sampling changed, and the rest of the device's state as it was.
void DrawOver(unsigned texture, Filter filter);

// Makes every reduction of a colour texture of that size from its level 0. Leaves the texture's sampling changed,
// and the rest of the device's state as it was.
void MakeReductions(unsigned texture, int width, int height);

} // namespace Engine::Gl::LevelPass

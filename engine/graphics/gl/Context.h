#pragma once

struct SDL_Window;

// The process's one OpenGL ES 3 context. It is never destroyed, so textures may die in any order, even after a restart.
namespace Engine::Gl {

// Opens the player's window and makes the context in it. Throws, with a message for the player, if that cannot be done.
SDL_Window& OpenWindow(const char* title, int width, int height);

// Makes a context that needs no display, unless there is one already.
void RequireContext();

bool HasContext();

} // namespace Engine::Gl

#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

// What is on the screen, as a journey sees it.
namespace Journey {

// The active objects whose full path ends in `path`, in scene order.
std::vector<Engine::Ref<Engine::GameObject>> FindActive(std::string_view path);

// In pixels from the bottom left corner; empty for an object outside any canvas.
Engine::Rect ScreenRect(Engine::GameObject& object);
// The texts of the object and its active descendants, a line each. A text is the field "text" of an enabled graphic.
std::string ShownText(Engine::GameObject& object);
// The same texts, each on its own.
std::vector<std::string> ShownTexts(Engine::GameObject& object);

// Why a pointer at the object's centre would not press it; empty when it would.
std::string WhyNotTouchable(Engine::GameObject& object);
// The objects that take presses or drags, and can be reached now.
std::vector<Engine::Ref<Engine::GameObject>> TouchableControls();
// Why the others cannot: each reason a line, with how many controls it holds back and one of them.
std::string SummariseHeldBack();

// Active objects with their rectangles and texts, indented by depth.
std::string DescribeObjects();
std::string DescribeObjects(Engine::GameObject& root);
// A shorter account: the root objects, what can be touched, and the texts.
std::string SummariseScreen();

} // namespace Journey

#pragma once

#include "engine/base/Math.h"
#include "game/Prelude.h"

#include <optional>
#include <string>

// The types that a command's parameters can have. Each reader answers false for a text that is no such value.
namespace VQX::Adv {

bool ReadArgument(const std::string& text, std::string& value);
bool ReadArgument(const std::string& text, int& value);
bool ReadArgument(const std::string& text, float& value);
bool ReadArgument(const std::string& text, bool& value);

// Numbers in braces, with blanks between them. A text of another shape is logged, and leaves the value as it is.
bool ReadArgument(const std::string& text, Vector2& value);
bool ReadArgument(const std::string& text, Vector3& value);
bool ReadArgument(const std::string& text, Vector4& value);

// A parameter that a line may leave out.
template <class T>
bool ReadArgument(const std::string& text, std::optional<T>& value)
{
    return ReadArgument(text, value.emplace());
}

// Scripts give each channel from 0 to 255.
Color ScriptColor(Vector4 channels);
Color ScriptColor(Vector3 channels);

} // namespace VQX::Adv

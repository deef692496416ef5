#pragma once

#include "engine/device/Desktop.h"
#include "game/Prelude.h"

namespace VQX::AndroidTools {

inline void SetClipBoard(const std::string& text)
{
    Desktop::SetClipboard(text);
}

} // namespace VQX::AndroidTools

// Lets the player take a text, such as their id, out of the game.
namespace VQX::copyText {

inline void copy(const std::string& text)
{
    AndroidTools::SetClipBoard(text);
}

} // namespace VQX::copyText

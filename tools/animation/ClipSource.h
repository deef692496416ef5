#pragma once

#include "engine/assets/Markup.h"

namespace Packer {

// Gives `stored` the name, length, tracks and events of a <clip> or <state>, in the form that ClipData reads. Every
// component, field and value is checked; a mistake is a ContentError.
void AddClipData(const Engine::Markup& source, Engine::Markup& stored);

// Appends an element that blames its mistakes on `origin`.
Engine::Markup& AddChild(Engine::Markup& parent, std::string tag, const Engine::Markup& origin);
// Copies those of the attributes that `from` has.
void CopyAttributes(const Engine::Markup& from, std::initializer_list<std::string_view> names, Engine::Markup& to);

} // namespace Packer

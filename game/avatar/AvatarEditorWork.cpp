/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "game/avatar/AvatarEditorWork.h"

namespace VQX {

VQX_COMPONENT(AvatarEditorWork, "VQX.AvatarEditorWork");

} // namespace VQX

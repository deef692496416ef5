/*
 * Sets the size of a list's parts and counts submitted triangles against it; 20001 triangles in 2
 * parts make parts of 10001, rounded up.
 */
#include "engine/graphics/gl/PartsHandedOver.h"

namespace Engine::Gl {

PartsHandedOver::PartsHandedOver(int triangles, int parts)
    : partTriangles(parts > 1 && triangles >= TrianglesOfALongList ? (triangles + parts - 1) / parts : 0),
      left(triangles)
{}

bool PartsHandedOver::Submitted(int triangles)
{
    left -= triangles;
    inPart += triangles;
    // Of 30000 in parts of 15000, a part ending at 16000 is handed over, but one ending at 23000
    // is not: 7000 are left, under 7500.
    if (!IsInParts() || inPart < partTriangles || left < partTriangles / 2)
        return false;
    inPart = 0;
    return true;
}

} // namespace Engine::Gl

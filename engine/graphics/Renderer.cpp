#include "engine/graphics/Renderer.h"

#include "engine/base/Fields.h"

namespace Engine {

void Renderer::ListFields(Fields& fields)
{
    Drawable::ListFields(fields);
    FIELDS(fields, material);
}

} // namespace Engine

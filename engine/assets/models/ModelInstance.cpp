#include "engine/assets/models/ModelInstance.h"

#include "engine/assets/Template.h"
#include "engine/base/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ENGINE_COMPONENT(ModelInstance, "ModelInstance");

void ModelInstance::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, model);
}

void ModelInstance::OnCreate()
{
    if (!model)
        return;
    // The model's own root stands for this object; what it holds comes below.
    for (const std::shared_ptr<GameObject>& child : model->Original()->ChildList())
        child->Clone(GetGameObject());
}

} // namespace Engine

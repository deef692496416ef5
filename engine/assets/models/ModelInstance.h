#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

class Template;

// Puts the objects of a model (or of any template) under its own object when it is created, so that a scene can
// place a model and an animator beside it can play the model's clips: their paths start below this object.
class ModelInstance : public Component {
public:
    void ListFields(Fields& fields) override;

    const Asset<Template>& GetModel() const { return model; }

protected:
    void OnCreate() override;

private:
    Asset<Template> model;
};

} // namespace Engine

#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Material;
}

namespace VQX::Menu {

// Sets the outline width of a character's materials from the camera's field of view, so that the outline keeps its
// look as the view zooms. Which materials it sets, it chooses by their names.
class SetMaterialProperty : public Component {
public:
    static constexpr std::string_view PropertyName = "_Outline_Width";

    void ListFields(Fields& fields) override;

    // Collects the materials of the character's skinned renderers.
    void SetObject(const Ref<GameObject>& character);
    void SetFieldView(float fieldView);
    // The next frame writes again.
    void Clear();

    // Whether a material of this name is set.
    bool IsTarget(std::string_view materialName) const;
    float TargetValue() const { return targetValue; }
    std::size_t MaterialCount() const { return matList.size(); }

    float valMin = 0.0017f;
    float valMax = 0.007f;
    float fieldMin = 5;
    float fieldMax = 55;
    float targetValue = 0;
    std::vector<std::string> TargetMaterialNameList;
    bool useNewList = false;
    std::vector<std::string> TargetMaterialInitialsList;
    std::vector<std::string> TargetMaterialExceptionList;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool IsTargetByName(std::string_view firstWord, const std::vector<std::string>& parts) const;
    bool IsTargetByInitials(std::string_view firstWord, const std::vector<std::string>& parts) const;

    float setValue = 0;
    std::vector<Asset<Material>> matList;
};

} // namespace VQX::Menu

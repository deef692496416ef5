#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <variant>
#include <vector>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace VQX {

// One value that a curve writes, of the kind the receiver forwards.
using CurveValue = std::variant<int, float, Vector2, Vector3, Color>;

// A component that hears the receivers' messages: each component of a target object that has it is told.
class CurveMessageListener {
public:
    virtual ~CurveMessageListener() = default;
    virtual void OnCurveMessage(std::string_view method, const CurveValue& value) = 0;
};

// What a cutscene's curve writes into one of its values, passed on to materials, messages and other components'
// fields, found by name when the first value comes.
class CD_CurveReceiver : public Component {
public:
    enum class UseType { None, Int, Float, Vector2, Vector3, Color };
    enum class SetType { None, ShaderProperty, SendMessage, SetValue, MaterialMaskProperty };

    struct SetValueRecord {
        int intVal = 0;
        float floatVal = 0;
        Vector2 vec2Val{};
        Vector3 vec3Val{};
        Color colorVal{1, 1, 1, 1};

        void ListFields(Fields& fields);
    };

    struct MaterialMaskData {
        Ref<Renderer> targetRenderer;
        Asset<Material> targetMaterial;
        std::string targetProperty;
    };

    struct SendTarget {
        SetType setType = SetType::None;
        Ref<GameObject> targetGO;
        std::string searchTargetGOName;
        std::string searchRendererGOName;
        std::string searchMaterialName;
        std::string searchPropertyName;
        std::string searchMethodName;
        std::string searchComponentName;
        std::string searchMemberName;
        std::string searchMaterialMaskName;
        std::string searchMaterialMaskPropertyName;
        int selRenderer = -1;
        int selMaterial = -1;
        int selProperty = -1;
        Ref<Renderer> targetRenderer;
        Asset<Material> targetMaterial;
        std::string targetProperty;
        int selMethod = -1;
        std::string targetSendMessage;
        int selComponent = -1;
        int selMemberInfo = -1;
        Ref<Component> targetComponent;
        std::string targetMemberInfo; // the key in the component's field list
        std::string targetMaterialMaskName;
        std::vector<std::string> targetMaterialMaskRemoveNameList;
        std::string targetMaterialMaskPropertyName;
        std::vector<MaterialMaskData> listMaterialMaskData;

        void ListFields(Fields& fields);
    };

    void ListFields(Fields& fields) override;

    int IntVal() const { return setValue.intVal; }
    float FloatVal() const { return setValue.floatVal; }
    Vector2 Vec2Val() const { return setValue.vec2Val; }
    Vector3 Vec3Val() const { return setValue.vec3Val; }
    Color ColorVal() const { return setValue.colorVal; }
    void SetIntVal(int value);
    void SetFloatVal(float value);
    void SetVec2Val(Vector2 value);
    void SetVec3Val(Vector3 value);
    void SetColorVal(Color value);

    UseType useType = UseType::None;
    SetValueRecord setValue;
    std::vector<SendTarget> sendTargetList;
    bool isSetup = false;

protected:
    // A curve writes the values' fields; what it wrote is taken as a write of that value.
    void OnFieldsChanged() override;

private:
    template <class T>
    void Write(UseType kind, T& stored, T value);
    void SetupSearch();
    void SetupShaderProperty(SendTarget& target) const;
    void SetupSetValue(SendTarget& target) const;
    void SetupMaterialMask(SendTarget& target) const;
    // False ends the send.
    bool Send(SendTarget& target, const CurveValue& value) const;

    // What the curves write, under the values' names.
    int intIn = 0;
    float floatIn = 0;
    Vector2 vec2In{};
    Vector3 vec3In{};
    Color colorIn{1, 1, 1, 1};
};

} // namespace VQX

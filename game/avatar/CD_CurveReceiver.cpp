/*
 * Takes values from setters or from the fields that a curve writes, and hands them on to a list of
 * targets. Both ways end in Write, which drops a value whose kind is not useType, stores the rest,
 * runs the name searches once and then calls Send for each target. The searches leave what they
 * find in the targets, and Send works from that, so a target without an object is passed over.
 * What appears in the scene after the first accepted value is not searched for again while isSetup
 * stays true.
 */
#include "game/avatar/CD_CurveReceiver.h"

#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cxxabi.h>

namespace VQX {
namespace {

using SendTarget = CD_CurveReceiver::SendTarget;
using UseType = CD_CurveReceiver::UseType;

// A material's name without the bracketed suffix of an engine copy, in its "_" segments.
std::vector<std::string> Segments(std::string_view name)
{
    // The cut at the bracket leaves the blank before it: "BODY_01_trans (Instance)" gives "BODY",
    // "01" and "trans ". Whoever compares a segment exactly has to trim it, as SetupMaterialMask
    // does.
    name = name.substr(0, name.find('('));
    return Engine::Strings::Split(name, '_');
}

// The pattern of a material family: its second segment may be anything.
std::string FamilyPattern(std::string_view sourceName)
{
    // "BODY_01_trans" becomes "BODY_.*_trans", and a name of one segment is its own pattern. The
    // ".*" can also run across underscores, so SetupShaderProperty compares the number of segments
    // as well.
    std::vector<std::string> segments = Segments(sourceName);
    if (segments.size() >= 2)
        segments[1] = ".*";
    std::string pattern = segments.empty() ? std::string() : segments[0];
    for (std::size_t index = 1; index < segments.size(); ++index) {
        std::string segment = segments[index];
        if (index > 1) {
            segment = Engine::Strings::Replace(segment, "(", "\\(");
            segment = Engine::Strings::Replace(segment, ")", "\\)");
        }
        pattern += "_" + segment;
    }
    return pattern;
}

// A malformed pattern matches nothing.
bool Matches(const std::string& pattern, const std::string& name)
{
    return Engine::Regex(pattern).IsMatch(name);
}

Ref<GameObject> FindTarget(const std::string& name)
{
    // The deep search, which takes in inactive objects, runs only when the plain one finds
    // nothing.
    const Ref<GameObject> found = Scenes::FindObject(name);
    return found ? found : Scenes::FindDeep(name, Inactive::Include);
}

// The object's own renderers, then those of it and its active descendants, all on active objects.
std::vector<Ref<Renderer>> RenderersOf(const GameObject& object)
{
    // The object's own renderers stand in the list twice, at the front and again from the second
    // search. A search for the first match is not affected, while a mask target records such a
    // material twice and writes the same value to it twice. selRenderer is a position in this
    // list, so it depends on this order.
    std::vector<Ref<Renderer>> renderers = object.GetComponents<Renderer>();
    std::ranges::copy(object.GetComponentsInChildren<Renderer>(Inactive::Skip), std::back_inserter(renderers));
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) {
        return !renderer || !renderer->GetGameObject()->IsActiveInHierarchy();
    });
    return renderers;
}

// The last part of a component's type's name: "SpringBone" of VQX::SpringBone.
std::string ShortTypeName(const Component& component)
{
    // typeid on the reference gives the component's actual type, not Component. The demangled text
    // is a malloc buffer that this method owns, hence std::free, which also accepts the null of a
    // failed call; the raw type name then stands in.
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(component).name();
    std::free(demangled);
    const std::size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

// Collects the fields of a component's list.
class FieldFinder : public Fields {
public:
    explicit FieldFinder(std::string_view key) : key(key) {}
    void Visit(std::string_view visited, Field field) override
    {
        // The first field listed under the key wins. The key is only a view, so its text has to
        // outlive the finder.
        if (!found && visited == key)
            found = field;
    }

    std::string_view key;
    std::optional<Field> found;
};

// The field gives access to the component's own value, so callers use it at once and keep only its
// key; Send looks it up anew for each value.
std::optional<Field> MemberOf(Component& component, std::string_view key)
{
    FieldFinder finder(key);
    component.ListFields(finder);
    return finder.found;
}

// Whether a field holds values of the receiver's kind.
bool IsOfKind(const Field& field, UseType useType)
{
    // The number of channels tells the two vector kinds apart, and a colour is a kind of its own.
    // None shares the integer case, but Write is never called with None, so such a receiver sends
    // nothing.
    switch (useType) {
    case UseType::Float:
        return field.Kind() == FieldKind::Float;
    case UseType::Vector2:
        return field.Kind() == FieldKind::Vector && field.Channels().size() == 2;
    case UseType::Vector3:
        return field.Kind() == FieldKind::Vector && field.Channels().size() == 3;
    case UseType::Color:
        return field.Kind() == FieldKind::Color;
    default:
        return field.Kind() == FieldKind::Integer;
    }
}

void CopyChannels(std::initializer_list<float> values, std::span<float> channels)
{
    // Copies as many values as both sides have: a colour's four into three channels drops the
    // alpha, and channels beyond the values keep what they held.
    std::size_t index = 0;
    for (const float value : values) {
        if (index < channels.size())
            channels[index++] = value;
    }
}

void WriteField(const Field& field, const CurveValue& value)
{
    // The last branch is meant for Vector3 and reads x, y and z, so a new alternative in
    // CurveValue needs a branch of its own before it.
    std::visit(
        [&field](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, int>)
                field.SetInteger(held);
            else if constexpr (std::is_same_v<T, float>)
                field.SetNumber(held);
            else if constexpr (std::is_same_v<T, Color>)
                CopyChannels({held.r, held.g, held.b, held.a}, field.Channels());
            else if constexpr (std::is_same_v<T, Vector2>)
                CopyChannels({held.x, held.y}, field.Channels());
            else
                CopyChannels({held.x, held.y, held.z}, field.Channels());
        },
        value);
}

// Integers, floats and colours; vectors set nothing.
void SetMaterialProperty(Material& material, const std::string& property, const CurveValue& value)
{
    if (const int* number = std::get_if<int>(&value))
        material.SetInt(property, *number);
    else if (const float* real = std::get_if<float>(&value))
        material.SetFloat(property, *real);
    else if (const Color* colour = std::get_if<Color>(&value))
        material.SetColor(property, *colour);
}

} // namespace

VQX_COMPONENT(CD_CurveReceiver, "VQX.CD_CurveReceiver");

void CD_CurveReceiver::SetValueRecord::ListFields(Fields& fields)
{
    FIELDS(fields, intVal, floatVal, vec2Val, vec3Val, colorVal);
}

void CD_CurveReceiver::SendTarget::ListFields(Fields& fields)
{
    // The sel numbers, the found renderer, material and component, and the mask list are not
    // listed as fields; the searches fill them at run time.
    FIELDS(fields, setType, targetGO, searchTargetGOName, searchRendererGOName, searchMaterialName, searchPropertyName,
           searchMethodName, searchComponentName, searchMemberName, searchMaterialMaskName,
           searchMaterialMaskPropertyName, targetProperty, targetSendMessage, targetMemberInfo, targetMaterialMaskName,
           targetMaterialMaskRemoveNameList, targetMaterialMaskPropertyName);
}

void CD_CurveReceiver::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, useType, setValue, sendTargetList);
    // The curve's names lead to the In fields, not to setValue, so that OnFieldsChanged can tell a
    // new value from the stored one.
    fields("IntVal", intIn);
    fields("FloatVal", floatIn);
    fields("Vec2Val", vec2In);
    fields("Vec3Val", vec3In);
    fields("ColorVal", colorIn);
}

// A value of the wrong kind is neither stored nor sent. The value is stored before the sending, so
// a target that asks the receiver for it while being told gets the new one. A setter called with
// an unchanged value sends it again; only OnFieldsChanged holds back equal values.
template <class T>
void CD_CurveReceiver::Write(UseType kind, T& stored, T value)
{
    if (useType != kind)
        return;
    stored = value;
    if (!isSetup)
        SetupSearch();
    for (SendTarget& target : sendTargetList)
        Send(target, value);
}

void CD_CurveReceiver::SetIntVal(int value)
{
    Write(UseType::Int, setValue.intVal, value);
}

void CD_CurveReceiver::SetFloatVal(float value)
{
    Write(UseType::Float, setValue.floatVal, value);
}

void CD_CurveReceiver::SetVec2Val(Vector2 value)
{
    Write(UseType::Vector2, setValue.vec2Val, value);
}

void CD_CurveReceiver::SetVec3Val(Vector3 value)
{
    Write(UseType::Vector3, setValue.vec3Val, value);
}

void CD_CurveReceiver::SetColorVal(Color value)
{
    Write(UseType::Color, setValue.colorVal, value);
}

// Each In field that differs from its stored value goes through its setter. In a Float receiver a
// floatIn of 0.5 against a stored 0 is stored and sent, and a second call with 0.5 does nothing.
// In an Int receiver the same write is refused, and the copying back at the end returns floatIn to
// 0, so the two sets agree after each call.
void CD_CurveReceiver::OnFieldsChanged()
{
    if (intIn != setValue.intVal)
        SetIntVal(intIn);
    if (floatIn != setValue.floatVal)
        SetFloatVal(floatIn);
    if (vec2In != setValue.vec2Val)
        SetVec2Val(vec2In);
    if (vec3In != setValue.vec3Val)
        SetVec3Val(vec3In);
    if (colorIn != setValue.colorVal)
        SetColorVal(colorIn);
    // A write of another kind changes nothing.
    intIn = setValue.intVal;
    floatIn = setValue.floatVal;
    vec2In = setValue.vec2Val;
    vec3In = setValue.vec3Val;
    colorIn = setValue.colorVal;
}

void CD_CurveReceiver::SetupSearch()
{
    // Set whatever the searches find, so a target that comes up empty does not cost a new search
    // with each value.
    isSetup = true;
    for (SendTarget& target : sendTargetList) {
        switch (target.setType) {
        case SetType::ShaderProperty:
            SetupShaderProperty(target);
            break;
        case SetType::SendMessage:
            // With no name to search for, the object and the message stay as they were loaded, and
            // Send uses those.
            if (!target.searchTargetGOName.empty()) {
                target.targetGO = FindTarget(target.searchTargetGOName);
                target.targetSendMessage = target.searchMethodName;
                target.selMethod = -1;
            }
            break;
        case SetType::SetValue:
            SetupSetValue(target);
            break;
        case SetType::MaterialMaskProperty:
            SetupMaterialMask(target);
            break;
        default:
            break;
        }
    }
}

void CD_CurveReceiver::SetupShaderProperty(SendTarget& target) const
{
    // All four names are needed. If one is empty nothing is searched, targetMaterial stays unset,
    // and Send then writes nothing for this target.
    if (target.searchTargetGOName.empty() || target.searchRendererGOName.empty() || target.searchMaterialName.empty() ||
        target.searchPropertyName.empty())
        return;
    target.targetGO = FindTarget(target.searchTargetGOName);
    if (!target.targetGO) {
        Log::Error("No GO:{}", target.searchTargetGOName);
        return;
    }
    const std::vector<Ref<Renderer>> renderers = RenderersOf(*target.targetGO);
    // The first renderer whose object has exactly this name is taken; renderers on inactive
    // objects are already out of the list.
    const auto renderer = std::ranges::find_if(renderers, [&](const Ref<Renderer>& candidate) {
        return candidate->GetGameObject()->Name() == target.searchRendererGOName;
    });
    if (renderer == renderers.end()) {
        Log::Warning("No Renderer:{}", target.searchRendererGOName);
        return;
    }
    target.selRenderer = static_cast<int>(renderer - renderers.begin());
    target.targetRenderer = *renderer;
    const std::string pattern = FamilyPattern(target.searchMaterialName);
    const std::size_t segmentCount = Segments(target.searchMaterialName).size();
    target.targetMaterial = nullptr;
    const std::size_t slots = (*renderer)->SharedMaterials().size();
    for (std::size_t slot = 0; slot < slots; ++slot) {
        // The renderer's own copy is taken, so the curve does not change other renderers that
        // share the material.
        const Asset<Material>& copy = (*renderer)->Materials()[slot];
        if (!copy)
            continue;
        const std::string name = copy->Name().substr(0, copy->Name().find('('));
        // The count keeps the wildcard to one segment: "BODY_.*_trans" matches "BODY_01_x_trans"
        // too, but that has four segments where the source name has three.
        if (Segments(name).size() == segmentCount && Matches(pattern, name)) {
            target.targetMaterial = copy;
            target.selMaterial = static_cast<int>(slot);
            break;
        }
    }
    if (!target.targetMaterial)
        Log::Warning("No Material:{} / {} go:{}", target.searchMaterialName, pattern, GetGameObject()->Name());
    // Set even when no material was found; Send tests the material before it uses the property.
    target.targetProperty = target.searchPropertyName;
    target.selProperty = -1;
}

void CD_CurveReceiver::SetupSetValue(SendTarget& target) const
{
    if (target.searchTargetGOName.empty() || target.searchComponentName.empty() || target.searchMemberName.empty())
        return;
    target.targetGO = FindTarget(target.searchTargetGOName);
    if (!target.targetGO)
        return;
    const auto& components = target.targetGO->ComponentList();
    for (std::size_t index = 0; index < components.size(); ++index) {
        // Compares the type's name without its namespaces, and the first such component on the
        // object is taken.
        if (components[index] && ShortTypeName(*components[index]) == target.searchComponentName) {
            target.targetComponent = Ref<Component>(components[index].get());
            target.selComponent = static_cast<int>(index);
            break;
        }
    }
    if (!target.targetComponent)
        return;
    const std::optional<Field> member = MemberOf(*target.targetComponent, target.searchMemberName);
    // The key is taken over only if the field can hold this receiver's values. For an integer
    // field and a Float receiver, targetMemberInfo stays as it was.
    if (member && IsOfKind(*member, useType)) {
        target.targetMemberInfo = target.searchMemberName;
        // Marks the member as found; it is not the member's place in the field list.
        target.selMemberInfo = 0;
    }
}

void CD_CurveReceiver::SetupMaterialMask(SendTarget& target) const
{
    // The two mask search names only decide whether the search runs. The matching below goes by
    // targetMaterialMaskName and targetMaterialMaskPropertyName.
    if (target.searchTargetGOName.empty() || target.searchMaterialMaskName.empty() ||
        target.searchMaterialMaskPropertyName.empty())
        return;
    target.targetGO = FindTarget(target.searchTargetGOName);
    if (!target.targetGO) {
        Log::Error("No GO:{}", target.searchTargetGOName);
        return;
    }
    for (const Ref<Renderer>& renderer : RenderersOf(*target.targetGO)) {
        // These are the shared materials, unlike in SetupShaderProperty, so a value sent to them
        // shows on each renderer that uses them.
        for (const Asset<Material>& material : renderer->SharedMaterials()) {
            if (!material)
                continue;
            const std::vector<std::string> segments = Segments(material->Name());
            // The empty test comes first because the lines after it read segments[0] and start at
            // begin() + 1. A mask of "*" takes any first segment.
            if (segments.empty() ||
                (target.targetMaterialMaskName != "*" && segments[0] != target.targetMaterialMaskName))
                continue;
            // One listed segment after the first is enough to leave a material out: with "trans"
            // in the list, "BODY_01_trans (Instance)" is dropped and "BODY_01" stays. The first
            // segment is not held against the list.
            const bool isRemoved = std::any_of(segments.begin() + 1, segments.end(), [&](const std::string& segment) {
                return std::ranges::find(target.targetMaterialMaskRemoveNameList, Engine::Strings::Trim(segment)) !=
                       target.targetMaterialMaskRemoveNameList.end();
            });
            // Entries are appended and never cleared here, which relies on SetupSearch running
            // once.
            if (!isRemoved && material->HasProperty(target.targetMaterialMaskPropertyName))
                target.listMaterialMaskData.push_back({.targetRenderer = renderer,
                                                       .targetMaterial = material,
                                                       .targetProperty = target.targetMaterialMaskPropertyName});
        }
    }
}

bool CD_CurveReceiver::Send(SendTarget& target, const CurveValue& value) const
{
    if (!target.targetGO)
        return true;
    switch (target.setType) {
    case SetType::ShaderProperty:
        if (target.targetMaterial)
            SetMaterialProperty(*target.targetMaterial, target.targetProperty, value);
        break;
    case SetType::SendMessage:
        // Only components of the object itself are asked, not those of its children. A component
        // without the listener interface gives a null cast and is skipped.
        for (const auto& component : target.targetGO->ComponentList()) {
            if (auto* listener = dynamic_cast<CurveMessageListener*>(component.get()))
                listener->OnCurveMessage(target.targetSendMessage, value);
        }
        break;
    case SetType::SetValue: {
        // A target whose component or member was not found is passed over; the later ones still get the value.
        if (!target.targetComponent || target.targetMemberInfo.empty())
            break;
        if (const std::optional<Field> member = MemberOf(*target.targetComponent, target.targetMemberInfo)) {
            WriteField(*member, value);
            // Told after the write, so that the component reads the new value when it reacts.
            target.targetComponent->FieldsChanged();
        }
        break;
    }
    case SetType::MaterialMaskProperty:
        for (const MaterialMaskData& data : target.listMaterialMaskData) {
            if (data.targetMaterial && !data.targetProperty.empty() &&
                data.targetMaterial->HasProperty(data.targetProperty))
                SetMaterialProperty(*data.targetMaterial, data.targetProperty, value);
        }
        break;
    default:
        break;
    }
    return true;
}

} // namespace VQX

/*
 * Picks a character's outlined materials by name and keeps one shader float on them in step with
 * the camera's field of view. SetObject refills `matList` through IsTarget, which takes one of two
 * name rules according to `useNewList`. SetFieldView only computes `targetValue`; the write to the
 * materials waits for OnUpdate, which compares it with `setValue`, the width last written.
 */
#include "game/menus/dressup/SetMaterialProperty.h"

#include "engine/base/Fields.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view NameSeparators = "_ ";
constexpr std::string_view FacePart = "FACE";
constexpr std::string_view NoLinePrefix = "noline";

// A pattern's "*" stands for the name's second part.
std::string Expand(std::string_view pattern, std::string_view secondPart)
{
    return Strings::Replace(pattern, "*", secondPart);
}

std::string_view FirstWord(std::string_view name)
{
    // Without a space, `find` gives npos and the whole name is the first word. The view points
    // into the caller's text and must not outlive it.
    return name.substr(0, name.find(' '));
}

// Faces drawn without an outline, such as "FACE_x_noline".
bool IsFaceWithoutLine(const std::vector<std::string>& parts)
{
    return parts.size() > 2 && parts[0] == FacePart && parts[2].starts_with(NoLinePrefix);
}

} // namespace

VQX_COMPONENT(SetMaterialProperty, "VQX.Menu.SetMaterialProperty");

void SetMaterialProperty::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, valMin, valMax, fieldMin, fieldMax, targetValue, TargetMaterialNameList, useNewList,
           TargetMaterialInitialsList, TargetMaterialExceptionList);
}

void SetMaterialProperty::SetObject(const Ref<GameObject>& character)
{
    Clear();
    if (!character)
        return;
    for (const Ref<SkinnedMeshRenderer>& renderer : character->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        for (const Asset<Material>& material : renderer->Materials()) {
            if (material && material->HasProperty(PropertyName) && IsTarget(material->Name()))
                matList.push_back(material);
        }
    }
}

void SetMaterialProperty::SetFieldView(float fieldView)
{
    // With the default ranges a view of 30 gives (30 - 5) / 50 = 0.5, so a width of 0.00435.
    // `fieldMin` and `fieldMax` must differ, since their difference is the divisor.
    targetValue = Lerp(valMin, valMax, (fieldView - fieldMin) / (fieldMax - fieldMin));
}

void SetMaterialProperty::Clear()
{
    // Forgetting the written width lets a nonzero target reach newly collected materials even when
    // the field of view has not moved.
    setValue = 0;
    matList.clear();
}

bool SetMaterialProperty::IsTarget(std::string_view materialName) const
{
    const std::vector<std::string> parts = Strings::SplitAny(materialName, NameSeparators);
    const std::string_view firstWord = FirstWord(materialName);
    return useNewList ? IsTargetByInitials(firstWord, parts) : IsTargetByName(firstWord, parts);
}

bool SetMaterialProperty::IsTargetByName(std::string_view firstWord, const std::vector<std::string>& parts) const
{
    if (parts.size() < 2 || IsFaceWithoutLine(parts))
        return false;
    // For "BODY_01 (Instance)" the second part is "01", so the pattern "BODY_*" expands to
    // "BODY_01" and equals the first word.
    return std::ranges::any_of(TargetMaterialNameList,
                               [&](const std::string& pattern) { return Expand(pattern, parts[1]) == firstWord; });
}

bool SetMaterialProperty::IsTargetByInitials(std::string_view firstWord, const std::vector<std::string>& parts) const
{
    const bool hasInitial = std::ranges::any_of(
        TargetMaterialInitialsList, [&](const std::string& prefix) { return firstWord.starts_with(prefix); });
    if (!hasInitial)
        return false;
    // Without exceptions a one-part name passes too; with them, a name needs a second part to fill
    // the "*".
    if (TargetMaterialExceptionList.empty())
        return true;
    if (parts.size() < 2)
        return false;
    return std::ranges::none_of(TargetMaterialExceptionList,
                                [&](const std::string& pattern) { return Expand(pattern, parts[1]) == firstWord; });
}

// Writes only when the width has changed.
void SetMaterialProperty::OnUpdate()
{
    if (targetValue == setValue)
        return;
    setValue = targetValue;
    for (const Asset<Material>& material : matList) {
        if (material)
            material->SetFloat(PropertyName, setValue);
    }
}

void SetMaterialProperty::OnDestroy()
{
    matList.clear();
}

} // namespace VQX::Menu

// How a character's proportions are written into the joints of the base skeleton. A joint's local x runs along its
// bone, so a length factor goes to x, a thickness to y and z, and a scale to all three.

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/avatar/OstrelAvatarParam.h"

#include <array>

namespace VQX {
namespace {

constexpr std::string_view RootBaseName = "root_base";
constexpr std::string_view HeadName = "j_head";

// True when the node's own name, or that of a node above it, starts with
// AvatarBuilder::ADDITIVEROOTBASE. AdjustTransform does not set the scale of such a node back to
// 1.
bool IsAttached(const Transform& node)
{
    for (Ref<Transform> at = node.GetTransform(); at; at = at->Parent()) {
        if (at->GetGameObject()->Name().starts_with(AvatarBuilder::ADDITIVEROOTBASE))
            return true;
    }
    return false;
}

// The walk starts at the parent, so the head joint does not count as below itself.
bool IsBelowHead(const Transform& node)
{
    for (Ref<Transform> at = node.Parent(); at; at = at->Parent()) {
        if (at->GetGameObject()->Name() == HeadName)
            return true;
    }
    return false;
}

// "j_arm_L" and "j_arm_R" both answer to "j_arm".
bool IsSided(std::string_view name, std::string_view stem)
{
    // The length is compared first, which keeps the index of the '_' inside the name and shuts out
    // longer names: "j_armaux1_L" does not answer to "j_arm".
    return name.size() == stem.size() + 2 && name.starts_with(stem) && name[stem.size()] == '_' &&
           (name.back() == 'L' || name.back() == 'R');
}

// Both ends of the range count: "j_armaux" with 1 to 4 takes "j_armaux1_L" up to "j_armaux4_R".
bool IsNumbered(std::string_view name, std::string_view stem, int first, int last)
{
    for (int number = first; number <= last; ++number) {
        if (IsSided(name, fmt::format("{}{}", stem, number)))
            return true;
    }
    return false;
}

bool IsFinger(std::string_view name)
{
    static constexpr std::array Fingers = {"j_indexfinger", "j_middlefinger", "j_ringfinger", "j_littlefinger",
                                           "j_thumb"};
    return std::ranges::any_of(Fingers, [&](const char* finger) { return IsNumbered(name, finger, 1, 3); });
}

// Takes 4 rows of 7 columns, 28 names from "j_skirt1_FC" to "j_skirt4_BR", and only as whole
// names.
bool IsSkirt(std::string_view name)
{
    static constexpr std::array Columns = {"FC", "FL", "FR", "L", "R", "BL", "BR"};
    for (int row = 1; row <= 4; ++row) {
        for (const char* column : Columns) {
            if (name == fmt::format("j_skirt{}_{}", row, column))
                return true;
        }
    }
    return false;
}

Vector3 Length(float factor)
{
    return {factor, 1, 1};
}

Vector3 Thickness(float factor)
{
    return {1, factor, factor};
}

// The joint's own world scale before the root is scaled; none for the joints that are fitted rather than scaled.
std::optional<Vector3> ScaleOf(const OstrelAvatarUnitParam& body, std::string_view name, const Transform& node)
{
    if (name == "j_hip")
        return Thickness(body.hipThickness);
    if (name == "e_spine" || name == "j_spine" || name == "j_chest")
        return Vector3(body.chestLength, body.chestThickness, body.chestThickness);
    if (IsSided(name, "j_breast"))
        return Vector3(body.breastScale);
    if (IsSided(name, "j_collar"))
        return Length(body.collarLength);
    if (IsSided(name, "j_arm"))
        return Length(body.armLength);
    if (IsSided(name, "j_forearm"))
        return Length(body.forearmLength);
    if (IsNumbered(name, "j_armaux", 1, 4) || IsSided(name, "j_elbow"))
        return Thickness(body.armThickness);
    if (IsNumbered(name, "j_forearmaux", 1, 2) || IsSided(name, "j_wrist"))
        return Thickness(body.forearmThickness);
    if (IsSided(name, "j_cuff"))
        return Vector3(body.forearmLength, body.forearmThickness, body.forearmThickness);
    if (IsSided(name, "j_hand") || IsFinger(name))
        return Vector3(body.handScale);
    if (name == "j_neck")
        return Vector3(body.neckLength, body.neckThickness, body.neckThickness);
    if (name == HeadName)
        return Vector3(body.headScale);
    if (IsSided(name, "j_upleg"))
        return Length(body.upLegLength);
    if (IsNumbered(name, "j_uplegaux", 1, 3) || IsSided(name, "j_uplegvolume") || IsSided(name, "j_kneeaux1"))
        return Thickness(body.upLegThickness);
    if (IsSided(name, "j_leg"))
        return Length(body.legLength);
    if (IsNumbered(name, "j_legaux", 1, 2))
        return Thickness(body.legThickness);
    if (IsSkirt(name))
        return Vector3(body.skirtLength, body.skirtThickness, body.skirtThickness);
    // This test comes after the names, so a joint named above keeps its own factors even below the
    // head. The rest down there get headScale as their world scale, not multiplied once more by
    // the head's.
    if (IsBelowHead(node))
        return Vector3(body.headScale);
    // Any other joint is held at world scale 1, which undoes what it would inherit from a
    // stretched parent.
    return Vector3(1);
}

} // namespace

// Needs the node's own local scale to be 1 on entry, which the first pass of AdjustTransform sees
// to; the world scale is then what the joints above give. If they give (1.25, 1, 1) and the wanted
// value is (1, 1, 1), the local scale becomes (0.8, 1, 1). No component of that world scale may be
// zero, as it is the divisor.
void OstrelAvatarUnitParam::ApplyGlobalScale(Transform& node, Vector3 value)
{
    node.SetLocalScale(value / WorldScale(node));
}

void OstrelAvatarUnitParam::AdjustTransform(const std::vector<Ref<Transform>>& allTransforms, bool isUnscaled) const
{
    // These scales go back to 1 before the first new one is set, because ApplyGlobalScale divides
    // by the current world scale and factors left from an earlier call would enter the result.
    for (const Ref<Transform>& node : allTransforms) {
        if (node && !IsAttached(*node))
            node->SetLocalScale(Vector3(1));
    }
    Ref<Transform> root;
    // Goes in list order, so a parent has to stand before its children: a child is fitted to what
    // its parents have at that moment, and a parent scaled later would stretch it again.
    for (const Ref<Transform>& node : allTransforms) {
        if (!node)
            continue;
        const std::string& name = node->GetGameObject()->Name();
        if (name == RootBaseName) {
            // The first joint of this name is put off to the end; a further one is passed over.
            if (!root)
                root = node;
            continue;
        }
        if (!IsAttached(*node))
            Adjust(name, node, isUnscaled);
    }
    // The root comes last, so that its scale multiplies the finished figure instead of being
    // divided out of each joint. With rootScale 1.1 and headScale 1.2 the head ends at world scale
    // 1.32.
    if (root)
        Adjust(RootBaseName, root, isUnscaled);
}

void OstrelAvatarUnitParam::Adjust(std::string_view inName, const Ref<Transform>& inTrasform, bool isUnscaled) const
{
    if (!inTrasform)
        return;
    Transform& node = *inTrasform;
    const bool isWeaponR = inName == "j_weapon_R";
    if (isWeaponR || inName == "j_weapon_L") {
        // Unscaled, a weapon joint keeps its position and rotation too.
        if (isUnscaled)
            return;
        // Position and rotation are relative to the parent, but the scale is a world scale, so the
        // factors of the joints above do not change the weapon's size.
        node.SetLocalPosition(isWeaponR ? weaponPositionR : weaponPositionL);
        node.SetLocalRotation(FromEulerAngles(isWeaponR ? weaponRotationR : weaponRotationL));
        ApplyGlobalScale(node, Vector3(isWeaponR ? weaponScaleR : weaponScaleL));
        return;
    }
    if (isUnscaled) {
        node.SetLocalScale(Vector3(1));
        return;
    }
    // Set without the division. Left to ScaleOf, the root would get the default and stay at 1.
    if (inName == RootBaseName) {
        node.SetLocalScale(Vector3(rootScale));
        return;
    }
    // The dereference relies on ScaleOf giving a value on every path.
    ApplyGlobalScale(node, *ScaleOf(*this, inName, node));
}

} // namespace VQX

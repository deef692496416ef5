#include "game/avatar/SleeveBags.h"

#include "engine/base/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace VQX {
namespace {

constexpr Vector3 WorldDown{0, -1, 0};

// Never back along the forearm towards the elbow: there the bag's corners fold into the sleeve's own middle.
constexpr float LeastAlongForearm = 0;
// Round the forearm, at most a right angle from the calm way (the cosine of the turn): further, the corners under
// the arm come up through it.
constexpr float MostTurnRound = 0;
// Below this much of the way down square to the forearm (it stands within some 17 degrees of upright), the way round
// it leans to the calm one, all of it when upright, where there is no way down round it: so the bag comes round
// smoothly as the forearm passes upright, where it would swing across at once.
constexpr float UprightLean = 0.3f;

struct Side {
    const char* forearm;
    const char* cuff;
    Vector3 calmDown;
    Vector3 SleeveBags::* rest;
};

// The way round the forearm, square to it, in which `down` points, held within MostTurnRound of `calmRound`.
Vector3 WayRound(Vector3 down, Vector3 alongForearm, Vector3 calmRound)
{
    const Vector3 square = down - alongForearm * glm::dot(down, alongForearm);
    const Vector3 round = Normalized(square + calmRound * std::max(0.0f, UprightLean - glm::length(square)));
    const float turn = glm::dot(round, calmRound);
    if (turn >= MostTurnRound)
        return round;
    Vector3 aside = Normalized(round - calmRound * turn);
    if (aside == Vector3(0))
        aside = glm::cross(alongForearm, calmRound);
    return calmRound * MostTurnRound + aside * std::sqrt(1 - MostTurnRound * MostTurnRound);
}

} // namespace

VQX_COMPONENT(SleeveBags, "VQX.SleeveBags");

Vector3 SleeveBags::WayOfFall(Vector3 down, Vector3 alongForearm, Vector3 calmDown)
{
    const float calmAlong = glm::dot(calmDown, alongForearm);
    const Vector3 round = WayRound(down, alongForearm, Normalized(calmDown - alongForearm * calmAlong));
    const float along = Clamp(glm::dot(down, alongForearm), LeastAlongForearm, calmAlong);
    return alongForearm * along + round * std::sqrt(1 - along * along);
}

void SleeveBags::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, cuffAtRestL, cuffAtRestR, isRestKnown);
}

void SleeveBags::OnCreate()
{
    Setup();
}

void SleeveBags::Setup()
{
    static const Side Sides[] = {{"j_forearm_L", "j_cuff_L", CalmDownL, &SleeveBags::cuffAtRestL},
                                 {"j_forearm_R", "j_cuff_R", CalmDownR, &SleeveBags::cuffAtRestR}};
    const auto named = [this](std::string_view name) {
        const Ref<GameObject> joint = GetGameObject()->FindDeep(name);
        return joint ? joint->GetTransform() : Ref<Transform>();
    };
    bags.clear();
    for (const Side& side : Sides) {
        const Ref<Transform> forearm = named(side.forearm);
        const Ref<Transform> cuff = named(side.cuff);
        if (!forearm || !cuff || cuff->Parent() != forearm)
            continue;
        if (!isRestKnown)
            this->*side.rest = cuff->LocalPosition();
        bags.push_back({.forearm = forearm, .cuff = cuff, .cuffAtRest = this->*side.rest, .calmDown = side.calmDown});
    }
    isRestKnown = true;
}

void SleeveBags::OnAfterAnimation()
{
    Hang();
}

void SleeveBags::Hang()
{
    for (const Bag& bag : bags) {
        if (!bag.forearm || !bag.cuff)
            continue;
        const Vector3 down = Normalized(bag.forearm->InverseTransformDirection(WorldDown));
        const Vector3 fall = WayOfFall(down, Normalized(bag.cuffAtRest), bag.calmDown);
        bag.cuff->SetLocalPosition(bag.cuffAtRest + (fall - bag.calmDown) * BagSpan);
    }
}

} // namespace VQX

/*
 * Swings chains of bones such as hair or cloth by moving the tip of each bone as a point with
 * momentum and then aiming the bone at it. SpringManager::Setup gathers the bones and colliders
 * below its object and hands the colliders to each bone, which keeps those that share a mask bit.
 * Each late update the manager then steps its enabled bones in the gathered order. Tips are held
 * in world space, so a moving character leaves them behind and they trail after her. The rest
 * rotation and length taken by each bone are what it is drawn back to.
 */
#include "game/avatar/SpringBone.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace VQX {
namespace {

// A plane collider faces along its own z; the side that this points to is the free one.
constexpr Vector3 PlaneNormal{0, 0, 1};

bool SharesBits(std::int64_t a, std::int64_t b)
{
    return (a & b) != 0;
}

} // namespace

VQX_COMPONENT(SpringCollider, "VQX.SpringCollider");
VQX_COMPONENT(SpringBone, "VQX.SpringBone");
VQX_COMPONENT(SpringManager, "VQX.SpringManager");
VQX_COMPONENT(SpringBoneCopier, "VQX.SpringBoneCopier");

void CollSegment::SetEdges(Vector3 start, Vector3 end)
{
    origin = start;
    length = glm::length(end - start);
    direction = Normalized(end - start);
}

// lineRate is the distance along the segment, not a share of it: on a segment of length 2, a point
// 5 along gives 2 and the far end.
float SpringUtil::PointSegmentDistance(Vector3& closestPoint, float& lineRate, Vector3 point,
                                       const CollSegment& segment)
{
    float t = glm::dot(segment.direction, point - segment.origin);
    if (t > ZERO_SCALE) {
        t = std::min(t, segment.length);
        closestPoint = segment.origin + segment.direction * t;
        lineRate = t;
    } else {
        closestPoint = segment.origin;
        lineRate = ZERO_SCALE;
    }
    return glm::length(point - closestPoint);
}

void SpringCollider::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, saveFileId, collMaskBits, shape, radius, length, offset, ofsrot);
}

Vector3 SpringCollider::GetCollOrigin() const
{
    return GetTransform()->TransformPoint(offset);
}

Quaternion SpringCollider::GetCollRotation() const
{
    return GetTransform()->Rotation() * FromEulerAngles(ofsrot);
}

// The length lies between the two centres, with the radius beyond them: a length of 2 puts them 1
// to each side of the origin. It is not scaled with the object. Other shapes give false, and both
// points are then the object's position.
bool SpringCollider::GetCapsulePos(Vector3& p0, Vector3& p1) const
{
    Vector3 axis;
    switch (shape) {
    case eShape::XAxisCapsule:
        axis = {1, 0, 0};
        break;
    case eShape::YAxisCapsule:
        axis = {0, 1, 0};
        break;
    case eShape::ZAxisCapsule:
        axis = {0, 0, 1};
        break;
    default:
        p0 = p1 = GetTransform()->Position();
        return false;
    }
    const Vector3 origin = GetCollOrigin();
    const Quaternion rotation = GetCollRotation();
    p0 = origin + rotation * (axis * (-length / 2));
    p1 = origin + rotation * (axis * (length / 2));
    return true;
}

void SpringBone::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, saveFileId, collMaskBits, child, boneAxis, radius, stiffnessForce, dragForce, springForce, debug);
}

void SpringBone::OnCreate()
{
    trs = GetTransform();
    initLocalRotation = trs->LocalRotation();
}

void SpringBone::OnStart()
{
    _init(true);
}

// The colliders found before are dropped, so this may be repeated. It leaves the stored local
// place of the tip as it was.
void SpringBone::Setup(const std::vector<Ref<SpringCollider>>& allColliders)
{
    colliders.clear();
    for (const Ref<SpringCollider>& collider : allColliders) {
        if (collider && SharesBits(collider->collMaskBits, collMaskBits))
            colliders.push_back(collider);
    }
    _init(false);
}

void SpringBone::_init(bool isResetInitialTipPos)
{
    // Setup can come before OnCreate, so the transform is taken here if needed. Otherwise the rest
    // rotation is kept, as the bone may already be swung.
    if (trs != GetTransform()) {
        trs = GetTransform();
        initLocalRotation = trs->LocalRotation();
    }
    springLength = child ? glm::length(child->Position() - trs->Position()) : 0;
    TakeUpPose();
    if (isResetInitialTipPos)
        StoreCurrent();
}

void SpringBone::OnEnable()
{
    // Switched off, the bone was posed by the clip while its tip stayed where it last hung: from there it would
    // jump back in one frame. It swings on from the pose that was last drawn instead.
    if (trs)
        TakeUpPose();
}

void SpringBone::TakeUpPose()
{
    // Both positions are made equal, which leaves the tip without speed.
    currTipPos = prevTipPos = child ? child->Position() : trs->Position();
}

void SpringBone::StoreCurrent()
{
    initLocalTipPos = child ? child->LocalPosition() : Vector3(0);
}

void SpringBone::ResetPosition()
{
    if (!child) {
        currTipPos = prevTipPos = initLocalTipPos;
        return;
    }
    // The rotation goes back before the tip's world position is read, or the tip would be taken
    // from the swung pose.
    trs->SetLocalRotation(initLocalRotation);
    child->SetLocalPosition(initLocalTipPos);
    currTipPos = prevTipPos = child->Position();
}

void SpringBone::KeepLength()
{
    const Vector3 bone = trs->Position();
    currTipPos = bone + Normalized(currTipPos - bone) * springLength;
}

void SpringBone::PushOut(Vector3 centre, float distance)
{
    currTipPos = centre + Normalized(currTipPos - centre) * distance;
}

void SpringBone::Collide(const SpringCollider& collider)
{
    // The tip is a ball of the bone's radius, so adding the two radii lets it be tested as a
    // point.
    const float reach = radius + collider.radius;
    switch (collider.shape) {
    case SpringCollider::eShape::XAxisCapsule:
    case SpringCollider::eShape::YAxisCapsule:
    case SpringCollider::eShape::ZAxisCapsule: {
        Vector3 p0;
        Vector3 p1;
        collider.GetCapsulePos(p0, p1);
        CollSegment segment;
        segment.SetEdges(p0, p1);
        Vector3 closest;
        float lineRate = 0;
        if (SpringUtil::PointSegmentDistance(closest, lineRate, currTipPos, segment) <= reach)
            PushOut(closest, reach);
        break;
    }
    case SpringCollider::eShape::Sphere: {
        const Vector3 centre = collider.GetCollOrigin();
        if (glm::length(currTipPos - centre) <= reach)
            PushOut(centre, reach);
        break;
    }
    case SpringCollider::eShape::Plane: {
        const Vector3 normal = collider.GetCollRotation() * PlaneNormal;
        // The point of the tip's ball that lies deepest towards the plane. With the tip 0.1 in
        // front and a radius of 0.3, side is -0.2, and the tip is moved out by 0.2 to stand 0.3 in
        // front.
        const Vector3 point = currTipPos - normal * radius;
        const float side = glm::dot(normal, point - collider.GetCollOrigin());
        if (side > 0)
            return;
        currTipPos = point + normal * (radius - side);
        break;
    }
    default:
        return;
    }
    // A push changes the distance to the bone, so the length is restored after each collider. The
    // length has the last word over the push.
    KeepLength();
}

void SpringBone::UpdateSpring(float deltaTime)
{
    // The swing of the last step is taken off first, so that the stiffness pulls towards the rest
    // pose under the parent as it is turned now.
    trs->SetLocalRotation(initLocalRotation);
    // Nothing below turns the bone before it is aimed, so its rotation in the world is walked up to once.
    const Quaternion rotation = trs->Rotation();
    // The step must not be 0, as the forces are divided by its square. They are multiplied by it
    // again below, so each force acts as a plain distance per step.
    const float d = deltaTime * deltaTime;
    Vector3 force = (rotation * (boneAxis * stiffnessForce)) / d;
    force += (prevTipPos - currTipPos) * dragForce / d;
    force += springForce / d;
    const Vector3 oldTip = currTipPos;
    // The first bracket carries on the last movement, and the drag in the force takes its share
    // off: after a movement of 0.1, a dragForce of 0.4 leaves 0.06.
    currTipPos = (currTipPos - prevTipPos) + currTipPos + force * d;
    KeepLength();
    for (const Ref<SpringCollider>& collider : colliders) {
        if (collider)
            Collide(*collider);
    }
    // Set only after the collisions, to the tip before this step, so that a push out of a collider
    // counts as movement in the next one.
    prevTipPos = oldTip;

    const Vector3 aim = rotation * boneAxis;
    // The shortest turn from the rest direction to the tip, so the bone swings without twisting
    // about its own axis.
    trs->SetRotation(FromToRotation(aim, currTipPos - trs->Position()) * rotation);
}

void SpringManager::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, IsNoUpdate);
}

// To be called again when bones or colliders are added or switched on, since inactive objects are
// skipped and the list is kept.
void SpringManager::Setup()
{
    springBones = GetGameObject()->GetComponentsInChildren<SpringBone>(Inactive::Skip);
    const std::vector<Ref<SpringCollider>> colliders =
        GetGameObject()->GetComponentsInChildren<SpringCollider>(Inactive::Skip);
    for (const Ref<SpringBone>& bone : springBones) {
        if (bone)
            bone->Setup(colliders);
    }
}

// A negative step means the frame's own time, held to at least MinimumStep so that a halted clock
// does not give 0. A step passed by the caller is used as it is and must be above 0.
void SpringManager::DoLateUpdate(float inDeltaTime)
{
    const float deltaTime = inDeltaTime < 0 ? std::max(Time::Delta(), MinimumStep) : inDeltaTime;
    // A bone reads its world rotation as its parents stand at that moment, so a parent has to come
    // earlier in the list for its child to hang from the new turn.
    for (const Ref<SpringBone>& bone : springBones) {
        if (bone && bone->IsEnabled())
            bone->UpdateSpring(deltaTime);
    }
}

void SpringManager::OnLateUpdate()
{
    // With IsNoUpdate set the bones move only when the owner calls DoLateUpdate.
    if (!IsNoUpdate)
        DoLateUpdate(-1);
}

void SpringManager::ResetPosition()
{
    for (const Ref<SpringBone>& bone : springBones) {
        if (bone && bone->IsEnabled())
            bone->ResetPosition();
    }
}

// Reaches disabled bones too, unlike the reset. It takes the local place of each tip and not the
// rest rotation.
void SpringManager::StoreCurrent()
{
    for (const Ref<SpringBone>& bone : springBones) {
        if (bone)
            bone->StoreCurrent();
    }
}

} // namespace VQX

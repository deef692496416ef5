/*
 * Pans and zooms the story's layers. The manager attaches one AdventureRoot to each movable layer
 * and passes a move on to those that an index selects; each root then steps its own MoveController
 * every frame, and IsMove holds until the last one has arrived.
 */
#include "game/story/scene/AdventureRootManager.h"

#include "engine/scene/Transform.h"
#include "game/story/scene/StoryLayers.h"

#include <algorithm>

namespace VQX::Adv {

void AdventureRoot::SetMoveTarget(Vector3 position, float scale, float seconds)
{
    mMoveController.SetMove(GetGameObject(), position, scale, seconds);
}

void AdventureRoot::OnCreate()
{
    // The scale that the scene gave the root is what ResetMove returns to. One axis is enough, as
    // a move scales x and y alike.
    baseScale = GetTransform()->LocalScale().x;
}

void AdventureRootManager::Move(int layerIdx, Vector3 targetPos, float scale, float seconds)
{
    for (const Ref<AdventureRoot>& root : RootsAt(layerIdx))
        root->SetMoveTarget(targetPos, scale, seconds);
}

void AdventureRootManager::ResetMove(int layerIdx, float seconds)
{
    for (const Ref<AdventureRoot>& root : RootsAt(layerIdx))
        root->SetMoveReset(seconds);
}

bool AdventureRootManager::IsMove() const
{
    return std::ranges::any_of(mRootList, &AdventureRoot::IsMove);
}

void AdventureRootManager::OnCreate()
{
    // The order is the index that scripts' moves use through RootsAt.
    mRootList = {AttachTo<AdventureRoot>(StoryLayer::BGLayer, "Root"),
                 AttachTo<AdventureRoot>(StoryLayer::FieldLayer, "Root")};
}

std::span<const Ref<AdventureRoot>> AdventureRootManager::RootsAt(int layerIdx) const
{
    if (layerIdx < 0)
        return mRootList;
    if (layerIdx < ROOT_MAX)
        return std::span(mRootList).subspan(layerIdx, 1);
    // An index of 2 or more selects no root, so Move and ResetMove then do nothing.
    return {};
}

} // namespace VQX::Adv

#pragma once

#include "engine/scene/Component.h"
#include "game/story/scene/MoveController.h"

#include <array>
#include <span>

namespace VQX::Adv {

// The object below which a layer's pictures lie, so that they can be panned and zoomed as one.
class AdventureRoot : public Component {
public:
    void SetMoveTarget(Vector3 position, float scale, float seconds);
    void SetMoveReset(float seconds) { SetMoveTarget({}, baseScale, seconds); }
    bool IsMove() const { return mMoveController.IsMove(); }

protected:
    void OnCreate() override;
    void OnUpdate() override { mMoveController.Update(); }

private:
    MoveController mMoveController;
    float baseScale = 1;
};

// Root 0 is the background's and root 1 the portraits'. A negative index means both.
class AdventureRootManager : public Component {
public:
    static constexpr int ROOT_MAX = 2;

    void Move(int layerIdx, Vector3 targetPos, float scale, float seconds);
    void ResetMove(int layerIdx, float seconds);
    bool IsMove() const;

protected:
    void OnCreate() override;

private:
    std::span<const Ref<AdventureRoot>> RootsAt(int layerIdx) const;

    std::array<Ref<AdventureRoot>, ROOT_MAX> mRootList;
};

} // namespace VQX::Adv

#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/flow/end/BattleResultSetting.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace VQX {
class ImageAssetController;
class TextController;
} // namespace VQX

// The result screen's overlays: the league promotion and the two emergency banners.
namespace VQX::Menu {

class PromotionEffect {
public:
    PromotionEffect(Ref<GameObject> top, Ref<GameObject> effect);
    void SetData(const std::string& leagueID);
    void Open();
    void Close();
    bool IsOpen() const;
    void SetActive(bool isActive);

private:
    Ref<GameObject> topGO, effectGO;
    Ref<ImageAssetController> imgGrd;
    Ref<TextController> textComment;
};

// A banner that hides the screen behind it while it plays in, and closes on a tap once it has reached its loop.
class EmergencyBanner {
public:
    EmergencyBanner(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    virtual ~EmergencyBanner() = default;
    void Close();
    bool IsOpen() const;
    bool CanClose() const { return canClose; }
    Ref<GameObject> TopGO() const { return topGO; }

protected:
    Task PlayOpen(std::string openState, std::string loopState);
    virtual void OnClosed() {}

    Ref<GameObject> topGO;
    Ref<BattleResultQuest> parentMenu;
    Ref<Animator> anim, tapAnim;
    Ref<TextController> questName;
    Ref<GameObject> assetOperation;
    bool canClose = false;
};

class RaidEmergencyEffect : public EmergencyBanner {
public:
    RaidEmergencyEffect(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(int lv, const std::string& name);
    void Open();

private:
    Ref<TextController> lv;
};

class SuddenEmergencyEffect : public EmergencyBanner {
public:
    using EmergencyBanner::EmergencyBanner;
    void SetData(const std::string& name);
    void Open(ResultEmergencyType type);

private:
    void OnClosed() override;
};

// Plays the friendship page's sound when its animation reaches the gain: the page's clip calls it by name.
class BattleResultAnimePlaySE : public Component, public AnimationEventReceiver {
public:
    void PlaySE_FriendlyRate();
    bool OnAnimationEvent(const AnimationEvent& event) override;
};

} // namespace VQX::Menu

#pragma once

#include "game/battle/presentation/BattleSeq_Base.h"

#include <string>
#include <vector>

namespace VQX::Battle {

class BattleFCMDCutsceneInfo;
class BattleFCMDWork;
class BattleUnit;

// Starts and ends a cutscene inside an action's sequence: a scene of its own whose running time is the sequence clock
// while it plays. The battle is restored at the next camera request after the end.
class BattleSeq_Cutscene : public BattleSeq_Base {
public:
    enum class EOperation { Play = 0, End = 1 };
    enum class ECutsceneType { Ohgi = 0, Entry = 1, Victory = 2, Jingi = 3, Leader = 4 };

    // The six names of a cutscene: its scene, its motion and its sound, each a bundle and an asset.
    struct CutNames {
        std::string sceneBundle, sceneAsset;
        std::string motionBundle, motionAsset;
        std::string soundBundle, soundAsset;
    };

    EUpdateResult UpdateFCMD(Ref<BattleObject> source, float curTime) override;
    bool GetWaitObject(Ref<BattleObject> source, TaskHandle& obj) override;
    void ListFields(Fields& fields) override;

    // True when the source's work has no cutscene record or no cutscene, else whether it has finished.
    static bool IsEndCutscene(const Ref<BattleObject>& source);
    bool GetCutName(const Ref<BattleObject>& source, CutNames& names) const;
    // The camera held with the work, and the camera the cutscene filmed with, until the restore.
    static void RegisterCutceneInfo(const std::shared_ptr<BattleFCMDWork>& work);
    // The restore, run by the camera before its first request after the end, with the work it held: the background
    // and the units come back as the cutscene found them.
    static void OnPostCutscenePlayCamera(BattleFCMDWork& work);
    static void OnCutsceneEnds(BattleFCMDWork& work);

    EOperation cutOperation = EOperation::Play;
    ECutsceneType cutType = ECutsceneType::Ohgi;
    TaskHandle waitObject;

private:
    Task ProcPlay(Ref<BattleObject> source);
    Task ProcEnd(Ref<BattleObject> source);
    void SetUpCutscene(const Ref<BattleObject>& source, const Ref<BattleUnit>& unit, BattleFCMDWork& work,
                       BattleFCMDCutsceneInfo& cut, const std::vector<Ref<BattleUnit>>& targets,
                       const std::string& sceneAsset);
};

Engine::EnumNames NamesOf(BattleSeq_Cutscene::EOperation);
Engine::EnumNames NamesOf(BattleSeq_Cutscene::ECutsceneType);

} // namespace VQX::Battle

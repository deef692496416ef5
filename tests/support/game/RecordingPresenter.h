#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/units/BattleUnit.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VQX::Testing {

using Battle::BattleObject;
using Battle::BattleUnit;
using Battle::BtlEventArgs;
using Battle::EBtlEffectType;
using Battle::EBtlEffSysType;
using Battle::EDamageSz;
using Battle::ENotifyAnim;

// A presenter that writes down what the notifications show, with each pop-up's delay; every unit has anchors. Its HUD
// part asks the running battle's HUD as the battle's own does (a test has none). A test installs it (`SetPresenter`)
// in the battle's own place.
class RecordingPresenter : public Battle::BattlePresenter {
public:
    // The HUD's own calls of these names stay the presenter's.
    using BattlePresenter::OnChangeHp;
    using BattlePresenter::OnUpdateTokens;

    std::vector<std::string> log;
    // A unit named here plays its death until this much game time has passed.
    std::map<std::string, double> dyingUntil;
    std::optional<double> firstHealAt; // game time of the first heal shown

    void Write(const BattleObject& object, std::string what, float delay = -1)
    {
        log.push_back(delay < 0 ? fmt::format("{} {}", what, object.Name())
                                : fmt::format("{} {} @{:.1f}", what, object.Name(), delay));
    }

    bool HasPopAnchor(BattleObject&, int) override { return true; }
    void PlayDamage(BattleObject& target, int, int value, EDamageSz, GameDefine::EAttributeType, bool, bool,
                    float delay) override
    {
        Write(target, fmt::format("damage {}", value), delay);
    }
    void PlayHeal(BattleObject& target, int, int value, float delay) override
    {
        if (!firstHealAt)
            firstHealAt = Time::Elapsed();
        Write(target, fmt::format("heal {}", value), delay);
    }
    void PlayActivateSkillEffect(BattleObject& target, int, EBtlEffectType type, int value, float delay,
                                 int arg) override
    {
        Write(target, fmt::format("activate {} {}{}", NameOf(type), value, arg > 0 ? " single" : ""), delay);
    }
    void PlayTakeSkillEffect(BattleObject& target, int, EBtlEffectType type, float delay) override
    {
        Write(target, fmt::format("take {}", NameOf(type)), delay);
    }
    void PlayTakeSkillEffectWithHeal(BattleObject& target, int, EBtlEffectType type, int value, float delay,
                                     int) override
    {
        Write(target, fmt::format("take {} {}", NameOf(type), value), delay);
    }
    void PlaySys(BattleObject& target, int, EBtlEffSysType kind, float delay, Vector2) override
    {
        static constexpr const char* Names[] = {"DontAct", "Miss",      "Jingi",    "Sword",       "JingiEffect",
                                                "Seal",    "Formation", "Ressurec", "DontCounter", "NoResponse"};
        Write(target, fmt::format("sys {}", Names[static_cast<int>(kind)]), delay);
    }
    bool IsPopDisp() override { return false; }
    bool IsDispOffAllPop() override { return false; }
    void ShowAllPops() override {}
    void UnlockFastForward() override {}
    int HitPopPlace(int) override { return 0; }
    void PlayHitEffect(int, BattleObject&) override {}
    int PopOrder(EBtlEffectType type) override
    {
        if (type == EBtlEffectType::OffUp)
            return 1;
        return type == EBtlEffectType::DefDwn ? 2 : 0;
    }
    bool PlayKindEffect(EBtlEffectType, int, BattleObject&, bool) override { return true; }
    void PlaySE(const std::string&, const std::string&) override {}
    void PlayVoice(Battle::BattleDefine::EVoiceType, BattleObject&) override {}
    void PlayEffectVoice(EBtlEffectType, BattleObject*, BattleObject&) override {}
    bool IsVoicePlaying() override { return false; }
    void OnChangeHp(BattleUnit&, bool) override {}
    void OnChangeOhgi(BattleUnit& unit) override { Write(unit, "gauge"); }
    void OnChangeLine(BattleUnit& unit) override { Write(unit, "line"); }
    void OnKilledUnit(BattleUnit& unit) override { Write(unit, "killed"); }
    void OnUpdateTokens(BattleUnit&) override {}
    void SetShown(BattleUnit&, bool) override {}
    void PlayReaction(BattleUnit& unit, ENotifyAnim kind, bool, const std::shared_ptr<BtlEventArgs>&) override
    {
        Write(unit, fmt::format("react {}", static_cast<int>(kind)));
    }
    bool IsReacting(BattleUnit&) override { return false; }
    void StartDeath(BattleUnit& unit) override { Write(unit, "death"); }
    bool IsDying(BattleUnit& unit) override
    {
        const auto until = dyingUntil.find(unit.Name());
        return until != dyingUntil.end() && Time::Elapsed() < until->second;
    }
    void LiftIdleBlock(BattleUnit&) override {}
    bool IsCameraAtBase() override { return true; }
    void RequestBaseSelectCamera() override {}
    bool IsFadeRunning() override { return false; }
    Task ShuffleReturn() override { co_return; }
    Task Reshuffle() override { co_return; }
    Task AddSupportPoints(int value) override
    {
        log.push_back(fmt::format("support points {}", value));
        co_return;
    }
    void SupplyEnemySupportPoints(int) override {}
    void PlayRaidBreak() override {}
    bool IsFastForward() override { return false; }
};

} // namespace VQX::Testing

/*
 * Stands where a battle presenter is expected and keeps a text log of what it was told to show.
 * Calls that show something go through Show, which writes a line and then forwards the call, or
 * through Write when they also return an answer, a task or a callback. Questions go through Ask,
 * which takes the wrapped presenter's answer or, without one, a fixed value given at the call.
 * Tests read the log whole or through Of, and steer a lone recorder's deaths with dyingUntil. A
 * lone recorder remembers nothing but its log and the first heal's time, so showing something does
 * not change its later answers.
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/turn/BattleCommands.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VQX::Testing {

using Battle::BattleData;
using Battle::BattleObject;
using Battle::BattleUnit;
using Battle::BtlEventArgs;
using Battle::EBtlEffectType;
using Battle::EBtlEffSysType;
using Battle::EDamageSz;
using Battle::ENotifyAnim;

// A presenter that writes down every call that shows something, one line each in the order of the calls, with each
// pop-up's delay; the questions (whether a window is open, a banner still shows, ...) are not written down. It is
// installed in the battle's own place (`BattleCtrlNx::SetPresenter`), or handed to a notification (`NotifyContext`).
//
// Made over the battle's own presenter (`shown`), it passes every call on to it, so that the battle shows and answers
// as it does in play. Made alone, nothing is shown: the HUD's questions answer as an empty HUD would, every unit has
// the pop-up anchors, and the notifications' questions have the answers below.
class RecordingPresenter : public Battle::BattlePresenter {
public:
    // Null makes a lone recorder. The choice holds for the object's whole life, as nothing here
    // sets `shown` again.
    explicit RecordingPresenter(std::shared_ptr<BattlePresenter> shown = nullptr) : shown(std::move(shown)) {}

    // Grows with each recorded call and is not cleared here, so a test that looks at one stretch
    // of a battle has to clear it or remember its size first.
    std::vector<std::string> log;
    // A unit named here plays its death until this much game time has passed (alone).
    std::map<std::string, double> dyingUntil;
    // Stays empty until PlayHeal is called, with or without a wrapped presenter.
    std::optional<double> firstHealAt; // game time of the first heal shown

    // The lines whose first word is one of these, in their order.
    std::vector<std::string> Of(std::initializer_list<std::string_view> firstWords) const
    {
        std::vector<std::string> lines;
        std::ranges::copy_if(log, std::back_inserter(lines), [&firstWords](const std::string& line) {
            // Without a space find gives npos, and substr then takes the whole line, so a bare
            // "OnUpdateTurn" is its own first word. Words are compared whole: "hp" does not bring
            // in "hp-bar", nor "effect" the lines of "effect-voice". Lines that begin with several
            // words go by the first, so "support points 3" is found under "support".
            const std::string_view first = std::string_view(line).substr(0, line.find(' '));
            return std::ranges::find(firstWords, first) != firstWords.end();
        });
        return lines;
    }

    // The HUD.
    bool Exists() override
    {
        return Ask(false, [](auto& p) { return p.Exists(); });
    }
    void CreatePartyItems(int count, int minPops) override
    {
        Show(fmt::format("CreatePartyItems {} {}", count, minPops),
             [&](auto& p) { p.CreatePartyItems(count, minPops); });
    }
    void UpdateSupportGaugeDispValue() override
    {
        Show("UpdateSupportGaugeDispValue", [](auto& p) { p.UpdateSupportGaugeDispValue(); });
    }
    void ShowSupportPanel(bool isOn) override
    {
        Show(fmt::format("ShowSupportPanel {}", isOn), [&](auto& p) { p.ShowSupportPanel(isOn); });
    }
    void CreateSupportWork(const Ref<Battle::BattleSupport>& card) override
    {
        Show(fmt::format("CreateSupportWork {}", Who(card)), [&](auto& p) { p.CreateSupportWork(card); });
    }
    bool AddSupport(const Ref<Battle::BattleSupport>& card, bool isSkip) override
    {
        // Show drops what the call returns, so a call that both shows something and answers is
        // written here and forwarded through Ask. SetBlockButton, FilmCutscene, StartSkipEffect
        // and PlayKindEffect do the same. Alone, the answer is false although the line is in the
        // log.
        Write(fmt::format("AddSupport {}", Who(card)));
        return Ask(false, [&](auto& p) { return p.AddSupport(card, isSkip); });
    }
    void CancelSupportAll() override
    {
        Show("CancelSupportAll", [](auto& p) { p.CancelSupportAll(); });
    }
    void AddIconPostShuffle(const std::shared_ptr<Battle::BattleParty>& party) override
    {
        Show("AddIconPostShuffle", [&](auto& p) { p.AddIconPostShuffle(party); });
    }
    void OnUpdateTurn() override
    {
        Show("OnUpdateTurn", [](auto& p) { p.OnUpdateTurn(); });
    }
    void OnExecOrder(const std::shared_ptr<Battle::BattleOrder>& order) override
    {
        // "none" stands both for a missing order and for an order without a source.
        Show(fmt::format("OnExecOrder {}", order ? Who(order->source) : "none"),
             [&](auto& p) { p.OnExecOrder(order); });
    }
    void SetStageNum(int number) override
    {
        Show(fmt::format("SetStageNum {}", number), [&](auto& p) { p.SetStageNum(number); });
    }
    void ResetDropNum(int normal, int rare) override
    {
        Show(fmt::format("ResetDropNum {} {}", normal, rare), [&](auto& p) { p.ResetDropNum(normal, rare); });
    }
    void ResetOvras(int clientTeam) override
    {
        Show(fmt::format("ResetOvras {}", clientTeam), [&](auto& p) { p.ResetOvras(clientTeam); });
    }
    void ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce) override
    {
        Show(fmt::format("ResetCmdOvra {}", Who(unit)), [&](auto& p) { p.ResetCmdOvra(unit, isForce); });
    }
    void SetDispOffResident(bool isOff, bool isForce) override
    {
        // Just `isOff` reaches the line; `isForce` is passed on but not recorded, so a test cannot
        // tell a forced call from another by the log.
        Show(fmt::format("SetDispOffResident {}", isOff), [&](auto& p) { p.SetDispOffResident(isOff, isForce); });
    }
    void SetDispOffAllPop(bool isOff, bool isForce, bool isNotify) override
    {
        Show(fmt::format("SetDispOffAllPop {}", isOff), [&](auto& p) { p.SetDispOffAllPop(isOff, isForce, isNotify); });
    }
    bool SetBlockButton(bool isOn) override
    {
        Write(fmt::format("SetBlockButton {}", isOn));
        return Ask(false, [&](auto& p) { return p.SetBlockButton(isOn); });
    }
    void SetLockFF(bool isLock) override
    {
        Show(fmt::format("SetLockFF {}", isLock), [&](auto& p) { p.SetLockFF(isLock); });
    }
    void SetActionEnd(const Ref<BattleUnit>& unit, bool isOn) override
    {
        Show(fmt::format("SetActionEnd {} {}", Who(unit), isOn), [&](auto& p) { p.SetActionEnd(unit, isOn); });
    }
    void DispOnWave(bool isLeague) override
    {
        Show(fmt::format("DispOnWave {}", isLeague), [&](auto& p) { p.DispOnWave(isLeague); });
    }
    void DispOnBreak() override
    {
        Show("DispOnBreak", [](auto& p) { p.DispOnBreak(); });
    }
    bool IsDispZenmetsu() override
    {
        return Ask(false, [](auto& p) { return p.IsDispZenmetsu(); });
    }
    void DispOnZemetsu() override
    {
        Show("DispOnZemetsu", [](auto& p) { p.DispOnZemetsu(); });
    }
    void DispOnSupCostCharge(int num, bool isUser, std::function<void()> callback) override
    {
        // The callback must run once in either case. A wrapped presenter is given it and decides
        // when to call it; alone, nobody else would, so it is called at once, before this returns.
        // An empty callback is skipped, since calling an empty std::function throws.
        // DispOnSupCostSub follows the same path.
        Write(fmt::format("DispOnSupCostCharge {} {}", num, isUser));
        if (shown)
            shown->DispOnSupCostCharge(num, isUser, std::move(callback));
        else if (callback)
            callback();
    }
    void DispOnSupCostSub(int num, bool isUser, std::function<void()> callback) override
    {
        Write(fmt::format("DispOnSupCostSub {} {}", num, isUser));
        if (shown)
            shown->DispOnSupCostSub(num, isUser, std::move(callback));
        else if (callback)
            callback();
    }
    void ShowCommandTurn(int turn) override
    {
        Show(fmt::format("ShowCommandTurn {}", turn), [&](auto& p) { p.ShowCommandTurn(turn); });
    }
    void SetCommandInputOpen(bool isOpen) override
    {
        Show(fmt::format("SetCommandInputOpen {}", isOpen), [&](auto& p) { p.SetCommandInputOpen(isOpen); });
    }
    void OnChangeOhgiAll() override
    {
        Show("OnChangeOhgiAll", [](auto& p) { p.OnChangeOhgiAll(); });
    }
    bool IsDispWave() override
    {
        return Ask(false, [](auto& p) { return p.IsDispWave(); });
    }
    void InitDrop() override
    {
        Show("InitDrop", [](auto& p) { p.InitDrop(); });
    }
    Ref<BattleUnit> CommandPanelUnit() override
    {
        // The empty Ref is spelled out because Ask takes its return type from this argument; a
        // plain nullptr would give it the wrong one.
        return Ask(Ref<BattleUnit>{}, [](auto& p) { return p.CommandPanelUnit(); });
    }
    void BeginCommandInput(Outcome<Battle::BattleCommands> commands) override
    {
        // Alone, the outcome is left untouched: no commands are chosen here, so a test that needs
        // some has to supply them another way. Wrapped, the presenter gets its own copy of
        // `commands`.
        Show("BeginCommandInput", [&](auto& p) { p.BeginCommandInput(commands); });
    }
    void FinishCommandInput(bool isForced) override
    {
        Show(fmt::format("FinishCommandInput {}", isForced), [&](auto& p) { p.FinishCommandInput(isForced); });
    }
    void ShowCommands(const Battle::BattleCommands& commands) override
    {
        Show("ShowCommands", [&](auto& p) { p.ShowCommands(commands); });
    }
    bool IsSupportDetailOpen() override
    {
        return Ask(false, [](auto& p) { return p.IsSupportDetailOpen(); });
    }
    void SwitchAutoOff() override
    {
        Show("SwitchAutoOff", [](auto& p) { p.SwitchAutoOff(); });
    }
    void ShowAuto(BattleData::EAutoType type) override
    {
        Show(fmt::format("ShowAuto {}", static_cast<int>(type)), [&](auto& p) { p.ShowAuto(type); });
    }
    void CloseCommandInput() override
    {
        Show("CloseCommandInput", [](auto& p) { p.CloseCommandInput(); });
    }
    Task CloseCommandWindows() override
    {
        // The tasks write their line before they await the wrapped presenter, so it comes ahead of
        // anything that happens during the wait. Show cannot serve here: it would drop the
        // returned task instead of awaiting it. Alone, the body ends with no wait at all, so the
        // step takes no game time.
        Write("CloseCommandWindows");
        if (shown)
            co_await shown->CloseCommandWindows();
    }
    Task PlayStartAct() override
    {
        Write("PlayStartAct");
        if (shown)
            co_await shown->PlayStartAct();
    }
    void SetBlackLettersEnable(bool isEnable) override
    {
        Show(fmt::format("SetBlackLettersEnable {}", isEnable), [&](auto& p) { p.SetBlackLettersEnable(isEnable); });
    }
    void RemoveSupportIcon(const Ref<Battle::BattleSupport>& card) override
    {
        Show(fmt::format("RemoveSupportIcon {}", Who(card)), [&](auto& p) { p.RemoveSupportIcon(card); });
    }
    bool IsDispVictory(BattleData::EMode mode) override
    {
        return Ask(false, [&](auto& p) { return p.IsDispVictory(mode); });
    }
    void DispOffVictory(BattleData::EMode mode) override
    {
        Show("DispOffVictory", [&](auto& p) { p.DispOffVictory(mode); });
    }
    void OpenContinueConfirm(int autoSeconds) override
    {
        Show("OpenContinueConfirm", [&](auto& p) { p.OpenContinueConfirm(autoSeconds); });
    }
    bool IsSelectWindowOpen() override
    {
        // Alone, this stays false even after OpenContinueConfirm, and IsContinueChosen and the two
        // retire questions answer the same way: the lone recorder neither opens a window nor
        // chooses for the player.
        return Ask(false, [](auto& p) { return p.IsSelectWindowOpen(); });
    }
    bool IsContinueChosen() override
    {
        return Ask(false, [](auto& p) { return p.IsContinueChosen(); });
    }
    void OpenRetireConfirmOnLose(int autoSeconds) override
    {
        Show("OpenRetireConfirmOnLose", [&](auto& p) { p.OpenRetireConfirmOnLose(autoSeconds); });
    }
    bool IsRetireWindowOpen() override
    {
        return Ask(false, [](auto& p) { return p.IsRetireWindowOpen(); });
    }
    bool IsRetireChosen() override
    {
        return Ask(false, [](auto& p) { return p.IsRetireChosen(); });
    }
    void ClearForRetry() override
    {
        Show("ClearForRetry", [](auto& p) { p.ClearForRetry(); });
    }

    // The stage and the voices.
    void ShowMainCamera(bool isOn) override
    {
        Show(fmt::format("ShowMainCamera {}", isOn), [&](auto& p) { p.ShowMainCamera(isOn); });
    }
    void RequestBaseSelectCameraAnim() override
    {
        Show("RequestBaseSelectCameraAnim", [](auto& p) { p.RequestBaseSelectCameraAnim(); });
    }
    void RequestFixCamera(Vector3 position, Quaternion rotation) override
    {
        Show("RequestFixCamera", [&](auto& p) { p.RequestFixCamera(position, rotation); });
    }
    void RequestCameraShot(const Battle::CameraShot& shot) override
    {
        Show(fmt::format("RequestCameraShot {} {}", NameOf(shot.kind), shot.startTime),
             [&](auto& p) { p.RequestCameraShot(shot); });
    }
    void ShakeCamera(const Battle::CameraShake& shake) override
    {
        Show(fmt::format("ShakeCamera {}", shake.seconds), [&](auto& p) { p.ShakeCamera(shake); });
    }
    void BlurCamera(bool isOn) override
    {
        Show(fmt::format("BlurCamera {}", isOn), [&](auto& p) { p.BlurCamera(isOn); });
    }
    void RaiseCameraBase(Battle::ECameraRig rig, float raise) override
    {
        Show(fmt::format("RaiseCameraBase {} {}", NameOf(rig), raise), [&](auto& p) { p.RaiseCameraBase(rig, raise); });
    }
    Ref<Camera> FilmCutscene(const Battle::CutsceneFilming& filming) override
    {
        Write(fmt::format("FilmCutscene {}", filming.own ? "own" : "main"));
        // Alone, the caller gets back the camera it brought, which is null exactly when the line
        // says "main".
        return Ask(filming.own, [&](auto& p) { return p.FilmCutscene(filming); });
    }
    void PauseCameraIdle() override
    {
        Show("PauseCameraIdle", [](auto& p) { p.PauseCameraIdle(); });
    }
    void ShowBackground(bool isOn) override
    {
        Show(fmt::format("ShowBackground {}", isOn), [&](auto& p) { p.ShowBackground(isOn); });
    }
    void ActivateBackgroundScene() override
    {
        Show("ActivateBackgroundScene", [](auto& p) { p.ActivateBackgroundScene(); });
    }
    void HoldCameraForCutscene(std::shared_ptr<Battle::BattleFCMDWork> work, Ref<Camera> filming,
                               Battle::CameraRestore restore) override
    {
        Show("HoldCameraForCutscene", [&](auto& p) { p.HoldCameraForCutscene(work, filming, restore); });
    }
    bool StartSkipEffect(const Ref<BattleObject>& source) override
    {
        Write(fmt::format("StartSkipEffect {}", Who(source)));
        return Ask(false, [&](auto& p) { return p.StartSkipEffect(source); });
    }
    bool IsSkipEffectPlaying() override
    {
        return Ask(false, [](auto& p) { return p.IsSkipEffectPlaying(); });
    }
    int SequenceModelSize(BattleUnit& unit) override
    {
        return Ask(0, [&](auto& p) { return p.SequenceModelSize(unit); });
    }
    Task PresentReinforcement(Ref<BattleUnit> joining, Ref<BattleUnit> fallen) override
    {
        // Both units are taken by value, so the coroutine keeps its own references to them for as
        // long as the wait lasts.
        Write(fmt::format("PresentReinforcement {} {}", Who(joining), Who(fallen)));
        if (shown)
            co_await shown->PresentReinforcement(joining, fallen);
    }
    void PlaySupportVoice(const Ref<BattleObject>& source) override
    {
        Show(fmt::format("PlaySupportVoice {}", Who(source)), [&](auto& p) { p.PlaySupportVoice(source); });
    }
    void SetVoiceAnalyzer(bool isOn) override
    {
        Show(fmt::format("SetVoiceAnalyzer {}", isOn), [&](auto& p) { p.SetVoiceAnalyzer(isOn); });
    }

    // The sequences: a production with the source, the skill's name or the members it names.
    void ShowProduction(const Battle::HudProduction& production) override
    {
        // The skill's name takes precedence over the source, and the members follow in either
        // case. With skill "A" and members B and C the line ends in "A B C"; with no skill name
        // and no source it has "none" in that place.
        std::string named = production.skillName.empty() ? Who(production.source) : production.skillName;
        for (const Ref<BattleUnit>& member : production.members)
            named += " " + Who(member);
        Show(fmt::format("ShowProduction {} {}", NameOf(production.kind), named),
             [&](auto& p) { p.ShowProduction(production); });
    }
    void HideProduction(Battle::EHudProduction kind) override
    {
        Show(fmt::format("HideProduction {}", NameOf(kind)), [&](auto& p) { p.HideProduction(kind); });
    }
    bool IsProductionShown(Battle::EHudProduction kind) override
    {
        return Ask(false, [&](auto& p) { return p.IsProductionShown(kind); });
    }
    void ShakeUnitButton(BattleUnit& unit) override
    {
        // A delay of -1 means that the call has none, so the line is the word and the unit's name,
        // with no "@" part.
        Show(unit, "ShakeUnitButton", -1, [&](auto& p) { p.ShakeUnitButton(unit); });
    }

    // The notifications.
    bool HasPopAnchor(BattleObject& object, int place) override
    {
        // True when alone, so that a notification which asks first goes on to its pop-up and the
        // pop-up gets into the log.
        return Ask(true, [&](auto& p) { return p.HasPopAnchor(object, place); });
    }
    void PlayDamage(BattleObject& target, int place, int value, EDamageSz size, GameDefine::EAttributeType attribute,
                    bool isCrit, bool isBreak, float delay) override
    {
        // Gives lines such as "damage 120 Name @0.5". Place, size, attribute, crit and break are
        // forwarded without being written, so the log cannot show a difference in them.
        Show(target, fmt::format("damage {}", value), delay,
             [&](auto& p) { p.PlayDamage(target, place, value, size, attribute, isCrit, isBreak, delay); });
    }
    void PlayHeal(BattleObject& target, int place, int value, float delay) override
    {
        // Keeps the time of the call itself, without adding the pop-up's delay, and later heals
        // leave it alone. PlayTakeSkillEffectWithHeal does not set it, although it carries a
        // healed value.
        if (!firstHealAt)
            firstHealAt = Time::Elapsed();
        Show(target, fmt::format("heal {}", value), delay, [&](auto& p) { p.PlayHeal(target, place, value, delay); });
    }
    void PlayActivateSkillEffect(BattleObject& target, int place, EBtlEffectType type, int value, float delay,
                                 int arg) override
    {
        // " single" marks a call whose `arg` is above 0; the argument's own value is not written.
        Show(target, fmt::format("activate {} {}{}", NameOf(type), value, arg > 0 ? " single" : ""), delay,
             [&](auto& p) { p.PlayActivateSkillEffect(target, place, type, value, delay, arg); });
    }
    void PlayTakeSkillEffect(BattleObject& target, int place, EBtlEffectType type, float delay) override
    {
        Show(target, fmt::format("take {}", NameOf(type)), delay,
             [&](auto& p) { p.PlayTakeSkillEffect(target, place, type, delay); });
    }
    void PlayTakeSkillEffectWithHeal(BattleObject& target, int place, EBtlEffectType type, int value, float delay,
                                     int arg) override
    {
        // Begins with "take" like PlayTakeSkillEffect, so Of returns both kinds together; the
        // number after the type tells them apart.
        Show(target, fmt::format("take {} {}", NameOf(type), value), delay,
             [&](auto& p) { p.PlayTakeSkillEffectWithHeal(target, place, type, value, delay, arg); });
    }
    void PlaySys(BattleObject& target, int place, EBtlEffSysType kind, float delay, Vector2 offset) override
    {
        // The kind's number is the index into this list, so the names have to stand in the order
        // of EBtlEffSysType, and a kind added to the enum needs its name at the same place.
        static constexpr const char* Names[] = {"DontAct", "Miss",      "Jingi",    "Sword",       "JingiEffect",
                                                "Seal",    "Formation", "Ressurec", "DontCounter", "NoResponse"};
        Show(target, fmt::format("sys {}", Names[static_cast<int>(kind)]), delay,
             [&](auto& p) { p.PlaySys(target, place, kind, delay, offset); });
    }
    bool IsPopDisp() override
    {
        return Ask(false, [](auto& p) { return p.IsPopDisp(); });
    }
    bool IsDispOffAllPop() override
    {
        // Alone, this is false even after SetDispOffAllPop(true), because that call is written
        // down and not remembered.
        return Ask(false, [](auto& p) { return p.IsDispOffAllPop(); });
    }
    void ShowAllPops() override
    {
        Show("ShowAllPops", [](auto& p) { p.ShowAllPops(); });
    }
    void UnlockFastForward() override
    {
        Show("UnlockFastForward", [](auto& p) { p.UnlockFastForward(); });
    }
    int HitPopPlace(int codeHash) override
    {
        return Ask(0, [&](auto& p) { return p.HitPopPlace(codeHash); });
    }
    void PlayHitEffect(int codeHash, BattleObject& target) override
    {
        // The line names the target alone; the hash goes to the wrapped presenter without being
        // written.
        Show(target, "hit", -1, [&](auto& p) { p.PlayHitEffect(codeHash, target); });
    }
    int PopOrder(EBtlEffectType type) override
    {
        // Three different answers let a lone test see whether pop-ups are put in order: 1 for
        // OffUp, 2 for DefDwn and 0 for the other types.
        const int alone = type == EBtlEffectType::OffUp ? 1 : type == EBtlEffectType::DefDwn ? 2 : 0;
        return Ask(alone, [&](auto& p) { return p.PopOrder(type); });
    }
    bool PlayKindEffect(EBtlEffectType type, int kind, BattleObject& object, bool isWithSound) override
    {
        Write(object, fmt::format("effect {} {}", NameOf(type), kind));
        return Ask(true, [&](auto& p) { return p.PlayKindEffect(type, kind, object, isWithSound); });
    }
    void PlaySE(const std::string& bank, const std::string& cue) override
    {
        Show(fmt::format("se {} {}", bank, cue), [&](auto& p) { p.PlaySE(bank, cue); });
    }
    void PlayVoice(Battle::BattleDefine::EVoiceType type, BattleObject* speaker) override
    {
        // The type is written as its number, so a test has to compare with the enum's value and
        // not its name. The speaker may be null and is then "none".
        Show(fmt::format("voice {} {}", static_cast<int>(type), speaker ? speaker->Name() : "none"),
             [&](auto& p) { p.PlayVoice(type, speaker); });
    }
    void PlayEffectVoice(EBtlEffectType type, BattleObject* source, BattleObject& target) override
    {
        // The unit named in the line is the target, not the source whose voice it may be.
        Show(target, fmt::format("effect-voice {}", NameOf(type)), -1,
             [&](auto& p) { p.PlayEffectVoice(type, source, target); });
    }
    bool IsVoicePlaying() override
    {
        return Ask(false, [](auto& p) { return p.IsVoicePlaying(); });
    }
    void OnChangeHp(BattleUnit& unit, bool isNotify) override
    {
        // Two different first words, so a test can ask Of for the notified changes without the
        // ones that merely move the bar.
        Show(unit, isNotify ? "hp" : "hp-bar", -1, [&](auto& p) { p.OnChangeHp(unit, isNotify); });
    }
    void OnChangeOhgi(BattleUnit& unit) override
    {
        Show(unit, "gauge", -1, [&](auto& p) { p.OnChangeOhgi(unit); });
    }
    void OnChangeLine(BattleUnit& unit) override
    {
        Show(unit, "line", -1, [&](auto& p) { p.OnChangeLine(unit); });
    }
    void OnKilledUnit(BattleUnit& unit) override
    {
        Show(unit, "killed", -1, [&](auto& p) { p.OnKilledUnit(unit); });
    }
    void OnUpdateTokens(BattleUnit& unit) override
    {
        Show(unit, "tokens", -1, [&](auto& p) { p.OnUpdateTokens(unit); });
    }
    void SetShown(BattleUnit& unit, bool isShown) override
    {
        Show(unit, isShown ? "shown" : "hidden", -1, [&](auto& p) { p.SetShown(unit, isShown); });
    }
    void PlayReaction(BattleUnit& unit, ENotifyAnim kind, bool isCheck,
                      const std::shared_ptr<BtlEventArgs>& trigger) override
    {
        Show(unit, fmt::format("react {}", static_cast<int>(kind)), -1,
             [&](auto& p) { p.PlayReaction(unit, kind, isCheck, trigger); });
    }
    bool IsReacting(BattleUnit& unit) override
    {
        return Ask(false, [&](auto& p) { return p.IsReacting(unit); });
    }
    void StartDeath(BattleUnit& unit) override
    {
        Show(unit, "death", -1, [&](auto& p) { p.StartDeath(unit); });
    }
    bool IsDying(BattleUnit& unit) override
    {
        // Looked up by name, so units of the same name share an entry, and a unit without one is
        // never dying. With 2.5 set, the unit is dying at 2.4 and no longer at 2.5. StartDeath
        // does not fill the map; the test does, and a wrapped presenter's answer overrides it.
        const auto until = dyingUntil.find(unit.Name());
        const bool alone = until != dyingUntil.end() && Time::Elapsed() < until->second;
        return Ask(alone, [&](auto& p) { return p.IsDying(unit); });
    }
    void LiftIdleBlock(BattleUnit& unit) override
    {
        Show(unit, "idle", -1, [&](auto& p) { p.LiftIdleBlock(unit); });
    }
    bool IsCameraAtBase() override
    {
        // True when alone: there is no camera that could be away from its base, even after a
        // camera shot has been requested.
        return Ask(true, [](auto& p) { return p.IsCameraAtBase(); });
    }
    void RequestBaseSelectCamera() override
    {
        Show("RequestBaseSelectCamera", [](auto& p) { p.RequestBaseSelectCamera(); });
    }
    bool IsFadeRunning() override
    {
        return Ask(false, [](auto& p) { return p.IsFadeRunning(); });
    }
    Task ShuffleReturn() override
    {
        Write("ShuffleReturn");
        if (shown)
            co_await shown->ShuffleReturn();
    }
    Task Reshuffle() override
    {
        Write("Reshuffle");
        if (shown)
            co_await shown->Reshuffle();
    }
    Task AddSupportPoints(int value) override
    {
        Write(fmt::format("support points {}", value));
        if (shown)
            co_await shown->AddSupportPoints(value);
    }
    void SupplyEnemySupportPoints(int value) override
    {
        Show(fmt::format("enemy support points {}", value), [&](auto& p) { p.SupplyEnemySupportPoints(value); });
    }
    void PlayRaidBreak() override
    {
        Show("PlayRaidBreak", [](auto& p) { p.PlayRaidBreak(); });
    }
    bool IsFastForward() override
    {
        return Ask(false, [](auto& p) { return p.IsFastForward(); });
    }

private:
    // Lets the log lines name an object that may be missing; a null Ref becomes the word "none"
    // instead of being dereferenced.
    template <class T>
    static std::string Who(const Ref<T>& object)
    {
        return object ? object->Name() : "none";
    }

    void Write(std::string line) { log.push_back(std::move(line)); }
    // Puts the object's name after the words and the delay last, to one decimal. Only a negative
    // delay is left out: a delay of 0 still gives "@0.0", which keeps an immediate pop-up apart
    // from a call that has no delay.
    void Write(const BattleObject& object, std::string what, float delay = -1)
    {
        Write(delay < 0 ? fmt::format("{} {}", what, object.Name())
                        : fmt::format("{} {} @{:.1f}", what, object.Name(), delay));
    }
    // The line is written before the call is forwarded, so if the wrapped presenter causes another
    // recorded call, the log still has the outer one first. The call runs before Show returns,
    // which is why the lambdas may capture their arguments by reference.
    template <class Call>
    void Show(std::string line, Call call)
    {
        Write(std::move(line));
        if (shown)
            call(*shown);
    }
    // The same order for a call about one object, whose name and delay are added by Write.
    template <class Call>
    void Show(const BattleObject& object, std::string what, float delay, Call call)
    {
        Write(object, std::move(what), delay);
        if (shown)
            call(*shown);
    }
    // Writes nothing. `alone` is worked out by the caller even when it goes unused, so it must be
    // cheap and free of side effects; its type is also the type of the answer.
    template <class Answer, class Call>
    Answer Ask(Answer alone, Call call)
    {
        return shown ? call(*shown) : alone;
    }

    // A shared hold, so the wrapped presenter lives at least as long as the recorder that forwards
    // to it.
    std::shared_ptr<BattlePresenter> shown;
};

} // namespace VQX::Testing

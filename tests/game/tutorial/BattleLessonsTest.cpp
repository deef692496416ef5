#include "engine/base/JsonValue.h"
#include "engine/base/Log.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BtlConst.h"
#include "game/data/player/UserData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "tests/driver/Battles.h"
#include "tests/driver/ScreenReader.h"
#include "tests/support/game/GameTest.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <functional>

// The first chapter's first battle with its two lessons, which the tutorial plays over the battle at its first and
// second turn. This edition never reports a quest's start, so nothing hands a quest battle over: the tower's first
// floor stands in for that quest's battle, its voids tough enough to live through the first turn and strike back.
namespace VQX::Battle {
namespace {

using Engine::JsonValue;
using testing::HasSubstr;

constexpr const char* LessonQuest = "QST_01_00_01_01";
constexpr const char* AttackButton = "Canvas_resident/panel/anchor_command/anim_command/Button_commands_attack";
constexpr const char* FirstUnitsFullGauge = "Asset_ovra/Button_ovra/gfx/Anchor_BTL_OugiGauge";
constexpr const char* SupportGaugeFull = "anim_supports/Asset_supportCost/Asset_PossessionCost/ImageText_max";
constexpr int ToughLife = 90000;
constexpr int EnemySlots = 6; // of a wave in the reply

void WithToughVoids(JsonValue& report)
{
    JsonValue tower = report["tower_event_report"];
    JsonValue wave = tower["wave01_battle_party_master_id"];
    for (int slot = 1; slot <= EnemySlots; ++slot) {
        const std::string key = fmt::format("battle_enemy_master_id{:02}", slot);
        JsonValue enemy = wave[key];
        if (enemy.IsObject()) {
            enemy.Set("life", ToughLife);
            wave.Set(key, enemy);
            wave.Set(fmt::format("now_life{:02}", slot), ToughLife);
        }
    }
    tower.Set("wave01_battle_party_master_id", wave);
    report.Set("tower_event_report", tower);
}

// The player's side, the bench too, which a story's unit choice takes like any other.
void ForEachWarden(const std::function<void(BattleUnit&)>& action)
{
    BattleCtrlNx::Instance()->ClientParty()->FuncUnitsBy(action);
}

int DamageTaken(const BattleUnit& unit)
{
    const auto record = GameManager::GetBattleData().ResultInfo().FindUnitByCtrl(unit.Data());
    return record ? static_cast<int>(record->RecvDamage) : 0;
}

class BattleLessonsTest : public Testing::GameTest {
protected:
    void SetUp() override
    {
        Log::SetEnabled(true);
        testing::internal::CaptureStderr();
        Journey::EnterTowerBattle(*this, "TWR_FLOOR_01", WithToughVoids);
        // The lessons' quest is fought as a quest: its record, and the battle that has taken the floor's terms from it.
        GameManager::GetBattleData().SetMode(BattleData::EMode::Quest);
        BattleCtrlNx::Instance()->Battle().terms.mode = EBattleMode::Quest;
        GameManager::GetUserData().SelectQuestTemp().SetQuestDetailID(LessonQuest);
    }

    std::string TakeLog()
    {
        Log::SetEnabled(false);
        return testing::internal::GetCapturedStderr();
    }

    // Reads one line of the lesson on.
    void ReadOn(std::string_view text)
    {
        Expect("SystemLayer/MsgWindow", text);
        Tap("TouchButton");
    }
};

// The first lesson makes the wardens unable to fall, fills the first warden's special gauge so that her special move
// can be chosen, and fills the support gauge to its top. Struck at 1 HP through the first turn, every warden stays on
// her feet; the second lesson lets them fall again.
TEST_F(BattleLessonsTest, TheLessonsShieldTheWardensForOneTurnAndFillTheirGauges)
{
    ReadOn("灯の加護");
    ForEachWarden([](BattleUnit& warden) { EXPECT_TRUE(warden.IsImmortal()) << warden.Data().UnitDataNo(); });
    EXPECT_FALSE(BattleCtrlNx::Instance()->EnemyParty()->GetUnitFromIndex(0)->IsImmortal());

    const Ref<BattleUnit> first = BattleCtrlNx::Instance()->ClientParty()->GetUnitFromIndex(0);
    ASSERT_EQ(first->Data().UnitDataNo(), 1);
    Expect("SystemLayer/MsgWindow", "奥義ゲージ");
    Shot("lesson-special-gauge.png");
    EXPECT_EQ(first->Status().NowGauge(), first->Status().MaxGauge());
    EXPECT_GT(first->Status().MaxGauge(), 0);
    Wait(FirstUnitsFullGauge);
    Tap("TouchButton");

    ReadOn("支援ゲージ");
    EXPECT_EQ(BattleCtrlNx::Instance()->ClientParty()->SupportGauge(), BtlConst::SupGaugeMax());
    const BattleUICtrl& hud = *BattleCtrlNx::Instance()->Hud();
    EXPECT_EQ(hud.SupportCtrl()->GetSupportGaugeDispValue(), BtlConst::SupGaugeMax());
    Wait(SupportGaugeFull);

    // The battle takes its commands again once the lesson has handed it back.
    Wait(AttackButton);
    Gone("SystemLayer/MsgWindow");
    // The panel opens on the first warden, her special move ready to be chosen.
    Shot("lesson-handed-back.png");
    EXPECT_EQ(hud.CmdCtrl()->AssignedUnit(), first);
    EXPECT_TRUE(hud.CmdCtrl()->IsDispCmd(UIBattleCommandButtonCtrl::CommandButton::Ohgi));
    Tap("Button_commands_ohgi");
    ASSERT_TRUE(hud.DraftOf(*first));
    EXPECT_EQ(hud.DraftOf(*first)->type, BattleUnit::CmdSelType::Ohg);
    ForEachWarden([](BattleUnit& warden) { warden.SetNowHp(1); });
    Tap("Button_auto");
    bool hasFallen = false;
    WaitUntil("the second lesson", [&hasFallen] {
        ForEachWarden([&hasFallen](BattleUnit& warden) { hasFallen = hasFallen || warden.IsDead(); });
        return !Journey::FindActive("SystemLayer/MsgWindow").empty();
    });
    EXPECT_FALSE(hasFallen);
    int taken = 0;
    ForEachWarden([&taken](BattleUnit& warden) {
        EXPECT_EQ(warden.NowHp(), 1) << warden.Data().UnitDataNo();
        taken += DamageTaken(warden);
    });
    EXPECT_GT(taken, 0) << "the voids struck nobody";

    Expect("SystemLayer/MsgWindow", "加護はここまで");
    Shot("lesson-shield-ends.png");
    Tap("TouchButton");
    Gone("SystemLayer/MsgWindow");
    ForEachWarden([](BattleUnit& warden) { EXPECT_FALSE(warden.IsImmortal()) << warden.Data().UnitDataNo(); });

    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("AdvImmortalityOn team:0 Idx:-1"));
    EXPECT_THAT(log, HasSubstr("AdvTurnPointAdd team:0 Idx:1 val:10"));
    EXPECT_THAT(log, HasSubstr("AdvSupportPointAdd val:999"));
    EXPECT_THAT(log, HasSubstr("AdvImmortalityOff team:0 Idx:-1"));
}

} // namespace
} // namespace VQX::Battle

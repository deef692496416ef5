/*
 * Compares the JSON text of filled request records with expected strings, which pins key names,
 * key order and the values of members left untouched. The first test writes records through their
 * common base, the second fills material lists through their add methods. Nothing is sent.
 */
#include "engine/base/Json.h"
#include "game/data/wire/league/LeagueBattleRecords.h"
#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/data/wire/menus/GrowthRecords.h"
#include "game/data/wire/menus/ShopRecords.h"
#include "game/data/wire/menus/WeaponRecords.h"

#include <gmock/gmock.h>

namespace VQX {
namespace {

// As the request queue sees it: through its base.
std::string BodyOf(const HttpDefine::RequestData& request)
{
    // The parameter has the base type, yet the expected texts hold the keys of the derived
    // records, so the writer must go by the real type of the object.
    return Json::Write(request);
}

TEST(RequestRecords, WriteTheTimestampFirstAndEveryKey)
{
    RequestUserItemShopSell sale;
    // This is above 2^53, so a detour through a double would lose the final 1.
    sale.send_timestamp = 637'000'000'000'000'001;
    sale.sell_user_item_list.emplace_back().user_item_id = 301;
    EXPECT_EQ(BodyOf(sale), R"({"send_timestamp":637000000000000001,)"
                            R"("sell_user_item_list":[{"send_timestamp":0,"user_item_id":301,"num":0}],)"
                            R"("sell_user_support_chara_ids":[],"sell_user_weapon_ids":[],"sell_user_amulet_ids":[],)"
                            R"("sell_price":0})");

    RequestUserUnitCardBoardBaseUp baseUp;
    // Set first so that Clear has a value to erase.
    baseUp.item_master_id = "OITEM_SB_0000";
    baseUp.Clear();
    EXPECT_EQ(BodyOf(baseUp), R"({"send_timestamp":0,"userCardId":0,"item_master_id":"","num":0})");

    RequestExpeditionUnit team;
    // The zeros are written too, so 201 and 203 keep their second and fourth places.
    team.SetData(1, {0, 201, 0, 203});
    EXPECT_EQ(BodyOf(team), R"({"send_timestamp":0,"user_expedition_id":1,"user_support_chara_ids":[0,201,0,203]})");

    EXPECT_THAT(BodyOf(HttpDefine::RequestNewPvPBattleResult()), testing::HasSubstr(R"("auto":false,"waves":[]})"));
}

TEST(RequestRecords, MaterialsAreListedOnce)
{
    RequestReinforceSupportCardData support;
    // The 0 and the second 201 add no entry.
    for (const int id : {201, 0, 201, 202})
        support.AddMaterialSupportCard(id);
    EXPECT_THAT(support.material_user_support_chara_ids, testing::ElementsAre(201, 202));

    RequestReinforceWeaponData weapon;
    weapon.AddUserItem(301, 2);
    weapon.AddUserItem(302, 1);
    // 301 is already listed, so its 2 grows to 5 and it stays ahead of 302.
    weapon.AddUserItem(301, 3);
    EXPECT_EQ(Json::Write(weapon.weapon_reinforce_user_item_list),
              R"([{"user_item_id":301,"num":5},{"user_item_id":302,"num":1}])");
}

} // namespace
} // namespace VQX

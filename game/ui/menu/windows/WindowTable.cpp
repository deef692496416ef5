/*
 * Names the window kinds and looks up where each one lives. The table asset is loaded on the first
 * request and kept in `table`; later look-ups search its rows from the front and hand out copies.
 * A table that can't be loaded gives an empty list, so each kind then looks as if it had no row.
 */
#include "game/ui/menu/windows/WindowTable.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Resources.h"
#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"

#include <algorithm>

namespace VQX::Menu {

ENUM_NAMES(ESysWindowType, None, Select, Select_NoTitle, SelectVariable, Decide, Decide_NoTitle, WebView,
           ShortInputField, LongInputField, DetailsGofu, DetailsFormation, DetailsWeapon, CmnSort, CmnSortRefine,
           DetailsUnit, DetailsSupport, FriendDelete, FrendApply, FrendAllow, DetailUser, DetailsItem,
           ExpeditionTeamSelect, ExpeditionResult, ToS, CmnSelectTicket, CmnConsumption, OverlapItem,
           ItemList_WithComment, CmnResult, CmnRetire, CmnQuestShotage, CmnShortage, CmnQuestKeyProductList,
           CmnStaminaRecovary, CmnZelvoMoneyProductList, CmnAgeRagist, CmnAgeConfirm, CmnZelvoMoneyBuyResult,
           CmnZelvoMoneyBuyError, CmnGetPresentSingle, BtlForcedUse, CmnPossessionConfirm, CmnExpOverflow,
           CmnOkatanaCheck, CmnSortAutoParty, CmnAccessoryOff, SerialCodeInputField, SelectPlayData, MultiRaidSelQuest,
           MultiRaidSelQuestCfm, MultiRaidSortRefine, MultiRaidRelief, CmnQuestConsumption, CmnSelectQuality,
           CmnInformation, GetNewItemPack, OneTimeInformation, NestInvationLisInfo, ExpeditionInfo, TutorialSkip_Dialog,
           CameraAndWriteStoragePermissions, UserData_Dialog, NoCommunication, CopyrightAndroid_Dialog,
           CopyrightIOS_Dialog, Credit_Dialog, Notice_Dialog, Privacypolicy_Dialog, Termsofservice_Dialog)

} // namespace VQX::Menu

namespace VQX::GameManager {
namespace {

constexpr std::string_view TableName = "SysWindowTable";

PerRun<Asset<SysWindowTableAsset>> table;

} // namespace

ENGINE_DATA_ASSET(SysWindowTableAsset, "SysWindowTableAsset");

void SSysWindowInfo::ListFields(Fields& fields)
{
    FIELDS(fields, windowType, sceneName, bundleName, codeType, rootObjectName);
}

void SysWindowTableAsset::ListFields(Fields& fields)
{
    FIELDS(fields, infoList);
}

std::span<const SSysWindowInfo> SYS_WINDOW_INFO_LIST()
{
    // A failed load leaves the handle empty, so the next call tries again. The span points into
    // the asset and is good only while `table` holds it.
    if (!*table)
        *table = Resources::Load<SysWindowTableAsset>(TableName);
    return *table ? std::span<const SSysWindowInfo>((*table)->infoList) : std::span<const SSysWindowInfo>();
}

SSysWindowInfo _getSysWindowInfo(Menu::ESysWindowType type)
{
    const std::span<const SSysWindowInfo> rows = SYS_WINDOW_INFO_LIST();
    const auto row = std::ranges::find(rows, type, &SSysWindowInfo::windowType);
    // The default row says `Select`, whatever kind was asked for, so its type doesn't tell a hit
    // from a miss; its empty `sceneName` does. Of two rows for one kind, the first wins.
    return row != rows.end() ? *row : SSysWindowInfo{};
}

} // namespace VQX::GameManager

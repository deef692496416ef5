#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumNames.h"
#include "game/Prelude.h"

#include <span>
#include <string>
#include <vector>

namespace VQX::Menu {

// The kinds of system window.
enum class ESysWindowType {
    None = -1,
    Select,
    Select_NoTitle,
    SelectVariable,
    Decide,
    Decide_NoTitle,
    WebView,
    ShortInputField,
    LongInputField,
    DetailsGofu,
    DetailsFormation,
    DetailsWeapon,
    CmnSort,
    CmnSortRefine,
    DetailsUnit,
    DetailsSupport,
    FriendDelete,
    FrendApply,
    FrendAllow,
    DetailUser,
    DetailsItem,
    ExpeditionTeamSelect,
    ExpeditionResult,
    ToS,
    CmnSelectTicket,
    CmnConsumption,
    OverlapItem,
    ItemList_WithComment,
    CmnResult,
    CmnRetire,
    CmnQuestShotage,
    CmnShortage,
    CmnQuestKeyProductList,
    CmnStaminaRecovary,
    CmnZelvoMoneyProductList,
    CmnAgeRagist,
    CmnAgeConfirm,
    CmnZelvoMoneyBuyResult,
    CmnZelvoMoneyBuyError,
    CmnGetPresentSingle,
    BtlForcedUse,
    CmnPossessionConfirm,
    CmnExpOverflow,
    CmnOkatanaCheck,
    CmnSortAutoParty,
    CmnAccessoryOff,
    SerialCodeInputField,
    SelectPlayData,
    MultiRaidSelQuest,
    MultiRaidSelQuestCfm,
    MultiRaidSortRefine,
    MultiRaidRelief,
    CmnQuestConsumption,
    CmnSelectQuality,
    CmnInformation,
    GetNewItemPack,
    OneTimeInformation,
    NestInvationLisInfo,
    ExpeditionInfo,
    TutorialSkip_Dialog,
    CameraAndWriteStoragePermissions,
    UserData_Dialog,
    NoCommunication,
    CopyrightAndroid_Dialog,
    CopyrightIOS_Dialog,
    Credit_Dialog,
    Notice_Dialog,
    Privacypolicy_Dialog,
    Termsofservice_Dialog,
};
EnumNames NamesOf(ESysWindowType);

} // namespace VQX::Menu

namespace VQX::GameManager {

// Where a kind of window lives. Its scene carries no window class: the loader attaches the one named here.
struct SSysWindowInfo {
    Menu::ESysWindowType windowType = Menu::ESysWindowType::Select;
    std::string sceneName;
    std::string bundleName; // empty for a built-in scene
    std::string codeType;   // the name under which the class is registered, without its namespace
    std::string rootObjectName;

    void ListFields(Fields& fields);
};

// The window table. Each window writes its row beside its scene, and the packer merges the rows into this built-in
// asset, "SysWindowTable".
class SysWindowTableAsset : public Resource {
public:
    void ListFields(Fields& fields);

    std::vector<SSysWindowInfo> infoList;
};

// The rows, read once, at the first look-up, and never changed after.
std::span<const SSysWindowInfo> SYS_WINDOW_INFO_LIST();

// A kind without a row gives a default row.
SSysWindowInfo _getSysWindowInfo(Menu::ESysWindowType type);

} // namespace VQX::GameManager

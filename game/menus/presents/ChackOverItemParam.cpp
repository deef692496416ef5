/*
 * Sorts a batch of present mails into those the player has room for and those that would pass a
 * holding limit. CheckGetOverItem first lists each mail as receivable, then walks the batch in
 * order: Judge adds the present's amount to the running sum of its kind, and Exceeds compares that
 * sum plus the current holdings with the limit. MoveToOver moves a mail found over to the other
 * list. The sums live for one call, while the result keeps what earlier calls put in it.
 */
#include "game/menus/presents/ChackOverItemParam.h"

#include "engine/base/Log.h"
#include "game/core/define/Limits.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/equipment/UserAmuletSack.h"
#include "game/data/player/equipment/UserWeaponSack.h"

#include <map>

namespace VQX::Menu {
namespace {

using GameDefine::EPresentType;

// The amounts of one request so far, by kind. 64 bits, so that no sum of amounts wraps round.
struct RequestSums {
    std::int64_t zelvoMoney = 0;
    std::int64_t gameMoney = 0;
    std::int64_t weapons = 0;
    std::int64_t supportCards = 0;
    std::int64_t amulets = 0;
    std::map<std::string, std::int64_t> items;
};

enum class Verdict { Fits, Over, UnknownItem };

// Reaching the limit exactly still fits. The flag is raised here but not lowered, so one result
// can gather several kinds. With 90 held and a limit of 100, presents of 8, 5 and 2 give 98, 103
// and 105: the first fits and the other two are over, because the sum keeps the 5.
Verdict Exceeds(std::int64_t held, std::int64_t sum, std::int64_t limit, bool& flag)
{
    if (held + sum <= limit)
        return Verdict::Fits;
    flag = true;
    return Verdict::Over;
}

Verdict Judge(const UserRewardData& reward, RequestSums& sums, ChackOverItemParam& result)
{
    const UserData& player = GameManager::GetUserData();
    const std::int64_t amount = reward.ActualPresentNum();
    switch (reward.ExpectPresentType()) {
    case EPresentType::ZelvoMoney:
        return Exceeds(player.ZelvoMoney_Free(), sums.zelvoMoney += amount, GameDefine::ZELVO_MONEY_FREE_LIMIT,
                       result.isOverZelvoMoney);
    case EPresentType::GameMoney:
        return Exceeds(player.GameMoney(), sums.gameMoney += amount, GameDefine::GAME_MONEY_LIMIT,
                       result.isOverGameMoney);
    case EPresentType::Weapon:
        return Exceeds(player.WeaponSack().Num(), sums.weapons += amount, player.WeaponSack().Limit(),
                       result.isOverWeapon);
    case EPresentType::Item: {
        const std::string itemID = reward.ActualPresentContent();
        if (itemID.empty())
            return Verdict::UnknownItem;
        // Items are limited per master ID, so each ID has its own sum; operator[] starts a new one
        // at zero.
        return Exceeds(player.GetItemHaveNum_ByMasterID(itemID), sums.items[itemID] += amount, GameDefine::ITEM_LIMIT,
                       result.isOverItem);
    }
    case EPresentType::SupportCard:
        return Exceeds(player.SupportCardNum(), sums.supportCards += amount, player.SupCardSack().Limit(),
                       result.isOverSupportCard);
    case EPresentType::Amulet:
        return Exceeds(player.AmuletNum(), sums.amulets += amount, player.AmuletSack().Limit(), result.isOverAmulet);
    default:
        // A kind without a case above is not checked and counts as fitting.
        return Verdict::Fits;
    }
}

void MoveToOver(const std::shared_ptr<UserRecvMailData>& mail, ChackOverItemParam& result)
{
    std::erase(result.canRecvMailList, mail);
    result.overMailList.push_back(mail);
}

} // namespace

void CheckGetOverItem(const RecordList<UserRecvMailData>& mails, ChackOverItemParam& result, bool isGetOne)
{
    using EActionType = ChackOverItemParam::EActionType;
    result.actionType = isGetOne ? EActionType::GetOneItem : EActionType::GetAllItem;
    result.canRecvMailList.insert(result.canRecvMailList.end(), mails.begin(), mails.end());
    result.requestGetMailList.insert(result.requestGetMailList.end(), mails.begin(), mails.end());

    RequestSums sums;
    for (const auto& mail : mails) {
        // A mail without a reward takes up no room, so it stays in the receivable list.
        if (!mail->IsAttachPresent() || !mail->attachmentData->Reward())
            continue;
        const UserRewardData& reward = *mail->attachmentData->Reward();
        const Verdict verdict = Judge(reward, sums, result);
        if (verdict == Verdict::UnknownItem) {
            Log::Warning("存在しないアイテムIDです :{0}", reward.ActualPresentContent());
            return;
        }
        if (verdict == Verdict::Over)
            MoveToOver(mail, result);
    }
}

} // namespace VQX::Menu

/*
 * Reports one stamina meter's changes out of the single event that carries the player's value
 * changes. A meter is first mapped to its two change kinds and its data getter, and the subscribed
 * handler filters by those kinds.
 */
#include "game/ui/menu/dialogs/StaminaFollow.h"

#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"

#include <utility>

namespace VQX::Menu {
namespace {

using EChangeValueType = UserData::EChangeValueType;

struct MeterKinds {
    EChangeValueType value;
    EChangeValueType maximum;
    UserStaminaData& (UserData::*data)() const;
};

MeterKinds KindsOf(StaminaMeter meter)
{
    switch (meter) {
    case StaminaMeter::Quest:
        return {EChangeValueType::QuestStamina, EChangeValueType::QuestStaminaMax, &UserData::QuestStaminaData};
    case StaminaMeter::PvE:
        return {EChangeValueType::PvEStamina, EChangeValueType::PvEStaminaMax, &UserData::PvEStaminaData};
    case StaminaMeter::Raid:
        // Raid leaves the switch for the return below, which gives the function a result on every
        // path.
        break;
    }
    return {EChangeValueType::RaidStamina, EChangeValueType::RaidStaminaMax, &UserData::RaidStaminaData};
}

} // namespace

Subscription FollowStamina(StaminaMeter meter, std::function<void(int now, int maximum)> show)
{
    return GameManager::GetUserData().changeValueEvent.Subscribe(
        [kinds = KindsOf(meter), show = std::move(show)](const UserData::ChangeValue&, const UserData::ChangeValue&,
                                                         EChangeValueType kind) {
            // A new maximum counts as a change too: for the PvE meter, PvEStaminaMax passes and
            // QuestStamina is dropped.
            if (kind != kinds.value && kind != kinds.maximum)
                return;
            const UserStaminaData& data = (GameManager::GetUserData().*kinds.data)();
            show(data.NowValue(), data.MaxValue());
        });
}

void StopFollowingStamina(Subscription& subscription)
{
    // The exchange leaves the caller's subscription empty, so a repeated call has no old one to
    // hand over.
    GameManager::GetUserData().changeValueEvent.Unsubscribe(std::exchange(subscription, {}));
}

} // namespace VQX::Menu

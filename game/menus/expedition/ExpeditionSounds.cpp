/*
 * Plays the expedition's effects and voice lines and draws who speaks. DrawSpeaker may return an
 * empty ID, which PlayLine takes as silence, so the two can be chained without a check. Effects
 * have a channel of their own, which stopping the voice leaves alone.
 */
#include "game/menus/expedition/ExpeditionSounds.h"

#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/menus/expedition/MenuExpeditionCtrl.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/UIDefine.h"

#include <fmt/format.h>
#include <vector>

namespace VQX::Menu::ExpeditionSounds {
namespace {

constexpr int SpeakerWeight = 10;

} // namespace

void PlaySE(const std::string& cueName)
{
    SoundManager::PlaySound(SE_BANK_EXPEDITION, cueName, CH_SE);
}

std::string SECueName(int number)
{
    return fmt::format("SE_OUI_EXPEDITION_{:04}", number);
}

std::string DrawSpeaker(const Members& members)
{
    std::vector<int> weights;
    bool anyone = false;
    for (const auto& card : members) {
        const bool speaks = card && card->readMasterSupCard;
        // Empty places keep a weight of 0 so that the drawn index fits members: with places 0 and
        // 2 filled, the weights are 10, 0, 10, 0 and index 2 means the third place.
        weights.push_back(speaks ? SpeakerWeight : 0);
        anyone = anyone || speaks;
    }
    // Returns before the draw, which would otherwise get nothing but zero weights.
    if (!anyone)
        return {};
    const int index = UIDefine::GetRandomIndex(weights);
    if (index < 0 || index >= std::ssize(members) || !members[index] || !members[index]->readMasterSupCard)
        return {};
    return members[index]->readMasterSupCard->SubCharacterMasterID();
}

void PlayLine(const std::string& characterId, int line)
{
    if (characterId.empty())
        return;
    SoundManager::StopSound(CH_VOICE);
    SoundManager::PlaySound(MenuExpeditionCtrl::CreateBankName(characterId),
                            MenuExpeditionCtrl::GetVoiceCueName(characterId, line), CH_VOICE);
}

} // namespace VQX::Menu::ExpeditionSounds

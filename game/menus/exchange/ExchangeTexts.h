#pragma once

#include "engine/base/DateTime.h"
#include "game/Prelude.h"

#include <string>

namespace VQX {
class RectTransformGroup;
class UserItemExchangeData;
class UserPresentData;
} // namespace VQX

// The texts that the exchange's rows and dialogs share.
namespace VQX::Menu::ExchangeTexts {

// The reward's name, with "×" and the amount when there is more than one.
std::string RewardName(const UserPresentData& present);
// "-" and "-" for an offer without a limit; else what is left of it and the limit.
void ShowRemaining(RectTransformGroup& counter, const UserItemExchangeData& entry);
// "M/d H:mm": no leading zeros but in the minute.
std::string ShortDate(DateTime date);
// "残り2日", "残り6時間", "残り25分", or "終了" once the time has passed.
std::string CountDown(TimeSpan left);
bool IsOver(TimeSpan left);

} // namespace VQX::Menu::ExchangeTexts

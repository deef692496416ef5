#pragma once

#include "engine/base/DateTime.h"
#include "game/data/player/rewards/UserMailSack.h"

#include <string>

// The texts that the present box and its windows make from a mail.
namespace VQX::Menu::PresentTexts {

// What an attachment is, with "×"-like menu text `signTextID` and the amount when there is more than one. Empty for a
// mail without one.
std::string AttachmentName(const UserRecvMailData& mail, std::string_view signTextID);

// The list's time left: days, else hours, else minutes, each by its menu text; "-" past a thousand days.
std::string KeepTimeLimit(TimeSpan rest);

// The detail's time left, such as "あと3時間", or "期限切れ" once the mail has expired.
std::string RestTime(const UserRecvMailData& mail);

// The detail's date: the receipt's for a received mail, else the sending's.
std::string DetailDate(const UserRecvMailData& mail);

} // namespace VQX::Menu::PresentTexts

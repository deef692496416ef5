#pragma once

#include "engine/scene/Task.h"
#include "game/core/run/ContactResult.h"

namespace VQX {
class UserQuestClassificationData;
}

// What the two flows share that open a locked chapter, for a while, with key items.
namespace VQX::Flow::LockQuest {

struct Settings {
    std::shared_ptr<UserQuestClassificationData> questData;
};

enum class state { Success, Cancel, Contact_Error };

struct Result {
    LockQuest::state state = LockQuest::state::Cancel;
    ContactResult contactResult;
};

using EndCallback = std::function<void(const Result&)>;

} // namespace VQX::Flow::LockQuest

// With too few keys it offers the key shop. Buying some there does not open the chapter yet.
namespace VQX::Flow::FlowLockDailyQuest {

using namespace LockQuest;

Task Execute(Settings settings, EndCallback callback);

} // namespace VQX::Flow::FlowLockDailyQuest

namespace VQX::Flow::FlowLockSpecialQuest {

using namespace LockQuest;

Task Execute(Settings settings, EndCallback callback);

} // namespace VQX::Flow::FlowLockSpecialQuest

/*
 * Queues work for a later frame and marks its operation as done once the work has run.
 */
#include "engine/assets/Operation.h"

#include "engine/base/Fault.h"
#include "engine/scene/Frame.h"

namespace Engine {

Operation::~Operation() = default;

std::shared_ptr<Operation> Operation::Start(std::function<void()> work)
{
    auto operation = std::make_shared<Operation>();
    Post(operation, std::move(work));
    return operation;
}

void Operation::Post(std::shared_ptr<Operation> operation, std::function<void()> work)
{
    // The closure shares ownership, so the operation lives until then even if its caller lets go.
    Frame::Post([operation = std::move(operation), work = std::move(work)] {
        RunGuarded("loading", work);
        operation->Complete();
    });
}

} // namespace Engine

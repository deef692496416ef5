#pragma once

#include <functional>
#include <memory>

namespace Engine {

// Work that ends in the I/O phase of a later frame. A task can await it.
class Operation {
public:
    virtual ~Operation();

    // Does `work` in the next frame's I/O phase.
    static std::shared_ptr<Operation> Start(std::function<void()> work);

    bool IsDone() const { return isDone; }

protected:
    // The operation is done afterwards, even if the work throws.
    static void Post(std::shared_ptr<Operation> operation, std::function<void()> work);

    void Complete() { isDone = true; }

private:
    bool isDone = false;
};

} // namespace Engine

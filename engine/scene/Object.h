#pragma once

#include <memory>

namespace Engine {

template <class T>
class Ref;

// Whatever a Ref can point at: scenes, their objects and the objects' components, and any owner whose parts hold it
// across waits, so that a part can tell when its owner has gone.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False once destroyed. The memory stays until the end of that frame, and for as long as somebody keeps it.
    bool IsAlive() const { return *isAlive; }

    // Shared ownership of the memory. It does not delay destruction.
    std::shared_ptr<Object> Keep() { return shared_from_this(); }

protected:
    Object();

    // Kills every handle and gives the memory to the frame loop to free.
    void Retire();

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> isAlive;
};

} // namespace Engine

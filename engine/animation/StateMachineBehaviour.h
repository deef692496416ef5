#pragma once

#include "engine/assets/Asset.h"

#include <memory>

namespace Engine {

class Animator;
struct AnimatorStateInfo;

// Code that a state of a controller carries: its hooks run as an animator enters the state, evaluates it, and leaves
// it. A behaviour is a data asset that states name; every animator runs copies of its own, one for each state, so
// what a behaviour keeps belongs to one state of one animator. The hooks run after the pose and the events of the
// evaluation in which the animator noticed the change.
class StateMachineBehaviour : public Resource {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

    virtual std::shared_ptr<StateMachineBehaviour> MakeCopy() const = 0;
};

// The base of a behaviour of the class `Derived`, which it copies.
template <class Derived>
class StateBehaviour : public StateMachineBehaviour {
public:
    std::shared_ptr<StateMachineBehaviour> MakeCopy() const override
    {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Engine

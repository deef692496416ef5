/*
 * Accepts store requests and lets them lapse: each starts a task on the registered component that
 * ends after one frame, with the arguments and callback ignored. StartRequest dereferences that
 * component, so it must exist before the first request.
 */
#include "game/title/platform/Purchase.h"

#include "engine/base/PerRun.h"

namespace VQX::Kavo {
namespace {

PerRun<Ref<Purchase>> instPurchase;

Task EndUnanswered()
{
    co_await NextFrame();
}

void StartRequest()
{
    (*instPurchase)->Start(EndUnanswered());
}

} // namespace

void Purchase::OnCreate()
{
    if (*instPurchase)
        GetGameObject()->Destroy();
    else
        *instPurchase = this;
}

void Purchase::Initialize(const std::string&, const ResponseCallback&)
{
    StartRequest();
}

void Purchase::StartInAppPurchase(const std::string&, const ResponseCallback&)
{
    StartRequest();
}

void Purchase::StartConsume(const ResponseCallback&)
{
    StartRequest();
}

} // namespace VQX::Kavo

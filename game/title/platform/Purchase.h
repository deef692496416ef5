/*
 * Declares a store facade whose queries return constants and whose request functions take a
 * callback that goes unused.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX::Kavo {

// Declared ahead because Purchase names it in ResponseCallback, while its own definition needs
// Purchase::enState and so has to follow the class.
struct ResponsePurchase;

// The SDK's facade for the store. This edition sells nothing: no purchase is ever pending, and no callback is called.
class Purchase : public Component {
public:
    enum class enState { Idle, Connecting, Success, Error, Cancel, NotAllowed, Deferred, InvalidStoreCache };
    using ResponseCallback = std::function<void(const ResponsePurchase&)>;

    static void Initialize(const std::string& publicKey, const ResponseCallback& callback);
    static void StartInAppPurchase(const std::string& productId, const ResponseCallback& callback);
    static void StartConsume(const ResponseCallback& callback);
    static void AlreadyOwnedInfo() {}
    static void EndPurchase() {}

    static bool IsActive() { return false; }
    // Together with IsActive this makes a polling caller see a finished request at once, even
    // straight after StartInAppPurchase. Success does not mean that something was bought: the
    // product id and receipt stay empty.
    static enState GetState() { return enState::Success; }
    static std::string GetProductId() { return {}; }
    static std::string GetTransactionId() { return {}; }
    static std::string GetReceipt() { return {}; }
    static std::string GetSignature() { return {}; }

protected:
    void OnCreate() override;
};

struct ResponsePurchase {
    Purchase::enState State = Purchase::enState::Idle;
};

} // namespace VQX::Kavo

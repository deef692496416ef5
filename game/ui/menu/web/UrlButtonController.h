#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace VQX::Menu {

// Makes the button on its object a link, which opens in the browser. One without a web address does nothing.
class UrlButtonController : public Component {
public:
    void ListFields(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void OpenLink();

    std::string url;
};

} // namespace VQX::Menu

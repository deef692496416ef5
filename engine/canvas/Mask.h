#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Shows the graphics below its object only where the object's own graphic is mostly opaque. Masks nest four deep.
class Mask : public Component {
public:
    void ListFields(Fields& fields) override;

    bool ShowsGraphic() const { return showGraphic; }
    void SetShowGraphic(bool shows) { showGraphic = shows; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool showGraphic = true;
};

// Shows the graphics below its object only inside its rectangle, or the upright box around it if it is turned.
// Unlike a Mask it costs nothing to draw.
class RectMask : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

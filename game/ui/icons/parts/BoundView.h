#pragma once

#include "engine/scene/Component.h"
#include "game/ui/icons/IconFwd.h"

namespace VQX {

// An icon, row or panel that finds its parts by path, once: when it is created, or at the first call that needs them.
// A part that its template lacks is left out.
class BoundView : public Component {
protected:
    void OnCreate() override { Awake(); }
    void Awake();
    virtual void BindParts() = 0;

private:
    bool isAwake = false;
};

// A view that is seen only while its owner wants it and it has something to show.
class RecordView : public BoundView {
public:
    void SetActive(bool active);
    bool IsActive() const { return isActive; }

protected:
    bool IsSetData() const { return isSetData; }
    void SetFilled(bool filled);
    virtual void RefreshActive();

private:
    bool isActive = true;
    bool isSetData = true;
};

} // namespace VQX

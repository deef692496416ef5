#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <typeindex>
#include <vector>

namespace Engine {
class Camera;
}

namespace VQX {

// Switches the image filters of its camera by the player's battle quality, and picks the antialiasing algorithm.
class OstrelFilterConfig : public Component {
public:
    enum class EMode { On, Off, Def };
    enum class EAntialiasingQuality { Default, High };

    // One filter of the camera, and what the configuration wants of it.
    class CameraFilterInfo {
    public:
        CameraFilterInfo(Ref<Component> filter, bool isEnabled);

        EMode Mode() const { return mode; }
        void SetMode(EMode value) { mode = value; }
        bool IsEnabled() const { return mode == EMode::On || (mode == EMode::Def && isInitialEnabled); }
        // False when the device cannot run a filter that should be on.
        bool Apply(const Ref<Camera>& inCamera) const;

        EMode mode = EMode::Def;
        bool isInitialEnabled = false;
        Ref<Component> behaviour;
        std::type_index filterType;
    };

    void ListFields(Fields& fields) override;

    void UpdateFilterFromConfig();
    void ApplyFilters();
    template <class T>
    void SetMode(EMode inMode)
    {
        SetMode(typeid(T), inMode);
    }
    void SetMode(std::type_index inType, EMode inMode);

    EAntialiasingQuality AAQuality = EAntialiasingQuality::Default;
    Ref<Camera> targetCamera;
    bool isAwake = false;
    std::vector<CameraFilterInfo> filterInfos;

protected:
    void OnStart() override;

private:
    void Awake();
    void _initFilterList();
};

} // namespace VQX

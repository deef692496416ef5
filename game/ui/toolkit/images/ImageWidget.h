#pragma once

#include "engine/canvas/Graphic.h"
#include "game/Prelude.h"
#include "game/core/run/Hosting.h"

#include <functional>
#include <string>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace VQX {

// What the widgets that load pictures into the Image on their object share. They run one load at a time, hidden, and
// keep the latest request that comes meanwhile. Without a sprite they draw nothing.
class ImageWidget : public MeshEffect {
public:
    Ref<Image> ImageSystem();
    Asset<Sprite> ActiveMainSprite();

    bool IsLoading() const { return isLoading; }
    void SetLoading(bool loading);
    // Goes on in the frame that the widget's running load ends, or at once without one or once the widget is gone. A
    // waiter that looks at IsLoading goes on a frame later, since the load runs on a task started after it.
    static Task AwaitLoaded(Ref<ImageWidget> widget);
    // How the loads from bundles take the bundle manager's end (see GameManager::Pace): a picture that a screen waits
    // for before it shows itself can take it at once.
    void SetLoadPace(GameManager::Pace pace) { loadPace = pace; }
    // The bundle of the picture that is shown or being loaded; empty for one from elsewhere.
    const std::string& BundleName() const { return assetBundleName; }
    // Whether the owner wants the picture seen.
    bool IsEnable() const { return isEnable; }
    void SetEnable(bool enable);

    // Without an Image: white, 0, and nothing.
    Color GetColor();
    void SetColor(Color color);
    float GetAlpha();
    void SetAlpha(float alpha);
    void SetRaycastTarget(bool isTarget);
    void SetNativeSize();

    // The forms of two components keep z.
    Vector3 GetLocalPosition() const;
    void SetLocalPosition(Vector3 position) const;
    void SetLocalPosition(Vector2 position) const;
    void SetLocalScale(Vector3 scale) const;
    void SetLocalScale(Vector2 scale) const;

    void ModifyMesh(VertexList& vertices) override;

protected:
    void OnCreate() override;

    // Runs SetUp once: at creation, or at the first call that needs it.
    void Awake();
    virtual void SetUp() {}
    bool IsAwaked() const { return isAwaked; }

    void RefreshVisibility();
    // A load runs on the hub, so that it outlasts the hiding of the widget.
    void StartLoad(Task load);

    GameManager::Pace LoadPace() const { return loadPace; }

    // Keeps the request for the end of the running load; false when there is no load to wait for.
    bool Defer(std::function<void()> request);
    bool HasDeferred() const { return static_cast<bool>(reserveParam); }
    void DropDeferred() { reserveParam = nullptr; }
    void RunDeferred();

    // Of the picture that is shown or being loaded.
    std::string assetBundleName;
    std::string assetName;

private:
    Ref<Image> imageSystem;
    std::function<void()> reserveParam;
    TaskHandle runningLoad;
    GameManager::Pace loadPace = GameManager::Pace::NextLook;
    bool isLoading = false;
    bool isEnable = true;
    bool isAwaked = false;
};

} // namespace VQX

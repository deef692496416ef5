#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace VQX {

class ImageAssetController;
class TextController;

// Gives several pictures and labels one colour, which a clip can animate. The scene's colour is not applied.
class ColorGroupSet : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor);

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override { oldCol = color; }
    void OnUpdate() override;

private:
    Color color = Color::White();
    std::vector<Ref<ImageAssetController>> images;
    std::vector<Ref<TextController>> texts;
    Color oldCol = Color::White();
};

// Makes several pictures and labels pick the same entry of their palettes.
class ColorGroupSimple : public Component {
public:
    // A negative index picks nothing.
    void SetGroup(int index, bool force = false);
    int UseColorIndex() const { return useColorIndex; }
    // Only stores it.
    void SetUseColorIndex(int index) { useColorIndex = index; }

    void ListFields(Fields& fields) override;

private:
    int useColorIndex = -1;
    std::vector<Ref<ImageAssetController>> images;
    std::vector<Ref<TextController>> texts;
};

} // namespace VQX

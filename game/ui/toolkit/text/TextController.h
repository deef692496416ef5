#pragma once

#include "engine/canvas/Graphic.h"
#include "game/Prelude.h"
#include "game/ui/toolkit/text/TextSwitch.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace VQX {

// The label of every screen: it sets the Text on its object, whose tags it switches off, and adds letter spacing,
// vertical writing, a palette and alternating texts. Without a Text it does nothing.
class TextController : public MeshEffect, public TextSwitch {
public:
    std::string GetText();
    void SetText(std::string text);
    void SetFontSize(int size);
    // Shows or hides the label's object.
    void SetEnable(bool enable) { SetActive(enable); }

    // The palette's colour while one is chosen, else the graphic's.
    Color TextColor();
    // The colour that the label was created with.
    Color BaseTextColor();
    void SetTextColor(Color color);
    // Keeps the alpha.
    void SetTextColorRGB(Color color);
    void SetTextColorDefault();
    // Picks a colour of the palette. Any other index picks none, and leaves the colour as it is.
    void SetTextColor(int textColorIndex, bool forceRefresh = false);
    int UseTextColorIndex() const;
    void SetUseTextColorIndex(int index);

    // Shows a value that is about to change: the new one and the difference in turn, until ClearSwitch.
    void SetDiffernceParam(int before, int after, bool addPlus = false);

    int Spacing() const { return spacing; }
    void SetSpacing(int units);
    // Turns each letter a quarter turn to the left, for a label that is turned to the right.
    bool IsRotate() const { return isRotate; }
    void SetRotate(bool rotates);
    void SetVerticesDirty() { RebuildGraphic(); }

    Ref<Text> TextSystem();
    Ref<RectTransform> GetRectTransform() const;

    void ListFields(Fields& fields) override;
    void ModifyMesh(VertexList& vertices) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SpreadLetters(VertexList& vertices) const;
    void RotateLetters(VertexList& vertices) const;

    int spacing = 0;
    bool isRotate = false;
    // The characters that vertical writing leaves as they are.
    std::string nonrotatableCharacters;
    float useTextColorIndex = -1;
    std::vector<Color> textColorList;

    Ref<Text> mTextSystem;
    Color baseTextColor = Color::White();
};

// For labels that may be absent.
namespace ExtTextController {

void SetText_Safe(Ref<TextController> self, std::string text);
void SetTextColor_Safe(Ref<TextController> self, Color color);
void SetTextColorRGB_Safe(Ref<TextController> self, Color color);
void SetFontSize_Safe(Ref<TextController> self, int size);

} // namespace ExtTextController
} // namespace VQX

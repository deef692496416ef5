#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

enum class ImageType {
    // Stretches the whole sprite.
    Simple,
    // Keeps the sprite's border at its size, if it has one.
    Sliced,
    // Like Sliced, but shows only a part.
    Filled,
};
EnumNames NamesOf(ImageType);

// Where the shown part of a filled image begins. A radial fill sweeps once round, from that side's middle.
enum class FillOrigin { Left, Top, Right, Bottom };
EnumNames NamesOf(FillOrigin);

// Shows a sprite, or without one a rectangle of its colour.
class Image : public Graphic, public LayoutSource {
public:
    void ListFields(Fields& fields) override;

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> newSprite);
    ImageType Type() const { return type; }
    void SetType(ImageType newType);
    // Fits the sprite into the rectangle without stretching it.
    bool PreservesAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool preserves);

    // From 0 to 1.
    float FillAmount() const { return Clamp01(fillAmount); }
    void SetFillAmount(float amount);
    void SetLinearFill(FillOrigin origin);
    void SetRadialFill(FillOrigin origin, bool isClockwise);

    // Gives the rectangle the sprite's size.
    void SetNativeSize();

    const Texture* MainTexture() const override;
    LayoutSize Measure(Axis axis) override;

protected:
    void OnPopulateMesh(VertexList& vertices) override;

private:
    Rect DrawnRect() const;
    SpriteBorder DrawnBorder() const;

    Asset<Sprite> sprite;
    ImageType type = ImageType::Sliced;
    bool preserveAspect = false;
    bool fillCenter = true;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool radial = false;
    bool clockwise = true;
};

} // namespace Engine

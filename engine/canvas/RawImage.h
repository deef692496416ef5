#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

// Shows a part of a texture, or without one a rectangle of its colour. Beyond its edges the texture repeats.
class RawImage : public Graphic {
public:
    void ListFields(Fields& fields) override;

    const Asset<Texture>& GetTexture() const { return texture; }
    void SetTexture(Asset<Texture> newTexture) { texture = std::move(newTexture); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(const Rect& rect);

    // Gives the rectangle one unit for each pixel shown.
    void SetNativeSize();

    const Texture* MainTexture() const override { return texture.Get(); }

protected:
    void OnPopulateMesh(VertexList& vertices) override;

private:
    Asset<Texture> texture;
    Rect uvRect = WholeTexture;
};

} // namespace Engine

#include "game/ui/toolkit/fades/FadeUI.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"

namespace VQX {

VQX_COMPONENT(FadeUI, "VQX.FadeUI");

void FadeUI::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, cutoutRange, mat, rt, texture, maskTexture);
}

// The mask needs no refreshing: it reads its texture each time that it is drawn.
void FadeUI::OnUpdate()
{
    if (!mat || !rt || std::exchange(beforeCutoutRange, cutoutRange) == cutoutRange)
        return;
    mat->SetFloat("_Range", cutoutRange);
    mat->SetTexture("_MaskTex", maskTexture);
    Graphics::Blit(texture.Get(), *rt, mat.Get());
}

} // namespace VQX

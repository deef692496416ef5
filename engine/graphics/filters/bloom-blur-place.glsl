// In bloom-lit-box.glsl, which the registration puts beside this.
void PlaceOnLitBox(vec2 widen, vec2 perGlowPixel, vec2 size);
// x, y: how far the light has spread from the lit box of the bright pass, in pixels of the glow, once this pass has
// spread it; z, w: the glow's size.
uniform vec4 _Spread;
void Place()
{
    PlaceOnLitBox(_Spread.xy, vec2(1.0), _Spread.zw);
}

// In bloom-lit-box.glsl, which the registration puts beside this.
void PlaceOnLitBox(vec2 widen, vec2 perGlowPixel, vec2 size);
// x, y: pixels of the view to a pixel of the glow; z, w: the view's size in pixels.
uniform vec4 _GlowToView;
// The view's pixels beside the lit box still take in its rim as they read between the glow's pixels.
void Place()
{
    PlaceOnLitBox(vec2(1.0), _GlowToView.xy, _GlowToView.zw);
}

// One quad over the viewport, as a fan from its lower left corner: the order of the corners decides how a software
// device rounds the picture's coordinates at each pixel, and this one rounds them as its own blits do.
layout(location = 0) in vec2 inCorner;
out vec2 uv;
void main()
{
    uv = inCorner * 0.5 + 0.5;
    gl_Position = vec4(inCorner, 0.0, 1.0);
}

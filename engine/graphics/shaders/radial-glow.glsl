// Whole at the middle of the ellipse in the rectangle, KneeCover of it at Knee of the way to the rim, nothing from the
// rim on, straight between.
const float Knee = 0.4;
const float KneeCover = 0.4;
vec4 Shade()
{
    float along = length(uv * 2.0 - 1.0);
    float cover = along < Knee ? mix(1.0, KneeCover, along / Knee)
                               : KneeCover * max(1.0 - (along - Knee) / (1.0 - Knee), 0.0);
    return color * cover;
}

vec4 Shade() { return MainPicture() * color; }

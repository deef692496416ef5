vec4 Shade() { return vec4(vec3(Nearness()), 1.0); }

# Writes the text of SOURCE into OUTPUT as a C++ raw string literal, so that a program carries it and reads no file
# for it at run time. The literal begins with a line break, so that the text's first line is its line 1 after the
# `#line 0` that the shaders' preambles end with.
file(READ ${SOURCE} text)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "R\"embedded(\n@text@)embedded\"\n" @ONLY)

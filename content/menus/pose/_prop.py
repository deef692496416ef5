# The prop of the third pose: a paper lantern on a short cord, held up in a warden's free hand. Its origin is where
# the hand grips the cord, so that the lantern hangs below the node it is put on.

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "models", "_blender"))

import export
import shapes
from shapes import hex_colour, material
from mathutils import Vector

UNLIT = "unlit"

out, settings = export.arguments()
export.empty_scene()
paper = material("PROP_lantern_paper", hex_colour("#ffcf7a"), hex_colour("#e89a48"), outline=0.004, shader=UNLIT)
wood = material("PROP_lantern_wood", hex_colour("#5a3a2a"), hex_colour("#3a2418"), outline=0.003)
cord = material("PROP_lantern_cord", hex_colour("#c23a3a"), hex_colour("#7a2020"), outline=0.0)
# A little larger than life, so that it reads at the distance of a group photo.
SIZE = 1.7
parts = [
    shapes.tube("cord", [Vector((0, 0, 0)), Vector((0, 0, -0.06))], [(0.004, 0.004), (0.004, 0.004)], cord, segments=5),
    shapes.tube("cap_top", [Vector((0, 0, -0.06)), Vector((0, 0, -0.075))], [(0.04, 0.04), (0.045, 0.045)], wood, segments=10),
    shapes.ellipsoid("paper", Vector((0, 0, -0.15)), (0.075, 0.075, 0.085), paper, rings=8, segments=12),
    shapes.tube("cap_bottom", [Vector((0, 0, -0.225)), Vector((0, 0, -0.24))], [(0.045, 0.045), (0.04, 0.04)], wood, segments=10),
]
for part in parts:
    part.scale = (SIZE, SIZE, SIZE)
prop = shapes.join(settings["name"], parts)
prop["shadowCasting"] = "off"
export.write_glb(out)

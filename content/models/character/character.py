# A character on the base skeleton, from her row of the characters' table: body, face, hair, dress and sword, with
# the clips idle, attack and look.

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "_blender"))

import clips
import export
import hull
import parts
import rig

out, settings = export.arguments()
look = settings["look"]
export.empty_scene()
armature = rig.build_armature()
parts.body(armature)
face = parts.face(armature, look)
parts.hair(armature, look)
parts.dress(armature, look)
parts.sword(armature, settings.get("sword", "SWD_0001"))
hull.add_hulls()
clips.make_all(armature, face)
export.write_glb(out)

# Running a model script: its arguments, an empty scene, and the glTF binary it writes.

import json
import sys

import bpy


def arguments():
    """What the packer passes after "--": the output file and the declaration's settings as JSON."""
    args = sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else []
    if len(args) != 2:
        raise SystemExit("usage: blender -b -P script.py -- OUT.glb SETTINGS_JSON")
    return args[0], json.loads(args[1])


def empty_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = 30


def write_glb(path):
    bpy.ops.export_scene.gltf(
        filepath=path,
        export_format="GLB",
        export_yup=True,
        export_extras=True,
        export_skins=True,
        export_morph=True,
        export_morph_normal=False,
        export_animations=True,
        export_nla_strips=True,
        export_force_sampling=True,
        export_frame_step=1,
        export_def_bones=False,
        export_apply=False,
        export_texcoords=True,
        export_colors=False,
        export_cameras=False,
        export_lights=False,
    )

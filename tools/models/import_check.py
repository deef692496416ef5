# Opens the models of packed bundles in Blender's own glTF importer, as the files stand, and says what it found: a
# check that they are proper glTF, and a way to compare what another engine makes of them with what ours does.
#
#     blender --background --factory-startup --python tools/models/import_check.py -- BUNDLE...

import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import Path

import numpy

# The importer of Blender 3.4 still uses an alias that newer numpy has dropped.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

import bpy


def models_of(bundle):
    """(name, bytes) of each model in a bundle: the index lists the assets, each stored under its number."""
    with zipfile.ZipFile(bundle) as archive:
        index = ElementTree.fromstring(archive.read("index.xml"))
        for number, asset in enumerate(index.findall("asset")):
            if asset.get("kind") == "model":
                yield asset.get("name"), archive.read(str(number))


def describe(name, data):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / f"{name}.glb"
        path.write_bytes(data)
        if bpy.ops.import_scene.gltf(filepath=str(path)) != {"FINISHED"}:
            raise RuntimeError(f"{name}: Blender's importer refused it")
    meshes = [o for o in bpy.data.objects if o.type == "MESH"]
    armatures = [o for o in bpy.data.objects if o.type == "ARMATURE"]
    joints = sum(len(a.data.bones) for a in armatures)
    shapes = sum(len(m.data.shape_keys.key_blocks) - 1 for m in meshes if m.data.shape_keys)
    triangles = sum(sum(len(p.vertices) - 2 for p in m.data.polygons) for m in meshes)
    clips = sorted(a.name for a in bpy.data.actions)
    if not meshes:
        raise RuntimeError(f"{name}: no mesh came in")
    print(f"{name}: {len(meshes)} meshes, {triangles} triangles, {joints} joints, {shapes} shapes, "
          f"{len(bpy.data.materials)} materials, clips: {', '.join(clips) or 'none'}")


bundles = sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else []
count = 0
for bundle in bundles:
    for name, data in models_of(bundle):
        describe(name, data)
        count += 1
if count == 0:
    raise SystemExit("no models in the bundles given")

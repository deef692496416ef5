# A void (虚): the night's shapeless enemy, standing on the base skeleton so that the battle's motions play on it. A
# dark, ragged body under a hooded shroud, with a pale mask and two glowing eyes.

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "_blender"))

from mathutils import Vector

import export
import parts
import rig
import shapes
from shapes import hex_colour, material

LOOKS = {
    "small": {"body": "#2b2340", "shroud": "#3b2d57", "trim": "#7a4fb8", "eyes": "#ffb347"},
    "gate": {"body": "#2a1c22", "shroud": "#4a2230", "trim": "#c2404e", "eyes": "#ffe066"},
}


def shroud(joints, look):
    """A hooded cloak from the head to below the knees, torn at its hem, swinging with the spine and legs."""
    mat = material("EN_shroud", hex_colour(look["shroud"]), hex_colour(look["body"]), outline=0.008)
    rings = [1.52, 1.44, 1.36, 1.3, 1.22, 1.08, 0.9, 0.7, 0.5, 0.36]
    radii = [(0.08, 0.08), (0.12, 0.12), (0.115, 0.11), (0.1, 0.09), (0.2, 0.15), (0.24, 0.17), (0.27, 0.19),
             (0.31, 0.22), (0.35, 0.25), (0.39, 0.28)]
    cloak = shapes.tube("shroud", [(0, 0.01, z) for z in rings], radii, mat, segments=20, closed=(True, False))
    # A ragged hem: every other column hangs lower.
    for vertex in cloak.data.vertices:
        if vertex.co.z < 0.4:
            angle = math.atan2(vertex.co.y, vertex.co.x)
            vertex.co.z -= 0.06 * (0.5 + 0.5 * math.sin(angle * 7))
    bones = [("j_head", joints["j_head"], joints["j_head"] + Vector((0, 0, 0.2))),
             ("j_neck", joints["j_neck"], joints["j_head"]),
             ("j_chest", joints["j_chest"], joints["j_neck"]),
             ("j_spine", joints["j_spine"], joints["j_chest"]),
             ("j_hip", joints["j_hip"], joints["j_spine"])]
    for side in "LR":
        bones.append((f"j_upleg_{side}", joints[f"j_upleg_{side}"], joints[f"j_leg_{side}"]))
        bones.append((f"j_leg_{side}", joints[f"j_leg_{side}"], joints[f"j_foot_{side}"]))
    return shapes.weigh(cloak, bones, sharpness=4.0)


def mask(joints, look):
    """A pale oval mask under the hood, with two glowing eyes and a trim across the brow."""
    head = joints["j_head"] + Vector((0, 0, 0.09))
    pale = material("EN_mask", hex_colour("#e8e2d6"), hex_colour("#a89f94"), outline=0.005)
    glow = material("EN_eyes", hex_colour(look["eyes"]), hex_colour(look["eyes"]), outline=0.0, shader="unlit")
    trim = material("EN_trim", hex_colour(look["trim"]), hex_colour(look["body"]), outline=0.0)
    pieces = [shapes.ellipsoid("mask", head + Vector((0, -0.075, 0)), (0.075, 0.03, 0.095), pale)]
    for s in (-1, 1):
        pieces.append(shapes.ellipsoid(f"eye{s}", head + Vector((0.03 * s, -0.104, 0.015)), (0.016, 0.008, 0.01), glow))
    pieces.append(shapes.tube("brow", [head + Vector((-0.07, -0.09, 0.05)), head + Vector((0.07, -0.09, 0.05))],
                              [(0.008, 0.008), (0.008, 0.008)], trim, segments=8))
    return [shapes.rigid(piece, "j_head") for piece in pieces]


def claws(joints, look):
    """Long dark fingers: the void holds no sword."""
    mat = material("EN_claw", hex_colour(look["trim"]), hex_colour(look["body"]), outline=0.004)
    pieces = []
    for side in "LR":
        hand = joints[f"j_hand_{side}"]
        for k in range(3):
            spread = (k - 1) * 0.02
            tip = hand + Vector((spread, -0.02, -0.14))
            claw = shapes.tube(f"claw{side}{k}", [hand, tip], [(0.009, 0.009), (0.002, 0.002)], mat, segments=6)
            pieces.append(shapes.rigid(claw, f"j_hand_{side}"))
    return pieces


def void(name, look):
    armature = rig.build_armature(name)
    joints = rig.positions()
    body = parts.body(armature)
    dark = material("EN_body", hex_colour(look["body"]), hex_colour("#120d1a"), outline=0.006)
    body.data.materials.clear()
    body.data.materials.append(dark)
    pieces = [shroud(joints, look)] + mask(joints, look) + claws(joints, look)
    shapes.bind(shapes.join("EN_SHROUD", pieces), armature)


out, settings = export.arguments()
export.empty_scene()
void(settings["name"], LOOKS[settings.get("part", "small")])
export.write_glb(out)

# The things that may stand in the corridor before a rare card's door (`part` picks one): a birdcage on a stand, a
# chest of drawers, a framed picture on an easel, and Pemmo, the round little keeper of the gallery who appears when
# the very rarest cards come.

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "_blender"))

import export
import shapes
from shapes import hex_colour, material, shade
from mathutils import Vector

UNLIT = "unlit"


def toon(name, colour, outline=0.006, factor=0.72):
    c = hex_colour(colour)
    return material(f"PROP_{name}", c, shade(c, factor), outline=outline)


def box(name, centre, half, mat):
    x, y, z = half
    corners = [Vector((sx * x, sy * y, sz * z)) + Vector(centre) for sz in (-1, 1) for sy in (-1, 1) for sx in (-1, 1)]
    faces = [(0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)]
    return shapes.new_object(name, corners, faces, [mat])


def birdcage():
    gold = toon("cage", "#d8b04a", outline=0.004)
    wood = toon("stand", "#6b4630")
    bird = toon("bird", "#f2f0e8", outline=0.004)
    beak = toon("beak", "#f0a030", outline=0.0)
    pieces = [shapes.tube("stand", [(0, 0, 0), (0, 0, 0.9)], [(0.03, 0.03), (0.025, 0.025)], wood, segments=8),
              shapes.lathe("stand_foot", [(0.02, 0.06), (0.22, 0.0)], wood, segments=16),
              shapes.lathe("cage_floor", [(0.0, 0.9), (0.22, 0.9), (0.23, 0.93), (0.0, 0.93)], gold, segments=20)]
    for k in range(12):
        a = 2 * math.pi * k / 12
        bottom = Vector((math.cos(a) * 0.21, math.sin(a) * 0.21, 0.93))
        top = Vector((math.cos(a) * 0.12, math.sin(a) * 0.12, 1.35))
        pieces.append(shapes.tube(f"bar{k}", [bottom, bottom + Vector((0, 0, 0.3)), top], [(0.006, 0.006)] * 3, gold,
                                  segments=5))
    pieces.append(shapes.ellipsoid("dome", (0, 0, 1.36), (0.12, 0.12, 0.06), gold, rings=6, segments=12))
    pieces.append(shapes.torus("hook", (0, 0, 1.46), 0.04, 0.008, gold, axis="x", segments=12, sides=5))
    pieces.append(shapes.ellipsoid("bird", (0, 0, 1.05), (0.05, 0.07, 0.05), bird, rings=6, segments=10))
    pieces.append(shapes.ellipsoid("bird_head", (0, -0.05, 1.1), (0.035, 0.035, 0.035), bird, rings=6, segments=10))
    pieces.append(shapes.ellipsoid("bird_beak", (0, -0.085, 1.1), (0.01, 0.015, 0.01), beak, rings=4, segments=6))
    return pieces


def drawer():
    wood = toon("drawer", "#8a5a3a")
    front = toon("drawer_front", "#a46e46", outline=0.004)
    brass = toon("knob", "#e0b84f", outline=0.0)
    pieces = [box("body", (0, 0, 0.5), (0.42, 0.24, 0.45), wood), box("top", (0, 0, 0.97), (0.46, 0.27, 0.03), wood)]
    for k in range(3):
        z = 0.22 + k * 0.28
        pieces.append(box(f"front{k}", (0, -0.245, z), (0.38, 0.01, 0.11), front))
        for s in (-1, 1):
            pieces.append(shapes.ellipsoid(f"knob{k}{s}", (s * 0.18, -0.27, z), (0.025, 0.02, 0.025), brass, rings=5,
                                           segments=8))
    for s in (-1, 1):
        for t in (-1, 1):
            pieces.append(box(f"leg{s}{t}", (s * 0.38, t * 0.2, 0.03), (0.035, 0.035, 0.03), wood))
    vase = toon("vase", "#5f8fc8", outline=0.004)
    flower = toon("flower", "#f06a8a", outline=0.0)
    pieces.append(shapes.lathe("vase", [(0.0, 1.25), (0.04, 1.24), (0.07, 1.12), (0.05, 1.0), (0.0, 1.0)], vase,
                               segments=14))
    stem = toon("stem", "#4f8a4a", outline=0.0)
    for k in range(3):
        a = 2 * math.pi * k / 3
        head = Vector((math.cos(a) * 0.05, math.sin(a) * 0.05, 1.3))
        pieces.append(shapes.ellipsoid(f"flower{k}", head, (0.04, 0.04, 0.03), flower, rings=5, segments=8))
        # Each flower on its stem, out of the vase's mouth.
        pieces.append(shapes.tube(f"stem{k}", [(0, 0, 1.2), head], [(0.005, 0.005)] * 2, stem, segments=5))
    return pieces


def picture():
    wood = toon("easel", "#6b4630")
    gold = toon("frame", "#d8b04a", outline=0.004)
    sky = material("PROP_canvas_sky", hex_colour("#8fb8e8"), hex_colour("#8fb8e8"), outline=0.0, shader=UNLIT)
    hill = material("PROP_canvas_hill", hex_colour("#6fa85a"), hex_colour("#6fa85a"), outline=0.0, shader=UNLIT)
    sun = material("PROP_canvas_sun", hex_colour("#ffe08a"), hex_colour("#ffe08a"), outline=0.0, shader=UNLIT)
    pieces = []
    for s in (-1, 1):
        pieces.append(shapes.tube(f"easel_leg{s}", [(s * 0.3, 0.05, 0), (s * 0.08, -0.02, 1.6)],
                                  [(0.02, 0.02)] * 2, wood, segments=6))
    pieces.append(shapes.tube("easel_back", [(0, 0.35, 0), (0, 0.02, 1.5)], [(0.02, 0.02)] * 2, wood, segments=6))
    pieces.append(box("ledge", (0, -0.06, 0.62), (0.36, 0.05, 0.02), wood))
    pieces.append(box("frame", (0, -0.05, 1.0), (0.34, 0.02, 0.38), gold))
    pieces.append(box("canvas", (0, -0.075, 1.02), (0.28, 0.005, 0.32), sky))
    pieces.append(box("canvas_hill", (0, -0.082, 0.82), (0.28, 0.005, 0.12), hill))
    pieces.append(shapes.ellipsoid("canvas_sun", (0.12, -0.085, 1.16), (0.06, 0.004, 0.06), sun, rings=5,
                                   segments=12))
    return pieces


def pemmo():
    """A round, pale keeper with long ears, a little crown and a ribbon: she bounces at the rarest doors."""
    fur = toon("pemmo", "#fff4f6", outline=0.008, factor=0.85)
    pink = toon("pemmo_pink", "#f5a6c0", outline=0.004)
    eye = toon("pemmo_eye", "#3a2a40", outline=0.0)
    gold = toon("pemmo_crown", "#f0c850", outline=0.004)
    pieces = [shapes.ellipsoid("body", (0, 0, 0.36), (0.34, 0.3, 0.34), fur, rings=12, segments=18),
              shapes.ellipsoid("belly", (0, -0.22, 0.2), (0.17, 0.1, 0.13), pink, rings=8, segments=12),
              shapes.ellipsoid("mouth", (0, -0.3, 0.35), (0.03, 0.01, 0.016), eye, rings=5, segments=8)]
    for s in (-1, 1):
        pieces.append(shapes.tube(f"ear{s}", [(s * 0.14, 0, 0.62), (s * 0.22, 0.02, 0.86), (s * 0.26, 0.05, 0.98)],
                                  [(0.07, 0.05), (0.06, 0.045), (0.02, 0.02)], fur, segments=10))
        pieces.append(shapes.ellipsoid(f"eye{s}", (s * 0.11, -0.285, 0.45), (0.035, 0.015, 0.05), eye, rings=6,
                                       segments=8))
        pieces.append(shapes.ellipsoid(f"cheek{s}", (s * 0.2, -0.26, 0.37), (0.045, 0.012, 0.025), pink, rings=5,
                                       segments=8))
        pieces.append(shapes.ellipsoid(f"foot{s}", (s * 0.14, -0.08, 0.04), (0.1, 0.12, 0.05), pink, rings=6,
                                       segments=10))
        # The ribbon on her right ear: two loops.
        pieces.append(shapes.ellipsoid(f"ribbon{s}", (0.2 + s * 0.06, -0.04, 0.74), (0.06, 0.025, 0.04), pink,
                                       rings=5, segments=8))
    pieces.append(shapes.tube("crown", [(0, 0, 0.66), (0, 0, 0.74)], [(0.1, 0.1), (0.1, 0.1)], gold, segments=12))
    for k in range(5):
        a = 2 * math.pi * k / 5
        base = Vector((math.cos(a) * 0.08, math.sin(a) * 0.08, 0.74))
        pieces.append(shapes.tube(f"crown_point{k}", [base, base + Vector((0, 0, 0.07))], [(0.03, 0.03), (0.004, 0.004)],
                                  gold, segments=5))
    return pieces


DOOR_LIGHTS = {
    "white": ["#b8b0a0"],
    "gold": ["#d8a030", "#f0c860"],
    "rainbow": ["#e05a5a", "#e0a040", "#d8d040", "#50c060", "#4080e0", "#8050d0"],
}


def door_light(colours):
    """Light pouring from the door's gap: a fan of rays round a soft halo, drawn additively in the door's plane."""
    pieces = []
    strength = 1.0 if len(colours) > 1 else 0.55
    for ring, (radius, level) in enumerate(((1.3, 0.07), (0.85, 0.1), (0.45, 0.16))):
        level *= strength
        colour = tuple(c * level for c in hex_colour(colours[0]))
        glow = material(f"PROP_halo_{colours[0]}_{ring}", colour, colour, outline=0.0, shader=ADDITIVE)
        pieces.append(shapes.ellipsoid(f"halo{ring}", (0, 0, 0), (radius * 0.8, 0.01, radius), glow, rings=8,
                                       segments=24))
    for k in range(18):
        a = 2 * math.pi * (k + 0.5) / 18
        colour = tuple(c * 0.2 * strength for c in hex_colour(colours[k % len(colours)]))
        ray = material(f"PROP_ray_{colours[k % len(colours)]}", colour, colour, outline=0.0, shader=ADDITIVE)
        tip = Vector((math.cos(a) * 2.0, 0, math.sin(a) * 2.0))
        side = Vector((-math.sin(a), 0, math.cos(a))) * 0.07
        pieces.append(shapes.new_object(f"ray{k}", [Vector((0, 0, 0)), tip + side, tip - side], [(0, 1, 2)], [ray]))
    return pieces


ADDITIVE = "effect-additive"
ROUND = {f"PROP_{name}" for name in ("pemmo", "pemmo_pink", "pemmo_eye", "bird", "beak", "vase", "flower", "knob")}
BUILDERS = {"birdcage": birdcage, "drawer": drawer, "picture": picture, "pemmo": pemmo}
for name, colours in DOOR_LIGHTS.items():
    BUILDERS[f"doorlight_{name}"] = lambda colours=colours: door_light(colours)

out, settings = export.arguments()
export.empty_scene()
prop = shapes.join(settings["name"], BUILDERS[settings["part"]]())
# Wood, metal and frames keep their flat faces; the round things (Pemmo, the bird, the vase and its flowers, the
# knobs) are shaded smooth, so that they read as round rather than cut.
for polygon in prop.data.polygons:
    polygon.use_smooth = prop.data.materials[polygon.material_index].name in ROUND
export.write_glb(out)

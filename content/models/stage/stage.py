# A shrine's courtyard in the evening, for galleries and battles to stand in: paving, a gate, lanterns, trees, hills
# and a sky. Nothing moves; every mesh is drawn as it stands.

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "_blender"))

import export
import shapes
from shapes import hex_colour, material, shade
from mathutils import Vector

UNLIT = "unlit"


def paving():
    """Rings of flagstones round the middle, darker towards the edge."""
    pieces = []
    colours = ["#c9bfae", "#b8ad9b", "#a79d8c", "#8f8a76"]
    radius = 0.0
    for ring, colour in enumerate(colours):
        outer = 1.6 + ring * 1.8
        mat = material(f"STAGE_stone{ring}", hex_colour(colour), shade(hex_colour(colour), 0.8), outline=0.0)
        pieces.append(shapes.lathe(f"paving{ring}", [(radius, 0), (outer, 0)], mat, segments=48))
        radius = outer
    grass = material("STAGE_grass", hex_colour("#6f8f4e"), hex_colour("#4c6a38"), outline=0.0)
    pieces.append(shapes.lathe("grass", [(radius, 0), (40, -0.02)], grass, segments=48))
    return pieces


def gate(at):
    """A vermilion gate: two pillars, a tie beam and the curved top beam."""
    red = material("STAGE_gate", hex_colour("#d8442e"), hex_colour("#8e2a24"), outline=0.012)
    black = material("STAGE_gate_top", hex_colour("#2e2628"), hex_colour("#1a1416"), outline=0.012)
    pieces = []
    for s in (-1, 1):
        base = Vector((at.x + 1.5 * s, at.y, 0))
        pieces.append(shapes.tube(f"pillar{s}", [base, base + Vector((0, 0, 3.4))], [(0.16, 0.16), (0.14, 0.14)], red,
                                  segments=12))
        pieces.append(shapes.tube(f"foot{s}", [base, base + Vector((0, 0, 0.35))], [(0.2, 0.2), (0.2, 0.2)], black,
                                  segments=12))
    pieces.append(box("tie", at + Vector((0, 0, 2.75)), (2.0, 0.12, 0.12), red))
    top = []
    for i in range(9):
        t = i / 8 * 2 - 1
        top.append(at + Vector((t * 2.3, 0, 3.45 + 0.18 * t * t)))
    pieces.append(shapes.tube("beam", top, [(0.16, 0.22)] * len(top), red, segments=8))
    pieces.append(shapes.tube("beam_top", [p + Vector((0, 0, 0.2)) for p in top], [(0.12, 0.26)] * len(top), black,
                              segments=8))
    return pieces


def box(name, centre, half, mat):
    x, y, z = half
    corners = [Vector((sx * x, sy * y, sz * z)) + centre for sz in (-1, 1) for sy in (-1, 1) for sx in (-1, 1)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    return shapes.new_object(name, corners, faces, [mat])


def lantern(name, at):
    """A stone lantern: foot, post, table, the lit box, a six-sided roof with its eaves turned up, and a knob."""
    stone = material("STAGE_lantern", hex_colour("#a8a294"), hex_colour("#726c62"), outline=0.01)
    light = material("STAGE_lantern_light", hex_colour("#ffd98a"), hex_colour("#ffd98a"), outline=0.0, shader=UNLIT)
    up = lambda h: at + Vector((0, 0, h))
    return [
        shapes.tube(f"{name}_foot", [up(0), up(0.12)], [(0.26, 0.26), (0.2, 0.2)], stone, segments=6),
        shapes.tube(f"{name}_post", [up(0.12), up(0.62)], [(0.08, 0.08), (0.07, 0.07)], stone, segments=8),
        shapes.tube(f"{name}_table", [up(0.62), up(0.72)], [(0.18, 0.18), (0.24, 0.24)], stone, segments=6),
        box(f"{name}_light", up(0.84), (0.13, 0.13, 0.12), light),
        shapes.lathe(f"{name}_roof", [(0.02, 0.2), (0.2, 0.06), (0.34, 0.0), (0.36, 0.03)], stone,
                     centre=tuple(up(0.96)), segments=6),
        shapes.ellipsoid(f"{name}_knob", up(1.2), (0.05, 0.05, 0.06), stone, rings=5, segments=6),
    ]


def tree(name, at, height, colour):
    bark = material("STAGE_bark", hex_colour("#5a4030"), hex_colour("#3a281c"), outline=0.01)
    leaves = material(f"STAGE_leaves_{colour}", hex_colour(colour), shade(hex_colour(colour), 0.7), outline=0.012)
    pieces = [shapes.tube(f"{name}_trunk", [at, at + Vector((0, 0, height * 0.5))], [(0.14, 0.14), (0.1, 0.1)], bark,
                          segments=8)]
    for k, (lift, size) in enumerate(((0.45, 1.0), (0.68, 0.78), (0.86, 0.52))):
        pieces.append(shapes.ellipsoid(f"{name}_crown{k}", at + Vector((0, 0, height * lift)),
                                       (size * height * 0.28, size * height * 0.28, size * height * 0.2), leaves,
                                       rings=7, segments=10))
    return pieces


def hills():
    pieces = []
    for k, colour in enumerate(("#7f8fa8", "#97a2b8")):
        mat = material(f"STAGE_hills{k}", hex_colour(colour), hex_colour(colour), outline=0.0, shader=UNLIT)
        radius = 34 + k * 6
        ridge = []
        for i in range(64):
            a = 2 * math.pi * i / 64
            h = 3 + 2.2 * math.sin(a * 3 + k) + 1.3 * math.sin(a * 7 + 2 * k)
            ridge.append((a, h + k * 2))
        vertices, faces = [], []
        for i, (a, h) in enumerate(ridge):
            d = Vector((math.sin(a), math.cos(a), 0))
            vertices += [d * radius, d * radius + Vector((0, 0, h))]
        for i in range(64):
            j = (i + 1) % 64
            faces.append((2 * i, 2 * i + 1, 2 * j + 1, 2 * j))
        pieces.append(shapes.both_sides(shapes.new_object(f"hills{k}", vertices, faces, [mat])))
    return pieces


def sky():
    """A dome in bands, from the evening's warm edge up to its blue."""
    bands = ["#ffd9a8", "#f6c7b6", "#c9c4e0", "#8fa6d8", "#6f8cc8"]
    pieces = []
    for k, colour in enumerate(bands):
        mat = material(f"STAGE_sky{k}", hex_colour(colour), hex_colour(colour), outline=0.0, shader=UNLIT)
        low, high = k / len(bands) * math.pi / 2, (k + 1) / len(bands) * math.pi / 2
        outline = [(60 * math.cos(high), 60 * math.sin(high)), (60 * math.cos(low), 60 * math.sin(low))]
        pieces.append(shapes.both_sides(shapes.lathe(f"sky{k}", outline, mat, segments=32)))
    return pieces


out, settings = export.arguments()
export.empty_scene()
parts = paving() + gate(Vector((0, 5.0, 0))) + hills() + sky()
for s in (-1, 1):
    parts += lantern(f"lantern{s}", Vector((2.2 * s, 2.2, 0)))
    parts += tree(f"tree{s}", Vector((5.2 * s, 6.5, 0)), 4.2, "#4f8a4a")
    parts += tree(f"tree_far{s}", Vector((8.5 * s, 9.5, 0)), 5.0, "#3f7448")
    parts += tree(f"maple{s}", Vector((3.8 * s, 9.0, 0)), 3.4, "#d9643a")
stage = shapes.join(settings["name"], parts)
for polygon in stage.data.polygons:
    polygon.use_smooth = False
# The ground takes the characters' shadows; the courtyard throws none of its own, which would darken it all.
stage["shadowCasting"] = "off"
export.write_glb(out)

# The draw's corridor: a long gallery with a carpet down its middle, panelled walls, pillars, lamps and a great double
# door at its far end, whose leaves ("SM_G_DoorL", "SM_G_DoorR") swing on their hinges. `part` is "noon" (daylight through tall windows) or "night" (moonlight and lit lamps).
# The gallery runs from the origin along +y here, which is the game's -z; the door stands at DOOR_Y.
#
# The carpet's material takes the floor shader, whose colour the draw picks per card.

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "_blender"))

import export
import shapes
from shapes import hex_colour, material, shade
from mathutils import Vector

LENGTH = 16.0
DOOR_Y = 14.0
HALF_WIDTH = 1.8
HEIGHT = 3.6
PILLAR_STEP = 2.0
UNLIT = "unlit"
FLOOR_SHADER = "gacha_corridor_floor"

PALETTES = {
    "noon": {
        "wall": "#efe3cf", "panel": "#c9a77c", "pillar": "#f6efe2", "ceiling": "#fbf6ec", "floor": "#b89468",
        "window": "#cfe8ff", "lamp": "#fff2cc", "door": "#7a3b2a", "trim": "#e0b84f", "beyond": "#fff8e8",
    },
    "night": {
        "wall": "#4d5478", "panel": "#3a3f5e", "pillar": "#6a7096", "ceiling": "#2f3453", "floor": "#4a3b3a",
        "window": "#2b3f7a", "lamp": "#ffd27a", "door": "#4e2a2a", "trim": "#d6a84a", "beyond": "#ffe6a8",
    },
}


def box(name, centre, half, mat):
    x, y, z = half
    corners = [Vector((sx * x, sy * y, sz * z)) + Vector(centre) for sz in (-1, 1) for sy in (-1, 1) for sx in (-1, 1)]
    faces = [(0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)]
    return shapes.new_object(name, corners, faces, [mat])


def toon(palette, key, name, outline=0.0, factor=0.78, **properties):
    colour = hex_colour(palette[key])
    return material(f"GACHA_{name}", colour, shade(colour, factor), outline=outline, **properties)


def glow(palette, key, name):
    colour = hex_colour(palette[key])
    return material(f"GACHA_{name}", colour, colour, outline=0.0, shader=UNLIT)


def floor(palette):
    """Boards either side, and the carpet, which the draw colours: red, blue or green."""
    boards = toon(palette, "floor", "floor")
    carpet = material("GACHA_carpet", hex_colour("#b3263a"), (0.72, 0.7, 0.78), outline=0.0, shader=FLOOR_SHADER,
                      _BlueColor=[0.18, 0.32, 0.78, 1.0], _GreenColor=[0.16, 0.55, 0.32, 1.0], _index_color1=0.0,
                      _index_color2=0.0)
    trim = toon(palette, "trim", "carpet_trim")
    pieces = [box("boards", (0, LENGTH / 2 - 1, -0.05), (HALF_WIDTH, LENGTH / 2 + 1, 0.05), boards)]
    pieces.append(box("carpet", (0, DOOR_Y / 2 - 0.5, 0.005), (0.7, DOOR_Y / 2 + 0.5, 0.01), carpet))
    for s in (-1, 1):
        pieces.append(box(f"carpet_edge{s}", (s * 0.74, DOOR_Y / 2 - 0.5, 0.008), (0.04, DOOR_Y / 2 + 0.5, 0.012), trim))
    return pieces


def walls(palette, time):
    wall = toon(palette, "wall", "wall")
    panel = toon(palette, "panel", "panel", outline=0.004)
    pillar = toon(palette, "pillar", "pillar", outline=0.006)
    window = glow(palette, "window", "window")
    lamp = glow(palette, "lamp", "lamp")
    trim = toon(palette, "trim", "trim", outline=0.004)
    pieces = []
    for s in (-1, 1):
        x = s * (HALF_WIDTH + 0.1)
        pieces.append(box(f"wall{s}", (x, LENGTH / 2 - 1, HEIGHT / 2), (0.1, LENGTH / 2 + 1, HEIGHT / 2), wall))
        pieces.append(box(f"wainscot{s}", (x - s * 0.12, LENGTH / 2 - 1, 0.45), (0.03, LENGTH / 2 + 1, 0.45), panel))
        pieces.append(box(f"rail{s}", (x - s * 0.15, LENGTH / 2 - 1, 0.92), (0.03, LENGTH / 2 + 1, 0.025), trim))
        for k in range(int(DOOR_Y / PILLAR_STEP)):
            y = 1.0 + k * PILLAR_STEP
            base = Vector((s * (HALF_WIDTH - 0.05), y, 0))
            pieces.append(shapes.tube(f"pillar{s}_{k}", [base, base + Vector((0, 0, HEIGHT))],
                                      [(0.13, 0.13), (0.11, 0.11)], pillar, segments=10))
            pieces.append(box(f"pillar_foot{s}_{k}", base + Vector((0, 0, 0.1)), (0.17, 0.17, 0.1), pillar))
            # Between the pillars: a tall window by day, a lamp on the wall by night.
            middle = y + PILLAR_STEP / 2
            if middle > DOOR_Y - 0.6:
                continue
            if time == "noon":
                pieces.append(box(f"window{s}_{k}", (x - s * 0.11, middle, 2.0), (0.02, 0.55, 0.95), window))
                pieces.append(box(f"window_arch{s}_{k}", (x - s * 0.12, middle, 3.0), (0.02, 0.6, 0.05), trim))
                pieces += window_bars(f"{s}_{k}", x - s * 0.135, middle, trim)
            else:
                pieces.append(box(f"sconce{s}_{k}", (x - s * 0.16, middle, 1.95), (0.05, 0.08, 0.05), trim))
                pieces.append(shapes.ellipsoid(f"lamp{s}_{k}", (x - s * 0.22, middle, 2.1), (0.07, 0.07, 0.1), lamp,
                                               rings=6, segments=8))
    return pieces


LAMP_DROP = 0.45  # from the ceiling to a hanging lamp's middle
LAMP_RADII = (0.16, 0.16, 0.12)


def window_bars(name, x, y, trim):
    """A tall window's upright and cross bar and its sill, so that it reads as a window and not as a panel of light."""
    return [box(f"window_upright{name}", (x, y, 2.0), (0.012, 0.022, 0.95), trim),
            box(f"window_bar{name}", (x, y, 2.3), (0.012, 0.55, 0.022), trim),
            box(f"window_sill{name}", (x, y, 1.04), (0.03, 0.6, 0.02), trim)]


def ceiling(palette):
    """A flat ceiling with beams across it above every pair of pillars, and a hanging lamp between them on a rod."""
    # The ceiling faces away from the light: its shadow stays near its own colour, as a lit room's ceiling does.
    ceil = toon(palette, "ceiling", "ceiling", factor=0.92)
    beam = toon(palette, "panel", "beam", outline=0.004)
    lamp = glow(palette, "lamp", "chandelier")
    trim = toon(palette, "trim", "trim", outline=0.004)
    pieces = [box("ceiling", (0, LENGTH / 2 - 1, HEIGHT + 0.05), (HALF_WIDTH + 0.2, LENGTH / 2 + 1, 0.05), ceil)]
    for k in range(int(DOOR_Y / PILLAR_STEP)):
        y = 1.0 + k * PILLAR_STEP
        pieces.append(box(f"beam{k}", (0, y, HEIGHT - 0.08), (HALF_WIDTH, 0.1, 0.08), beam))
        if y + 1 < DOOR_Y:
            pieces += hanging_lamp(k, Vector((0, y + 1, HEIGHT - LAMP_DROP)), lamp, trim)
    return pieces


def hanging_lamp(k, centre, lamp, trim):
    """A round lamp on a gilt rod from a small rose on the ceiling, with a cap where the rod meets the glass."""
    top = centre.z + LAMP_RADII[2]
    return [shapes.ellipsoid(f"hanging{k}", centre, LAMP_RADII, lamp, rings=6, segments=10),
            shapes.tube(f"hanging_rod{k}", [(centre.x, centre.y, top - 0.02), (centre.x, centre.y, HEIGHT)],
                        [(0.012, 0.012)] * 2, trim, segments=6),
            shapes.lathe(f"hanging_cap{k}", [(0.0, top + 0.03), (0.06, top - 0.01)], trim,
                         centre=(centre.x, centre.y, 0), segments=10),
            shapes.lathe(f"hanging_rose{k}", [(0.08, HEIGHT), (0.0, HEIGHT - 0.03)], trim,
                         centre=(centre.x, centre.y, 0), segments=10)]


HINGE_X = 1.0


def frame(palette):
    """The gilt frame round the doorway, the wall it stands in, and the light of what lies beyond."""
    trim = toon(palette, "trim", "door_trim", outline=0.006)
    beyond = glow(palette, "beyond", "beyond")
    wall = toon(palette, "wall", "end_wall")
    pieces = [box("end_wall", (0, DOOR_Y + 0.15, HEIGHT / 2), (HALF_WIDTH + 0.2, 0.1, HEIGHT / 2), wall)]
    pieces.append(box("beyond", (0, DOOR_Y + 0.03, 1.3), (HINGE_X, 0.02, 1.3), beyond))
    for s in (-1, 1):
        pieces.append(box(f"jamb{s}", (s * 1.08, DOOR_Y - 0.08, 1.4), (0.08, 0.1, 1.4), trim))
    pieces.append(box("lintel", (0, DOOR_Y - 0.08, 2.82), (1.16, 0.1, 0.1), trim))
    arch = [Vector((math.cos(a) * 1.08, DOOR_Y - 0.1, 2.9 + math.sin(a) * 0.5)) for a in
            [math.pi * i / 12 for i in range(13)]]
    pieces.append(shapes.tube("arch", arch, [(0.07, 0.07)] * len(arch), trim, segments=8, across=(0, 1, 0)))
    return pieces


def leaf(palette, side):
    """One leaf of the door, built round its hinge so that the draw can swing it open."""
    wood = toon(palette, "door", "door", outline=0.008)
    trim = toon(palette, "trim", "door_trim", outline=0.006)
    # From the hinge at x = side * HINGE_X towards the middle.
    inward = -side
    pieces = [box(f"leaf{side}", (inward * 0.5, -0.05, 1.3), (0.48, 0.05, 1.3), wood),
              box(f"leaf_panel{side}", (inward * 0.5, -0.11, 1.65), (0.32, 0.01, 0.5), trim),
              box(f"leaf_panel_low{side}", (inward * 0.5, -0.11, 0.6), (0.32, 0.01, 0.3), trim),
              shapes.ellipsoid(f"handle{side}", (inward * 0.88, -0.14, 1.2), (0.04, 0.04, 0.04), trim, rings=5,
                               segments=8)]
    result = shapes.join(f"SM_G_Door{'L' if side < 0 else 'R'}", pieces)
    result.location = Vector((side * HINGE_X, DOOR_Y, 0))
    return result


out, settings = export.arguments()
time = settings.get("part", "noon")
palette = PALETTES[time]
export.empty_scene()
parts = floor(palette) + walls(palette, time) + ceiling(palette) + frame(palette)
corridor = shapes.join("SM_G_Corridor01", parts)
leaves = [leaf(palette, side) for side in (-1, 1)]
for piece in [corridor] + leaves:
    for polygon in piece.data.polygons:
        polygon.use_smooth = False
    piece["shadowCasting"] = "off"
export.write_glb(out)

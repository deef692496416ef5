# A shrine's courtyard in the evening, for galleries and battles to stand in: paving, a gate with the hall beyond it,
# lanterns round the court, a low fence, trees and bushes on every side (the battle's cameras look across the court
# from all round it), hills, a low sun and a few clouds in a sky. Nothing moves; every mesh is drawn as it stands.

import math
import os
import sys

import bmesh

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "_blender"))

import export
import shapes
from shapes import hex_colour, material, shade
from mathutils import Vector

UNLIT = "unlit"
LEAVES = "STAGE_leaves_"


COURT_RADIUS = 8.2  # the raked gravel, on which the lanterns round the court stand
COURT_SEGMENTS = 40
# The rake's furrows: rings round the court's middle, from RAKE_FROM out to the kerb, every RAKE_STEP, each RAKE_WIDTH
# wide, of RAKE_SEGMENTS sides so that those near a camera read as circles. They lie a millimetre over the gravel,
# under the flagstones and the characters' shadows.
RAKE_FROM, RAKE_STEP, RAKE_WIDTH = 2.4, 0.62, 0.08
RAKE_SEGMENTS, RAKE_HEIGHT = 56, 0.001


def paving():
    """The court of raked gravel with a kerb round it, a path of flagstones from the gate across it, and grass."""
    gravel = material("STAGE_stone0", hex_colour("#cdc1ab"), hex_colour("#a99d87"), outline=0.0)
    kerb = material("STAGE_stone2", hex_colour("#a49a86"), hex_colour("#7f7664"), outline=0.0)
    pieces = [shapes.lathe("gravel", [(0, 0), (COURT_RADIUS, 0)], gravel, segments=COURT_SEGMENTS),
              shapes.lathe("kerb", [(COURT_RADIUS, 0), (COURT_RADIUS + 0.4, 0)], kerb, segments=COURT_SEGMENTS),
              ] + grass()
    return pieces + furrows() + path(5.4, -COURT_RADIUS)


# The grass from the kerb out to the hills, in bands that take on the hills' blue with distance, as the evening air
# does: (outer radius, colour).
GRASS_BANDS = ((17, "#6f8f4e"), (26, "#77926a"), (40, "#819a80"))


def grass():
    pieces = []
    inner = COURT_RADIUS + 0.4
    for k, (outer, colour) in enumerate(GRASS_BANDS):
        mat = material(f"STAGE_grass{k}", hex_colour(colour), shade(hex_colour(colour), 0.7), outline=0.0)
        # Falling away a little, as the grass always did, from the kerb to the foot of the hills.
        pieces.append(shapes.lathe(f"grass{k}", [(inner, -0.02 * (inner - COURT_RADIUS) / 32),
                                                 (outer, -0.02 * (outer - COURT_RADIUS) / 32)], mat,
                                   segments=COURT_SEGMENTS))
        inner = outer
    return pieces


def furrows():
    """The rake's rings in the gravel, smooth in the middle where the battle stands."""
    furrow = material("STAGE_stone3", hex_colour("#bfb39c"), hex_colour("#9d917c"), outline=0.0)
    pieces = []
    radius = RAKE_FROM
    while radius + RAKE_WIDTH < COURT_RADIUS - 0.15:
        pieces.append(shapes.lathe(f"furrow{len(pieces)}", [(radius, RAKE_HEIGHT), (radius + RAKE_WIDTH, RAKE_HEIGHT)],
                                   furrow, segments=RAKE_SEGMENTS))
        radius += RAKE_STEP
    return pieces


def path(start, end):
    """Flagstones in a line from the gate across the court, laid just under the ground's shadows."""
    stone = material("STAGE_stone1", hex_colour("#aba598"), hex_colour("#858072"), outline=0.0)
    pieces = []
    length, gap = 0.9, 0.12
    y = start
    k = 0
    while y - length > end:
        width = 0.8 if k % 2 == 0 else 0.74
        corners = [Vector((-width, y, 0.002)), Vector((width, y, 0.002)), Vector((width, y - length, 0.002)),
                   Vector((-width, y - length, 0.002))]
        pieces.append(shapes.new_object(f"flagstone{k}", corners, [(0, 3, 2, 1)], [stone]))
        y -= length + gap
        k += 1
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
    # The name plaque between the tie and the top beam: dark wood with a gilt face on both sides.
    gilt = material("STAGE_gilt", hex_colour("#e0b04a"), hex_colour("#a87a2a"), outline=0.0)
    pieces.append(box("plaque", at + Vector((0, 0, 3.12)), (0.24, 0.07, 0.25), black))
    pieces.append(box("plaque_face", at + Vector((0, 0, 3.12)), (0.16, 0.08, 0.17), gilt))
    top = []
    for i in range(9):
        t = i / 8 * 2 - 1
        top.append(at + Vector((t * 2.3, 0, 3.45 + 0.18 * t * t)))
    pieces.append(shapes.tube("beam", top, [(0.16, 0.22)] * len(top), red, segments=8))
    pieces.append(shapes.tube("beam_top", [p + Vector((0, 0, 0.2)) for p in top], [(0.12, 0.26)] * len(top), black,
                              segments=8))
    return standing("gate", pieces)


# The battle's cameras stand in the court and each sees a part of what stands round it, so each tree, bush and lantern,
# the gate and the hall are pieces of their own, which the game leaves out where they lie outside a camera's view. The
# ground, the fence, the hills and the sky, which every view crosses, are one piece. Each piece draws once for each of
# its materials, so nothing is cut up further.
PIECE = "piece"
GROUND = "MDL_STAGE_SHRINE"


def standing(name, parts):
    """Marks the parts as one thing that stands on its own, drawn as a piece of the stage."""
    for part in parts:
        part[PIECE] = name
    return parts


def by_piece(parts):
    pieces = {}
    for part in parts:
        pieces.setdefault(part.get(PIECE, GROUND), []).append(part)
    return pieces


def box(name, centre, half, mat):
    x, y, z = half
    corners = [Vector((sx * x, sy * y, sz * z)) + centre for sz in (-1, 1) for sy in (-1, 1) for sx in (-1, 1)]
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    obj = shapes.new_object(name, corners, faces, [mat])
    # The corners' order turns some faces inwards, which the toon shading would draw in shadow: turn them all out.
    mesh = bmesh.new()
    mesh.from_mesh(obj.data)
    bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
    mesh.to_mesh(obj.data)
    mesh.free()
    return obj


def lantern(name, at):
    """A stone lantern: foot, post, table, the lit box, a six-sided roof with its eaves turned up, and a knob."""
    stone = material("STAGE_lantern", hex_colour("#a8a294"), hex_colour("#726c62"), outline=0.01)
    light = material("STAGE_lantern_light", hex_colour("#ffd98a"), hex_colour("#ffd98a"), outline=0.0, shader=UNLIT)
    up = lambda h: at + Vector((0, 0, h))
    return standing(name, [
        shapes.tube(f"{name}_foot", [up(0), up(0.12)], [(0.26, 0.26), (0.2, 0.2)], stone, segments=6),
        shapes.tube(f"{name}_post", [up(0.12), up(0.62)], [(0.08, 0.08), (0.07, 0.07)], stone, segments=8),
        shapes.tube(f"{name}_table", [up(0.62), up(0.72)], [(0.18, 0.18), (0.24, 0.24)], stone, segments=6),
        box(f"{name}_light", up(0.84), (0.13, 0.13, 0.12), light),
        shapes.lathe(f"{name}_roof", [(0.02, 0.2), (0.2, 0.06), (0.34, 0.0), (0.36, 0.03)], stone,
                     centre=tuple(up(0.96)), segments=6),
        shapes.ellipsoid(f"{name}_knob", up(1.2), (0.05, 0.05, 0.06), stone, rings=5, segments=6),
    ])


def tree(name, at, height, colour, rings=6, segments=9):
    bark = material("STAGE_bark", hex_colour("#5a4030"), hex_colour("#3a281c"), outline=0.01)
    leaves = material(f"{LEAVES}{colour}", hex_colour(colour), shade(hex_colour(colour), 0.7), outline=0.012)
    pieces = [shapes.tube(f"{name}_trunk", [at, at + Vector((0, 0, height * 0.5))], [(0.14, 0.14), (0.1, 0.1)], bark,
                          segments=8)]
    for k, (lift, size) in enumerate(((0.45, 1.0), (0.68, 0.78), (0.86, 0.52))):
        pieces.append(shapes.ellipsoid(f"{name}_crown{k}", at + Vector((0, 0, height * lift)),
                                       (size * height * 0.28, size * height * 0.28, size * height * 0.2), leaves,
                                       rings=rings, segments=segments))
    return standing(name, pieces)


HILL_POINTS = 48  # along each ridge


def hills():
    pieces = []
    for k, colour in enumerate(("#7f8fa8", "#97a2b8")):
        mat = material(f"STAGE_hills{k}", hex_colour(colour), hex_colour(colour), outline=0.0, shader=UNLIT)
        radius = 34 + k * 6
        ridge = []
        for i in range(HILL_POINTS):
            a = 2 * math.pi * i / HILL_POINTS
            h = 3 + 2.2 * math.sin(a * 3 + k) + 1.3 * math.sin(a * 7 + 2 * k)
            ridge.append((a, h + k * 2))
        vertices, faces = [], []
        for i, (a, h) in enumerate(ridge):
            d = Vector((math.sin(a), math.cos(a), 0))
            vertices += [d * radius, d * radius + Vector((0, 0, h))]
        for i in range(HILL_POINTS):
            j = (i + 1) % HILL_POINTS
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
        # From the horizon up, so that the bands face in, towards the court: nothing sees them from outside.
        outline = [(60 * math.cos(low), 60 * math.sin(low)), (60 * math.cos(high), 60 * math.sin(high))]
        pieces.append(shapes.lathe(f"sky{k}", outline, mat, segments=24))
    return pieces


def hall(at):
    """The shrine's hall beyond the gate: a raised floor, vermilion posts, walls of dark wood and a broad roof."""
    red = material("STAGE_gate", hex_colour("#d8442e"), hex_colour("#8e2a24"), outline=0.012)
    black = material("STAGE_gate_top", hex_colour("#2e2628"), hex_colour("#1a1416"), outline=0.012)
    wall = material("STAGE_wall", hex_colour("#8a5c3e"), hex_colour("#5e3c28"), outline=0.0)
    stone = material("STAGE_lantern", hex_colour("#a8a294"), hex_colour("#726c62"), outline=0.01)
    pieces = [box("hall_floor", at + Vector((0, 0, 0.3)), (3.4, 2.2, 0.3), stone),
              box("hall_walls", at + Vector((0, 0, 1.6)), (2.8, 1.8, 1.0), wall)]
    for sx in (-1, 1):
        for sy in (-1, 1):
            base = at + Vector((2.9 * sx, 1.9 * sy, 0.6))
            pieces.append(shapes.tube(f"hall_post{sx}{sy}", [base, base + Vector((0, 0, 2.1))],
                                      [(0.14, 0.14), (0.14, 0.14)], red, segments=6))
    pieces.append(box("hall_beam", at + Vector((0, -1.9, 2.55)), (3.0, 0.12, 0.14), red))
    # Closed at its peak, and with an underside of its own, which the cameras below its eaves see.
    roof = shapes.lathe("hall_roof", [(0.0, 2.0), (0.3, 1.9), (2.6, 0.9), (4.6, 0.0), (4.9, 0.12)], black,
                        centre=tuple(at + Vector((0, 0, 2.7))), segments=4, scale=(1.0, 0.75, 1.0), start=math.pi / 4)
    pieces.append(shapes.both_sides(roof))
    return standing("hall", pieces + hall_front(at, red, stone))


HALL_FRONT = -1.8  # the front wall's face, from the hall's middle
HALL_BAYS = (-1.93, 0.0, 1.93)  # the middles of the three bays between the front posts
DOOR_HALF_WIDTH, DOOR_BOTTOM, DOOR_TOP = 0.8, 0.66, 2.38


def hall_front(at, red, stone):
    """The hall's face to the court: two more posts, a lattice door of paper and dark wood in each of the three bays,
    and stone steps up to the middle one."""
    paper = material("STAGE_paper", hex_colour("#f1e8d4"), hex_colour("#c9bca2"), outline=0.0)
    lattice = material("STAGE_lattice", hex_colour("#5a3a28"), hex_colour("#3c261a"), outline=0.0)
    front = at.y + HALL_FRONT
    pieces = []
    for k, x in enumerate((-0.965, 0.965)):
        base = Vector((at.x + x, front - 0.02, 0.6))
        pieces.append(shapes.tube(f"hall_mid_post{k}", [base, base + Vector((0, 0, 1.95))], [(0.1, 0.1)] * 2, red,
                                  segments=6))
    middle = (DOOR_BOTTOM + DOOR_TOP) / 2
    half_height = (DOOR_TOP - DOOR_BOTTOM) / 2
    for k, x in enumerate(HALL_BAYS):
        centre = Vector((at.x + x, front - 0.012, middle))
        pieces.append(box(f"hall_door{k}", centre, (DOOR_HALF_WIDTH, 0.01, half_height), paper))
        bar = centre + Vector((0, -0.02, 0))
        # The door's frame, then its lattice: two uprights and three rails.
        for side in (-1, 1):
            pieces.append(box(f"hall_stile{k}{side}", bar + Vector((side * (DOOR_HALF_WIDTH - 0.04), 0, 0)),
                              (0.04, 0.015, half_height), lattice))
            pieces.append(box(f"hall_frame{k}{side}", bar + Vector((0, 0, side * (half_height - 0.04))),
                              (DOOR_HALF_WIDTH, 0.015, 0.04), lattice))
            pieces.append(box(f"hall_upright{k}{side}", bar + Vector((side * DOOR_HALF_WIDTH / 3, 0, 0)),
                              (0.018, 0.012, half_height), lattice))
        for rail in (-1, 0, 1):
            pieces.append(box(f"hall_rail{k}{rail}", bar + Vector((0, 0, rail * half_height / 2)),
                              (DOOR_HALF_WIDTH, 0.012, 0.018), lattice))
    floor_front = at.y - 2.2
    for k in range(3):
        top, depth = 0.2 * (k + 1), 0.3 * (3 - k)
        pieces.append(box(f"hall_step{k}", Vector((at.x, floor_front - depth / 2, top / 2)), (1.0, depth / 2, top / 2),
                          stone))
    return pieces


def fence(radius, gap):
    """A low wooden fence round the court, open towards the gate: posts and two rails."""
    wood = material("STAGE_fence", hex_colour("#8a5a3a"), hex_colour("#5a3a26"), outline=0.0)
    pieces = []
    steps = 24
    rails = [[], []]
    for i in range(steps + 1):
        a = gap + (2 * math.pi - 2 * gap) * i / steps
        d = Vector((math.sin(a), math.cos(a), 0))
        if i % 2 == 0:
            pieces.append(box(f"fence_post{i}", d * radius + Vector((0, 0, 0.45)), (0.07, 0.07, 0.45), wood))
        for k, h in enumerate((0.45, 0.8)):
            rails[k].append(d * radius + Vector((0, 0, h)))
    for k, rail in enumerate(rails):
        pieces.append(shapes.tube(f"fence_rail{k}", rail, [(0.04, 0.04)] * len(rail), wood, segments=3,
                                  across=(0, 0, 1)))
    return pieces


def bush(name, at, size, colour):
    """Two round clumps of leaves on the ground."""
    leaves = material(f"{LEAVES}{colour}", hex_colour(colour), shade(hex_colour(colour), 0.7), outline=0.012)
    pieces = []
    for k, (dx, dy, s) in enumerate(((0, 0, 1.0), (0.55, 0.2, 0.75))):
        pieces.append(shapes.ellipsoid(f"{name}{k}", at + Vector((dx * size, dy * size, 0.35 * size * s)),
                                       (0.55 * size * s, 0.5 * size * s, 0.42 * size * s), leaves, rings=4,
                                       segments=7))
    return standing(name, pieces)


def sun():
    """A low evening sun over the hills."""
    disc = material("STAGE_sun", hex_colour("#fff2cc"), hex_colour("#fff2cc"), outline=0.0, shader=UNLIT)
    # A thin disc that faces the court: its rings make its outline, so they are many and its segments few.
    return [shapes.ellipsoid("sun", Vector((-30, 44, 7.5)), (3.2, 0.2, 3.2), disc, rings=14, segments=8)]


def clouds():
    """A few long, flat clouds lit from below by the evening."""
    mat = material("STAGE_cloud", hex_colour("#fde7dc"), hex_colour("#fde7dc"), outline=0.0, shader=UNLIT)
    pieces = []
    for k, (a, h, length) in enumerate(((-40, 16, 9), (-5, 21, 12), (28, 15, 8), (200, 18, 11))):
        d = Vector((math.sin(math.radians(a)), math.cos(math.radians(a)), 0))
        side = Vector((d.y, -d.x, 0))
        centre = d * 50 + Vector((0, 0, h))
        for j, (off, size) in enumerate(((0, 1.0),)):
            pieces.append(shapes.ellipsoid(f"cloud{k}_{j}", centre + side * off * length + Vector((0, 0, size * 0.6)),
                                           (length * 0.5 * size, 1.5, 1.4 * size), mat, rings=4, segments=8))
    for piece in pieces:
        orient_to_centre(piece)
    return pieces


def orient_to_centre(obj):
    """Turns a piece made along the axes so that its long side runs across the view from the middle."""
    centre = sum((v.co for v in obj.data.vertices), Vector()) / len(obj.data.vertices)
    a = math.atan2(centre.x, centre.y)
    c, s = math.cos(-a), math.sin(-a)
    for vertex in obj.data.vertices:
        d = vertex.co - centre
        vertex.co = centre + Vector((d.x * c - d.y * s, d.x * s + d.y * c, d.z))


def open_side():
    """A grove beyond the fence on the side away from the gate, which the special moves' cameras look out at from
    the court: trees and maples of fewer faces, and bushes along the fence."""
    pieces = []
    for k, (x, y, height, colour) in enumerate(((-6.4, -12.6, 5.0, "#3f7448"), (-2.6, -13.6, 3.6, "#d9643a"),
                                                  (0.8, -14.8, 5.4, "#4f8a4a"), (4.2, -13.2, 3.8, "#d9643a"),
                                                  (7.4, -11.8, 4.6, "#3f7448"))):
        pieces += tree(f"tree_open{k}", Vector((x, y, 0)), height, colour, rings=5, segments=8)
    for k, (x, y, size) in enumerate(((-3.6, -9.6, 0.9), (2.2, -9.8, 1.0), (5.6, -8.7, 0.8))):
        pieces += bush(f"bush_open{k}", Vector((x, y, 0)), size, "#4f8a4a" if k % 2 else "#3f7448")
    return pieces


out, settings = export.arguments()
export.empty_scene()
parts = paving() + gate(Vector((0, 5.0, 0))) + hall(Vector((0, 13.5, 0))) + fence(10.5, math.radians(16))
parts += hills() + sky() + sun() + clouds()
for s in (-1, 1):
    # The two lanterns before the gate stand beyond the end places of both lines, so that none comes between a
    # warden at the end of the line and the camera of her entry, which films her from in front.
    parts += lantern(f"lantern{s}", Vector((2.2 * s, 3.4, 0)))
    parts += tree(f"tree{s}", Vector((5.2 * s, 6.5, 0)), 4.2, "#4f8a4a")
    parts += tree(f"tree_far{s}", Vector((8.5 * s, 9.5, 0)), 5.0, "#3f7448")
    parts += tree(f"maple{s}", Vector((3.8 * s, 9.0, 0)), 3.4, "#d9643a")
    # The sides of the court, which the battle's cameras see across it, seen from further off and made of fewer
    # faces.
    parts += tree(f"tree_side{s}", Vector((12.5 * s, 1.0, 0)), 4.8, "#4f8a4a", rings=5, segments=8)
    parts += tree(f"maple_side{s}", Vector((11.5 * s, -4.5, 0)), 3.8, "#d9643a", rings=5, segments=8)
    for k, angle in enumerate((60, 115)):
        a = math.radians(angle * s)
        parts += lantern(f"lantern_ring{s}{k}", Vector((math.sin(a) * 7.6, math.cos(a) * 7.6, 0)))
    for k, (x, y, size) in enumerate(((9.2, 5.5, 1.0), (9.4, -2.6, 0.9))):
        parts += bush(f"bush{s}{k}", Vector((x * s, y, 0)), size, "#4f8a4a" if k % 2 else "#3f7448")
parts += open_side()
for name, members in by_piece(parts).items():
    piece = shapes.join(name, members)
    if PIECE in piece:
        del piece[PIECE]
    # Stone, wood and ground keep their flat faces; leaves are shaded smooth, so that the crowns and bushes read as
    # soft rounded masses in the toon light rather than as cut stones.
    for polygon in piece.data.polygons:
        polygon.use_smooth = piece.data.materials[polygon.material_index].name.startswith(LEAVES)
    # The ground takes the characters' shadows; the courtyard throws none of its own, which would darken it all.
    piece["shadowCasting"] = "off"
export.write_glb(out)

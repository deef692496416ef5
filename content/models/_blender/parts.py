# The parts of a character, each on the base skeleton: body, face, hair, dress and sword. Looks come from her row of
# the characters' table (hair colour, fringe and back styles, iris, eye slant and lids, her colour, skirt, ornament).

import math

import bmesh
import bpy
from mathutils import Euler, Vector, geometry
from mathutils.bvhtree import BVHTree

import rig
import shapes
from shapes import hex_colour, material, shade

# A shade under the skin of her cards: the scenes light her at a little more than full strength, and a face lit flat as
# the cards light it came out white.
SKIN = hex_colour("#f6dccc")
SKIN_SHADOW = hex_colour("#f2b2a4")
# The face's own shade is fainter: the body's, across a cheek turned from the light, read as a large blush.
FACE_SHADOW = hex_colour("#f0cabc")
HEAD_CENTRE = Vector((0, -0.004, 1.425))
HEAD_RADII = (0.102, 0.112, 0.122)


def chain(joints, names, start=None, end=None):
    """Weighing segments for joints one after another along a limb."""
    points = [joints[n] for n in names]
    result = []
    for i, name in enumerate(names):
        a = start if (i == 0 and start is not None) else points[i]
        b = end if i == len(names) - 1 else points[i + 1]
        result.append((name, a, b))
    return result


def limb(side, joints, kind):
    s = side
    if kind == "arm":
        # The collar bone reaches only to the shoulder: the arm's own joint carries the top of the upper arm, which
        # otherwise stays behind with the collar as the arm is raised or lowered.
        names = [f"j_collar_{s}", f"j_arm_{s}"] + [f"j_armaux{i}_{s}" for i in range(1, 5)]
        names += [f"j_forearmaux1_{s}", f"j_forearmaux2_{s}", f"j_wrist_{s}"]
        return chain(joints, names, end=joints[f"j_hand_{s}"])
    names = [f"j_uplegvolume_{s}"] + [f"j_uplegaux{i}_{s}" for i in range(1, 4)]
    names += [f"j_kneeaux1_{s}", f"j_legaux1_{s}", f"j_legaux2_{s}", f"j_foot_{s}"]
    return chain(joints, names, start=joints[f"j_upleg_{s}"] + Vector((0, 0, 0.04)), end=joints[f"e_toe_{s}"])


def along(a, b, count):
    return [a + (b - a) * (i / (count - 1)) for i in range(count)]


def torso_bones(joints):
    spine = chain(joints, ["j_hip", "j_spine", "j_chest", "j_neck"], start=joints["j_hip"] - Vector((0, 0, 0.06)),
                  end=joints["j_head"])
    extra = []
    for s in "LR":
        extra.append((f"j_breast_{s}", joints[f"j_breast_{s}"] + Vector((0, 0.03, 0)), joints[f"j_breast_{s}"]))
        extra.append((f"j_collar_{s}", joints[f"j_collar_{s}"], joints[f"j_arm_{s}"]))
        extra.append((f"j_uplegvolume_{s}", joints[f"j_upleg_{s}"], joints[f"j_uplegaux1_{s}"]))
    return spine + extra


# Where the arm's first ring lies from the shoulder joint: a little inward and up (+x is the left side).
ARM_TOP = Vector((-0.015, 0, 0.01))


def arm_top_offset(side):
    return ARM_TOP if side == "L" else Vector((-ARM_TOP.x, ARM_TOP.y, ARM_TOP.z))


# The forearm's rings, as shares of the way from the elbow to the wrist: none under the haori's sleeve, which ends
# at 0.85 of the way, and close where the kimono's sleeve shows below it, so that the gold line round it
# (UNDER_SLEEVE_LINE) is a row of its own, and the dark sleeve ends at a ring (UNDER_SLEEVE_REACH).
FOREARM_RINGS = (0.0, 0.88, 0.91, 0.95, 1.0)
# The forearm's shape, as its radius at shares of the way: the elbow's, a little wider below it, then narrowing
# to the wrist (times the elbow's radius, then times the wrist's).
FOREARM_PROFILE = ((0.0, 1.0, 1), (0.2, 1.05, 1), (0.4, 0.95, 1), (0.6, 1.15, 2), (0.8, 1.05, 2), (1.0, 1.0, 2))


def forearm_radius(share, radii):
    """The forearm's radius at `share` of the way from the elbow to the wrist, along FOREARM_PROFILE."""
    points = [(at, factor * radii[joint]) for at, factor, joint in FOREARM_PROFILE]
    for (a, ra), (b, rb) in zip(points, points[1:]):
        if share <= b:
            return ra + (rb - ra) * (share - a) / (b - a)
    return points[-1][1]


def arm_shape(side, joints, mat, radii):
    """A tube from shoulder to wrist; radii at shoulder, elbow and wrist."""
    s = side
    shoulder, elbow, wrist = joints[f"j_arm_{s}"], joints[f"j_forearm_{s}"], joints[f"j_hand_{s}"]
    centres = along(shoulder + arm_top_offset(s), elbow, 6)[:-1] + [elbow + (wrist - elbow) * t for t in FOREARM_RINGS]
    profile = [radii[0], radii[0] * 0.95, radii[0] * 0.9, radii[1] * 1.1, radii[1] * 1.02]
    profile += [forearm_radius(t, radii) for t in FOREARM_RINGS]
    return shapes.tube(f"arm_{s}", centres, [(r, r * 0.92) for r in profile], mat, segments=12)


# A hand's places are given in its own frame (HandFrame): along it from the wrist, towards its front (her thumb's
# side) and towards her palm.
# The back of the hand, a tube from within the forearm to the knuckles inside the fingers' roll: how far along the
# hand each ring lies, its radius across the hand and towards the palm. It leaves the wrist as round as the forearm
# ends there, and flattens and widens to the knuckles: begun narrower, it left a neck at the wrist, and the rim of
# the forearm's end stood out there in dashes of outline. Within the forearm it lies well inside the skin, which
# its outline otherwise came through in dashes too.
HAND_BACK = ((-0.012, 0.015, 0.013), (0.004, 0.022, 0.02), (0.034, 0.027, 0.017), (0.058, 0.025, 0.014))
# The fingers' roll, from the little finger behind to the index finger in front: where each ring lies towards the front,
# and its share of FINGER_ROLL's radii; its middle lies where the grip crosses the fist.
FINGER_ROLL_AT = (0.067, 0.004, 0.005)
# Its radii along the hand and towards the palm: it stands a little proud of the back of the hand, so that a line
# of knuckles shows where the fingers turn down.
FINGER_ROLL = (0.025, 0.023)
FINGER_ROLL_RINGS = ((-0.029, 0.55), (-0.022, 0.88), (0.0, 1.0), (0.022, 1.0), (0.03, 0.6))
# The thumb from its root in the palm, round the front of the fist to its tip over the index finger's curl, standing
# clear of the fist's front from its root on: rooted beside the wrist, or lying close along the fist, its outline
# crossed the fist's in dashes.
THUMB_PATH = ((0.028, 0.012, 0.012), (0.05, 0.033, 0.016), (0.068, 0.034, 0.024))
THUMB_RADII = ((0.0095, 0.008), (0.008, 0.007), (0.0065, 0.0055))
# Corners round the back of the hand and the fingers' roll, and round the thumb, which is seen smaller still.
HAND_SEGMENTS = 8
THUMB_SEGMENTS = 6


class HandFrame:
    """The hand on `side` at rest: its wrist and its three directions."""

    def __init__(self, side, joints):
        self.wrist = joints[f"j_hand_{side}"]
        self.along = (joints[f"j_middlefinger3_{side}"] - self.wrist).normalized()
        ahead = Vector((0, -1, 0))
        self.front = (ahead - self.along * ahead.dot(self.along)).normalized()
        # The palm faces in towards her, on either side.
        self.palm = self.along.cross(self.front) * (1 if side == "L" else -1)

    def at(self, along, front, palm):
        return self.wrist + self.along * along + self.front * front + self.palm * palm


def hand_shape(side, joints, mat):
    """A fist, as every clip closes it (round her sword's grip, which crosses it from back to front, or round
    nothing): the back of the hand from the wrist to the knuckles, the four fingers curled together into one roll
    across its end, and the thumb apart, laid over the front of the roll, as her cards draw a hand closed round a
    hilt. One oval from the wrist to past the fingertips, it read as a mitten."""
    hand = HandFrame(side, joints)
    # The back of the hand and the thumb begin within the forearm and the palm, and are left open there.
    back = shapes.tube(f"hand_back_{side}", [hand.at(along, 0, 0) for along, _, _ in HAND_BACK],
                       [radii for _, *radii in HAND_BACK], mat, segments=HAND_SEGMENTS, closed=(False, True),
                       across=hand.front)
    roll_middle = hand.at(*FINGER_ROLL_AT)
    centres = [roll_middle + hand.front * ahead for ahead, _ in FINGER_ROLL_RINGS]
    rolls = [(FINGER_ROLL[0] * share, FINGER_ROLL[1] * share) for _, share in FINGER_ROLL_RINGS]
    fingers = shapes.tube(f"fingers_{side}", centres, rolls, mat, segments=HAND_SEGMENTS, across=hand.along)
    thumb = shapes.tube(f"thumb_{side}", [hand.at(*place) for place in THUMB_PATH], THUMB_RADII, mat,
                        segments=THUMB_SEGMENTS, closed=(False, True), across=hand.palm)
    return [back, fingers, thumb]


def leg_shape(side, joints, mat):
    s = side
    # The thigh begins inside the hips, where the hakama hides it even as the leg swings.
    inward = Vector((-0.012 if s == "L" else 0.012, 0, 0.01))
    top, knee, ankle = joints[f"j_upleg_{s}"] + inward, joints[f"j_leg_{s}"], joints[f"j_foot_{s}"]
    centres = along(top, knee, 6)[:-1] + along(knee, ankle, 7)
    radii = [0.062, 0.064, 0.06, 0.054, 0.047, 0.042, 0.044, 0.047, 0.043, 0.036, 0.03, 0.027]
    return shapes.tube(f"leg_{s}", centres, [(r, r * 1.02) for r in radii], mat, segments=14)


def body(armature):
    """Skin that the dress leaves showing and the joints that it bends on: torso, neck, arms, hands and legs."""
    joints = rig.positions()
    mat = material("BODY_skin", SKIN, SKIN_SHADOW, outline=0.0055)
    torso = shapes.tube(
        "torso",
        [(0, 0, 0.82), (0, 0, 0.87), (0, 0, 0.95), (0, 0.005, 1.02), (0, -0.005, 1.11), (0, 0.005, 1.19),
         (0, 0.01, 1.235), (0, 0.012, 1.26)],
        [(0.09, 0.068), (0.1, 0.075), (0.092, 0.068), (0.085, 0.064), (0.096, 0.074), (0.096, 0.064), (0.058, 0.043),
         (0.034, 0.032)],
        mat, segments=18)
    shapes.weigh(torso, torso_bones(joints))
    neck = shapes.tube("neck", [(0, 0.014, 1.24), (0, 0.01, 1.33)], [(0.036, 0.033), (0.032, 0.03)], mat, segments=12)
    shapes.weigh(neck, chain(joints, ["j_neck", "j_head"], end=joints["j_head"] + Vector((0, 0, 0.1))))
    pieces = [torso, neck]
    for s in "LR":
        arm = arm_shape(s, joints, mat, (0.036, 0.029, 0.022))
        shapes.weigh(arm, limb(s, joints, "arm"))
        hands = hand_shape(s, joints, mat)
        for hand in hands:
            shapes.weigh(hand, [(f"j_hand_{s}", joints[f"j_hand_{s}"], joints[f"j_middlefinger3_{s}"]),
                                (f"j_wrist_{s}", joints[f"j_forearmaux2_{s}"], joints[f"j_hand_{s}"])])
        leg = leg_shape(s, joints, mat)
        shapes.weigh(leg, limb(s, joints, "leg"))
        pieces += [arm, leg] + hands
    return shapes.bind(shapes.join("BODY", pieces), armature)


# The face ----------------------------------------------------------------------------------------------------------


def head_squash(p):
    """Turns a sphere into an anime head: full cheeks above, a small pointed chin below, a flat back of the skull."""
    if p.z < 0:
        taper = 1 - 0.42 * (-p.z) ** 1.6
        p = Vector((p.x * taper, p.y * (1 - 0.18 * (-p.z) ** 2), p.z * 1.08))
        if p.y < 0:
            p.y -= 0.06 * (-p.z) * max(0.0, 1 - abs(p.x) * 3)
    if p.y > 0:
        p.y *= 0.94
    return p


def tree_under_strokes(obj, depsgraph):
    """A tree of the object's faces but for those drawn with the stroke shader: a line laid on a piece of hair that
    already carries lines (the tails' own) was laid on those lines, and stood off the hair by up to a centimetre where
    they reached past its crests."""
    strokes = {i for i, mat in enumerate(obj.data.materials) if mat and mat.get("shader") == shapes.STROKE}
    if not strokes:
        return BVHTree.FromObject(obj, depsgraph)
    mesh = obj.data
    mesh.calc_loop_triangles()
    triangles = [tuple(t.vertices) for t in mesh.loop_triangles if t.material_index not in strokes]
    return BVHTree.FromPolygons([v.co.copy() for v in mesh.vertices], triangles)


class Surface:
    """Places flat shapes on the front of the head, a little above its skin, or on the frontmost of several meshes
    (the fringe before the forehead), on their cloth and not on the lines drawn over it."""

    def __init__(self, *objects):
        depsgraph = bpy.context.evaluated_depsgraph_get()
        self.trees = [tree_under_strokes(obj, depsgraph) for obj in objects]

    def first_hit(self, origin, direction):
        hits = [hit for hit in (tree.ray_cast(origin, direction) for tree in self.trees) if hit[0] is not None]
        return min(hits, key=lambda hit: hit[3]) if hits else None

    def at(self, x, z, lift):
        hit = self.first_hit(Vector((x, -1.0, z)), Vector((0, 1, 0)))
        if hit is None:
            return Vector((x, HEAD_CENTRE.y - HEAD_RADII[1], z))
        return hit[0] + hit[1] * lift


class RoundSurface(Surface):
    """Places flat shapes round the head, so that a band can run from one side of the hair to the other: x is the
    way round from the front (+ towards her left), in metres along a circle a little outside the skull."""

    RADIUS = HEAD_RADII[0] + 0.03

    def hit(self, x, z):
        """Where a ray from outside towards the head's axis first meets its meshes, or None."""
        a = x / self.RADIUS
        outward = Vector((math.sin(a), -math.cos(a), 0))
        axis = Vector((HEAD_CENTRE.x, HEAD_CENTRE.y, z))
        return self.first_hit(axis + outward, -outward)

    def covers(self, x, z):
        """Whether its meshes lie there on the near side of the head's axis: where none does, as in the opening that
        the cap leaves for her face between the fringe's locks, the ray runs on through the head to the far side."""
        hit = self.hit(x, z)
        a = x / self.RADIUS
        return hit is not None and (hit[0] - Vector((HEAD_CENTRE.x, HEAD_CENTRE.y, z))).dot(
            Vector((math.sin(a), -math.cos(a), 0))) > 0

    def at(self, x, z, lift):
        hit = self.hit(x, z)
        if hit is None:
            return on_head(math.degrees(x / self.RADIUS), z, lift)
        return hit[0] + hit[1] * lift


def outline_points(width, height, count, top=1.0, bottom=1.0, point=0.0):
    """A rounded outline round (0, 0): `top` and `bottom` flatten its halves, `point` sharpens its outer corner."""
    result = []
    for i in range(count):
        a = 2 * math.pi * i / count
        x, z = math.cos(a) * width / 2, math.sin(a) * height / 2
        z *= top if z > 0 else bottom
        if point and x > 0:
            z *= 1 - point * (x / (width / 2)) ** 3
        result.append((x, z))
    return result


def strip_points(path, width):
    """The edges of a band along a path of (x, z, width factor): two points, one either side, at each point of it."""
    points = []
    for i, (x, z, w) in enumerate(path):
        j = min(i + 1, len(path) - 1)
        k = max(i - 1, 0)
        dx, dz = path[j][0] - path[k][0], path[j][1] - path[k][1]
        length = math.hypot(dx, dz) or 1
        nx, nz = -dz / length, dx / length
        for sign in (1, -1):
            points.append((x + nx * width * w * sign / 2, z + nz * width * w * sign / 2))
    return points


# How far a stroke's mesh reaches past the stroke on either side (see `stroke_edges`): about half a pixel's diagonal
# at the battle's distance, where a metre spans about 230 pixels, so that a pixel that the stroke touches has its
# centre on the mesh, however the stroke runs across the screen.
STROKE_MARGIN = 0.003
# How far a stroke's side that is no edge of it lies, in its coordinates across: far beyond the stroke's width.
STROKE_INSIDE = 0.05


def stroke_edges(points, margin=STROKE_MARGIN):
    """A band's pairs of edge points as laid on its surface, each moved out by `margin` along the line between them,
    and each point's coordinates across the stroke that the stroke shader reads: how far from the band's middle it
    lies, and the band's half width there. Moved out along the surface instead, a point beside a lock's edge fell on
    the lock behind it, and the band stood off the hair."""
    wider, across = [], []
    for first, second in zip(points[0::2], points[1::2]):
        first, second = Vector(first), Vector(second)
        half = (second - first).length / 2
        out = (second - first).normalized() * margin
        wider += [first - out, second + out]
        across += [(-half - margin, half), (half + margin, half)]
    return wider, across


def stroke_triangles(outline, triangle, margin=STROKE_MARGIN):
    """The faces, as ((x, z) corners, their coordinates across) that draw one triangle of a filled outline as a
    stroke: a corner between two edges of the outline (a spike's point) as a band that narrows from the triangle's
    inner side to the point; a triangle with one edge of the outline, fading by the distance from it, with a margin
    beyond it; one inside, whole."""
    n = len(outline)
    corners = [Vector((*outline[i], 0)) for i in triangle]
    on_edge = [(triangle[(k + 1) % 3] - triangle[k]) % n in (1, n - 1) for k in range(3)]
    if sum(on_edge) >= 2:
        # The point is the corner between two edges of the outline, across from its inner side; a triangle that is
        # the whole outline narrows from its longest side.
        inner = [k for k in range(3) if not on_edge[k]]
        k = inner[0] if inner else max(range(3), key=lambda k: (corners[(k + 1) % 3] - corners[k]).length)
        return spike_faces(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3], margin)
    if sum(on_edge) == 1:
        k = on_edge.index(True)
        return edge_faces(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3], margin)
    inside = (0.0, STROKE_INSIDE)
    return [([c.xy.to_tuple() for c in corners], [inside] * 3)]


def spike_faces(a, b, tip, margin):
    """A triangle as a band from its side a-b, across which the band's coordinate runs, narrowing to its tip."""
    along = (b - a).normalized()
    half = (b - a).length / 2
    corners = [a - along * margin, b + along * margin, tip + along * margin, tip - along * margin]
    across = [(-half - margin, half), (half + margin, half), (margin, 0.0), (-margin, 0.0)]
    return [([c.xy.to_tuple() for c in corners], across)]


def edge_faces(a, b, apex, margin):
    """A triangle whose side a-b is an edge of the outline: covered by how far inside that edge a point lies, and a
    margin beyond the edge."""
    inwards = Vector((-(b - a).y, (b - a).x, 0)).normalized()
    depth = (apex - a).dot(inwards)
    body = ([a.xy.to_tuple(), b.xy.to_tuple(), apex.xy.to_tuple()],
            [(-STROKE_INSIDE, STROKE_INSIDE)] * 2 + [(depth - STROKE_INSIDE, STROKE_INSIDE)])
    out = -inwards * margin
    beyond = -STROKE_INSIDE - margin
    skirt = ([a.xy.to_tuple(), (a + out).xy.to_tuple(), (b + out).xy.to_tuple(), b.xy.to_tuple()],
             [(-STROKE_INSIDE, STROKE_INSIDE), (beyond, STROKE_INSIDE), (beyond, STROKE_INSIDE),
              (-STROKE_INSIDE, STROKE_INSIDE)])
    return [body, skirt]


class Decals:
    """The face's drawn features as one mesh of fans, with the shape keys that move them. A stroke's faces carry
    their corners' coordinates across it (`face_across`, None for the other faces)."""

    def __init__(self, surface):
        self.surface = surface
        self.vertices, self.faces, self.face_materials, self.materials = [], [], [], []
        self.face_across = []
        self.groups = {}  # name -> list of vertex indices

    def material(self, mat):
        if mat not in self.materials:
            self.materials.append(mat)
        return self.materials.index(mat)

    def face(self, face, index, across=None):
        self.faces.append(face)
        self.face_materials.append(index)
        self.face_across.append(across)

    def fan(self, group, centre, points, lift, mat, angle=0.0, mirror=False):
        """A filled outline, turned by `angle` degrees about its centre, laid on the head."""
        index = self.material(mat)
        c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        start = len(self.vertices)
        members = self.groups.setdefault(group, [])
        self.vertices.append(self.surface.at(centre[0], centre[1], lift))
        members.append(start)
        for x, z in points:
            rx, rz = x * c - z * s, x * s + z * c
            if mirror:
                rx = -rx
            self.vertices.append(self.surface.at(centre[0] + rx, centre[1] + rz, lift))
            members.append(len(self.vertices) - 1)
        n = len(points)
        for i in range(n):
            a, b = start + 1 + i, start + 1 + (i + 1) % n
            self.face((start, b, a) if mirror else (start, a, b), index)
        return range(start, start + n + 1)

    def strip(self, group, path, width, lift, mat, on=None, stroke=False):
        """A band of varying width along a path of (x, z, width factor), laid on the decals' surface or `on`; as a
        stroke (see `stroke_edges`), or filled to its edges."""
        self.band(group, strip_points(path, width), lift, mat, on, stroke)

    def polygon(self, group, outline, lift, mat, stroke=False, place=None):
        """A filled outline of any shape, hollows and all, laid on the head: (x, z) round it, either way round. As a
        stroke, its triangles are laid apart, each with its coordinates across (see `stroke_triangles`) and the
        margin beyond the outline, whose points `place` may move onto the surface."""
        index = self.material(mat)
        start = len(self.vertices)
        members = self.groups.setdefault(group, [])
        if not stroke:
            for x, z in outline:
                self.vertices.append(self.surface.at(x, z, lift))
                members.append(len(self.vertices) - 1)
        for triangle in geometry.tessellate_polygon([[Vector((x, z, 0)) for x, z in outline]]):
            a, b, c = (outline[i] for i in triangle)
            # Wound to face forwards, as the fans are: anticlockwise as the front of the head sees it.
            if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) < 0:
                triangle = triangle[::-1]
            if not stroke:
                self.face(tuple(start + i for i in triangle), index)
                continue
            for corners, across in stroke_triangles(outline, triangle):
                first = len(self.vertices)
                for x, z in corners:
                    self.vertices.append(self.surface.at(*(place(x, z) if place else (x, z)), lift))
                    members.append(len(self.vertices) - 1)
                self.face(tuple(range(first, len(self.vertices))), index, across)

    def band(self, group, edges, lift, mat, on=None, stroke=False):
        """A band between pairs of edge points, as `strip_points` gives them, laid on the decals' surface or `on`;
        as a stroke, with its margin and its coordinates across (`stroke_edges`)."""
        index = self.material(mat)
        start = len(self.vertices)
        members = self.groups.setdefault(group, [])
        points = [(on or self.surface).at(x, z, lift) for x, z in edges]
        across = None
        if stroke:
            points, across = stroke_edges(points)
        for point in points:
            self.vertices.append(point)
            members.append(len(self.vertices) - 1)
        # Wound to face forwards whichever way the path runs: the other way round, the lashes, brows and nose were
        # culled as back faces and never drawn.
        for i in range(len(edges) // 2 - 1):
            a = start + 2 * i
            face = (a, a + 1, a + 3, a + 2)
            self.face(face, index, [across[k - start] for k in face] if across else None)


# The eyes as her pictures draw them: wide, most of the opening filled by the iris, with two large lights, so that
# they read at a battle's distance. Measures in metres on the front of the head (x to her left, z up).
EYE_CENTRE = (0.045, 1.398)
EYE_SIZE = (0.054, 0.05)  # the white's width and height
IRIS_SIZE = (0.037, 0.047)
PUPIL_SIZE = (0.016, 0.022)
LIGHT_SIZE = (0.013, 0.012)
LASH_WIDTH = 0.009
# How far above the eye the fringe may come down, so that it does not cover her eyes.
FRINGE_CLEARANCE = 0.008


def mix(a, b, share):
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def eye_top():
    return EYE_CENTRE[1] + EYE_SIZE[1] / 2


def eye(decals, side, look, mats):
    """One large eye: white, iris, darker top of the iris, pupil, two lights and the heavy upper lash."""
    s = 1 if side == "L" else -1
    slant = float(look.get("slant", 0) or 0)
    lids = float(look.get("lids", 1) or 1)
    cx, cz = EYE_CENTRE[0] * s, EYE_CENTRE[1]
    angle = -slant * 1.5 * s
    width, height = EYE_SIZE[0], EYE_SIZE[1] * lids
    iris_w, iris_h = IRIS_SIZE[0], IRIS_SIZE[1] * lids
    mirror = s < 0
    group = f"eye_{side}"
    iris_at = (cx - 0.002 * s, cz - 0.003)
    decals.fan(group, (cx, cz), outline_points(width, height, 22, top=0.92, bottom=0.8, point=0.3), 0.0012,
               mats["white"], angle, mirror)
    first_of_iris = len(decals.vertices)
    decals.fan(group, iris_at, outline_points(iris_w, iris_h, 20), 0.0018, mats["iris"], angle, mirror)
    decals.fan(group, (iris_at[0], iris_at[1] + iris_h * 0.22), outline_points(iris_w * 0.96, iris_h * 0.5, 16,
                                                                             bottom=0.55), 0.0022,
               mats["iris_dark"], angle, mirror)
    decals.fan(group, (iris_at[0], iris_at[1] - iris_h * 0.3), outline_points(iris_w * 0.62, iris_h * 0.24, 12),
               0.0022, mats["iris_light"], angle, mirror)
    decals.fan(group, (iris_at[0], iris_at[1] + 0.001), outline_points(PUPIL_SIZE[0], PUPIL_SIZE[1] * lids, 12),
               0.0026, mats["pupil"], angle, mirror)
    decals.fan(group, (cx + 0.008 * s, cz + 0.009 * lids), outline_points(*LIGHT_SIZE, 12), 0.0032, mats["light"],
               angle, mirror)
    decals.fan(group, (cx - 0.009 * s, cz - 0.012 * lids), outline_points(0.006, 0.006, 8), 0.0032, mats["light"],
               angle, mirror)
    decals.groups[f"iris_{side}"] = list(range(first_of_iris, len(decals.vertices)))
    half = width / 2 + 0.004
    lash = []
    for i in range(15):
        t = i / 14
        x = -half + 2 * half * t
        z = height * 0.5 * (1 - ((t - 0.45) / 0.62) ** 2) + 0.002
        w = 0.5 + 0.75 * math.sin(math.pi * min(1.0, t * 1.15))
        c, sn = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        rx, rz = x * c - z * sn, x * sn + z * c
        lash.append((cx + rx * s, cz + rz, w))
    decals.strip(f"lash_{side}", lash, LASH_WIDTH, 0.0036, mats["lash"])
    decals.strip(f"brow_{side}", brow_path(side), BROW_WIDTH, 0.003, mats["brow"])


BROW_WIDTH = 0.0035


def brow_path(side):
    """A brow's stroke over her eye, as (x, z, width factor): thickest a little inside its middle."""
    s = 1 if side == "L" else -1
    cx, cz = EYE_CENTRE[0] * s, EYE_CENTRE[1]
    path = []
    for i in range(9):
        t = i / 8
        x = -0.022 + 0.05 * t
        z = EYE_SIZE[1] * 0.5 + 0.024 + 0.008 * math.sin(math.pi * t) - 0.004 * t
        path.append((cx + x * s, cz + z, 1 - 0.5 * abs(t - 0.4)))
    return path


def brow_material(look, name="FACE_brow"):
    return material(name, shade(hex_colour(look["hair"]), 0.55), shade(hex_colour(look["hair"]), 0.45),
                    outline=0.0, shader=shapes.TOON)


MOUTH_POINTS = 16


def mouth_outline(width, open_top, open_bottom, smile=0.0):
    points = []
    for i in range(MOUTH_POINTS):
        a = 2 * math.pi * i / MOUTH_POINTS
        x = math.cos(a) * width / 2
        z = math.sin(a) * (open_top if math.sin(a) > 0 else open_bottom)
        z += smile * (x / (width / 2)) ** 2
        points.append((x, z))
    return points


# The blush under each eye, as on every card.
BLUSH_CENTRE = (0.049, 1.36)
BLUSH_SIZE = (0.032, 0.013)

# How her mouth rests, as her cards draw it (the table's "mouth"): a closed smile, its corners turned up, or a smile
# open below a nearly straight upper lip. Either is wide and deep enough to read as a smile at the battle's distance,
# where a closed line of a few millimetres showed as a row of dots. Width, how far the upper and lower lips part, and
# how far the corners rise.
RESTING_MOUTHS = {
    "closed": (0.03, 0.0015, 0.0045, 0.007),
    "open": (0.034, 0.002, 0.016, 0.006),
}

# Shape keys of the mouth, measured as the resting mouths are.
# The lip sync opens "mouth_a" by the root of the voice's loudness, which a spoken line keeps between a tenth and a
# half; so the full "a" is a wide-open cry, and a line's middle still shows a mouth open at the battle's distance.
MOUTH_SHAPES = {
    "mouth_a": (0.032, 0.012, 0.036, 0.002),
    "mouth_i": (0.03, 0.0025, 0.005, 0.003),
    "mouth_u": (0.012, 0.004, 0.008, 0.0),
    "mouth_e": (0.026, 0.003, 0.01, 0.001),
    "mouth_o": (0.02, 0.01, 0.024, 0.0),
    "mouth_smile": (0.028, 0.001, 0.007, 0.006),
}
MOUTH_CENTRE = (0.0, 1.337)
MOUTH_LIFT = 0.0014  # over the skin

# What her pictures show inside an open mouth, as bands laid along a lip: the upper teeth, a white band under the
# upper lip across nearly the whole mouth, and the tongue, a pink rise over the lower lip. Each shows once the lips
# part past the first few millimetres, so that a closed smile shows neither, and takes a share of the opening beyond
# them, up to its most, so that the mouth's dark red still shows between them. Spanning only the middle of the mouth,
# the teeth read as two white specks at its corners at the dress-up's distance; filling the opening, as a white band.
class Inlay:
    def __init__(self, span, most, share, lip, inset):
        self.span = span  # of the mouth's width
        self.most = most  # how deep the band grows
        self.share = share  # of the opening past MOUTH_INLAYS_FROM
        self.lip = lip  # 1 for the upper, -1 for the lower
        self.inset = inset  # inside the lip's line, which stays drawn over it


MOUTH_INLAYS = {
    "teeth": Inlay(span=0.85, most=0.005, share=0.5, lip=1, inset=0.0006),
    "tongue": Inlay(span=0.56, most=0.007, share=0.5, lip=-1, inset=0.0008),
}
MOUTH_INLAYS_FROM = 0.008  # how far the lips must part before anything shows within them
INLAY_POINTS = 9
INLAY_LIFT = 0.0008  # over the mouth: as far as the eyes' layers lie over each other, or the depth test loses it


def inlay_depth(inlay, open_top, open_bottom):
    return max(0.0, min(inlay.most, (open_top + open_bottom - MOUTH_INLAYS_FROM) * inlay.share))


def lip_line(outline, x, lip):
    """Where the mouth's outline as drawn (MOUTH_POINTS from its right corner round the upper lip first) crosses `x`:
    on the upper lip for `lip` 1, the lower for -1. Laid by the drawn outline, not the curve it is drawn from, a band
    along a lip stays within the mouth where the outline's straight sides cut inside the curve."""
    half = MOUTH_POINTS // 2
    chain = outline[: half + 1] if lip > 0 else outline[half:] + outline[:1]
    for (ax, az), (bx, bz) in zip(chain, chain[1:]):
        if min(ax, bx) <= x <= max(ax, bx) and ax != bx:
            return az + (bz - az) * (x - ax) / (bx - ax)
    raise ValueError(f"{x:.4f} is beyond the mouth's corners")


def inlay_points(inlay, shape):
    """An inlay's band in a mouth of these measures (those of `mouth_outline`) about the mouth's centre: at each of
    its points across the mouth, its edge along the lip and its inner edge, the higher first, as `strip_points`
    gives them."""
    outline = mouth_outline(*shape)
    width = shape[0]
    depth = inlay_depth(inlay, shape[1], shape[2])
    points = []
    for i in range(INLAY_POINTS):
        u = (2 * i / (INLAY_POINTS - 1) - 1) * inlay.span
        x = u * width / 2
        along = lip_line(outline, x, inlay.lip) - inlay.lip * inlay.inset
        # Rounded at its ends, where the lips close on it.
        narrowing = math.sqrt(max(0.0, 1 - (u / inlay.span) ** 2)) ** 0.5
        inner = along - inlay.lip * depth * narrowing
        points += [(x, max(along, inner)), (x, min(along, inner))]
    return points


class MouthSurface:
    """The mouth's own flat fan, to lay the teeth on: the fan's triangles cut across the curve of her lips and chin, so
    teeth laid on the skin sank behind the mouth in the middle and showed only at its corners. A point is found by
    where it lies in the fan as drawn (its outline about the mouth's centre), so that the teeth stay within the mouth
    wherever the skin's lift has carried its corners."""

    def __init__(self, outline, centre, rim):
        self.drawn = [(0.0, 0.0)] + list(outline)
        self.placed = [Vector(centre)] + [Vector(p) for p in rim]
        n = len(rim)
        self.triangles = [(0, 1 + i, 1 + (i + 1) % n) for i in range(n)]

    def at(self, x, z, lift):
        x, z = x - MOUTH_CENTRE[0], z - MOUTH_CENTRE[1]
        for triangle in self.triangles:
            weights = barycentric((x, z), [self.drawn[i] for i in triangle])
            if weights and min(weights) >= -1e-6:
                a, b, c = (self.placed[i] for i in triangle)
                normal = (b - a).cross(c - a).normalized()
                if normal.y > 0:
                    normal = -normal  # towards the front
                return a * weights[0] + b * weights[1] + c * weights[2] + normal * lift
        raise ValueError(f"({x:.4f}, {z:.4f}) is not within the mouth")


def barycentric(point, corners):
    """The weights of a triangle's corners at a point of its plane, or None for a triangle with no area."""
    (ax, az), (bx, bz), (cx, cz) = corners
    area = (bx - ax) * (cz - az) - (cx - ax) * (bz - az)
    if abs(area) < 1e-14:
        return None
    px, pz = point
    u = ((bx - px) * (cz - pz) - (cx - px) * (bz - pz)) / area
    v = ((cx - px) * (az - pz) - (ax - px) * (cz - pz)) / area
    return (u, v, 1 - u - v)


def mouth_surface(decals, outline):
    rim = [decals.surface.at(MOUTH_CENTRE[0] + x, MOUTH_CENTRE[1] + z, MOUTH_LIFT) for x, z in outline]
    return MouthSurface(outline, decals.surface.at(*MOUTH_CENTRE, MOUTH_LIFT), rim)


def face(armature, look):
    """The head with its eyes, brows, nose and mouth, and the shape keys of the mouth and of a blink."""
    skin = material("FACE_skin", SKIN, FACE_SHADOW, outline=0.005)
    head = shapes.ellipsoid("head", HEAD_CENTRE, HEAD_RADII, skin, rings=20, segments=28, squash=head_squash)
    ears = []
    for s in (1, -1):
        ear = shapes.ellipsoid(f"ear_{s}", (0.098 * s, 0.018, 1.405), (0.012, 0.02, 0.03), skin, rings=6, segments=8)
        ears.append(ear)
    surface = Surface(head)
    iris = hex_colour(look["iris"])
    flat = dict(outline=0.0, shader=shapes.TOON)
    mats = {
        "white": material("FACE_eyewhite", (1, 1, 1), hex_colour("#dfe4f2"), **flat),
        "iris": material("FACE_iris", shade(iris, 1.1), shade(iris, 0.8), **flat),
        "iris_light": material("FACE_irislight", mix(iris, (1, 1, 1), 0.55), mix(iris, (1, 1, 1), 0.45), **flat),
        "iris_dark": material("FACE_irisdark", shade(iris, 0.45), shade(iris, 0.35), **flat),
        "pupil": material("FACE_pupil", hex_colour("#2a1620"), hex_colour("#2a1620"), **flat),
        "light": material("FACE_eyelight", (1, 1, 1), (1, 1, 1), **flat),
        "lash": material("FACE_lash", hex_colour("#3a2028"), hex_colour("#3a2028"), **flat),
        "brow": brow_material(look),
        "mouth": material("FACE_mouth", hex_colour("#b23e4c"), hex_colour("#92303c"), **flat),
        "teeth": material("FACE_teeth", hex_colour("#fffaf6"), hex_colour("#eee0e0"), **flat),
        "tongue": material("FACE_tongue", hex_colour("#f5939a"), hex_colour("#e07a84"), **flat),
        "blush": material("FACE_blush", hex_colour("#ffa4aa"), hex_colour("#ffa4aa"), **flat),
    }
    decals = Decals(surface)
    for side in "LR":
        eye(decals, side, look, mats)
        s = 1 if side == "L" else -1
        decals.fan("blush", (BLUSH_CENTRE[0] * s, BLUSH_CENTRE[1]), outline_points(*BLUSH_SIZE, 14), 0.0009,
                   mats["blush"], 0, s < 0)
    decals.strip("nose", [(0.0, 1.372, 0.6), (0.0015, 1.364, 1.0)], 0.0025, 0.0012, mats["lash"])
    resting = RESTING_MOUTHS[style_of(look, "mouth", RESTING_MOUTHS)]
    decals.fan("mouth", MOUTH_CENTRE, mouth_outline(*resting), MOUTH_LIFT, mats["mouth"])
    resting_surface = mouth_surface(decals, mouth_outline(*resting))
    for name, inlay in MOUTH_INLAYS.items():
        decals.band(name, [(MOUTH_CENTRE[0] + x, MOUTH_CENTRE[1] + z) for x, z in inlay_points(inlay, resting)],
                    INLAY_LIFT, mats[name], on=resting_surface)

    features = shapes.new_object("face_features", decals.vertices, decals.faces, decals.materials,
                                 decals.face_materials)
    for polygon in features.data.polygons:
        polygon.use_smooth = False
    add_face_shapes(features, decals, look)
    cut_under_the_cap(head)
    for piece in [head] + ears + [features]:
        shapes.rigid(piece, "j_head")
    let_the_irises_glance(features, decals)
    whole = shapes.join("FACE", [head] + ears + [features])
    light_evenly(whole)
    return shapes.bind(whole, armature)


# How much of the eye joint's turn the irises take: turned whole about the skull's centre, the most that the game
# turns the eyes (3 degrees aside, 5 up) carried them some 6 and 9 mm, past the white's edge and out above the lash;
# half of it keeps them within the white and still reads as a glance.
GLANCE_SHARE = 0.5


def let_the_irises_glance(features, decals):
    """The irises, their pupils and lights follow the eye joint; the whites, lashes and brows stay with the head."""
    eye = features.vertex_groups.get(rig.EYE_JOINT) or features.vertex_groups.new(name=rig.EYE_JOINT)
    head = features.vertex_groups["j_head"]
    for side in "LR":
        irises = decals.groups[f"iris_{side}"]
        eye.add(irises, GLANCE_SHARE, "REPLACE")
        head.add(irises, 1 - GLANCE_SHARE, "REPLACE")


# Where the hair's cap (see `cut_face_opening`) covers the head in every pose, both being rigid on the head: behind
# the face, above the lowest rim of the cap at the nape, and above the top of the face's opening. Each bound keeps a
# margin from the cap's own edges, so that no camera looking up under the nape or past the cheek into the gap between
# the cap and the skull finds a hole.
UNDER_CAP_BEHIND = 0.02  # behind the head's centre: the opening's side edge is 0.02 before it
UNDER_CAP_NAPE = 1.38  # at the back, 3.5 cm above the cap's lower rim
UNDER_CAP_CROWN = 1.52  # anywhere round the head, 3 cm above the face's opening


def hidden_under_the_cap(co):
    behind = co.y > HEAD_CENTRE.y + UNDER_CAP_BEHIND
    return co.z > UNDER_CAP_CROWN or (behind and co.z > UNDER_CAP_NAPE)


def cut_under_the_cap(head):
    """Drops the skin of the skull that the hair's cap always covers: drawn, outlined and bent for nothing. The face's
    decals are laid before, so they keep the whole head to lie on."""
    bm = bmesh.new()
    bm.from_mesh(head.data)
    hidden = [f for f in bm.faces if all(hidden_under_the_cap(v.co) for v in f.verts)]
    bmesh.ops.delete(bm, geom=hidden, context="FACES")
    bm.to_mesh(head.data)
    bm.free()


# How much of its own roundness a face's shading keeps: her pictures light a face flat, so the toon light's line
# never crosses it, and it falls into shade only as a whole, as the head turns from the light.
FACE_ROUNDNESS = 0.25
# Which way a flat-lit face looks for the light: forwards and a little up, towards the scenes' lights, which fall
# from above; straight forwards, a face bent down to a camera below her (the photo mode's) fell into shade.
FLAT_FACING = Vector((0, -1, 0.6)).normalized()


def light_evenly(face, roundness=FACE_ROUNDNESS):
    """Turns the face's normals nearly all to the front, so that it is shaded as one flat surface; a larger
    `roundness` keeps more of its own shading."""
    mesh = face.data
    normals = [(FLAT_FACING + v.normal * roundness).normalized() for v in mesh.vertices]
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices(normals)


def keep_turned_normals(obj):
    """Lets a mesh joined of pieces keep the normals that `light_evenly` turned on them, which are worked out afresh
    from its faces unless it is auto smoothed; at a half turn that smooths every edge that was smooth before."""
    obj.data.use_auto_smooth = True
    obj.data.auto_smooth_angle = math.pi


def keep_own_normals(pieces):
    """Gives each piece that has none its own normals, as they are worked out without auto smoothing, for its
    custom ones: a mesh joined of them and auto smoothed to keep the normals that `light_evenly` turned on one of them
    shades the others as before (auto smoothed, the edge of a flat face, a boot's top, went sharp)."""
    for piece in pieces:
        mesh = piece.data
        if mesh.has_custom_normals:
            continue
        mesh.calc_normals_split()
        normals = [loop.normal.copy() for loop in mesh.loops]
        mesh.use_auto_smooth = True
        mesh.normals_split_custom_set(normals)


def light_from_the_front(obj, materials):
    """Turns the normals of the faces in these materials nearly all to the front, as the face's are, so that they
    fall into shade only with the face; the rest keep their own smooth normals."""
    mesh = obj.data
    chosen = {i for i, m in enumerate(mesh.materials) if m.name in materials}
    # With auto smooth on, the normals read back are those that a joined piece brought (a tail's, lit evenly), where
    # without it they would be worked out afresh.
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.pi
    mesh.calc_normals_split()
    normals = [loop.normal.copy() for loop in mesh.loops]
    for polygon in mesh.polygons:
        if polygon.material_index in chosen:
            for index in polygon.loop_indices:
                normals[index] = (FLAT_FACING + polygon.normal * FACE_ROUNDNESS).normalized()
    mesh.normals_split_custom_set(normals)


# How far the shut lid's line sags in its middle.
SHUT_SAG = 0.007


def add_face_shapes(features, decals, look):
    """The mouth's vowels and smile, and "eye_close", as shape keys of the features."""
    features.shape_key_add(name="Basis")
    mouth = decals.groups["mouth"]
    for name, shape in MOUTH_SHAPES.items():
        key = features.shape_key_add(name=name)
        for index, (x, z) in zip(mouth[1:], mouth_outline(*shape)):
            key.data[index].co = decals.surface.at(MOUTH_CENTRE[0] + x, MOUTH_CENTRE[1] + z, MOUTH_LIFT)
        inlays_on = mouth_surface(decals, mouth_outline(*shape))
        for inlay_name, inlay in MOUTH_INLAYS.items():
            for index, (x, z) in zip(decals.groups[inlay_name], inlay_points(inlay, shape)):
                key.data[index].co = inlays_on.at(MOUTH_CENTRE[0] + x, MOUTH_CENTRE[1] + z, INLAY_LIFT)
    key = features.shape_key_add(name="eye_close")
    lids = float(look.get("lids", 1) or 1)
    cx, cz = EYE_CENTRE
    half = EYE_SIZE[0] / 2 + 0.004
    for side in "LR":
        s = 1 if side == "L" else -1
        line = cz - 0.006
        irises = set(decals.groups[f"iris_{side}"])
        for index in decals.groups[f"eye_{side}"] + decals.groups[f"lash_{side}"]:
            co = features.data.vertices[index].co
            t = (co.x * s - cx + half) / (2 * half)
            curve = -SHUT_SAG * math.sin(math.pi * max(0.0, min(1.0, t)))
            squeeze = 0.12 if index in decals.groups[f"lash_{side}"] else 0.02
            z = line + curve + (co.z - cz) * squeeze * lids
            if index in irises:
                # Onto one straight line, where the iris has no face left: along the lid's curve its fans kept a
                # sliver, which the lash hid only while the eye looked straight ahead.
                z = line - SHUT_SAG
            key.data[index].co = Vector((co.x, co.y, z))


# Hair -------------------------------------------------------------------------------------------------------------


def on_head(angle, z, out):
    """A point above the skull at a turn `angle` (degrees, 0 in front, + towards her left) and height z."""
    h = max(-0.99, min(0.99, (z - HEAD_CENTRE.z) / (HEAD_RADII[2] + out)))
    k = math.sqrt(1 - h * h)
    a = math.radians(angle)
    return Vector((HEAD_CENTRE.x + math.sin(a) * (HEAD_RADII[0] + out) * k,
                   HEAD_CENTRE.y - math.cos(a) * (HEAD_RADII[1] + out) * k, z))


# How close to the skull, and how thin, a tucked lock begins (a share of its full distance out and thickness).
TUCKED_START = 0.1


def lock(name, angle, top, bottom, width, mat, out=0.014, curl=0.0, segments=6, taper=1.0, tuck=0.0):
    """A lock of hair lying on the head from `top` down to `bottom`, curling outwards by `curl`, narrowing towards its
    end by the share `taper`: to a point at 1. A lock with a `tuck` begins thin and close under the cap and rises to
    its full thickness over that share of its length, so that its top does not stand out of the cap in a ridge."""
    centres, radii = [], []
    steps = 7
    for i in range(steps):
        t = i / (steps - 1)
        z = top + (bottom - top) * t
        rise = TUCKED_START + (1 - TUCKED_START) * min(1.0, t / tuck) if tuck > 0 else 1.0
        distance = (out + curl * t * t) * rise
        p = on_head(angle, z, distance)
        if z < HEAD_CENTRE.z - 0.04:
            p = on_head(angle, HEAD_CENTRE.z - 0.04, distance) + Vector((0, 0, z - HEAD_CENTRE.z + 0.04))
        centres.append(p)
        w = width * (1 - taper * t ** 1.4) + 0.0015
        radii.append((w, max(0.004, w * 0.35) * rise))
    return shapes.tube(name, centres, radii, mat, segments=segments, closed=(True, True), across=round_the_head(angle))


def round_the_head(angle):
    """The direction round the head at a turn `angle` from the front: a lock lies flat along it, its breadth on the
    skull, where a lock made broad along x stood out from the side of the head like a plank."""
    a = math.radians(angle)
    return Vector((math.cos(a), math.sin(a), 0))


HAIR_SHADOW = 0.68  # hair's colour on its shaded side, against its colour


def hair(armature, look):
    """A cap over the skull, the fringe and side locks of her style, and her back style with its joints."""
    colour = hex_colour(look["hair"])
    mat = material("HAIR_main", colour, shade(colour, HAIR_SHADOW), outline=0.0065)
    tie = material("HAIR_ribbon", hex_colour(look["color"]), shade(hex_colour(look["color"]), 0.65), outline=0.005)
    joints = rig.positions()
    cap = shapes.ellipsoid("cap", HEAD_CENTRE + Vector((0, 0.006, 0.012)),
                           (HEAD_RADII[0] + 0.014, HEAD_RADII[1] + 0.016, HEAD_RADII[2] + 0.012), mat, rings=16,
                           segments=28, squash=lambda p: Vector((p.x, p.y * (0.96 if p.y > 0 else 1), p.z)))
    cut_face_opening(cap)
    pieces = [cap]
    pieces += fringe_locks(style_of(look, "fringe", FRINGES), mat)
    pieces += side_locks(mat)
    head_pieces = shapes.join("hair_head", pieces)
    shapes.rigid(head_pieces, "j_head")
    style_of(look, "back", BACKS)
    style_of(look, "ornament", ORNAMENTS)
    style_of(look, "glasses", {""})
    back = ponytail(mat, tie, joints)
    return shapes.bind(shapes.join("HAIR", [head_pieces] + back), armature)


def cut_face_opening(cap):
    """Opens the cap where the face shows, so that the forehead is left to the fringe."""
    import bmesh

    bm = bmesh.new()
    bm.from_mesh(cap.data)
    doomed = []
    for f in bm.faces:
        c = f.calc_center_median()
        front = c.y < HEAD_CENTRE.y - 0.02
        if (front and c.z < 1.49 and abs(c.x) < 0.094) or c.z < 1.345:
            doomed.append(f)
    bmesh.ops.delete(bm, geom=doomed, context="FACES")
    bm.to_mesh(cap.data)
    bm.free()


# Each fringe style as its locks: (turn from the front in degrees, lowest point, width).
FRINGES = {
    "spiky": [(-44, 1.40, 0.034), (-30, 1.425, 0.036), (-15, 1.45, 0.034), (0, 1.435, 0.036), (14, 1.452, 0.034),
              (28, 1.428, 0.036), (42, 1.40, 0.034), (-8, 1.465, 0.03), (20, 1.47, 0.028)],
    "parted": [(-40, 1.40, 0.04), (-24, 1.43, 0.04), (-9, 1.47, 0.035), (9, 1.47, 0.035), (24, 1.43, 0.04),
               (40, 1.40, 0.04)],
    "blunt": [(a, 1.445, 0.034) for a in range(-42, 43, 12)],
}


def style_of(look, column, known):
    """Her style from the table; one that no script builds yet stops the build rather than making another look."""
    style = look.get(column) or ""
    if style not in known:
        raise ValueError(f"the {column} style \"{style}\" is not made yet (known: {', '.join(sorted(known))})")
    return style


# The locks within this turn from the front hang over the eyes.
OVER_THE_EYES = 46


# How far each fringe's locks narrow to their ends: a blunt fringe is cut straight across, not to points.
FRINGE_TAPERS = {"blunt": 0.45}
# The share of a fringe lock's length that lies tucked under the cap: its top, where all the locks meet at the crown,
# stood out of the cap and drew its outline there as a dark arc across the crown.
FRINGE_TUCK = 0.4


FRINGE_TOP = 1.56


def fringe_bottom(angle, bottom):
    """How low a fringe lock falls: those over her eyes end just above them, as in her pictures, where the eyes show
    whole."""
    return max(bottom, eye_top() + FRINGE_CLEARANCE) if abs(angle) < OVER_THE_EYES else bottom


def fringe_locks(style, mat):
    """Her fringe's locks, from the crown down over her forehead."""
    return [lock(f"fringe_{i}", angle, FRINGE_TOP, fringe_bottom(angle, bottom), width, mat, out=0.016, curl=0.008,
                 taper=FRINGE_TAPERS.get(style, 1.0), tuck=FRINGE_TUCK)
            for i, (angle, bottom, width) in enumerate(FRINGES[style])]


# The locks at the sides and the nape, each: (name, turn from the front in degrees, top, bottom, width, distance out
# from the skull, curl); those at the sides come in a pair, turned to either side.
SIDE_LOCKS = [("side", 62, 1.52, 1.30, 0.03, 0.016, 0.01), ("side_back", 95, 1.5, 1.33, 0.04, 0.018, 0.012)]
NAPE_LOCKS = [(f"nape_{a}", a, 1.48, 1.33, 0.05, 0.017, 0.01) for a in range(120, 241, 30)]


def side_locks(mat, sides=SIDE_LOCKS, nape=NAPE_LOCKS):
    result = []
    for name, angle, top, bottom, width, out, curl in sides:
        for s in (1, -1):
            result.append(lock(f"{name}_{s}", angle * s, top, bottom, width, mat, out=out, curl=curl))
    for name, angle, top, bottom, width, out, curl in nape:
        result.append(lock(name, angle, top, bottom, width, mat, out=out, curl=curl))
    return result


# The back styles and hair ornaments that are made so far: those of the test character.
BACKS = {"ponytail"}
ORNAMENTS = {"ribbon"}


def ponytail(mat, tie, joints):
    """A full tail on three joints, tied with a ribbon of her colour."""
    base, mid, tip = joints["j_ponytail1"], joints["j_ponytail2"], joints["j_ponytail3"]
    end = tip + Vector((0, 0.01, -0.2))
    centres = [base + Vector((0, 0.01, 0.0)), base + Vector((0, 0.045, -0.02)), mid + Vector((0, 0.02, 0.02)), mid,
               (mid + tip) / 2 + Vector((0, 0.01, 0)), tip, (tip + end) / 2, end]
    radii = [0.028, 0.04, 0.055, 0.06, 0.058, 0.05, 0.036, 0.004]
    tail = shapes.tube("ponytail", centres, [(r, r * 0.8) for r in radii], mat, segments=14,
                       profile=lambda a, i: 1 + 0.18 * abs(math.sin(3.5 * a)) * min(1, i / 3))
    shapes.weigh(tail, chain(joints, ["j_head", "j_ponytail1", "j_ponytail2", "j_ponytail3"], start=base, end=end))
    knot = shapes.ellipsoid("knot", base + Vector((0, 0.012, 0.0)), (0.026, 0.02, 0.022), tie, rings=6, segments=10)
    bows = []
    for s in (1, -1):
        bow = shapes.ellipsoid(f"bow_{s}", base + Vector((0.045 * s, 0.012, 0.018)), (0.04, 0.012, 0.024), tie, rings=6,
                               segments=10)
        tail_end = shapes.tube(f"ribbon_{s}", [base + Vector((0.012 * s, 0.02, -0.01)),
                                              base + Vector((0.03 * s, 0.035, -0.1))], [(0.012, 0.004), (0.016, 0.003)],
                               tie, segments=6)
        bows += [bow, tail_end]
    ribbon = shapes.join("ribbon", [knot] + bows)
    shapes.rigid(ribbon, "j_ponytail1")
    return [tail, ribbon]


# The dress: a shrine-school uniform ------------------------------------------------------------------------------


# How each dress is cut. The uniform: a haori of her colour (its body and sleeves) open over a white kimono, whose
# crossed collar shows in front, a gold sash and a pleated hakama. The festival dress: a long kimono of one cloth,
# with wide hanging sleeves and a broad dark obi. Either keeps the same segments, so that both cost the same
# triangles. The hakama begins below the top of the sash, so that the sash shows above its waistband between the
# haori's fronts, and the kimono's skirt below the obi, which shows whole with its cord, as her cards draw them.
# `print` is the cloth that her swap texture prints with her motif, as her cards print it: the haori faintly, the
# festival kimono in her colour (shapes.Atlas); `cuff`, how wide the band round each sleeve's end is; `sleeve_hang`,
# how much fuller than round a sleeve's underside is at its end (sleeve_hang); `sleeve_bag`, how far below her
# forearm its bag falls there (hang_the_bag); `sleeve_fall`, how much of a wide sleeve's cloth below her forearm,
# made as it hangs when she stands calm, hangs by its weight at its end (hang_the_bag). The haori's sleeves reach
# nearly to the wrist and fall as a bag, as the cards draw them, with no fullness round the forearm: full round it as
# well, a sleeve swung through the waves and the braid that hang before her shoulders at the cut's end, which the
# bag, falling the other way, keeps clear of.
# The festival kimono's wide sleeves have no bag, but their cloth below the forearm hangs by its weight as the bag
# does: so a raised forearm's sleeve falls from it towards the elbow, as the festival cards draw it, and a level
# one's hangs below it, where each stood out with the forearm as a stiff panel. At 0.2 m the sleeve of こがね's
# raised sword arm, falling to her shoulder, came through her twin tails.
KIMONO_SLEEVE_FALL = 0.15
DRESS_CUTS = {
    "uniform": {"sleeve_reach": 0.85, "sleeve_flare": 1.0, "sleeve_sag": 0.012, "sleeve_hang": 0.0,
                "sleeve_bag": 0.18, "sleeve_fall": 0.0, "obi": (0.9, 0.97), "skirt_top": 0.92, "skirt_length": 0.48,
                "skirt_flare": 0.15, "pleats": True, "print": "DRESS_trim", "cuff": 0.01},
    "festival": {"sleeve_reach": 0.7, "sleeve_flare": 1.3, "sleeve_sag": 0.024, "sleeve_hang": 0.0,
                 "sleeve_bag": 0.0, "sleeve_fall": KIMONO_SLEEVE_FALL, "obi": (0.875, 0.995), "skirt_top": 0.88,
                 "skirt_length": 0.72, "skirt_flare": 0.11, "pleats": False, "print": "DRESS_top", "cuff": 0.016},
}
# The festival kimono's long skirt, a broad pale round from the obi to her ankles, has its normals turned towards the
# front as the tails' are, so that a sun from the side shades only its outer edge: left round, the shade's edge stood
# a hand's breadth from its middle under the photo mode's sun and ran down it as a dark band.
KIMONO_SKIRT_ROUNDNESS = 1.2
# The uniform's white top is lit so too, as her cards paint the kimono between the haori's fronts: left round, a sun
# from her left put the half of it at her right in a lilac shade nearly as dark as the front's band beside it, whose
# edge was lost in it.
TOP_ROUNDNESS = 1.2
# The haori is a body of its own over the top, as her cards draw it: it lies on her shoulders, stands off her chest
# and falls loose over the sash, which it hides at her sides, and hangs over the hakama nearly to the knee, open in
# front.
# Its rings above the sash (height, centre's depth, half width, half depth, and how far out from the middle its front
# edge lies, where each front's band begins) stand off the top most over her chest and come in at her waist, where
# her arms lie along her sides in the battle's reactions: standing off there too, it hung straight down from her
# chest, and a forearm at her waist passed through it by up to 4 cm. The fronts fall from beside her neck over her
# chest to the sash's edges, with the white kimono, its crossed collar, the cord and the whole sash between them; at
# every height the edge lies within the top's own breadth, or a look past the top's side through the opening would
# find the haori's inside, which is not drawn.
HAORI_BODY_RINGS = [(1.222, 0.01, 0.079, 0.061, 0.056), (1.17, 0.004, 0.117, 0.09, 0.08),
                    (1.1, -0.002, 0.121, 0.102, 0.088), (1.0, 0.006, 0.102, 0.082, 0.085)]
# How far out from the middle the fronts' edges lie at the top of the sash, at its edges, and at the hem: below the
# sash they hang nearly straight down over the flaring hakama, as on the cards.
HAORI_SKIRTS_FRONT = (0.09, 0.11)
TOP_SEGMENTS = 20
# The top under the haori: what lies further round from the front than this is always under the haori's body, which
# stands off it, and is left out; nearer the front the top shows through the opening and under the arms.
UNDER_HAORI_FROM = math.radians(100)
# The cord round the sash, and the haori's fronts and back below it: they hang open over the hakama nearly to the
# knee, as her cards draw them, a little off its cloth (and its pleats) all the way down, and a third of the hakama
# shows below the hem, over the boots. Its rings keep no more than 7 cm apart: 8 cm apart, the hakama's flare
# came out between them as she stood.
OBI_CORD_RADII = (0.121, 0.096)
HAORI_HEM = 0.56
HAORI_RINGS = 7
# The gold line along the haori's hem, as every card draws it: how far up from the hem it reaches.
HEM_LINE_HEIGHT = 0.012
HAORI_SEGMENTS = 26
HAORI_CLEARANCE = 0.012
# The haori's cord across her chest from front to front, dipping to a round gold clasp (height of its ends, of its
# middle; how far before her the middle hangs, clear of the crossed collar; the clasp's radius and thickness). The
# clasp is as large against her as her card's: 15 of its units round, where the card's figure is some 840 units to the
# metre from her eyes to her hakama's bow, so that its flame still reads at the dress-up's distance.
HAORI_CORD_HEIGHTS = (1.075, 1.04)
HAORI_CORD_DEPTH = -0.119
HAORI_CORD_RADIUS = 0.0028
HAORI_CLASP = (0.018, 0.004)
# The emblem on the clasp's face, as every warden's card draws it: the lantern flame of her order, in her colour
# darkened by a quarter towards the pictures' ink (their "dark 25"), two thirds as tall as the clasp is broad, just
# before the gold. Its outline and the tongue of gold left inside it are cubic curves from the point before each, as
# its picture draws them (content/art/_parts/motif/flame.svg: x towards her left, y down, 100 tall); each curve is
# taken at this many points.
CLASP_FLAME = ((4, -52), [((8, -28), (34, -14), (34, 16)), ((34, 38), (18, 50), (0, 50)),
                          ((-20, 50), (-34, 36), (-34, 16)), ((-34, 2), (-28, -8), (-20, -16)),
                          ((-19, -8), (-16, -4), (-12, -2)), ((-16, -22), (-8, -40), (4, -52))])
CLASP_FLAME_TONGUE = ((1, 6), [((-6, 16), (-14, 22), (-14, 31)), ((-14, 46), (15, 46), (15, 31)),
                               ((15, 21), (4, 17), (1, 6))])
CLASP_FLAME_STEPS = 3
CLASP_FLAME_SCALE = 0.2 / 15  # of the picture's units to the clasp's radius: the card's clasp is 15 of its units round
EMBLEM_LIFT = 0.0008  # as far as the eyes' layers lie over each other, or the depth test loses it
EMBLEM_INK = (0.10, 0.06, 0.19)  # the pictures' ink
EMBLEM_DARKENING = 0.25
# The collar's band, as the uniform's card shades it: her colour taken 15% of the way to its shade, which is the
# colour multiplied by the pictures' shadow tint (their "shade 15"); the festival card's is her colour itself.
PICTURE_SHADOW_TINT = (0.56, 0.47, 0.72)
COLLAR_SHADE = {"uniform": 0.15, "festival": 0.0}
# How far over each front's band the cord's ends reach, from the haori's edge, and how far before the cloth under it
# the cord lies: the kimono's, or the band's face.
CORD_OVER_BAND = 0.007
CORD_LIFT = 0.006
# The hakama's ties, in a bow in front on its waistband, just below the sash; the festival obi's flower.
HAKAMA_BOW_AT = (0, -0.13, 0.884)
HAKAMA_BOW_SIZE = 0.75
OBI_FLOWER_AT = (0, -0.1, 0.934)
OBI_FLOWER_RADIUS = 0.024
OBI_FLOWER_HEART = (0.0065, 0.003)  # radius, thickness
# The festival obi's two gold lines, along its top and bottom edges, as the festival cards draw them.
OBI_LINE_WIDTH = 0.008
# The uniform's sash and bow as the cards draw them: their gold lightened and dulled, which the cord's lighting shows
# as khaki gold, where the cord's own #f2c75c came out lemon yellow on them.
SASH_GOLD = "#cbad6c"


def dress(armature, look, kind="uniform", tie_bow=None):
    """The dress of `kind` (DRESS_CUTS) in her colours, over the body on the armature. `tie_bow(name, centre, size,
    mat)` makes the pieces of a ribbon's bow, for the hakama's ties in front; without it they are a knot behind, as
    the test character wears them."""
    joints = rig.positions()
    cut = DRESS_CUTS[kind]
    festival = kind == "festival"
    own = hex_colour(look["color"])
    skirt_colour = hex_colour(look.get("skirt") or "#33284a")
    white = material("DRESS_top", hex_colour("#fbf8f2"), hex_colour("#c9c6de"), outline=0.0065)
    trim = material("DRESS_trim", own, shade(own, 0.62), outline=0.0055)
    hakama = material("DRESS_hakama", skirt_colour, shade(skirt_colour, 0.6), outline=0.007)
    boots = material("DRESS_boots", hex_colour("#4a2e2a"), hex_colour("#2c1a1a"), outline=0.006)
    gold = material("DRESS_cord", hex_colour("#f2c75c"), hex_colour("#b88a30"), outline=0.004)
    collar_cloth = shapes.tone("DRESS_collar", trim, mix(own, [c * t for c, t in zip(own, PICTURE_SHADOW_TINT)],
                                                          COLLAR_SHADE[kind]))

    top = shapes.tube(
        "top",
        [(0, 0.004, 0.935), (0, 0.005, 1.0), (0, -0.004, 1.1), (0, 0.004, 1.17), (0, 0.01, 1.222), (0, 0.013, 1.252)],
        [(0.098, 0.075), (0.094, 0.072), (0.112, 0.088), (0.11, 0.078), (0.076, 0.058), (0.046, 0.042)],
        white, segments=TOP_SEGMENTS, closed=(True, False))
    if not festival:
        cut_under_the_haori(top)
    open_the_neckline(top)
    if not festival:
        light_evenly(top, TOP_ROUNDNESS)
    shapes.weigh(top, torso_bones(joints))
    pieces = [top]
    if not festival:
        haori = haori_body(trim, gold, joints, cut)
        emblem = shapes.tone("DRESS_emblem", gold, mix(own, EMBLEM_INK, EMBLEM_DARKENING), outlined=False)
        pieces += [haori] + haori_lapels(hakama, gold, joints, haori) + haori_cord(gold, emblem, joints, haori)
    collar = collar_bands(white, collar_cloth, joints)
    pieces += collar
    # The haori's sleeves are of her colour, edged with a gold line at the opening, and dark within, where the
    # kimono's sleeve shows at her wrist, as her cards draw them; the festival kimono's are of its cloth, edged and
    # lined with her colour.
    sleeve_cloth, cuff_cloth, lining = (white, trim, trim) if festival else (trim, gold, hakama)
    for s in "LR":
        sleeve = lined(sleeve_shape(s, joints, sleeve_cloth, cut), lining)
        cuff = shapes.both_sides(sleeve_cuff(s, joints, cuff_cloth, cut))
        pieces += [sleeve, cuff]
        for piece in (sleeve, cuff):
            weigh_the_bag(shapes.weigh(piece, limb(s, joints, "arm")), s)
    # The uniform's sash is the cards' antique gold, paler than the cords' (a tone of them, in a cell of its own); the
    # festival obi is dark, edged with gold lines, with a cord of the kimono's pale silk.
    sash = hakama if festival else shapes.tone("DRESS_sash", gold, hex_colour(SASH_GOLD))
    obi_bottom, obi_top = cut["obi"]
    obi = obi_shape(obi_bottom, obi_top, sash, gold if festival else None)
    shapes.weigh(obi, torso_bones(joints))
    # The festival obi is tied behind, its cord held by a pale flower in front; the hakama's ties in a bow in front.
    if festival or not tie_bow:
        ties = [shapes.ellipsoid("obi_knot", (0, 0.1, 0.935), (0.075, 0.026, 0.055) if festival else (0.06, 0.022, 0.04),
                                  sash, rings=6, segments=10)]
    else:
        ties = tie_bow("hakama_bow", HAKAMA_BOW_AT, HAKAMA_BOW_SIZE, sash)
    if festival:
        ties += obi_flower(white, gold)
    # The festival obi's pale cord goes round it; the uniform's sash, as her cards draw it, has none.
    if festival:
        ties.append(shapes.tube("obi_cord", [(0, 0.006, 0.93), (0, 0.006, 0.937)], [OBI_CORD_RADII, OBI_CORD_RADII],
                                 white, segments=20))
    for piece in ties:
        shapes.rigid(piece, "j_hip")
    pieces += [obi] + ties
    skirt_cloth = white if festival else hakama
    skirt = shapes.both_sides(hakama_shape(skirt_cloth, joints, cut["skirt_length"], cut["skirt_flare"],
                                           cut["pleats"], cut["skirt_top"]))
    if festival:
        follow_the_legs(skirt, joints)
        light_evenly(skirt, KIMONO_SKIRT_ROUNDNESS)
    pieces.append(skirt)
    for s in "LR":
        boot = boot_shape(s, joints, boots)
        shapes.weigh(boot, limb(s, joints, "leg")[-4:])
        pieces.append(boot)
    if not festival:
        keep_own_normals(pieces)
    whole = shapes.join("DRESS", pieces)
    keep_turned_normals(whole)
    return shapes.bind(whole, armature)


# A long kimono goes with her legs: each side of its skirt takes this share of its weight from the thigh on that side,
# over a band this broad either side of her middle where the two shares cross, so that a step carries the cloth
# before and behind the leg with it and the middle goes half way. Hung from the hips alone, a step or the walk put
# the shin through the skirt by up to 30 cm; crossing over 10 cm either side, the cloth before a knee raised in a
# kneel took a fifth of its weight from the other thigh, hanging down, and lay through the knee. Below the knee the
# shin takes the whole of the leg's share within a hand's breadth, so that the skirt goes round a shin laid back
# along the ground in a kneel: taken more and more down to the hem, and only 0.8 of it there, the cloth halfway down
# the shin went on down from the thigh into the ground, and the death's kneel showed both boots out behind her.
KIMONO_LEG_SHARE = 0.9
KIMONO_LEG_BAND = 0.04
KIMONO_SHIN_SHARE = 1.0
KIMONO_SHIN_RAMP = 0.1  # metres below the knee


def follow_the_legs(skirt, joints):
    """Gives every vertex of a kimono's skirt its share of each leg (KIMONO_LEG_SHARE): of the thigh, and below the
    knee more and more of the shin, all of it (KIMONO_SHIN_SHARE) from KIMONO_SHIN_RAMP below the knee down."""
    group = lambda name: skirt.vertex_groups.get(name) or skirt.vertex_groups.new(name=name)
    knee = joints["j_leg_L"].z
    for vertex in skirt.data.vertices:
        towards_left = min(1.0, max(0.0, 0.5 + vertex.co.x / (2 * KIMONO_LEG_BAND)))
        below_knee = min(1.0, max(0.0, (knee - vertex.co.z) / KIMONO_SHIN_RAMP))
        shares = {}
        for side, on_side in (("L", towards_left), ("R", 1 - towards_left)):
            leg = KIMONO_LEG_SHARE * on_side
            shin = leg * KIMONO_SHIN_SHARE * below_knee
            shares[group(f"j_upleg_{side}")] = leg - shin
            shares[group(f"j_leg_{side}")] = shin
        shapes.share_weights(skirt, vertex.index, {g: share for g, share in shares.items() if share > 0})


def paint_faces(obj, mat, chosen):
    """Gives the faces of `obj` for which `chosen(polygon)` holds the material `mat`: a line or a patch of another
    cloth on a piece, for no more triangles."""
    mesh = obj.data
    # A material the piece already has keeps its one slot: each slot is a sub-mesh of its own, drawn apart.
    if mat.name not in mesh.materials:
        mesh.materials.append(mat)
    index = mesh.materials.find(mat.name)
    for polygon in mesh.polygons:
        if chosen(polygon):
            polygon.material_index = index
    return obj


def lined(piece, lining):
    """The piece seen from either side, its inside of the cloth `lining`: the faces that both_sides adds face in."""
    outside = len(piece.data.polygons)
    shapes.both_sides(piece)
    return paint_faces(piece, lining, lambda polygon: polygon.index >= outside)


def cut_under_the_haori(top):
    """Leaves out the top's faces that the haori's body always covers: round her back and sides, under the haori's
    rings, from the foot of the top to the ring below her neck."""
    highest = HAORI_BODY_RINGS[0][0] + 1e-4

    def covered(co):
        return co.z < highest and abs(math.atan2(co.x, -co.y)) > UNDER_HAORI_FROM

    shapes.delete_covered_faces(top, lambda piece: covered)


def obi_shape(bottom, top, sash, line=None):
    """The obi or the sash, from `bottom` to `top`; with `line`, a band of that cloth along either edge."""
    heights = [bottom, top]
    if line:
        heights = [bottom, bottom + OBI_LINE_WIDTH, top - OBI_LINE_WIDTH, top]
    radii = [(0.118 + (0.112 - 0.118) * (z - bottom) / (top - bottom),
              0.094 + (0.09 - 0.094) * (z - bottom) / (top - bottom)) for z in heights]
    obi = shapes.tube("obi", [(0, 0.006, z) for z in heights], radii, sash, segments=20)
    if line:
        paint_faces(obi, line, lambda polygon: not heights[1] < polygon.center.z < heights[2])
    return obi


def obi_flower(cloth, gold):
    """The pale flower that holds the festival obi's cord in front, with a gold heart."""
    centre = Vector(OBI_FLOWER_AT)
    radius, thickness = OBI_FLOWER_HEART
    heart = shapes.tube("obi_flower_heart", [centre + Vector((0, thickness, 0)), centre - Vector((0, thickness, 0))],
                        [(radius, radius)] * 2, gold, segments=8)
    return [flower("obi_flower", OBI_FLOWER_AT, (0, -1, 0), (0, 0, 1), cloth, radius=OBI_FLOWER_RADIUS), heart]


# The top's rings (height, centre's depth, half width, half depth), for laying bands on its front.
TOP_RINGS = [(0.935, 0.004, 0.098, 0.075), (1.0, 0.005, 0.094, 0.072), (1.1, -0.004, 0.112, 0.088),
             (1.17, 0.004, 0.11, 0.078), (1.222, 0.01, 0.076, 0.058)]
# The fronts' dark bands are about a fifth as broad as the kimono between them, as her cards draw them. Each lies
# along the cloth under it, square to it, so that it shows whole: laid flat across her, a band on the top's rounded
# front sank into it at its inner edge and stood off it at its outer one, and read as a thin line.
LAPEL_HALF_WIDTH = 0.015
# The lapel's six-sided cross-section, from its outer edge round its front: the gold line along each front is the
# side between the outer corner and the next, which is drawn in towards the middle for the line to read from before
# her, about a third of the band's width.
LAPEL_SEGMENTS = 6
FRONT_LINE_PULL = 0.35


def front_of_top(x, ring, lift=0.004):
    """The point of the top's front at `x` on one of its TOP_RINGS, `lift` before its cloth."""
    z, y, rx, ry = ring
    across = math.sqrt(max(0.0, 1 - (x / rx) ** 2))
    return Vector((x, y - ry * across - lift, z))


class HaoriRing:
    """One ring of the haori's body: an ellipse round (0, `y`) at height `z`, of half width `rx` and half depth `ry`,
    cut open in front where its turn from the front (positive to her left) is within `opening` either side."""

    def __init__(self, z, y, rx, ry, opening):
        self.z, self.y, self.rx, self.ry, self.opening = z, y, rx, ry, opening

    @staticmethod
    def opened_at(z, y, rx, ry, front):
        """The ring whose front edge lies `front` out from the middle."""
        return HaoriRing(z, y, rx, ry, math.asin(min(1.0, front / rx)))

    def at(self, turn):
        return Vector((math.sin(turn) * self.rx, self.y - math.cos(turn) * self.ry, self.z))

    def along(self, turn):
        """The way round the ring at `turn`, towards a larger turn."""
        return Vector((math.cos(turn) * self.rx, math.sin(turn) * self.ry, 0)).normalized()

    def out(self, turn):
        return Vector((math.sin(turn) * self.ry, -math.cos(turn) * self.rx, 0)).normalized()

    def stride(self, turn):
        """How far round the ring a turn of one radian goes at `turn`."""
        return math.hypot(math.cos(turn) * self.rx, math.sin(turn) * self.ry)

    def between(self, other, share):
        """The ring `share` of the way from this one to `other`."""
        mix = lambda a, b: a + (b - a) * share
        return HaoriRing(mix(self.z, other.z), mix(self.y, other.y), mix(self.rx, other.rx), mix(self.ry, other.ry),
                         mix(self.opening, other.opening))


def haori_skirt_rings(cut):
    """The haori's rings from the top of the sash down to its hem, a little off the cord and the hakama's cloth (and
    its pleats) all the way down, their fronts falling nearly straight (HAORI_SKIRTS_FRONT); one more ring just above
    the hem for its gold line."""
    top = cut["obi"][1]
    heights = [top + (HAORI_HEM - top) * i / (HAORI_RINGS - 1) for i in range(HAORI_RINGS)]
    heights.insert(-1, HAORI_HEM + HEM_LINE_HEIGHT)
    radii = []
    for z in heights:
        t = max(0.0, (cut["skirt_top"] - z) / cut["skirt_length"])
        hakama = skirt_outline_point(t, cut["skirt_length"], cut["skirt_flare"])[0]
        radii.append(max(OBI_CORD_RADII[0], hakama) + HAORI_CLEARANCE)
    at_sash, at_hem = HAORI_SKIRTS_FRONT
    fronts = [at_sash + (at_hem - at_sash) * (top - z) / (top - HAORI_HEM) for z in heights]
    return [HaoriRing.opened_at(z, HAKAMA_CENTRE[1], r, r * HAKAMA_DEPTH, front)
            for z, r, front in zip(heights, radii, fronts)]


def haori_body(cloth, gold, joints, cut):
    """The haori from her shoulders to its hem, all round her but for the opening between its fronts: over the top
    above the sash, moving with her body, and below it over the cord and the hakama, weighted as the hakama is, so
    that its skirts swing with it; a gold line along its hem. Its rings are kept on it ("rings") for what is laid
    along its fronts."""
    rings = [HaoriRing.opened_at(*ring) for ring in HAORI_BODY_RINGS] + haori_skirt_rings(cut)
    columns = HAORI_SEGMENTS + 1
    vertices = []
    for ring in rings:
        sweep = 2 * math.pi - 2 * ring.opening
        vertices += [ring.at(ring.opening + sweep * s / HAORI_SEGMENTS) for s in range(columns)]
    faces = [(r * columns + s, (r + 1) * columns + s, (r + 1) * columns + s + 1, r * columns + s + 1)
             for r in range(len(rings) - 1) for s in range(HAORI_SEGMENTS)]
    body = shapes.new_object("haori", vertices, faces, [cloth])
    paint_faces(body, gold, lambda polygon: polygon.center.z < HAORI_HEM + HEM_LINE_HEIGHT)
    above_the_sash = len(HAORI_BODY_RINGS) * columns
    shapes.weigh(body, torso_bones(joints), vertices=range(above_the_sash))
    follow_the_arms(body, joints, range(above_the_sash))
    shapes.weigh(body, skirt_bones(joints), sharpness=4.0, vertices=range(above_the_sash, len(vertices)))
    body["rings"] = [[ring.z, ring.y, ring.rx, ring.ry, ring.opening] for ring in rings]
    return body


# How much of each upper arm's turn the haori's body takes beside it: most at her side under the shoulder, less
# towards the front and the back and down to ARM_FOLLOW_FROM, none across her chest or her back. Standing off her
# top, the haori's side under her arm would otherwise stay where it hangs as she lowers or swings the arm, and the
# arm would pass through it; taking more, or further down, it went into the kimono as the arm came down.
ARM_FOLLOW = 0.4
ARM_FOLLOW_FROM = 1.08
ARM_FOLLOW_SHARPNESS = 2.0  # how fast the share falls off round her from her side


def follow_the_arms(body, joints, vertices):
    """Moves a share (ARM_FOLLOW) of each of the `vertices`' weights onto the upper arm on its side."""
    for s, side in (("L", 1), ("R", -1)):
        shoulder = joints[f"j_arm_{s}"]
        arm = body.vertex_groups.get(f"j_arm_{s}") or body.vertex_groups.new(name=f"j_arm_{s}")
        for index in vertices:
            co = body.data.vertices[index].co
            beside = max(0.0, side * co.x / max(1e-6, math.hypot(co.x, co.y)))
            height = min(1.0, max(0.0, (co.z - ARM_FOLLOW_FROM) / (shoulder.z - ARM_FOLLOW_FROM)))
            share = ARM_FOLLOW * beside ** ARM_FOLLOW_SHARPNESS * height
            if share > 0.01:
                shapes.share_weight(body, index, arm, share)


def rings_of(haori):
    return [HaoriRing(*ring) for ring in haori["rings"]]


def haori_lapels(cloth, gold, joints, haori):
    """The haori's fronts edged with a band of the hakama's colour, as her cards draw them, from beside her neck down
    to the hem, along the front edges of the haori's body. Its outer edge in front, where the band meets her colour,
    is a gold line."""
    bands = []
    rings = rings_of(haori)
    for s in (1, -1):
        laid = [over_front_edge(ring, s) for ring in rings]
        centres = [at for at, _ in laid]
        frames = [shapes.ring_frame(centres, i, across) for i, (_, across) in enumerate(laid)]
        # The tube's corners go round from +x through its front: the outer edge is corner 0 on her left front,
        # 3 on her right, and the line is the side from it to the front corner beside it.
        line_side = 0 if s > 0 else 2
        pulled = 2 * math.pi * (line_side + (1 if s > 0 else 0)) / LAPEL_SEGMENTS
        band = shapes.tube(f"lapel_{s}", centres, [(LAPEL_HALF_WIDTH, 0.003)] * len(centres), cloth,
                           segments=LAPEL_SEGMENTS, frames=frames,
                           profile=lambda a, i, pulled=pulled: FRONT_LINE_PULL if abs(a - pulled) < 1e-6 else 1.0)
        sides = (len(centres) - 1) * LAPEL_SEGMENTS
        paint_faces(band, gold, lambda polygon, line_side=line_side:
                    polygon.index < sides and polygon.index % LAPEL_SEGMENTS == line_side)
        # Above the sash the band moves with her body, below it with the skirts.
        shapes.weigh(band, torso_bones(joints) + skirt_bones(joints)[1:], sharpness=4.0)
        bands.append(band)
    return bands


# How far off the haori a front's band lies (its middle), and how far its inner edge reaches over the haori's edge:
# laid edge to edge, the haori's edge peeped out beside the band as a row of dots of her colour.
LAPEL_LIFT = 0.003
LAPEL_OVERLAP = 0.002


def over_front_edge(ring, side):
    """The middle of the front's band on her `side` (1 left, -1 right) over one of the haori's rings: laid round the
    haori from a little within its front edge and lifted off it square to its cloth, and the way across the band
    there, towards +x. Laid flat across her, or straight on from the edge, a band stood off the cloth at its outer
    edge, where a hand that swings by her hip met it."""
    turn = ring.opening + (LAPEL_HALF_WIDTH - LAPEL_OVERLAP) / ring.stride(ring.opening)
    at = ring.at(turn) + ring.out(turn) * LAPEL_LIFT
    along = ring.along(turn)
    return Vector((at.x * side, at.y, at.z)), Vector((along.x, along.y * side, 0))


def haori_cord(gold, emblem, joints, haori):
    """The haori's cord, from front to front across her chest, and its round clasp in the middle with the emblem of
    the cloth `emblem` on its face: its ends lie on the fronts' bands, and between them it hangs before the kimono."""
    ends, middle = HAORI_CORD_HEIGHTS
    chest = [ring for ring in TOP_RINGS if ring[0] in (1.0, 1.1)]
    def ring_at(z):
        below, above = chest
        k = (z - below[0]) / (above[0] - below[0])
        return tuple(a + (b - a) * k for a, b in zip(below, above))
    def on_chest(px, z):
        return front_of_top(px, ring_at(z), lift=CORD_LIFT)
    end = cord_end(haori, ends)
    x = end.x
    def hanging(px):
        dip = 1 - (px / x) ** 2
        at = on_chest(px, ends + (middle - ends) * dip)
        at.y = min(at.y, end.y)
        at.y = min(at.y, at.y + (HAORI_CORD_DEPTH - at.y) * dip ** 0.5)
        return at
    path = [hanging(px) for px in (-x, -x / 2, 0, x / 2, x)]
    cord = shapes.tube("haori_cord", path, [(HAORI_CORD_RADIUS, HAORI_CORD_RADIUS)] * len(path), gold, segments=6,
                       across=(0, 0, 1))
    radius, thickness = HAORI_CLASP
    centre = path[2]
    clasp = shapes.tube("haori_clasp", [centre + Vector((0, thickness, 0)), centre - Vector((0, thickness, 0))],
                        [(radius, radius)] * 2, gold, segments=12)
    flame = clasp_emblem(centre - Vector((0, thickness + EMBLEM_LIFT, 0)), radius, emblem)
    for piece in (cord, clasp, flame):
        shapes.weigh(piece, torso_bones(joints))
    return [cord, clasp, flame]


def curve_points(start, curves, steps):
    """Points along a closed chain of cubic curves from `start`, `steps` to each curve: the last is the start."""
    points, before = [], start
    for c1, c2, end in curves:
        for k in range(1, steps + 1):
            t = k / steps
            points.append(tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
                                for a, b, c, d in zip(before, c1, c2, end)))
        before = end
    return points


def clasp_emblem(centre, radius, mat):
    """The lantern flame (CLASP_FLAME) facing out from her at `centre`, sized to a clasp of `radius`, its tongue
    left open."""
    scale = radius * CLASP_FLAME_SCALE
    loops = [[Vector((x * scale, -y * scale, 0)) for x, y in curve_points(*outline, CLASP_FLAME_STEPS)]
             for outline in (CLASP_FLAME, CLASP_FLAME_TONGUE)]
    flat = [point for loop in loops for point in loop]
    vertices = [centre + Vector((p.x, 0, p.y)) for p in flat]
    faces = [tuple(triangle) for triangle in geometry.tessellate_polygon(loops)]
    flame = shapes.new_object("clasp_emblem", vertices, faces, [mat])
    face_out(flame, Vector((0, -1, 0)))
    return flame


def face_out(obj, direction):
    """Turns each face of a flat piece to face `direction`, whichever way its corners ran."""
    for polygon in obj.data.polygons:
        if polygon.normal.dot(direction) < 0:
            polygon.flip()


def cord_end(haori, z):
    """Where the cord's end on her left lies at height `z`: CORD_OVER_BAND round the haori from its front edge, as
    far off it as the band's face."""
    rings = rings_of(haori)
    above, below = next((a, b) for a, b in zip(rings, rings[1:]) if a.z >= z >= b.z)
    ring = above.between(below, (above.z - z) / (above.z - below.z))
    turn = ring.opening + CORD_OVER_BAND / ring.stride(ring.opening)
    return ring.at(turn) + ring.out(turn) * CORD_LIFT


# The crossed collar as her cards draw it: each side a band of her colour with the white of the under-kimono along
# its inner edge, from behind her neck round its base and down her front, the left over the right. The two meet in a
# narrow V a little below the base of her neck, so that only her throat shows above it; the over band goes on down
# across her chest to the sash at her right, and the under one ends beneath it. Both in the kimono's white, or
# crossing low, the kimono ran up to her neck as one pale V the colour of her skin.
# Its path round the back of the neck (turns from her front, in degrees, and heights), then down her front (how far
# to her left, for the over band, and heights); the under band takes the same path on her right, up to its end.
COLLAR_ROUND_NECK = [(165, 1.257), (120, 1.254), (85, 1.249)]
COLLAR_DOWN_FRONT = [(0.045, 1.24), (0.036, 1.21), (0.024, 1.17), (0.01, 1.13), (-0.01, 1.09), (-0.03, 1.045),
                     (-0.045, 1.0), (-0.052, 0.962)]
UNDER_COLLAR_END = ((0.002, 1.135), (-0.006, 1.115))
# A band's half breadth and half thickness, and how far its middle lies before the top: the over band lies over the
# under one where they cross.
COLLAR_BAND = (0.015, 0.003)
COLLAR_LIFTS = (0.006, 0.011)
# The band's six corners go round from its edge towards her neck (its breadth pointing up, or down: then the other
# way round), so that its front is three faces: the one at that edge is of the white, reaching under a third of the
# way across as her cards draw it (its inner corner drawn in), and the other two of her colour.
COLLAR_SEGMENTS = 6
COLLAR_WHITE_CORNER = 1
COLLAR_WHITE_REACH = 0.8
# The top's ring round the base of her neck, past the last of TOP_RINGS.
TOP_NECK_RING = (1.252, 0.013, 0.046, 0.042)


def top_ring(z):
    """The top's ring at height `z`, between two of its rings, as a HaoriRing with no opening."""
    rings = TOP_RINGS + [TOP_NECK_RING]
    for below, above in zip(rings, rings[1:]):
        if z <= above[0]:
            break
    low, high = HaoriRing(*below, 0.0), HaoriRing(*above, 0.0)
    return low.between(high, min(1.0, max(0.0, (z - below[0]) / (above[0] - below[0]))))


def collar_path(side, front):
    """The middle of a collar band on her `side` (1 left, -1 right) over the top, lifted by its lift along the
    cloth's normal, and those normals: round the back of her neck, then down her front along `front`."""
    lift = COLLAR_LIFTS[side > 0]
    places = [(math.radians(turn) * side, z) for turn, z in COLLAR_ROUND_NECK]
    for x, z in front:
        ring = top_ring(z)
        places.append((math.asin(max(-1.0, min(1.0, x * side / ring.rx))), z))
    centres, normals = [], []
    for turn, z in places:
        ring = top_ring(z)
        normals.append(ring.out(turn))
        centres.append(ring.at(turn) + normals[-1] * lift)
    return centres, normals


def collar_frames(centres, normals):
    """Each ring's breadth, square to the band and to the cloth under it, and the cloth's normal, turning the way a
    tube's rings do; and whether the breadth points up, towards her neck."""
    frames = []
    for i, normal in enumerate(normals):
        forward = (centres[min(i + 1, len(centres) - 1)] - centres[max(i - 1, 0)]).normalized()
        across = normal.cross(forward).normalized()
        frames.append((across, forward.cross(across).normalized()))
    middle = frames[len(frames) // 2][0]
    return frames, middle.z > 0


def collar_inner_edge():
    """The edge of the over band towards her neck, down her front from beside her neck to past the crossing."""
    centres, normals = collar_path(1, COLLAR_DOWN_FRONT)
    frames, up = collar_frames(centres, normals)
    edge = [c + across * COLLAR_BAND[0] * (1 if up else -1) for c, (across, _) in zip(centres, frames)]
    return edge[len(COLLAR_ROUND_NECK):]


def open_the_neckline(top):
    """Leaves out the top's faces in the V between the collar's bands above where they cross, where her cards show
    her throat: the white there ran up her neck, and the collar did not close round it."""
    edge = collar_inner_edge()

    def edge_height(x):
        for a, b in zip(edge, edge[1:]):
            if b.x <= x <= a.x:
                return a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x)
        return None

    mesh = bmesh.new()
    mesh.from_mesh(top.data)
    throat = []
    for face in mesh.faces:
        centre = face.calc_center_median()
        height = edge_height(abs(centre.x))
        if centre.y < 0 and height is not None and centre.z > height:
            throat.append(face)
    bmesh.ops.delete(mesh, geom=throat, context="FACES_ONLY")
    bmesh.ops.delete(mesh, geom=[v for v in mesh.verts if not v.link_faces], context="VERTS")
    mesh.to_mesh(top.data)
    mesh.free()


def collar_bands(white, trim, joints):
    """The crossed collar: two bands from behind the neck, the over one down to the sash, each of her colour with the
    kimono's white along its edge towards her neck (COLLAR_DOWN_FRONT)."""
    bands = []
    for s, front in ((-1, COLLAR_DOWN_FRONT[:3] + list(UNDER_COLLAR_END)), (1, COLLAR_DOWN_FRONT)):
        centres, normals = collar_path(s, front)
        frames, up = collar_frames(centres, normals)
        # Up, the corners go round from the upper edge (0) over the front; down, from the lower edge under the band,
        # so that the white face, the first or the third, lies at the upper edge either way.
        white_corner = COLLAR_WHITE_CORNER if up else COLLAR_SEGMENTS // 2 - COLLAR_WHITE_CORNER
        inner = 2 * math.pi * white_corner / COLLAR_SEGMENTS
        band = shapes.tube(f"collar_{s}", centres, [COLLAR_BAND] * len(centres), trim, segments=COLLAR_SEGMENTS,
                           frames=frames, profile=lambda a, i: COLLAR_WHITE_REACH if abs(a - inner) < 1e-6 else 1.0)
        sides, white_face = (len(centres) - 1) * COLLAR_SEGMENTS, 0 if up else COLLAR_SEGMENTS // 2 - 1
        paint_faces(band, white,
                    lambda polygon: polygon.index < sides and polygon.index % COLLAR_SEGMENTS == white_face)
        shapes.weigh(band, torso_bones(joints))
        bands.append(band)
    return bands


# How far the band round a sleeve's end reaches beyond it, so that it rims the opening.
CUFF_BEYOND = 0.004
SLEEVE_OVERLAP = 0.012  # how far before the arm's first ring the sleeve begins
SLEEVE_RADII = [0.045, 0.048, 0.05, 0.058, 0.066, 0.074]
SLEEVE_ELBOW_RING = 3  # the ring of the sleeve at the elbow, from which it widens and hangs
SLEEVE_SEGMENTS = 14


def sleeve_path(side, joints, cut):
    """The sleeve's centres from the shoulder to its open end, sagging more towards the end, and their radii."""
    s = side
    shoulder, elbow, wrist = joints[f"j_arm_{s}"], joints[f"j_forearm_{s}"], joints[f"j_hand_{s}"]
    end = elbow + (wrist - elbow) * cut["sleeve_reach"]
    # The sleeve begins round the top of the arm, a little before it and wider than it, or the arm's skin shows
    # between the haori's shoulder and its sleeve.
    start = shoulder + arm_top_offset(s) + (shoulder - elbow).normalized() * SLEEVE_OVERLAP
    centres = along(start, elbow, 4)[:-1] + along(elbow, end, 3)
    centres = [c + Vector((0, 0, -cut["sleeve_sag"] * i)) for i, c in enumerate(centres)]
    # A wide sleeve widens from the elbow on: at the shoulder it still fits the arm.
    radii = [r * (1 + (cut["sleeve_flare"] - 1) * max(0.0, i - 2) / 3) for i, r in enumerate(SLEEVE_RADII)]
    return centres, radii


def sleeve_hang(centres, radii, cut):
    """The frames of a sleeve's rings, and the profile that lets its underside hang `sleeve_hang` (DRESS_CUTS) deeper
    at its end than a round sleeve's, from nothing at the elbow, as the cards draw the haori's sleeves: full below
    the forearm, and close over it."""
    frames = [shapes.ring_frame(centres, i) for i in range(len(centres))]
    last = len(centres) - 1

    def profile(a, i):
        u, v = frames[i]
        down = max(0.0, -(u * math.cos(a) + v * math.sin(a)).z)
        deeper = cut["sleeve_hang"] * elbow_to_end(i, last)
        return 1 + deeper / radii[i] * down ** 2

    return frames, profile


def elbow_to_end(i, last):
    """How far along from the elbow to the open end a sleeve's ring `i` lies, as a share: none above the elbow."""
    return max(0.0, (i - SLEEVE_ELBOW_RING) / (last - SLEEVE_ELBOW_RING))


# The arm as she stands calm (the idle's, the dress-up's): the upper arm lowered from the rest's A-pose and the
# forearm bent forwards (degrees, as clips.arms_down turns them). The bag of a sleeve hangs straight down then.
CALM_ARM = (30.0, 35.0)
# How closely the bag gathers at the bottom of a ring: the power of how far each corner faces down.
BAG_GATHER = 2.0


def calm_down(side):
    """The way down as she stands calm (CALM_ARM), in the rest of her forearm on `side`."""
    lowered, bent = (math.radians(d) for d in CALM_ARM)
    turn = Euler((0, lowered if side == "L" else -lowered, 0)).to_matrix() @ Euler((-bent, 0, 0)).to_matrix()
    return turn.inverted() @ Vector((0, 0, -1))


def hang_the_bag(piece, side, frames, rings, segments, cut):
    """Lets the underside of a sleeve's rings (piece's first `segments` corners for each of `rings`, ring indices of
    `frames`) hang down as she stands calm, by up to `sleeve_bag` (DRESS_CUTS) at the open end and from nothing at
    the elbow, so that the sleeve's bag falls below her forearm and its open end: the cards draw the sleeves so, as
    deep bags whose opening runs down their front. Each corner falls by how far it faces that way (BAG_GATHER), and
    keeps how far in the BAG_DROPS group, for weigh_the_bag; a wide sleeve's cloth, which is made hanging as she stands
    calm, keeps there how far it hangs by its weight (`sleeve_fall`), gathered alike, and is left where it is."""
    down = calm_down(side)
    last = len(frames) - 1
    drops = piece.vertex_groups.new(name=BAG_DROPS)
    for row, i in enumerate(rings):
        u, v = frames[i]
        towards = Vector((down.dot(u), down.dot(v)))
        if towards.length < 1e-6:
            continue
        towards.normalize()
        share = elbow_to_end(i, last)
        for s in range(segments):
            a = 2 * math.pi * s / segments
            gathered = max(0.0, math.cos(a) * towards.x + math.sin(a) * towards.y) ** BAG_GATHER
            fall = cut["sleeve_bag"] * share * gathered
            hangs = fall + cut["sleeve_fall"] * share * gathered
            index = row * segments + s
            piece.data.vertices[index].co += down * fall
            if hangs > 0:
                drops.add([index], hangs / BAG_SPAN, "REPLACE")
    return piece


# The bag hangs by its weight: each frame, after the animation, the game moves the forearm's helper joint j_cuff by
# BAG_SPAN times the way down less the calm way down (calm_down), in the forearm's frame, and each corner of the bag
# takes its drop over BAG_SPAN of its weight on that joint, so that it falls by its drop along the way down of that
# frame, where it stood out with a raised forearm as a fin. The span is longer than the deepest drop, so that every
# corner's share fits in what the forearm carries of it.
BAG_SPAN = 0.3
BAG_JOINT = "j_cuff"
# The group in which hang_the_bag keeps each corner's drop over BAG_SPAN, until weigh_the_bag has weighed it.
BAG_DROPS = "bag_drops"
# The joints of the arm's chain that move with the forearm and nothing else, as j_cuff does while the game leaves it.
FOREARM_RIGID = ("j_forearmaux1", "j_forearmaux2", "j_wrist")


def weigh_the_bag(piece, side):
    """Gives each corner of the sleeve's bag (hang_the_bag) its share of j_cuff out of its weight on the joints that
    move rigidly with the forearm, which keep the rest of it on the largest of them: so the sleeve stands as it was
    wherever the game leaves j_cuff, and no corner takes a joint more than it had."""
    drops = piece.vertex_groups[BAG_DROPS]
    rigid = {piece.vertex_groups[name].index for stem in FOREARM_RIGID
             if (name := f"{stem}_{side}") in piece.vertex_groups}
    cuff = piece.vertex_groups.get(f"{BAG_JOINT}_{side}") or piece.vertex_groups.new(name=f"{BAG_JOINT}_{side}")
    for vertex in piece.data.vertices:
        weights = {g.group: g.weight for g in vertex.groups}
        share = weights.get(drops.index, 0.0)
        if share <= 0:
            continue
        carried = {g: w for g, w in weights.items() if g in rigid}
        if sum(carried.values()) < share:
            raise ValueError(f"{piece.name}: a corner of the bag takes {share:.3f} of j_cuff, but the forearm "
                             f"carries only {sum(carried.values()):.3f} of it")
        largest = max(carried, key=carried.get)
        for g in carried:
            piece.vertex_groups[g].remove([vertex.index])
        piece.vertex_groups[largest].add([vertex.index], sum(carried.values()) - share, "REPLACE")
        cuff.add([vertex.index], share, "REPLACE")
    piece.vertex_groups.remove(drops)
    return piece


def sleeve_shape(side, joints, mat, cut):
    """A wide kimono sleeve, open at the end, hanging below the forearm."""
    centres, radii = sleeve_path(side, joints, cut)
    frames, profile = sleeve_hang(centres, radii, cut)
    sleeve = shapes.tube(f"sleeve_{side}", centres, [(r, r * 1.05) for r in radii], mat, segments=SLEEVE_SEGMENTS,
                         closed=(True, False), frames=frames, profile=profile)
    return hang_the_bag(sleeve, side, frames, range(len(centres)), SLEEVE_SEGMENTS, cut)


def sleeve_cuff(side, joints, mat, cut):
    """A band round the sleeve's open end, `cuff` wide (DRESS_CUTS), as full below as the end is."""
    centres, radii = sleeve_path(side, joints, cut)
    end, before = centres[-1], centres[-2]
    direction = (end - before).normalized()
    a, b = end - direction * (cut["cuff"] - CUFF_BEYOND), end + direction * CUFF_BEYOND
    r = radii[-1]
    frames, profile = sleeve_hang(centres, radii, cut)
    last = len(centres) - 1
    cuff = shapes.tube(f"cuff_{side}", [a, b], [(r + 0.001, r * 1.05 + 0.005), (r + 0.003, r * 1.05 + 0.007)], mat,
                       segments=SLEEVE_SEGMENTS, closed=(False, False), frames=[frames[last]] * 2,
                       profile=lambda angle, i: profile(angle, last))
    return hang_the_bag(cuff, side, frames, [last, last], SLEEVE_SEGMENTS, cut)


# A flower of five petals: the festival obi's, and those of the hair's ornaments.
FLOWER_PETALS = 5
# A petal's rim: its two round shoulders, then the notch before the next (turn from the petal's middle, share of the
# radius).
PETAL_RIM = [(-0.3, 1.0), (0.3, 1.0), (math.pi / FLOWER_PETALS, 0.45)]


def flower(name, centre, normal, up, mat, radius):
    """A flat flower facing `normal`: a fan of petal tips and the notches between them."""
    normal = Vector(normal).normalized()
    u = (Vector(up) - normal * Vector(up).dot(normal)).normalized()
    v = normal.cross(u)
    points = [Vector(centre)]
    for petal in range(FLOWER_PETALS):
        middle = 2 * math.pi * petal / FLOWER_PETALS
        for turn, share in PETAL_RIM:
            a = middle + turn
            points.append(Vector(centre) + (u * math.cos(a) + v * math.sin(a)) * radius * share)
    rim = FLOWER_PETALS * len(PETAL_RIM)
    faces = [(0, 1 + k, 1 + (k + 1) % rim) for k in range(rim)]
    # Facing outwards, seen from where `normal` points.
    first = (points[1] - points[0]).cross(points[2] - points[0])
    if first.dot(normal) < 0:
        faces = [tuple(reversed(f)) for f in faces]
    return shapes.new_object(name, points, faces, [mat])


# The skirt hangs from the obi, round a centre a little behind the body's middle, less deep than broad.
HAKAMA_CENTRE = (0, 0.01, 0.96)
HAKAMA_DEPTH = 0.84
# Rings down the skirt: its flare is smooth enough for seven, and the triangles that two more cost go to the haori.
HAKAMA_RINGS = 7
# How far below its top the hakama's pleats are fully open (metres).
PLEATS_OPEN = 0.07


def skirt_outline_point(t, length, flare):
    """The skirt's radius and height (below its top) at the share `t` of the way down."""
    return 0.114 + flare * (t ** 0.7), -length * t


def skirt_bones(joints):
    """The hip and the skirt's seven columns of joints, for weighing what hangs as the skirt."""
    bones = [("j_hip", Vector((0, 0, 0.96)), Vector((0, 0, 0.86)))]
    for column in rig.SKIRT_COLUMNS:
        names = [f"j_skirt{k}_{column}" for k in range(1, 5)]
        points = [joints[n] for n in names]
        bones += [(names[k], points[k], points[k + 1] if k < 3 else points[3] + (points[3] - points[2]) * 0.6)
                  for k in range(4)]
    return bones


def hakama_shape(mat, joints, length=0.52, flare=0.15, pleats=True, top=None):
    """A skirt from the obi down, its top at `top` (the skirt's centre's height unless given): pleated to below the
    knees for a hakama, or straight and long for a kimono; weighted to the skirt's seven columns."""
    top = HAKAMA_CENTRE[2] if top is None else top
    outline = [skirt_outline_point(i / (HAKAMA_RINGS - 1), length, flare) for i in range(HAKAMA_RINGS)]
    skirt = shapes.lathe("hakama", outline, mat, centre=(HAKAMA_CENTRE[0], HAKAMA_CENTRE[1], top), segments=56,
                         scale=(1, HAKAMA_DEPTH, 1))
    if pleats:
        centre_y = HAKAMA_CENTRE[1]
        for vertex in skirt.data.vertices:
            p = vertex.co
            a = math.atan2(p.x, -(p.y - centre_y))
            # The pleats open below the waistband, whose edge over the sash stays a smooth line.
            strength = min(1.0, (top - p.z) / PLEATS_OPEN)
            depth = 1.0 - 0.1 * strength * (1 - abs(math.cos(a * 8)))
            r = Vector((p.x, p.y - centre_y, 0))
            vertex.co = Vector((r.x * depth, r.y * depth + centre_y, p.z))
    shapes.weigh(skirt, skirt_bones(joints), sharpness=4.0)
    return skirt


# How far out from her middle the skin under the skirt lies: her legs, and not her hands, which hang further out.
UNDER_SKIRT_HALF_WIDTH = 0.2


def clothe_under_skirt(body, kind):
    """Gives the skin under the skirt, her thighs and her hips, the skirt's own cloth: a stride, a crouch or a swing
    of the skirt that takes a thigh through it shows the hakama's inner leg, or the kimono's, and never bare skin."""
    cut = DRESS_CUTS[kind]
    cloth = bpy.data.materials["DRESS_top" if kind == "festival" else "DRESS_hakama"]
    hem, sash = cut["skirt_top"] - cut["skirt_length"], cut["obi"][1]
    paint_faces(body, cloth,
                lambda polygon: hem < polygon.center.z < sash and abs(polygon.center.x) < UNDER_SKIRT_HALF_WIDTH)


# What of the body either dress covers in every frame of every clip that a warden plays (her battle's, the dress-up's
# and the photo mode's), found by casting rays from each vertex of the posed body in all directions but steeply down,
# against the posed dress, her head and the rest of the body: the torso's middle, from the waist to the chest, and
# each leg inside its boot, from a little below the boot's top down. Above the chest, the torso comes close under the
# top's neck, where it shows between the collar and the neck; below the waist, a steep view down that gap reaches it
# once the middle is gone. The arms stay: the sleeves open wide enough to see the upper arm from the elbow's side in
# some pose, and the hands close into fists differently from clip to clip.
TORSO_COVERED = (1.0, 1.12)
# Each leg's cut begins a ring below the last that shows over the boot's top, so that the ring between keeps the faces
# round it, and with them the normals that shade the knee above the boot as before.
INSIDE_THE_BOOT = 0.06  # below the boot's top


def under_the_dress(piece, joints):
    """Which of a body piece's vertices the dress always covers, by the piece's place on the body."""
    centre = sum((v.co for v in piece), Vector()) / len(piece)
    if abs(centre.x) < 0.05 and 0.8 < centre.z < 1.2:
        return lambda co: TORSO_COVERED[0] <= co.z <= TORSO_COVERED[1]  # the torso
    if centre.z < 0.7:
        top = boot_top("L" if centre.x > 0 else "R", joints).z - INSIDE_THE_BOOT
        return lambda co: co.z < top  # a leg
    return lambda co: False  # the neck, the arms and the hands


def cut_under_the_dress(body):
    """Deletes the faces of the body, skin or cloth, that lie wholly where the dress covers it."""
    joints = rig.positions()
    shapes.delete_covered_faces(body, lambda piece: under_the_dress(piece, joints))


# How far from the elbow towards the wrist the kimono's dark sleeve reaches under the haori's, which ends at
# "sleeve_reach", leaving her wrist bare; and its gold line, a little short of its end, as the cards draw it: both
# on rings of the forearm (FOREARM_RINGS).
UNDER_SLEEVE_REACH = 0.95
UNDER_SLEEVE_LINE = (0.88, 0.91)
# How far from the bone the forearm's faces lie at most: its skin, and not the hand's or the hips'.
FOREARM_REACH = 0.05


def clothe_under_sleeves(body, kind):
    """Gives the uniform's forearms, from the elbow to a little past the haori's sleeve, the dark cloth of the
    kimono's sleeve under it with its gold line, as her cards draw it at her wrist: the festival kimono's own sleeve
    reaches further and leaves the forearm bare."""
    if kind == "festival":
        return
    joints = rig.positions()
    forearms = [(joints[f"j_forearm_{s}"], joints[f"j_hand_{s}"]) for s in "LR"]

    def on_forearm(start, end):
        def chosen(polygon):
            for elbow, wrist in forearms:
                along = wrist - elbow
                share = (polygon.center - elbow).dot(along) / along.length_squared
                apart = (polygon.center - (elbow + along * share)).length
                if start < share < end and apart < FOREARM_REACH:
                    return True
            return False
        return chosen

    paint_faces(body, bpy.data.materials["DRESS_hakama"], on_forearm(0, UNDER_SLEEVE_REACH))
    paint_faces(body, bpy.data.materials["DRESS_cord"], on_forearm(*UNDER_SLEEVE_LINE))


# How far down from the knee to the ankle the boots begin.
BOOT_TOP = 0.25


def boot_top(side, joints):
    knee, ankle = joints[f"j_leg_{side}"], joints[f"j_foot_{side}"]
    return knee + (ankle - knee) * BOOT_TOP


# The boot hugs her knee: the leg inside lies 3 to 5 mm within its top. A smooth top leaves its rim no edge that the
# meshes' coarser lists keep, and folded from 14 vertices to 6 the rim's chords cut a centimetre into the circle, so
# that the knee came through the boot's front in a wedge. Flat across, its top meets the side at a crease that they
# hold as they hold a seam.
BOOT_SEGMENTS = 14


def flat_top(tube, segments):
    """Shades a tube's first end, the fan that `shapes.tube` closes it with, flat."""
    rings = (len(tube.data.vertices) - 2) // segments
    start = rings * segments
    for polygon in tube.data.polygons:
        polygon.use_smooth = polygon.use_smooth and start not in polygon.vertices
    return tube


def boot_shape(side, joints, mat):
    s = side
    knee, ankle, toe = joints[f"j_leg_{s}"], joints[f"j_foot_{s}"], joints[f"e_toe_{s}"]
    shin = shapes.tube(f"boot_{s}", along(boot_top(s, joints), ankle + Vector((0, 0, -0.03)), 5),
                       [(0.05, 0.052), (0.049, 0.053), (0.043, 0.046), (0.035, 0.04), (0.036, 0.045)], mat,
                       segments=BOOT_SEGMENTS)
    flat_top(shin, BOOT_SEGMENTS)
    foot = shapes.ellipsoid(f"foot_{s}", (ankle + toe) / 2 + Vector((0, 0.0, 0.005)), (0.036, 0.082, 0.035), mat,
                            rings=8, segments=12, squash=lambda p: Vector((p.x, p.y, max(p.z, -0.45))))
    return shapes.join(f"boots_{s}", [shin, foot])


# The sword ---------------------------------------------------------------------------------------------------------


def sword(armature, code="SWD_0001"):
    """A katana in her right hand: the grip across the fist and the slightly curved blade forwards."""
    joints = rig.positions()
    steel = material(f"{code}_blade", hex_colour("#eef3fa"), hex_colour("#8e9ab4"), outline=0.004)
    gold = material(f"{code}_fittings", hex_colour("#e9b94a"), hex_colour("#a2702a"), outline=0.004)
    grip = material(f"{code}_grip", hex_colour("#3a2c4a"), hex_colour("#221a2c"), outline=0.004)
    hold = joints["j_weapon_R"]
    forward = Vector((0, -1, 0))
    guard_at = hold + forward * 0.07
    handle = shapes.tube("grip", [hold - forward * 0.14, guard_at], [(0.014, 0.017), (0.015, 0.018)], grip,
                         segments=8)
    pommel = shapes.tube("pommel", [hold - forward * 0.155, hold - forward * 0.14], [(0.016, 0.019), (0.016, 0.019)],
                         gold, segments=8)
    guard = shapes.tube("guard", [guard_at, guard_at + forward * 0.008], [(0.04, 0.032), (0.04, 0.032)], gold,
                        segments=16)
    centres, radii = [], []
    length = 0.78
    for i in range(12):
        t = i / 11
        centres.append(guard_at + forward * (0.008 + length * t) + Vector((0, 0, 0.05 * t * t)))
        width = 0.016 * (1 - 0.25 * t) if t < 0.97 else 0.002
        radii.append((0.0035 * (1 - 0.5 * t), width))
    blade = shapes.tube("blade", centres, radii, steel, segments=6, profile=blade_profile)
    whole = shapes.join(code, [handle, pommel, guard, blade])
    return shapes.bind(shapes.rigid(whole, "j_weapon_R"), armature)


def blade_profile(angle, index):
    """A wedge: thick at the back, sharp at the edge."""
    s = math.sin(angle)
    return 1.0 if s > 0 else 0.55 + 0.45 * (1 + s)

# One part of a character, which the game puts together at run time: the base skeleton, the shadow body, a warden's
# hair or face, a dress for one body pattern, an accessory or a sword. Every part stands on the base skeleton, or on a
# "root_base" of its own that the game hangs on a joint of it.
#
# The declaration's `part` says which: "base", "motion" (the base with its clips), "shadow", "hair", "face", "dress KIND PATTERN", "accessory CODE",
# "sword CODE".

import colorsys
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "_blender"))

import bmesh
import bpy
from mathutils import Matrix, Vector

import clips
import export
import glb
import hull
import parts
import rig
import shapes
from shapes import hex_colour, material, shade

# How much deeper (front to back) and broader each body pattern's torso is: Normal, Slender, Sexy, Gigantic.
PATTERN_DEPTH = [1.0, 0.9, 1.08, 1.16]
PATTERN_WIDTH = [1.0, 0.94, 1.02, 1.1]
TORSO_HALF_WIDTH = 0.125
TORSO_BOTTOM, TORSO_TOP = 0.8, 1.27

# The dresses' authored colours, as the first warden wears them on her cards and in the icons: the uniform's haori
# of her red over a dark hakama; the festival kimono of cream silk with a wine-dark obi ("skirt" colours the obi
# there). These are set 00, unprinted; every warden wears them in her own colours, printed with her motif, through
# swap textures (content/avatar/_dresses.xml).
UNIFORM_LOOK = {"color": "#d2382f", "skirt": "#33284a"}
FESTIVAL_LOOK = {"color": "#d2382f", "skirt": "#742a3a"}
FESTIVAL_CLOTH = "#fbf1e2"
FESTIVAL_CORD = "#fff6ea"


# The skeleton parts ---------------------------------------------------------------------------------------------


def base():
    rig.build_armature("PRF_BASE_0000")


def motion():
    """The base skeleton alone, with the idle, a walk and the battle reactions that every warden, standing on it, plays."""
    armature = rig.build_armature("PRF_BASE_0000")
    clips.make_idle(armature)
    clips.make_walk(armature)
    clips.make_bad(armature)
    clips.make_reactions(armature)
    clips.rest(armature)


def shadow():
    """Her figure in one dark material: it only casts the character's shadow, so besides the body it has a head and
    a hakama, or the shadow on the ground would be a thin one of bare limbs."""
    armature = rig.build_armature("PRF_SHADOW_0000")
    joints = rig.positions()
    dark = material("SHADOW", hex_colour("#202020"), hex_colour("#202020"), outline=0.0)
    head = shapes.rigid(shapes.ellipsoid("head", parts.HEAD_CENTRE, tuple(r + 0.02 for r in parts.HEAD_RADII), dark,
                                         rings=8, segments=12), "j_head")
    skirt = parts.hakama_shape(dark, joints)
    body = shapes.join("SHADOW", [parts.body(armature), head, skirt])
    body.data.materials.clear()
    body.data.materials.append(dark)
    for polygon in body.data.polygons:
        polygon.material_index = 0
    hull.make_shadow_body(body)


# Hair and face --------------------------------------------------------------------------------------------------

parts.FRINGES["swept"] = [(-44, 1.39, 0.04), (-30, 1.41, 0.04), (-16, 1.43, 0.04), (-2, 1.45, 0.038),
                          (12, 1.47, 0.036), (26, 1.49, 0.034), (40, 1.50, 0.03)]


# Her side locks frame her face as her pictures paint them: broad, standing out from the head and falling to her chin,
# where the test character's narrow side locks left her head looking close-cut from the front.
FRAMING_LOCKS = [("side", 62, 1.52, 1.27, 0.044, 0.022, 0.022), ("side_back", 95, 1.5, 1.3, 0.052, 0.024, 0.02)]
NAPE_LOCKS = [(f"nape_{a}", a, 1.48, 1.31, 0.058, 0.022, 0.014) for a in range(120, 241, 30)]
# Waves keep only the locks that frame her face: her sheet and tresses cover her sides and nape, and the tops of
# the locks there stood out over her crown in two square bumps when she bent her head, as she does in the photo
# mode, where her card's head is one soft dome.
WAVY_FRAMING_LOCKS = FRAMING_LOCKS[:1]


def side_and_nape_locks(look):
    """The locks beside her face and at her nape that her back style takes, and on which her lines run: a rounded
    cut takes none, waves only those that frame her face."""
    back = look.get("back")
    if back in ROUNDED_CUTS:
        return [], []
    if back == "wavy":
        return WAVY_FRAMING_LOCKS, []
    return FRAMING_LOCKS, NAPE_LOCKS


# A bow's loop laid flat as her card paints a large ribbon: a wing pinched at the knot and broadening outwards, its
# top rising a little, with a fold down its middle, and its outer end rounded as the card's. Points along it from the
# knot, (out, back, up), and its height and depth at each, against the bow's size; the last three rings round its end
# off as a half ellipse (at a ring of two thirds its height it ended in a flat cut). The fold reaches from the knot
# over this share of its rings, on its front: to the third ring, a little short of the wing's fullest.
FLAT_LOOP_PATH = [(0.004, 0.0, 0.0), (0.018, 0.001, 0.004), (0.036, 0.002, 0.008), (0.052, 0.003, 0.009),
                  (0.06, 0.003, 0.0085), (0.0642, 0.003, 0.008), (0.0653, 0.003, 0.0078)]
FLAT_LOOP_RADII = [(0.006, 0.003), (0.012, 0.004), (0.019, 0.004), (0.024, 0.004), (0.0184, 0.0036),
                   (0.0082, 0.003), (0.0021, 0.002)]
FLAT_LOOP_SEGMENTS = 8
FLAT_LOOP_FOLD_REACH = (0.0, 1 / 3)
FLAT_LOOP_FOLD_WIDTH = 0.007
# The fold's shade against the ribbon's: the card paints it a soft grey within the white.
FLAT_LOOP_FOLD_DARKER = 0.8


def flat_loop(name, at, s, size, mat, fold):
    """One flat loop of a bow, to her left (`s` 1) or right, `at` placing the bow's points."""
    loop = shapes.tube(name, [at((x * s, back, up)) for x, back, up in FLAT_LOOP_PATH],
                       [(height * size, depth * size) for height, depth in FLAT_LOOP_RADII], mat,
                       segments=FLAT_LOOP_SEGMENTS, across=(0, 0, 1))
    if not fold:
        return flat_ends(loop)
    # Its rings start at its top edge and turn towards the front first when it runs to her left, last to her right.
    front = FLAT_LOOP_SEGMENTS // 4 if s > 0 else 3 * FLAT_LOOP_SEGMENTS // 4
    line = lines_on(loop, FLAT_LOOP_SEGMENTS, (front,), fold, reach=FLAT_LOOP_FOLD_REACH,
                    width=FLAT_LOOP_FOLD_WIDTH * size)
    return shapes.join(name, [flat_ends(loop), line])


def ribbon_fold(tie):
    """The material of the folds down a ribbon's flat loops, a soft shade within its colour."""
    return material("HAIR_ribbon_fold", shade(tuple(tie["base_colour"]), FLAT_LOOP_FOLD_DARKER), outline=0.0)


def bow(name, centre, size, mat, lean=0.0, fold=None):
    """A ribbon tied in a bow facing forwards, as her cards draw every bow: a knot, two flat loops and two hanging
    ends; `lean` turns it (degrees, about the line of sight) as her pictures tilt it. Given the material of their
    `fold`, a fold runs down each loop."""
    centre = Vector(centre)
    at = lambda offset: centre + Vector(offset) * size
    pieces = [shapes.ellipsoid(f"{name}_knot", centre, (0.014 * size, 0.012 * size, 0.014 * size), mat, rings=6,
                               segments=10)]
    for s in (1, -1):
        pieces.append(flat_loop(f"{name}_loop_{s}", at, s, size, mat, fold))
        pieces.append(shapes.tube(f"{name}_end_{s}", [at((0.006 * s, 0.002, -0.008)), at((0.022 * s, 0.006, -0.05))],
                                  [(0.009 * size, 0.003 * size), (0.012 * size, 0.0025 * size)], mat, segments=6))
    turn = Matrix.Translation(centre) @ Matrix.Rotation(math.radians(lean), 4, "Y") @ Matrix.Translation(-centre)
    for piece in pieces:
        piece.data.transform(turn)
    return pieces


# A high ponytail tied at the left of her crown, as on her cards: from the tie it falls behind her head and her left
# shoulder down to the waist, far enough out that it shows beside her face from the front. Tied further out, at her
# temple, it stood up beside her head like a raised arm.
# It swings out past her left shoulder and arm, and from the tie down to her shoulder it fills out to a little more
# than her head's breadth, so that it shows beside her from the front and from the battle's angle as the full tail of
# her card: a tail close behind her showed only as a band over her shoulder, and one as broad as her head as a narrow
# bundle of strands.
# It stays full down to her waist, where its locks part into the points that her card ends it in.
# Below the shoulder it hangs a hand's breadth behind her arm, further back as it falls: the calm clips' sway turns
# it about its joints, which lie on her spine, and carries its lower half up to 12 cm forwards, and 2-6 cm further
# in, the tail went through her left sleeve in every idle and walk.
PONYTAIL_PATH = [(0.06, 0.06, 1.54), (0.11, 0.1, 1.53), (0.17, 0.135, 1.45), (0.215, 0.17, 1.33), (0.235, 0.19, 1.17),
                 (0.23, 0.21, 1.0), (0.21, 0.205, 0.86), (0.18, 0.195, 0.74)]
PONYTAIL_RADII = [(0.032, 0.028), (0.064, 0.05), (0.095, 0.062), (0.118, 0.068), (0.122, 0.068), (0.112, 0.062),
                  (0.084, 0.048), (0.03, 0.02)]
# Her large white bow, against a bow of size 1, 13 cm across: as large against her face as her card draws it, and
# larger than the twin tails' by the cards' measure (at 1.8, it stood twice as broad as the card's against her face).
PONYTAIL_BOW = 1.1
# Where the bow sits against the tie: before it and above her crown's edge, where it shows whole from the front as
# on her card (the smaller bow a little higher, or its inner loop lay behind her crown), and how far it leans
# (degrees). On the tie itself, behind her crown, only its top loop showed over her head, and leaning further, its
# inner loop sank into the crown.
PONYTAIL_BOW_AT = (0.015, -0.05, 0.045)
PONYTAIL_BOW_LEAN = -12


PONYTAIL_SEGMENTS = 14
# Her card paints the ponytail as tresses laid over each other: its rings swell into seven locks round it, deep
# enough between them to read as tresses (at a sixth, the tail read as one smooth tube).
PONYTAIL_LOCK_SWELL = 0.3
# Towards its end the locks part: the grooves between them deepen until each ends in a point of its own.
PONYTAIL_LOCKS_PART = 1.1
# Its lines lie in the grooves between the locks that its rings swell into: all round, but on the side towards her
# head, which is hidden, and between the tresses that lie over it, whose outlines part them.
PONYTAIL_LINES = (0, 6, 10, 12)
# Down the crest of a lock the card paints a light streak, as light as the shine's ring: a clear band three
# times as broad as the lines, from just under her bow to where the locks part (from her shoulder and twice as broad
# as them, it read as a faint thread broken where the tress turned). The tail's own is on the lock behind her, out of
# the tresses' way; the two tresses before her carry the others.
PONYTAIL_STREAKS = (11,)
PONYTAIL_STREAK_WIDTH = 0.016
PONYTAIL_STREAK_REACH = (1 / 7, 6 / 7)
# Over the locks that face forwards and out lie tresses of their own, as her card paints the ponytail: each from
# under her bow down the crest of a lock, lifted off it by its own depth and reaching its own length, so that their
# outlines part the tail into tresses at several depths and their points part its end, where the tail's locks alone
# read as one tube's lobes. Each: the crest that it lies on (a side of the tail's rings), how far out from it its
# middle lies, its breadth and how far down the tail it reaches (in the tail's rings, past its end above 7), and
# whether it carries the streak.
PONYTAIL_TRESSES = [(1, 0.006, 0.024, 6.5, False), (3, 0.016, 0.03, 7.25, True), (5, 0.009, 0.026, 6.85, True)]
PONYTAIL_TRESS_TOP = 1.0  # where they come out from under the bow: the tail's second ring
PONYTAIL_TRESS_TAPER = [0.45, 0.9, 1.0, 1.0, 0.9, 0.6, 0.08]  # its breadth at each of its rings, to a point
PONYTAIL_TRESS_RINGS = len(PONYTAIL_TRESS_TAPER)
PONYTAIL_TRESS_SEGMENTS = 6
PONYTAIL_TRESS_FLATNESS = 0.45  # its thickness against its breadth: it lies along the tail
# A dark line down each tress, a little out from its middle, and the streak down its crest; each side of a tress's
# rings as the tail's sides count, from its breadth across the tail, round over its outer face.
PONYTAIL_TRESS_LINE, PONYTAIL_TRESS_CREST = 1, 1.5
# How much of its own roundness its shading keeps, as the twin tails': round, the half of it before her shoulder
# turned from the light and its streaks were lost in the hair's shade.
PONYTAIL_ROUNDNESS = 1.2


def parting(ring, last):
    """How far a tail's locks have parted at a ring, towards the points they end in: from 0 two rings before its last
    ring to 1 at it."""
    return max(0, ring - last + 2) / 2


def ponytail_profile(angle, ring, last):
    """How far out the ponytail's surface lies at a turn round a ring, against its radius there: its seven locks."""
    parted = parting(ring, last)
    swell = PONYTAIL_LOCK_SWELL * min(1, ring / 2) + PONYTAIL_LOCKS_PART * parted ** 2
    return (1 + swell * abs(math.sin(3.5 * angle))) / (1 + swell / 2)


def ponytail_tress(name, surface, crest, lift, breadth, reach, mat):
    """A tress lying down a crest of the tail from under the bow, `lift` off it, to `reach` rings down the tail."""
    rings = [PONYTAIL_TRESS_TOP + (reach - PONYTAIL_TRESS_TOP) * k / (PONYTAIL_TRESS_RINGS - 1)
             for k in range(PONYTAIL_TRESS_RINGS)]
    outs = [surface.normal_between(ring, crest) for ring in rings]
    centres = [surface.point_between(ring, crest) + out * lift for ring, out in zip(rings, outs)]
    acrosses = []
    for k, out in enumerate(outs):
        forward = (centres[min(k + 1, len(centres) - 1)] - centres[max(k - 1, 0)]).normalized()
        acrosses.append(out.cross(forward).normalized())
    radii = [(breadth * taper, breadth * taper * PONYTAIL_TRESS_FLATNESS) for taper in PONYTAIL_TRESS_TAPER]
    return flat_ends(shapes.tube(name, centres, radii, mat, segments=PONYTAIL_TRESS_SEGMENTS,
                                 frames=list(zip(acrosses, outs))))


def ponytail_tresses(tail, mat):
    surface = TubeSurface(tail, PONYTAIL_SEGMENTS)
    streak = streak_material(mat["base_colour"])
    pieces = []
    for k, (crest, lift, breadth, reach, streaked) in enumerate(PONYTAIL_TRESSES):
        tress = ponytail_tress(f"ponytail_tress_{k}", surface, crest, lift, breadth, reach, mat)
        lines = [lines_on(tress, PONYTAIL_TRESS_SEGMENTS, (PONYTAIL_TRESS_LINE,), strand_material(mat["base_colour"]))]
        if streaked:
            lines.append(lines_on(tress, PONYTAIL_TRESS_SEGMENTS, (PONYTAIL_TRESS_CREST,), streak,
                                  reach=PONYTAIL_STREAK_REACH, width=PONYTAIL_STREAK_WIDTH))
        pieces.append(shapes.join(tress.name, [tress] + lines))
    return pieces


def side_ponytail(mat, tie, joints):
    centres = [Vector(p) for p in PONYTAIL_PATH]
    tail = shapes.tube("ponytail", centres, PONYTAIL_RADII, mat, segments=PONYTAIL_SEGMENTS,
                       profile=lambda a, i: ponytail_profile(a, i, len(centres) - 1))
    tresses = ponytail_tresses(tail, mat)
    streaks = lines_on(tail, PONYTAIL_SEGMENTS, PONYTAIL_STREAKS, streak_material(mat["base_colour"]),
                       reach=PONYTAIL_STREAK_REACH, width=PONYTAIL_STREAK_WIDTH)
    tail = shapes.join("ponytail", [with_lines(tail, PONYTAIL_SEGMENTS, PONYTAIL_LINES, mat["base_colour"]), streaks]
                       + tresses)
    parts.light_evenly(tail, PONYTAIL_ROUNDNESS)
    # Its top stays with the head; from the shoulder down it swings on the tail's joints.
    shapes.weigh(tail, [("j_head", centres[0], centres[2]), ("j_ponytail1", centres[2], centres[3]),
                        ("j_ponytail2", centres[3], centres[5]), ("j_ponytail3", centres[5], centres[-1])])
    ribbon = shapes.rigid(shapes.join("ribbon", bow("bow", centres[0] + Vector(PONYTAIL_BOW_AT), PONYTAIL_BOW, tie,
                                                    lean=PONYTAIL_BOW_LEAN, fold=ribbon_fold(tie))), "j_head")
    return [tail, ribbon]


# Each twin tail from its tie, high at the side of her head, down past her shoulder and her waist to below her hip:
# (out, back, down) from the tie, and its breadth across and front to back. As her card paints them, each is full,
# nearly as broad as half her head, and fans out from the tie down to her chest: thinner and closer in, they hung
# beside her as narrow bands; broadened at once under the tie, the tails swelled there like balloons. Below the
# shoulder they hang out beside her sleeves, as on her card, down to below her hip: 3.5 cm further in and 6 cm
# shorter, their lower halves lay behind her sleeves from the front, and ending at the hip, 12 cm higher, they read
# short and stringy against her card's. They hang 6 cm behind her shoulders' backs, falling a little back towards
# their ends: over the shoulder, the sword arm raised beside her head went through the right tail's top, her left arm
# raised before her through the left one's, and either arm swung back through the tail behind it; broader from her
# chest down as well, their locks lay in the sword arm swung back for the special moves.
TWIN_TAIL_PATH = [(0.0, 0.0, 0.0), (0.05, 0.03, -0.03), (0.095, 0.07, -0.14), (0.13, 0.11, -0.3),
                  (0.15, 0.125, -0.46), (0.148, 0.145, -0.76)]
TWIN_TAIL_RADII = [(0.03, 0.028), (0.066, 0.045), (0.09, 0.052), (0.088, 0.058), (0.078, 0.05), (0.01, 0.008)]
TWIN_TAIL_RINGS = 11
# Her pictures paint the tails in loose waves: the tail swings out and in down its length, by this much at most.
TWIN_TAIL_WAVE = 0.018
TWIN_TAIL_WAVES = 2.5
# How much of its own roundness a tail's shading keeps. Her pictures light each tail across its whole breadth; round,
# the outer half of the tail beside her face turned from the battle's sun, which falls on her from the side, and the
# scenes' shadow tint for hair turned that half of her gold tail brown. Turned towards the front as her face is, but
# keeping more of its roundness, a tail falls into shade along its back and outer edge only.
TWIN_TAIL_ROUNDNESS = 1.2
TWIN_TAIL_SEGMENTS = 12
# Its rings swell into six locks round it.
TWIN_TAIL_LOCK_SWELL = 0.16
# Its lines lie in the grooves between the locks that its rings swell into, all round, and down the crest of each,
# to where the locks it parts into come out of it: her card paints the tails with many fine strands, where a line in
# each groove alone left them smooth.
TWIN_TAIL_LINES = (0, 2, 4, 6, 8, 10)
TWIN_TAIL_CREST_LINES = (1, 3, 5, 7, 9, 11)
# Each tail's bow, of flat folded ribbon as her card's: its size (the cards draw it nearly three quarters as large as
# the ponytail's; at 1, its rounded loops read as a red blob over the tie), where it sits against the tail's tie
# (out, back, up): before the tie and outside her crown, where it shows whole from the front (within the crown,
# only one loop showed), and how far it leans in (degrees): its inner loop up, following the round of her head.
TWIN_TAIL_BOW = 0.8
TWIN_TAIL_BOW_AT = (0.022, -0.052, 0.01)
TWIN_TAIL_BOW_LEAN = 30


# Below her chest each tail parts into locks, as her card paints it in four pointed tresses: the tube of the whole tail
# goes on down to there only, and from within it, a little above, the locks come out and hang on to their own lengths,
# spreading apart and flicking out at their points; whole down to the hip, its lower half was one column with lines.
# Each lock: where round the tail it lies (degrees from the tail's outer side, towards her back), how far out from the
# tail's middle it runs at its top and at its end (against the tail's radius), how far down the tail's path it ends
# (past 1 it goes on beyond where the tail ended), and its breadth (against the tail's radius there).
TWIN_TAIL_UPPER_RINGS = 7
TWIN_TAIL_LOCKS = [(-40, 0.35, 0.8, 1.04, 0.86), (60, 0.35, 0.65, 0.96, 0.8), (170, 0.3, 0.55, 0.88, 0.74),
                   (-110, 0.35, 0.95, 0.8, 0.62), (0, 0.5, 1.5, 0.72, 0.26)]
TWIN_TAIL_LOCK_TOP = 0.42  # where down the tail's path the locks begin, within it
TWIN_TAIL_LOCK_RINGS = 8
# Four sides, its edges at sides 0 and 2 and its crests at 1 and 3.
TWIN_TAIL_LOCK_SEGMENTS = 4
TWIN_TAIL_LOCK_TAPER = [1.0, 1.0, 0.95, 0.88, 0.75, 0.55, 0.3, 0.04]
TWIN_TAIL_LOCK_FLATNESS = 0.7  # its depth against its breadth
TWIN_TAIL_LOCK_FLICK = 0.035  # how far out its point turns, in metres
# The card's strand down its front crest, and a line down each edge: a lock of four sides, its edge a corner, draws no
# outline where it lies over the next lock, which six sides did, so that the locks read apart only by these.
TWIN_TAIL_LOCK_LINES = (0, 1, 2)
# Lit nearly flat, as her card paints them: at the tail's roundness a lock of four sides turned its inner face away
# from a sun from the side and fell into the hair's shade down its length.
TWIN_TAIL_LOCK_ROUNDNESS = 0.6


def path_at(points, t):
    """A point `t` of the way along a path by its index; past its end, on along its last segment."""
    if t <= 1:
        return point_along(points, t)
    last, before = Vector(points[-1]), Vector(points[-2])
    return last + (last - before) * (t - 1) * (len(points) - 1)


def twin_tail_locks(name, centres, radii, s, mat):
    """The locks that the lower half of a twin tail parts into (see TWIN_TAIL_LOCKS); `s` 1 on her left."""
    frames = [shapes.ring_frame(centres, i) for i in range(len(centres))]
    outwards = Vector((s, 0, 0))
    locks = []
    for k, (turn, out_top, out_end, reach, breadth) in enumerate(TWIN_TAIL_LOCKS):
        path, sizes = [], []
        for j in range(TWIN_TAIL_LOCK_RINGS):
            u = j / (TWIN_TAIL_LOCK_RINGS - 1)
            t = TWIN_TAIL_LOCK_TOP + (reach - TWIN_TAIL_LOCK_TOP) * u
            at = min(t, 1.0) * (len(centres) - 1)
            i = min(int(at), len(centres) - 2)
            side, depth = (frames[i][n].lerp(frames[i + 1][n], at - i) for n in (0, 1))
            radius = Vector(point_along(radii, min(t, 1.0))).x
            # The ring's first direction points out from her on her left; round from it towards her back.
            angle = math.radians(turn) * s
            across = (side * math.cos(angle) + depth * math.sin(angle) * s).normalized()
            out = radius * (out_top + (out_end - out_top) * u)
            path.append(path_at(centres, t) + across * out + outwards * TWIN_TAIL_LOCK_FLICK * u ** 3)
            sizes.append(breadth * max(radius, Vector(radii[-2]).x) * TWIN_TAIL_LOCK_TAPER[j])
        lock = shapes.tube(f"{name}_lock_{k}", path, [(b, b * TWIN_TAIL_LOCK_FLATNESS) for b in sizes], mat,
                           segments=TWIN_TAIL_LOCK_SEGMENTS)
        lock = with_lines(lock, TWIN_TAIL_LOCK_SEGMENTS, TWIN_TAIL_LOCK_LINES, mat["base_colour"])
        parts.light_evenly(lock, TWIN_TAIL_LOCK_ROUNDNESS)
        locks.append(lock)
    return locks


def twin_tail_profile(angle, ring):
    """How far out a twin tail's surface lies at a turn round a ring, against its radius there: its six locks."""
    return 1 + TWIN_TAIL_LOCK_SWELL * min(1, ring / 3) * abs(math.sin(3 * angle))


def point_along(points, t):
    """The point a share `t` of the way along the segments between `points`, by their index."""
    k = min(int(t * (len(points) - 1)), len(points) - 2)
    return Vector(points[k]).lerp(Vector(points[k + 1]), t * (len(points) - 1) - k)


def at_height(path, height):
    """Where a path that runs down from its top comes to `height`; its end if it stops above it."""
    for a, b in zip(path, path[1:]):
        if b.z <= height:
            return a.lerp(b, (a.z - height) / (a.z - b.z))
    return path[-1]


def riding_the_arm(path, side, joints, drape_above=0.0):
    """Weighing segments down hair that hangs before an arm, from where it lies on her chest: with the chest down
    to beside her neck, with the lift that takes it in as the arm rises (rig.LIFTS) down to her shoulder, then with
    the drapes that swing forwards as the upper arm and the forearm do (rig.DRAPES), so that it stays before the arm;
    hung from the chest alone, it lay through the sleeve whenever the arm came forwards. The drapes take it from
    `drape_above` over her shoulder."""
    upper, lower = rig.DRAPES[side]
    lift = rig.LIFTS[side]
    shoulder = at_height(path, joints[f"j_arm_{side}"].z + drape_above)
    elbow = at_height(path, joints[f"j_forearm_{side}"].z)
    if path[0].z > joints[lift].z:
        below_ear = at_height(path, joints[lift].z)
        bones = [("j_chest", path[0], below_ear), (lift, below_ear, shoulder)]
    else:
        bones = [(lift, path[0], shoulder)]
    bones.append((upper, shoulder, elbow))
    if path[-1].z < elbow.z:
        bones.append((lower, elbow, path[-1]))
    return bones


def along_path(points, count):
    """`count` points spread evenly along the segments between `points`, by their index."""
    return [point_along(points, i / (count - 1)) for i in range(count)]


def side_tails(mat, tie, joints):
    """Two long wavy tails from high at the sides of the head, down past her shoulders to the waist as in her
    pictures, each tied with a bow."""
    pieces = []
    fold = ribbon_fold(tie)
    radii = [tuple(r) for r in along_path(TWIN_TAIL_RADII, TWIN_TAIL_RINGS)]
    for s in (1, -1):
        root = parts.HEAD_CENTRE + Vector((0.092 * s, 0.035, 0.085))
        centres = []
        for i, p in enumerate(along_path(TWIN_TAIL_PATH, TWIN_TAIL_RINGS)):
            t = i / (TWIN_TAIL_RINGS - 1)
            # No wave at the tie, the fullest halfway down.
            sway = TWIN_TAIL_WAVE * math.sin(2 * math.pi * TWIN_TAIL_WAVES * t) * math.sin(math.pi * min(1.0, 1.5 * t))
            centres.append(root + Vector(((p.x + sway) * s, p.y, p.z)))
        upper = TWIN_TAIL_UPPER_RINGS
        tail = shapes.tube(f"tail_{s}", centres[:upper], radii[:upper], mat, segments=TWIN_TAIL_SEGMENTS,
                           profile=twin_tail_profile)
        crests = lines_on(tail, TWIN_TAIL_SEGMENTS, TWIN_TAIL_CREST_LINES, strand_material(mat["base_colour"]),
                          reach=(0.0, 1.0))
        tail = shapes.join(tail.name, [with_lines(tail, TWIN_TAIL_SEGMENTS, TWIN_TAIL_LINES, mat["base_colour"],
                                                  reach=(0.0, 1.0)), crests])
        parts.light_evenly(tail, TWIN_TAIL_ROUNDNESS)
        tail = shapes.join(tail.name, [tail] + twin_tail_locks(f"tail_{s}", centres, radii, s, mat))
        knot = bow(f"tie_{s}", root + Vector(TWIN_TAIL_BOW_AT) * Vector((s, 1, 1)), TWIN_TAIL_BOW, tie,
                   lean=TWIN_TAIL_BOW_LEAN * s, fold=fold)
        tail = shapes.weigh(tail, twin_tail_bones(centres))
        pieces += [tail] + [shapes.rigid(piece, "j_head") for piece in knot]
    return pieces


# Where down a twin tail her head lets it go to her body: below, it lies over her shoulder and back and goes with her
# chest. Fixed to her head all down, the tails swung into her arms as her head went back in the recoil, the dodge and
# the fall, and as it turned to watch the raised blade.
TWIN_TAIL_HEAD_TO = 1.38


def twin_tail_bones(centres):
    """Weighing segments down a twin tail (see TWIN_TAIL_HEAD_TO), on past its end for its locks' points."""
    parted = at_height(centres, TWIN_TAIL_HEAD_TO)
    return [("j_head", centres[0], parted), ("j_chest", parted, path_at(centres, 1.2))]


# The spiky fringes of her pictures have a lock standing up from the crown and curling over to her right: (x, depth,
# height) along it, and its breadth seen from the front at each point.
UPRIGHT_LOCK_PATH = [(0.004, -0.01, 1.55), (0.0, -0.022, 1.585), (-0.012, -0.026, 1.615), (-0.032, -0.02, 1.628),
                     (-0.048, -0.012, 1.612)]
UPRIGHT_LOCK_BREADTH = [0.012, 0.011, 0.009, 0.006, 0.0015]
UPRIGHT_LOCK_FRINGES = {"spiky"}


def upright_lock(mat):
    path = [Vector(p) for p in UPRIGHT_LOCK_PATH]
    # It curls in the plane that faces her front, so its breadth is laid across that plane rather than through it.
    return shapes.tube("upright_lock", path, [(0.005, b) for b in UPRIGHT_LOCK_BREADTH], mat, segments=6,
                       across=(0, 1, 0))


# Below each bun her side hair falls from behind her ear and forwards over her shoulder to below it, before her
# chest, as on her cards: its breadth round her head and its thickness out from it beside her face, which is what
# shows of it from the front, its breadth turning to face the front as it comes forwards (left round her head, it
# stood before her shoulder edge-on). Ending over the top of her shoulder, it read shorter than the cards'; 3 cm lower
# it lay within the sleeve's top in every pose. It rides the arm (riding_the_arm), as the waves before a shoulder do:
# laid over the top of her shoulder, the root of the raised sword arm and of the cheer's arm came up through it.
BUN_LOCK_PATH = [(0.085, 0.04, 1.47), (0.108, 0.025, 1.41), (0.112, -0.01, 1.36), (0.115, -0.05, 1.31),
                 (0.12, -0.078, 1.26), (0.128, -0.085, 1.21), (0.136, -0.085, 1.165), (0.142, -0.085, 1.13)]
BUN_LOCK_RADII = [(0.04, 0.026), (0.05, 0.035), (0.046, 0.028), (0.04, 0.023), (0.04, 0.022), (0.043, 0.022),
                  (0.043, 0.02), (0.012, 0.008)]
# The drapes carry it from the top of her upper arm, 5 cm above her shoulder: from the shoulder itself, the arm's top
# came up through the lock above it as the arm came level across her front, in the single special and the victory.
BUN_LOCK_DRAPE_ABOVE = 0.05
# How far each ring's breadth has turned from round her head to across her front: as it comes forwards.
BUN_LOCK_FACING_FRONT = [0, 0, 0.5, 1, 1, 1, 1, 1]
# Her cards set the buns high on either side of her crown, round and whole: where each sits (out, back, up from the
# head's middle) and its radii. Centred on the cap, half of each was sunk in it, and from the front they showed
# as two small bumps; 2.5 cm further in than the card's, where only its inner edge meets the cap, a third of each was
# still within it and they read smaller than hers.
BUN_AT = (0.105, 0.03, 0.13)
BUN_RADII = (0.06, 0.057, 0.055)


def bun_locks(mat, joints):
    pieces = []
    for s in (1, -1):
        path = [Vector((x * s, y, z)) for x, y, z in BUN_LOCK_PATH]
        round_the_head = parts.round_the_head(90 * s)
        frames = [shapes.ring_frame(path, i, round_the_head.lerp(Vector((s, 0, 0)), front))
                  for i, front in enumerate(BUN_LOCK_FACING_FRONT)]
        lock = shapes.tube(f"bun_lock_{s}", path, BUN_LOCK_RADII, mat, segments=8, frames=frames)
        side = "L" if s == 1 else "R"
        bones = [("j_head", path[0], path[1])] + riding_the_arm(path[1:], side, joints, BUN_LOCK_DRAPE_ABOVE)
        pieces.append(shapes.weigh(lock, bones))
    return pieces


# Her cards draw each bun as hair coiled round: a line that winds out from near its middle, a little out and up from
# it as the front sees it, to near its edge. Seen from the front (x out from her middle, z up, in metres): where the
# coil's heart lies from the bun's middle, its radius at the heart and at its end, how many times it winds round, and
# the points along it, about one for every 20 degrees.
BUN_COIL_HEART = (0.01, 0.008)
BUN_COIL_RADII = (0.008, 0.04)
BUN_COIL_TURNS = 1.6
BUN_COIL_POINTS = 30
BUN_COIL_TAPER = [0.4, 1.0, 1.0, 0.5]  # its breadth from the heart out, against the tresses' lines


def bun_coil(bun, centre, s, colour):
    """The coil drawn on the front of a bun (see BUN_COIL_HEART), in the locks' line colour; `s` 1 on her left."""
    decals = parts.Decals(parts.Surface(bun))
    heart_x, heart_z = centre.x + BUN_COIL_HEART[0] * s, centre.z + BUN_COIL_HEART[1]
    inner, outer = BUN_COIL_RADII
    path = []
    for i in range(BUN_COIL_POINTS):
        t = i / (BUN_COIL_POINTS - 1)
        # Winding out the same way round on both buns as the front sees them, mirrored from her left to her right.
        a = math.pi / 2 + 2 * math.pi * BUN_COIL_TURNS * t * s
        r = inner + (outer - inner) * t
        taper = Vector(point_along([(w, 0, 0) for w in BUN_COIL_TAPER], t)).x
        path.append((heart_x + r * math.cos(a), heart_z + r * math.sin(a), taper))
    decals.strip(f"bun_coil_{s}", path, TRESS_LINE_WIDTH, STRAND_LIFT, strand_material(colour), stroke=True)
    coil = shapes.new_object(f"bun_coil_{s}", decals.vertices, decals.faces, decals.materials, decals.face_materials,
                             decals.face_across)
    return shapes.rigid(coil, "j_head")


def buns(mat, tie, joints):
    pieces = bun_locks(mat, joints)
    for s in (1, -1):
        centre = parts.HEAD_CENTRE + Vector(BUN_AT) * Vector((s, 1, 1))
        bun = shapes.ellipsoid(f"bun_{s}", centre, BUN_RADII, mat, rings=8, segments=12)
        pieces.append(bun_coil(bun, centre, s, mat["base_colour"]))
        pieces.append(shapes.rigid(bun, "j_head"))
        band = shapes.tube(f"band_{s}", [centre + Vector((0, 0, -0.04)), centre + Vector((0, 0, -0.028))],
                           [(0.03, 0.03), (0.034, 0.034)], tie, segments=12)
        pieces.append(shapes.rigid(band, "j_head"))
    return pieces


# How close to the skull, and how narrow, a rounded cut's lock starts at the crown, against its fullness lower down.
CROWN_CLOSENESS = 0.45
LEAST_LOCK_DEPTH = 0.006


def rounded_lock(name, angle, length, width, mat, out, swell, end, tip=0.0, segments=6):
    """A lock from the crown round the skull and on down to `length` below the head's centre, standing out from the
    head by `out`, fuller by `swell` halfway down its hanging part, and its end turned out (`end` above 0) or in; it
    narrows to `tip` of its breadth at the end (a point at 0), over a cross-section of `segments` sides."""
    top, steps = 1.52, 9
    hang_from = parts.HEAD_CENTRE.z - 0.02
    bottom = parts.HEAD_CENTRE.z - length
    a = math.radians(angle)
    outward = Vector((math.sin(a), -math.cos(a) * parts.HEAD_RADII[1] / parts.HEAD_RADII[0], 0))
    centres, radii = [], []
    for i in range(steps):
        t = i / (steps - 1)
        z = top + (bottom - top) * t
        # Over the crown the lock lies close and narrow, so that the cut's tops do not stand out round the cap in a
        # ridge; it fills out as it comes down the side of the head.
        crown = min(1.0, (top - z) / (top - hang_from))
        if z >= hang_from:
            p = parts.on_head(angle, z, out * (CROWN_CLOSENESS + (1 - CROWN_CLOSENESS) * crown))
        else:
            u = (hang_from - z) / (hang_from - bottom)
            p = parts.on_head(angle, hang_from, out) + outward * (swell * math.sin(math.pi * u) + end * u ** 3)
            p.z = z
        centres.append(p)
        narrowing = 1 - (1 - tip) * t ** 2.2
        w = width * (CROWN_CLOSENESS + (1 - CROWN_CLOSENESS) * crown) * narrowing + 0.002
        # Thin as it is, it keeps some thickness, but for its end, which narrows as its breadth does into a point.
        radii.append((w, max(LEAST_LOCK_DEPTH * narrowing, w * 0.42 * (0.5 + 0.5 * crown))))
    return shapes.tube(name, centres, radii, mat, segments=segments, closed=(True, True),
                       across=parts.round_the_head(angle))


NO_TIERS = ((0.0, 0.0),)


def cut_lock_lengths(length, angles, tiers=NO_TIERS):
    """How far below the head's centre each lock of a rounded cut ends, and how far further out its end flicks: the
    locks at the back hang a little longer than those beside her face, and the locks take the cut's `tiers` in turn,
    each (how much shorter, how much more flick)."""
    return [(length + 0.015 * max(0.0, -math.cos(math.radians(a))) - tiers[k % len(tiers)][0],
             tiers[k % len(tiers)][1]) for k, a in enumerate(angles)]


def rounded_cut(name, mat, length, width, out, swell, end, angles, tiers=NO_TIERS, **lock_shape):
    """Locks all round the head: the rounded short cuts of her pictures, whose volume shows beside her face from
    the front; `lock_shape` goes on to each lock."""
    return [shapes.rigid(rounded_lock(f"{name}_{a}", a, lock_length, width, mat, out, swell, end + flick,
                                      **lock_shape), "j_head")
            for a, (lock_length, flick) in zip(angles, cut_lock_lengths(length, angles, tiers))]


# The back styles cut all round the head, whose own locks frame her face and cover her nape (the side and nape
# locks of the other styles stood out of them at the crown, squaring the cut's top corners), and how each is cut:
# - a bob to her shoulders, as her card paints it: its sides fall from her temples, standing out from the head and
#   rounding out by her cheeks, and its locks narrow to points, barely turned in. Falling nearly straight, it read
#   as a close helmet; swelling out at the sides like a bell and turned in at blunt ends, as a ball round her face;
#   turned further in, the points crossed under her chin and speckled its edge; standing 6 mm further out and
#   fuller by 5 mm halfway down, or rounder still by her cheeks and ending 7 mm lower, its sides lay in the way of
#   the sword arm raised beside her head for the two strikes, and its ends in the top of the festival sleeve;
# - a short layered bob, as her card paints it: close over the crown and within her shoulders, many narrow locks in
#   three layers that end below her chin, at her jaw and at her cheek, each narrowing to a point and flicking
#   outwards, the shorter the further, so that their points fan out beside her face, and swelling out by her
#   cheeks, where her card paints it fullest (2.2 cm halfway down; at 1.2 cm it read thin beside her face).
#   Standing further out from the head in a few broad locks, it read from behind as two square lobes wider than her
#   shoulders; with every other lock a little shorter and all flicking alike, its ends read as one soft hem; fuller
#   with its ends as far out, they lay in the top of the sword sleeve as the arm rose across her.
ROUNDED_CUTS = {
    "bob": dict(length=0.163, width=0.07, out=0.021, swell=0.012, end=-0.006, angles=range(50, 311, 13), tip=0.12),
    "short": dict(length=0.15, width=0.04, out=0.012, swell=0.022, end=0.028, angles=range(50, 311, 8),
                  tiers=((0.0, 0.0), (0.06, 0.026), (0.032, 0.013)), tip=0.05, segments=6),
}


# Her braid hangs from behind her right ear over the front of her shoulder and down before her sleeve, as her pictures
# show it, whole down to its tuft: hanging 6 cm before her, its lower half lay within the haori's sleeve. Below her
# shoulder it rides the arm (riding_the_arm), and it crosses the shoulder's front, clear of the sleeve's top, which it
# lay in by 2 cm, and 3 cm before it: 1.5 cm before it, the sleeve's top at the root of the upper arm brought across her
# chest, where every cut ends, came up through its inner edge; 1 cm before it, it grazed the sleeve in every clip, and
# half a centimetre before it, the sleeve's top as the cheer raises her arm and as she falls. From her chest down it
# falls a little in towards her middle, its end most: straight down, 2-3 cm further out, its end lay within the festival
# kimono's wider sleeve in every calm clip, and 1 cm further out, in that sleeve as her hands rest at her hips and as
# the sword arm comes level before her. It reaches below her obi towards her hip, as her card's does, where it ended at
# the obi's lower edge: its end 6 cm lower lies 2.5 cm further in and 1 cm further before her, where 4 cm lower as it
# fell before, it lay in the sword arm's sleeve as the blade comes down in the entry and the victory.
BRAID_SIDE = "R"
# The drapes carry it from the top of her upper arm, as they do 小春's side hair: from her shoulder itself, the
# upper arm brought level before her and turned in, for the single special's return, lay through it along its length.
BRAID_DRAPE_ABOVE = 0.05
BRAID_PATH = [(-0.085, 0.05, 1.38), (-0.11, -0.032, 1.29), (-0.125, -0.082, 1.18), (-0.13, -0.1, 1.06),
              (-0.115, -0.11, 0.94), (-0.075, -0.125, 0.74)]
# At its top, across and front to back: as thick against her face as her cards draw it, about a third of its
# breadth (at 4.2 cm across, a quarter, it read as a thin cord on her haori).
BRAID_RADII = (0.052, 0.042)
# Her pictures plait the braid of lobes that lie slanting in from one side and the other in turn, each tucked under
# the next: eight plaits of two lobes, down to her tie. A tube of rings with a light on every other one read as even
# bands across the braid.
BRAID_PLAITS = 8
BRAID_TIE_AT = 0.78  # how far down the braid her tie is, against its length
# One lobe, from the left: points along it (across from the braid's middle towards her left, in its breadths; down
# from its plait's top, in plaits; before the braid's middle, in its breadths), and its breadth and depth at each,
# in the braid's breadths. The lobe from the right is its mirror, half a plait higher.
LOBE_PATH = [(-0.24, -0.55, 0.0), (-0.34, 0.3, 0.32), (-0.16, 0.9, 0.3), (0.12, 1.32, 0.02)]
LOBE_RADII = [(0.14, 0.1), (0.3, 0.2), (0.26, 0.18), (0.08, 0.05)]
# Five rings along each lobe: with four, and its flat ends, a lobe's outline seen from the front was a hexagon.
LOBE_RINGS = 5
LOBE_SEGMENTS = 6
# Under the lobes, a core of her hair fills the braid, so that no gap shows between them from the side; below her
# tie it fans out into the tuft that her pictures paint, and ends in a point.
BRAID_CORE = (0.5, 0.6)  # its breadth and depth against the braid's
BRAID_CORE_RINGS = 6  # down to her tie
BRAID_TUFT = [1.0, 1.6, 1.7, 1.3, 0.1]  # the tuft's breadth at each ring below the tie, against the core's
BRAID_CORE_SEGMENTS = 6
# Her pictures draw each lobe in her dark hair with a lighter line down its crest, so that a dark braid reads on a
# dark haori: the line's colour, lifted towards full brightness within her hair's hue (mixed with white, her dark
# violet turned grey), its breadth, and the lobe's side that it runs down, its crest, which looks away from her. A
# sheen over the faces of each lobe that looked up showed every face as a pale facet and lightened the whole braid
# beyond the near-black of her cards.
PLAIT_LINE_LIFT = 0.4
PLAIT_LINE_WIDTH = 0.008
PLAIT_LINE_SIDES = (0,)
PLAIT_LINE_REACH = (1 / 3, 1.0)  # from where the lobe comes out from under the one before it
# Her pictures part the lobes with dark outlines; lit alike and of one colour, ours ran into each other, parted only
# by their shading. A dark line in her locks' line colour runs down each lobe a little in from either edge, as far
# as its crest line, and a little narrower.
PLAIT_EDGE_SIDES = (1, 5)
PLAIT_EDGE_WIDTH = 0.006
# Her pictures paint the braid's lobes lighter and greyer than the hair on her head, each lit down its length, so that
# the braid stands out on her dark haori; in her hair's own colour it was as dark as the haori and read only by its
# crest lines. Mixed with white, as the cards lighten a lock, her violet turns grey as theirs does.
BRAID_LIGHTER = 1.14


def sheen_of(colour, lift):
    """Her hair's colour lifted towards full brightness by `lift`, in its own hue: richer, the lobes read purple."""
    hue, saturation, value = colorsys.rgb_to_hsv(*colour)
    return colorsys.hsv_to_rgb(hue, saturation, value + (1 - value) * lift)


def plait_line_material(mat):
    colour = sheen_of(tuple(mat["base_colour"]), PLAIT_LINE_LIFT)
    return material("HAIR_plait_line", colour, shade(colour, 0.8), outline=0.0)


def braid_material(mat):
    colour = shade(tuple(mat["base_colour"]), BRAID_LIGHTER)
    return material("HAIR_braid", colour, shade(colour, parts.HAIR_SHADOW), outline=mat["_Outline_Width"])


class BraidFrame:
    """Places points on the braid by how far down it they lie (0 at her ear, 1 at its end), across it and before it."""

    def __init__(self, path):
        self.path = path

    def centre(self, t):
        return point_along(self.path, max(0.0, min(1.0, t)))

    def breadth(self, t):
        """The braid's breadth and depth there, narrowing towards its end."""
        narrowing = 1 - 0.5 * max(0.0, min(1.0, t)) ** 2
        return 2 * BRAID_RADII[0] * narrowing, 2 * BRAID_RADII[1] * narrowing

    def front(self, t):
        """Which way the braid's front looks there: across its length, away from her."""
        forward = (self.centre(t + 0.02) - self.centre(t - 0.02)).normalized()
        side = Vector((1, 0, 0))
        side = (side - forward * side.dot(forward)).normalized()
        return side, forward.cross(side).normalized()

    def at(self, t, across, before):
        side, front = self.front(t)
        breadth, depth = self.breadth(t)
        return self.centre(t) + side * across * breadth + front * before * depth


def lobe(name, frame, top, plait_length, side, mat, line, edge):
    """A lobe of the braid whose plait begins `top` down it; `side` 1 from her left, -1 from her right; with its
    crest in `line` and its edges in `edge`."""
    breadth = frame.breadth(top)[0]
    points = [frame.at(top + down * plait_length, side * across, before) for across, down, before in LOBE_PATH]
    radii = [(depth * breadth, wide * breadth) for wide, depth in LOBE_RADII]
    # Its breadth lies in the braid's front, so the tube's first radius, its depth, is laid along the front's normal.
    piece = flat_ends(shapes.tube(name, along_path(points, LOBE_RINGS), along_path(radii, LOBE_RINGS), mat,
                                  segments=LOBE_SEGMENTS, across=frame.front(top)[1]))
    edges = lines_on(piece, LOBE_SEGMENTS, PLAIT_EDGE_SIDES, edge, reach=PLAIT_LINE_REACH, width=PLAIT_EDGE_WIDTH)
    return shapes.join(name, [with_lines(piece, LOBE_SEGMENTS, PLAIT_LINE_SIDES, None, reach=PLAIT_LINE_REACH,
                                         width=PLAIT_LINE_WIDTH, mat=line), edges])


def flat_ends(tube):
    """The tube with each end closed by one face, where `shapes.tube` closes it with a fan round a middle vertex:
    a lobe's small ends look the same, for fewer triangles."""
    mesh = bmesh.new()
    mesh.from_mesh(tube.data)
    mesh.verts.ensure_lookup_table()
    # The tube's last two vertices are the middles of its ends.
    bmesh.ops.dissolve_verts(mesh, verts=[mesh.verts[-2], mesh.verts[-1]])
    mesh.to_mesh(tube.data)
    mesh.free()
    return tube


def braid_core(frame, mat):
    above = [(BRAID_TIE_AT * k / (BRAID_CORE_RINGS - 1), 1.0) for k in range(BRAID_CORE_RINGS - 1)]
    below = [(BRAID_TIE_AT + (1 - BRAID_TIE_AT) * k / (len(BRAID_TUFT) - 1), fan) for k, fan in enumerate(BRAID_TUFT)]
    rings = above + below
    radii = [(BRAID_CORE[0] * frame.breadth(t)[0] / 2 * fan, BRAID_CORE[1] * frame.breadth(t)[1] / 2 * fan)
             for t, fan in rings]
    return flat_ends(shapes.tube("braid_core", [frame.centre(t) for t, _ in rings], radii, mat,
                                 segments=BRAID_CORE_SEGMENTS))


def braid(mat, tie_colour, joints):
    path = [Vector(p) for p in BRAID_PATH]
    frame = BraidFrame(path)
    plait_length = BRAID_TIE_AT / (BRAID_PLAITS + 0.5)
    edge = strand_material(mat["base_colour"])
    mat = braid_material(mat)
    line = plait_line_material(mat)
    core = braid_core(frame, mat)
    lobes = []
    for k in range(BRAID_PLAITS):
        top = (k + 0.5) * plait_length
        lobes.append(lobe(f"lobe_{k}_left", frame, top, plait_length, 1, mat, line, edge))
        lobes.append(lobe(f"lobe_{k}_right", frame, top - plait_length / 2, plait_length, -1, mat, line, edge))
    plait = shapes.join("braid", [core] + lobes)
    bones = [("j_head", path[0], path[1])] + riding_the_arm(path[1:], BRAID_SIDE, joints, BRAID_DRAPE_ABOVE)
    shapes.weigh(plait, bones)
    band = shapes.weigh(shapes.ellipsoid("braid_tie", frame.centre(BRAID_TIE_AT), (0.028, 0.024, 0.012), tie_colour,
                                         rings=6, segments=10), bones)
    return [plait, band]


# Wavy hair falls before her shoulders too, as her card paints it, so that it shows from the front as a broad mass
# facing forwards: a tress on each side from behind her ear over the shoulder and down her chest, and fanning out
# below it: one soft mass a side, narrow behind her ear and
# spreading over her upper arm below the shoulder, as her card paints it, its edges swaying out and in down its
# length as the card's waves and its end rounded off: three finer tresses, each a third of a wave on from the one
# within it, read as three apart, each ending in its own point, where the card's mass fades out softly. Laid
# edge-on from the front, one tress a side read beside her face as a narrow panel. It falls to her waist over her
# sleeve, as her card's does, and rides the arm below her shoulder (riding_the_arm): hung from her chest, it went
# into the forearm in every pose that brings a hand before her hip, and ended at her elbow to keep out of it. Her
# card's waves go on beside her sleeves in the tresses behind her (WAVY_TRESSES). It is as broad as her card's soft
# mass there, spreading in over her chest rather than out: a sixth narrower and ending 1 cm further out, it read
# narrower than the card's; a fifth broader and reaching 2.5 cm further out, as a cushion broader than her shoulders.
# Its end falls over the haori's front beside the sleeve: 3.5 cm further out, over the sleeve, it lay within the
# festival kimono's wider sword-arm sleeve in every calm clip. It ends at her waist, at the obi's lower edge: 5 cm
# lower, its point lay within that sleeve as her sword hand rests before her, and within either sleeve as she is
# thrown back.
# Each tress: how far out from her middle it falls at its top and at its end, how much further back it lies, its
# breadth, how far down it reaches, and where in its sway it starts.
TRESSES_BEFORE = {
    "wavy": [(0.1, 0.14, 0.004, 0.084, 0.93, 0.0)],
}
# How far out and in a tress sways at most, and how many times down its length: her card's waves swing its edges
# and lines out and in about every 28 cm, 1.7 times down a tress that ends over her upper arm. Swings of 1.8 cm, on
# the mass's spread from her ear to her upper arm, left its edges and lines straight to the eye.
TRESS_SWAY = {"wavy": 0.034}
TRESS_WAVES = 1.7
# Its rings: waves need more of them to sway, six or so to a swing (at four and a half they bent in corners).
TRESS_RINGS = {"wavy": 12}
# How high it starts, behind her ear: waves start higher, under the cap, where their tops at her eyes stood out
# beside her head in a square step that the card's soft mass does not have.
TRESS_TOP = {"wavy": 1.46}
TRESS_FRONT = -0.085  # how far before her its hanging part lies: over the haori's chest
TRESS_START_DEPTH = 0.02  # how far behind her middle it starts, behind her ear
TRESS_OVER_SHOULDER = 0.35  # the share of its length down which it comes forwards over her shoulder
TRESS_FALL = 1.5  # how it spreads out towards its end: slowly at first, as it hangs over her chest
TRESS_SWAY_IN = 0.3  # the share of its length over which its sway grows to the full: from below her shoulder
# Its breadth down its length, against its own: the wavy mass spreads from behind her ear and narrows to its end.
TRESS_BREADTH = {"wavy": [0.42, 0.55, 0.7, 0.82, 0.92, 1.0, 0.95, 0.7, 0.3]}
TRESS_THICKNESS = 0.02  # front to back, thinning only where it narrows to its end
TRESS_WAVE_DEPTH = 0.5  # how deep a wavy tress's grooves are, against her waves'
TRESS_WAVE_IN = 2  # the rings below its top over which its grooves deepen
# Its sides round it: enough that its front rounds as the card's does.
TRESS_SEGMENTS = {"wavy": 10}
# The wavy mass takes three lines down its front, which part it into the card's waves.
TRESS_LINES = {"wavy": (1.5, 2.5, 3.5)}
# How much of its own roundness its shading keeps: lit as a round tube, a tress's outer half beside her face fell
# into the hair's dark shade, where her card lights the whole mass.
TRESS_ROUNDNESS = 2.0


def tress_path(top, top_x, end_x, back, bottom, phase, most_sway, rings):
    path = []
    for i in range(rings):
        t = i / (rings - 1)
        # Over the shoulder it comes forwards; below, it hangs over her chest, swaying more the lower it is.
        forwards = math.sin(math.pi / 2 * min(1.0, t / TRESS_OVER_SHOULDER))
        sway = most_sway * math.sin(2 * math.pi * TRESS_WAVES * t + phase) * min(1.0, t / TRESS_SWAY_IN)
        path.append(Vector((top_x + (end_x - top_x) * t ** TRESS_FALL + sway,
                            TRESS_START_DEPTH + (TRESS_FRONT + back - TRESS_START_DEPTH) * forwards,
                            top + (bottom - top) * t)))
    return path


def tresses_before(style, mat, wave, joints):
    pieces = []
    for k, (top_x, end_x, back, breadth, bottom, phase) in enumerate(TRESSES_BEFORE[style]):
        rings = TRESS_RINGS[style]
        segments = TRESS_SEGMENTS[style]
        radii = [(breadth * b.x, TRESS_THICKNESS * min(1.0, b.x))
                 for b in along_path([(b, 0, 0) for b in TRESS_BREADTH[style]], rings)]
        for s in (1, -1):
            path = [Vector((p.x * s, p.y, p.z))
                    for p in tress_path(TRESS_TOP[style], top_x, end_x, back, bottom, phase, TRESS_SWAY[style],
                                        rings)]
            tress = shapes.tube(f"tress_{k}_{s}", path, radii, mat, segments=segments, across=(1, 0, 0),
                                profile=lambda a, i: 1 + wave * TRESS_WAVE_DEPTH * abs(math.sin(2 * a))
                                * min(1, i / TRESS_WAVE_IN))
            tress = with_lines(tress, segments, TRESS_LINES[style], mat["base_colour"])
            parts.light_evenly(tress, TRESS_ROUNDNESS)
            side = "L" if s == 1 else "R"
            pieces.append(shapes.weigh(tress, [("j_head", path[0], path[1])] + riding_the_arm(path[1:], side, joints)))
    return pieces


# How deep the grooves between her waves are, against a tress's breadth.
WAVY_GROOVES = 0.3
# Her card draws her waves behind her as it does straight hair (see LONG_SHEET_EDGE), no broader than her head at the
# crown, keeping within it down to her chin, where broader they stood out beside her face as two flat panels, and
# spreading wide past her shoulders below, down to her hips; its edges sway out and in with her waves, by this share
# of its breadth. A short board of a sheet, to her shoulder blades, stood out behind her.
WAVY_SHEET_EDGE = [(80, -70), (96, 40), (130, 150), (165, 260), (185, 360), (182, 440), (172, 520)]
WAVY_SHEET_RINGS = 13
WAVY_SHEET_SWAY = 0.09
WAVY_SHEET_WAVES = 2.5
# Over it, behind her arms, her card's two waving tresses a side (as LONG_TRESSES, their ends as far further out),
# which carry her waves beside her sleeves down to her waist: the tresses before her shoulders stop at her elbows,
# where they went on down into her sleeves and their mass lay on her upper arms as a cushion. Their waves need six
# rings or so to a swing.
WAVY_TRESSES = [((95, -30), (160, 0), (120, 90), (185, 190), (250, 280), (190, 340), (255, 430), (310, 500),
                 (280, 560), (240, 600), 84),
                ((90, -50), (170, -70), (130, 40), (185, 120), (250, 200), (205, 250), (275, 320), (330, 380),
                 (325, 430), (295, 470), 54)]
WAVY_TRESS_RINGS = 17


# Long straight hair as her card paints it, all behind her: a sheet down her back from the crown to her hips, broader
# than her head from the start and spreading on down, and over it three tresses a side that fall from her crown past
# her shoulders and flare out beside her arms to points at her hips. In front of her chest, over her haori, the card
# paints no hair: two tresses a side fell there, inside her shoulders, and her silhouette was that of short hair.
# The card's own measure (x out from her middle, y down from the head's centre; `CARD_UNIT`) is kept: the sheet's
# half breadth at heights down it, and each tress's path as the card's curve (four points), with its breadth.
# The card starts both at her crown, under the fringe that it paints over them; here they start under the cap, where
# it covers them, at the head's sides behind her ears: from the card's crown they stood up out of the cap as horns.
# Below her shoulders the sheet spreads out under the tresses as far as they flare, and the tresses are broader than
# the card's strokes, lying over each other, so that beside her arms they read as the card's one soft sheet of hair:
# the sheet no broader than at her shoulders and the tresses at the strokes' breadths, they hung beside her sleeves
# as separate stiff panels with the sky between them.
LONG_SHEET_EDGE = [(80, -70), (96, 40), (122, 150), (160, 280), (200, 400), (235, 500), (255, 590)]
# Their ends lie further out than the card's, by as much as her arms hang further out from her than the card's: at
# the card's, the sleeve hid them.
LONG_TRESSES = [((95, -30), (150, 100), (200, 400), (290, 620), 110),
                ((90, -50), (165, 20), (165, 250), (305, 540), 92),
                ((100, -20), (160, 60), (215, 270), (315, 440), 62)]
# How far behind her middle they lie, from their top under the cap to below her shoulder blades and on down: close
# along her back and the backs of her arms, as a hanging sheet does, where the old sheet stood out behind her like a
# board, and out over the haori where it stands off her hips. Its sides come round her: at its edges the sheet lies
# LONG_SHEET_WRAP further forwards than at its middle (at 4 cm, its edge lay in the back of her free arm's sleeve at
# the elbow in the idle).
LONG_SHEET_DEPTHS = [0.06, 0.1, 0.13, 0.15, 0.17, 0.19, 0.215]
# Its end parts into points, as straight hair hangs in locks: this many across it, each reaching this far below.
LONG_SHEET_POINTS = 4
LONG_SHEET_POINT_LENGTH = 0.07
LONG_SHEET_WRAP = 0.03
# Its thickness down it: thinning to its end, which is an edge, where at its full thickness it ended in a dark lip.
LONG_SHEET_THICKNESS = [0.018, 0.018, 0.018, 0.016, 0.013, 0.009, 0.004]
LONG_SHEET_SEGMENTS = 20
LONG_SHEET_LINES = (12, 13.5, 15, 16.5, 18)  # on its back, which is the fourth quarter of its rings
LONG_TRESS_DEPTH = (0.035, 0.15)  # at its top and from her shoulders down, clear of her elbows behind her
LONG_TRESS_RINGS = 9
# Four sides, its edges across her and its crest front and back: a tress is flat, over twice as broad as it is deep,
# so that from any side its outline is that of its edges, and six sides drew the same tress at half again the
# triangles.
LONG_TRESS_SEGMENTS = 4
LONG_TRESS_THICKNESS = 0.016
# Its breadth down its length, against the card's: a pen's pointed stroke.
LONG_TRESS_TAPER = [0.35, 0.7, 0.9, 1.0, 1.0, 0.95, 0.8, 0.55, 0.08]
LONG_TRESS_LINES = (1,)  # down its front crest
LONG_ROUNDNESS = 1.6
# The sheet is lit nearly flat, as the wavy sheet is: its end, which turns down as it thins, fell into a dark band.
LONG_SHEET_ROUNDNESS = 0.6


def card_point(x, y):
    """A point of her card's measure: out from her middle and down from the centre of her head."""
    return x * CARD_UNIT, parts.HEAD_CENTRE.z - y * CARD_UNIT


def bezier(points, t):
    """The point `t` of the way along a card's curve: cubic pieces one after another, four points for the first and
    three more for each after it."""
    pieces = (len(points) - 1) // 3
    k = min(int(t * pieces), pieces - 1)
    a, b, c, d = (Vector(p) for p in points[3 * k:3 * k + 4])
    t = t * pieces - k
    u = 1 - t
    return a * u ** 3 + b * 3 * u * u * t + c * 3 * u * t * t + d * t ** 3


def long_chain(joints, top, bottom):
    """Long hair's weighing: its top with the head, then the tail's joints, so that sheet and tresses swing as one."""
    return parts.chain(joints, ["j_head", "j_ponytail1", "j_ponytail2", "j_ponytail3"], start=top, end=bottom)


def long_sheet(mat, joints, edge=LONG_SHEET_EDGE, rings=None, sway=0.0, waves=0.0):
    """The sheet down her back, with its half breadth at heights down it as the card's `edge` gives them; `rings`
    spread evenly down it, where its edges sway out and in by `sway` of its breadth `waves` times, as waves do."""
    rows = [(half, down, depth, thickness)
            for (half, down), depth, thickness in zip(edge, LONG_SHEET_DEPTHS, LONG_SHEET_THICKNESS)]
    if rings:
        rows = along_path(rows, rings)
    centres, radii = [], []
    for i, (half, down, depth, thickness) in enumerate(rows):
        t = i / (len(rows) - 1)
        x, z = card_point(half, down)
        x *= 1 + sway * math.sin(2 * math.pi * waves * t) * min(1.0, 2 * t)
        centres.append(Vector((0, depth, z)))
        radii.append((x, thickness))
    # Its end is left open, an edge as thin as its points: closed round a middle, the fan between the points stood
    # across them as dark triangles.
    sheet = shapes.tube("back", centres, radii, mat, segments=LONG_SHEET_SEGMENTS, closed=(True, False),
                        across=(1, 0, 0))
    # Ring after ring, as the tube made them: each ring's sides come round her by its own breadth.
    halves = [half for half, _ in radii for _ in range(LONG_SHEET_SEGMENTS)]
    last = len(centres) - 1
    for index, (vertex, half) in enumerate(zip(sheet.data.vertices, halves)):
        across = min(1.0, abs(vertex.co.x / half))
        vertex.co.y -= LONG_SHEET_WRAP * across ** 2
        if index // LONG_SHEET_SEGMENTS == last:
            vertex.co.z -= LONG_SHEET_POINT_LENGTH * abs(math.cos(math.pi * LONG_SHEET_POINTS * across / 2)) ** 3
    sheet = with_lines(sheet, LONG_SHEET_SEGMENTS, LONG_SHEET_LINES, mat["base_colour"])
    parts.light_evenly(sheet, LONG_SHEET_ROUNDNESS)
    shapes.weigh(sheet, long_chain(joints, centres[0], centres[-1]))
    return sheet


def long_tress(name, curve, breadth, mat, s, rings):
    path = []
    for i in range(rings):
        t = i / (rings - 1)
        p = bezier(curve, t)
        x, z = card_point(p.x, p.y)
        depth = LONG_TRESS_DEPTH[0] + (LONG_TRESS_DEPTH[1] - LONG_TRESS_DEPTH[0]) * min(1.0, 3 * t)
        path.append(Vector((x * s, depth, z)))
    tapers = [taper.x for taper in along_path([(taper, 0, 0) for taper in LONG_TRESS_TAPER], rings)]
    radii = [(breadth * CARD_UNIT / 2 * taper, LONG_TRESS_THICKNESS * min(1.0, 2 * taper)) for taper in tapers]
    tress = shapes.tube(name, path, radii, mat, segments=LONG_TRESS_SEGMENTS, across=(1, 0, 0))
    tress = with_lines(tress, LONG_TRESS_SEGMENTS, LONG_TRESS_LINES, mat["base_colour"])
    parts.light_evenly(tress, LONG_ROUNDNESS)
    return tress, path


def tresses_behind(mat, joints, tresses, rings):
    """Her card's tresses over the sheet down her back, on each side, each on its curve with its breadth."""
    pieces = []
    for k, (*curve, breadth) in enumerate(tresses):
        for s in (1, -1):
            tress, path = long_tress(f"tress_behind_{k}_{s}", curve, breadth, mat, s, rings)
            pieces.append(shapes.weigh(tress, long_chain(joints, path[0], path[-1])))
    return pieces


def long_hair(mat, joints):
    return [long_sheet(mat, joints)] + tresses_behind(mat, joints, LONG_TRESSES, LONG_TRESS_RINGS)


def back_style(style, mat, tie, joints, trim):
    if style == "ponytail":
        return side_ponytail(mat, tie, joints)
    if style == "long":
        return long_hair(mat, joints)
    if style == "wavy":
        sheet = long_sheet(mat, joints, WAVY_SHEET_EDGE, WAVY_SHEET_RINGS, WAVY_SHEET_SWAY, WAVY_SHEET_WAVES)
        behind = tresses_behind(mat, joints, WAVY_TRESSES, WAVY_TRESS_RINGS)
        return [sheet] + behind + tresses_before(style, mat, WAVY_GROOVES, joints)
    if style == "braid":
        return braid(mat, trim, joints)
    if style == "twintails":
        return side_tails(mat, tie, joints)
    if style == "buns":
        return buns(mat, tie, joints)
    if style in ROUNDED_CUTS:
        return rounded_cut(style, mat, **ROUNDED_CUTS[style])
    raise ValueError(f"the back style \"{style}\" is not made yet")


# The colour that her pictures give the ribbons her hair is tied with; other ornaments leave the ties in her own colour.
ORNAMENT_TIES = {"ribbon": "#fff6ea", "bows": "#d8402f"}

GOLD = "#f2c75c"
GOLD_SHADE = "#b88a30"


# How far out from the skull an ornament sits: over the locks of the fullest cuts, which hid those nearer in.
ORNAMENT_OUT = 0.064


def placed_on_head(angle, height, out):
    """A point out from her skull and the direction straight out from it there."""
    centre = parts.on_head(angle, height, out)
    return centre, (centre - parts.HEAD_CENTRE).normalized()


def facing_forwards(normal):
    """Halfway between straight out from her head and the front, so that an ornament at her temple shows from before
    her rather than edge-on."""
    return (normal + Vector((0, -1, 0))).normalized()


def head_flower(name, angle, height, petals, heart, radius=0.026, out=ORNAMENT_OUT):
    """A flower facing out from her head and a little forwards, with a round heart."""
    centre, normal = placed_on_head(angle, height, out)
    normal = facing_forwards(normal)
    return [parts.flower(name, centre, normal, (0, 0, 1), petals, radius=radius),
            shapes.ellipsoid(f"{name}_heart", centre + normal * 0.003, (radius * 0.3,) * 3, heart, rings=6,
                             segments=8)]


def star(name, centre, normal, radius, mat):
    """A flat five-pointed star facing `normal`."""
    normal = Vector(normal).normalized()
    u = (Vector((0, 0, 1)) - normal * normal.z).normalized()
    v = normal.cross(u)
    points = [Vector(centre)]
    for k in range(10):
        a = math.pi * k / 5
        r = radius if k % 2 == 0 else radius * 0.45
        points.append(Vector(centre) + (u * math.cos(a) + v * math.sin(a)) * r)
    faces = [(0, 1 + k, 1 + (k + 1) % 10) for k in range(10)]
    if (points[1] - points[0]).cross(points[2] - points[0]).dot(normal) < 0:
        faces = [tuple(reversed(f)) for f in faces]
    return shapes.new_object(name, points, faces, [mat])


def gold_material():
    return material("HAIR_gold", hex_colour(GOLD), hex_colour(GOLD_SHADE), outline=0.002)


def hair_clips():
    """Two gold clips in the fringe over her right eye."""
    gold = gold_material()
    pieces = []
    for k, height in enumerate((1.478, 1.458)):
        a, _ = placed_on_head(-50, height + 0.008, 0.03)
        b, _ = placed_on_head(-28, height - 0.004, 0.03)
        pieces.append(shapes.tube(f"clip_{k}", [a, b], [(0.0045, 0.003)] * 2, gold, segments=6))
    return pieces


def tassel(colour):
    """A white flower over her left temple with two cords that end in gold beads and tassels of her colour."""
    petals = material("HAIR_flower", hex_colour("#f8f8ff"), hex_colour("#d8d8ec"), outline=0.002)
    gold = gold_material()
    cloth = material("HAIR_tassel", shade(colour, 1.35), shade(colour, 0.8), outline=0.002)
    pieces = head_flower("tassel_flower", 56, 1.5, petals, gold)
    for k, (angle, drop) in enumerate(((60, 0.07), (68, 0.05))):
        top, normal = placed_on_head(angle, 1.48, ORNAMENT_OUT - 0.01)
        bead = top + Vector((0, 0, -drop))
        pieces.append(shapes.tube(f"cord_{k}", [top, bead], [(0.0018, 0.0018)] * 2, gold, segments=5))
        pieces.append(shapes.ellipsoid(f"bead_{k}", bead, (0.006,) * 3, gold, rings=6, segments=8))
        pieces.append(shapes.tube(f"tassel_{k}", [bead - Vector((0, 0, 0.004)), bead - Vector((0, 0, 0.04))],
                                  [(0.006, 0.006), (0.009, 0.009)], cloth, segments=8))
    return pieces


# Her clip's three golden leaves fan out below its berry: (turn in the clip's plane from straight up, in degrees;
# length).
CLIP_LEAVES = [(-125, 0.05), (180, 0.056), (125, 0.05)]
LEAF_WIDTH = 0.022


def flat_leaf(name, base, direction, normal, length, mat):
    """A flat pointed leaf from `base` along `direction`, facing `normal`: widest a third of the way out."""
    side = normal.cross(direction).normalized()
    points = [Vector(base)]
    outline = [(t, math.sin(math.pi * t ** 0.7) * LEAF_WIDTH / 2) for t in (0.15, 0.35, 0.55, 0.75, 0.9)]
    points += [base + direction * length * t + side * w for t, w in outline]
    points.append(base + direction * length)
    points += [base + direction * length * t - side * w for t, w in reversed(outline)]
    faces = [(0, k, k + 1) for k in range(1, len(points) - 1)]
    if (points[1] - points[0]).cross(points[2] - points[0]).dot(normal) < 0:
        faces = [tuple(reversed(f)) for f in faces]
    return shapes.new_object(name, points, faces, [mat])


def leaf_clip():
    """A golden leaf clip over her right temple: three leaves fanning out below a red berry."""
    gold = gold_material()
    berry = material("HAIR_berry", hex_colour("#e0483c"), hex_colour("#8a2a2a"), outline=0.002)
    centre, normal = placed_on_head(-56, 1.5, ORNAMENT_OUT)
    facing = facing_forwards(normal)
    up = (Vector((0, 0, 1)) - facing * facing.z).normalized()
    across = facing.cross(up)
    pieces = []
    for k, (turn, length) in enumerate(CLIP_LEAVES):
        a = math.radians(turn)
        direction = (up * math.cos(a) + across * math.sin(a)).normalized()
        pieces.append(flat_leaf(f"leaf_{k}", centre + facing * 0.001 * k, direction, facing, length, gold))
    pieces.append(shapes.ellipsoid("berry", centre + facing * 0.006, (0.008,) * 3, berry, rings=6, segments=8))
    return pieces


# Her card's wisteria is a large purple flower over her temple with a small pale one above it, and two strands of
# drops hanging from it down past her eye, where a flower the size of the other ornaments' and one short strand were
# lost beside her hair. The flowers' radii; each strand's turn round her head and its drops; where the strands hang
# from and how far out over the hair, the first drop's size, how much smaller each next one is (against the first)
# and how far below the last.
WISTERIA_FLOWER, WISTERIA_SMALL_FLOWER = 0.044, 0.024
WISTERIA_STRANDS = [(-63, 8), (-52, 6)]
WISTERIA_TOP, WISTERIA_LIFT = 1.475, 0.004
WISTERIA_DROP, WISTERIA_DROP_SHRINK, WISTERIA_DROP_SPACING = 0.012, 0.07, 0.018
# A drop is a few pixels across even close up, and its outline too fine for the hull to coarsen it: two rings of six
# round it are enough, and every triangle more is drawn twice.
WISTERIA_DROP_RINGS, WISTERIA_DROP_SEGMENTS = 3, 6


def wisteria():
    """A purple flower over her right temple and a spray of wisteria hanging from it."""
    purple = material("HAIR_wisteria", hex_colour("#8a52d0"), hex_colour("#5a3a90"), outline=0.002)
    pale = material("HAIR_wisteria_pale", hex_colour("#f4eaff"), hex_colour("#c8b4e4"), outline=0.002)
    gold = gold_material()
    pieces = head_flower("wisteria_flower", -56, 1.5, purple, gold, radius=WISTERIA_FLOWER)
    pieces += head_flower("wisteria_small", -36, 1.545, pale, gold, radius=WISTERIA_SMALL_FLOWER)
    for k, (angle, drops) in enumerate(WISTERIA_STRANDS):
        top, normal = placed_on_head(angle, WISTERIA_TOP, ORNAMENT_OUT)
        for d in range(drops):
            size = WISTERIA_DROP * (1 - WISTERIA_DROP_SHRINK * d)
            at = top + Vector((0, 0, -WISTERIA_DROP_SPACING * d)) + normal * WISTERIA_LIFT
            pieces.append(shapes.ellipsoid(f"drop_{k}_{d}", at, (size, size * 0.7, size * 0.8),
                                           pale if (d + k) % 2 else purple, rings=WISTERIA_DROP_RINGS,
                                           segments=WISTERIA_DROP_SEGMENTS))
    return pieces


def stars():
    """Two golden stars over her left temple."""
    gold = material("HAIR_star", hex_colour("#f8d870"), hex_colour(GOLD_SHADE), outline=0.002)
    pieces = []
    for k, (angle, height, radius) in enumerate(((48, 1.5, 0.034), (64, 1.455, 0.022))):
        centre, normal = placed_on_head(angle, height, ORNAMENT_OUT + 0.004)
        pieces.append(star(f"star_{k}", centre, facing_forwards(normal), radius, gold))
    return pieces


def blossoms():
    """Cherry blossoms over her ears: a white and a pink one on her left, a white one on her right."""
    white = material("HAIR_blossom", hex_colour("#fff8f4"), hex_colour("#f0d0d8"), outline=0.002)
    pink = material("HAIR_blossom_pink", hex_colour("#e8507f"), hex_colour("#b03060"), outline=0.002)
    gold = gold_material()
    # Nearer the skull than other ornaments: buns leave the sides of her head close-cut.
    out = ORNAMENT_OUT - 0.022
    return (head_flower("blossom_0", 58, 1.51, white, gold, radius=0.028, out=out)
            + head_flower("blossom_1", 74, 1.46, pink, gold, radius=0.02, out=out)
            + head_flower("blossom_2", -60, 1.51, white, gold, radius=0.024, out=out))


# Her own fox mask sits on the left of her head, where the accessory's sits on the right.
HAIR_MASK_ON_HEAD = (72, 1.48, 0.06)
HAIR_MASK_TURN = (-14, -22, 58)
# Two red cords hang from under it beside her face, as her card draws them: where they hang from (turn round her
# head, height, how far out over the skull), and each one's length and how far it swings out from her cheek.
MASK_CORDS_FROM = (70, 1.435, 0.05)
MASK_CORDS = [(0.075, 0.004), (0.06, 0.02)]
MASK_CORD_RADIUS = 0.002


def mask_cords():
    """The red cords that hang from under her own fox mask, the mask's own red."""
    red = mask_red("HAIR_mask")
    top = parts.on_head(*MASK_CORDS_FROM)
    out = (top - parts.HEAD_CENTRE) * Vector((1, 1, 0))
    out.normalize()
    return [shapes.tube(f"mask_cord_{k}", [top, top + out * swing + Vector((0, 0, -length))],
                        [(MASK_CORD_RADIUS, MASK_CORD_RADIUS)] * 2, red, segments=5)
            for k, (length, swing) in enumerate(MASK_CORDS)]


def hair_ornament(look):
    ornament = look.get("ornament") or ""
    if ornament == "ribbon":
        return hair_clips()
    if ornament == "tassel":
        return tassel(hex_colour(look["color"]))
    if ornament == "leaf":
        return leaf_clip()
    if ornament == "wisteria":
        return wisteria()
    if ornament == "star":
        return stars()
    if ornament == "blossom":
        return blossoms()
    if ornament == "mask":
        return worn_on_head(fox_mask("HAIR_mask"), HAIR_MASK_ON_HEAD, HAIR_MASK_TURN, MASK_SIZE) + mask_cords()
    if ornament in ("", "bows"):
        return []  # the twin tails' bows are their ties
    raise ValueError(f"the ornament \"{ornament}\" is not made yet")


# Her hair a shade under its colour on the cards, as her skin is: the scenes light her at a little more than full
# strength, and light hair came out as flat white.
HAIR_LIT = 0.92


def shine_height(angle):
    """The height of the middle of the shine at a turn from the front: a little lower at the sides."""
    return 1.516 - 0.00045 * abs(angle)


# The band of light that her pictures paint across the crown: jagged clusters of short strokes, most of them standing
# up from the ring of light under them and a few hanging from it, as her cards paint them. Each cluster's outline in
# the cards' own measure: across from the middle of her head (as the card draws it, seen from the front) and up from
# the ring's lower edge. Smooth strokes of one shape, side by side, read as a row of lenses.
SHINE_CLUSTERS = [
    [(-100, -3), (-91, 18), (-88, 8), (-80, 22), (-80, 6), (-71, 11), (-77, -10), (-82, -1), (-88, -11), (-90, -1)],
    [(-58, -3), (-51, 25), (-47, 11), (-40, 26), (-38, 9), (-29, 20), (-31, -6), (-37, 3), (-43, -12), (-47, 4)],
    [(-8, -2), (-4, 22), (0, -3), (-4, -13)],
    [(22, -5), (22, 21), (31, 10), (34, 24), (42, 8), (47, 20), (54, -5), (44, 1), (42, -13), (34, 2)],
    [(74, -1), (69, 19), (80, 13), (81, 22), (95, 0), (86, 1), (86, -9)],
]
CARD_UNIT = 0.0011  # a unit of the cards' measure on her head, in metres
CARD_HEAD_REACH = 118  # how far across from the middle the cards draw a point a quarter of the way round her head
SHINE_LIGHTER = 1.55  # how far towards white the strokes are from her hair
# Under the strokes, the soft ring of light that they stand in on her cards: a band from one temple to the other, as
# high as they are and a little broader, only a little lighter than her hair. Each point along it: its turn from the
# front (degrees) and its breadth, against the band's.
SHINE_RING = [(a, 0.35 if abs(a) == 64 else 1.0) for a in range(-64, 65, 8)]
SHINE_RING_HEIGHT = 0.022
SHINE_RING_LIGHTER = 1.3
# How far over the hair each of its strokes lies: the ring under the locks' lines, and those under the shine's
# strokes, by as much as the eyes' layers lie apart, or the depth test loses one in the other. The shine's broad
# faces lie further out: between their corners they sink towards the hair by up to a millimetre.
SHINE_RING_LIFT, STRAND_LIFT, SHINE_LIFT = 0.0008, 0.0015, 0.003

# How far before the fringe her brows are drawn: her pictures draw them over the hair, where the face's own lie
# under it.
BROW_LIFT = 0.004


# Her card paints a lock's streak as light on the side of the lock turned from the light as on the lit side: lit
# as her face is, it falls into shade only with her face, where lit by the lock's own roundness it sank into the
# hair's shade over half the tail.
FLAT_LIT = {"HAIR_streak"}

# The strokes that lie on the hair, lowest first: they blend over what is drawn before them, in this order.
HAIR_STROKES = ("HAIR_shine_ring", "HAIR_streak", "HAIR_strand", "HAIR_shine")


def shine_ring_material(colour):
    return material("HAIR_shine_ring", shade(colour, SHINE_RING_LIGHTER), colour, outline=0.0, shader=shapes.STROKE)


def streak_material(colour):
    """A streak down a lock, in the ring's light. A material of its own, so that it can be lit flat (`FLAT_LIT`)."""
    return material("HAIR_streak", shade(colour, SHINE_RING_LIGHTER), colour, outline=0.0, shader=shapes.STROKE)


def shine_material(colour):
    return material("HAIR_shine", shade(colour, SHINE_LIGHTER), shade(colour, 1.2), outline=0.0, shader=shapes.STROKE)


def shine_band(decals, colour):
    ring = shine_ring_material(colour)
    path = [(math.radians(angle) * parts.RoundSurface.RADIUS, shine_height(angle), breadth)
            for angle, breadth in SHINE_RING]
    edges = [on_the_hair(decals.surface, x, z) for x, z in parts.strip_points(path, SHINE_RING_HEIGHT)]
    decals.band("shine_ring", edges, SHINE_RING_LIFT, ring, stroke=True)
    band = shine_material(colour)
    for k, cluster in enumerate(SHINE_CLUSTERS):
        outline = [on_the_hair(decals.surface, *shine_point(x, up)) for x, up in cluster]
        decals.polygon(f"shine_{k}", outline, SHINE_LIFT, band, stroke=True,
                       place=lambda x, z: on_the_hair(decals.surface, x, z))


def shine_point(x, up):
    """Where a point of the shine's outline, in the cards' measure, lies on the round surface of the hair."""
    angle = math.degrees(math.asin(max(-1.0, min(1.0, x / CARD_HEAD_REACH))))
    lower_edge = shine_height(angle) - SHINE_RING_HEIGHT / 2
    return math.radians(angle) * parts.RoundSurface.RADIUS, lower_edge + up * CARD_UNIT


# How far at a time a point of the shine that would fall off the hair is raised, and how high at most.
SHINE_RAISE, SHINE_HIGHEST = 0.002, 1.56


def on_the_hair(surface, x, z):
    """The point, or as little above it as lies on the hair: a stroke hanging low between two locks of her fringe, or
    the ring's lower edge at the sides, fell through the cap's opening for her face onto the back of her head, and
    its triangles crossed the head."""
    while z < SHINE_HIGHEST and not surface.covers(x, z):
        z += SHINE_RAISE
    return x, z


# The fine lines that her pictures draw down each lock, darker than her hair as the cards edge each tress: one down
# the middle of every lock of her fringe and of her cut, or of her side and nape locks, from the crown to short of its
# end, under the shine band. Where the hair had only its few dozen smooth locks, it read as moulded rather than
# painted; a little darker (0.8), the lines down a red ponytail were all but lost.
STRAND_TOP = 1.55
STRAND_END = 0.3  # how far short of a lock's end its line stops, against the lock's length
STRAND_WIDTH = 0.0024
STRAND_TAPER = [0.35, 0.8, 1.0, 1.0, 1.0, 1.0, 0.85, 0.6, 0.25]  # its breadth down its length: a stroke of the pen
STRAND_DARKER = 0.62
# A line stops where the hair under it leaps more than this further out from the skull or nearer to it, off one lock
# and onto another that lies before it: laid across the gap, it would stand out from the hair as a thread.
STRAND_LEAP = 0.012


def strand_runs(look):
    """Where her lines run: (turn from the front in degrees, top, bottom) for each lock they follow."""
    fringe = [(angle, parts.fringe_bottom(angle, bottom)) for angle, bottom, _ in parts.FRINGES[look["fringe"]]]
    runs = [(angle, STRAND_TOP, bottom + STRAND_END * (parts.FRINGE_TOP - bottom)) for angle, bottom in fringe]
    cut = ROUNDED_CUTS.get(look.get("back") or "")
    if cut:
        lengths = cut_lock_lengths(cut["length"], cut["angles"], cut.get("tiers", NO_TIERS))
        bottoms = [parts.HEAD_CENTRE.z - length for length, _ in lengths]
        return runs + [(angle, STRAND_TOP, bottom + STRAND_END * (STRAND_TOP - bottom))
                       for angle, bottom in zip(cut["angles"], bottoms)]
    framing, nape = side_and_nape_locks(look)
    for _, angle, top, bottom, *_ in framing:
        runs += [(angle * s, min(top, STRAND_TOP), bottom + STRAND_END * (top - bottom)) for s in (1, -1)]
    return runs + [(angle, min(top, STRAND_TOP), bottom + STRAND_END * (top - bottom))
                   for _, angle, top, bottom, *_ in nape]


def over_the_skull(point, angle):
    """How far a point round the head at this turn stands out from the skull."""
    skull = parts.on_head(angle, point.z, 0.0)
    return (point - parts.HEAD_CENTRE).length - (skull - parts.HEAD_CENTRE).length


def strand_path(surface, angle, top, bottom):
    """A line's points down the hair at a turn from the front, as far as the hair under it runs on unbroken."""
    x = math.radians(angle) * parts.RoundSurface.RADIUS
    path, last = [], None
    for k, taper in enumerate(STRAND_TAPER):
        z = top + (bottom - top) * k / (len(STRAND_TAPER) - 1)
        hit = surface.hit(x, z)
        out = over_the_skull(hit[0], angle) if hit else None
        if out is None or (last is not None and abs(out - last) > STRAND_LEAP):
            break
        path.append((x, z, taper))
        last = out
    return path


def strand_material(colour):
    return material("HAIR_strand", shade(colour, STRAND_DARKER), shade(colour, parts.HAIR_SHADOW * STRAND_DARKER),
                    outline=0.0, shader=shapes.STROKE)


def strands(decals, colour, look):
    line = strand_material(colour)
    for k, (angle, top, bottom) in enumerate(strand_runs(look)):
        path = strand_path(decals.surface, angle, top, bottom)
        if len(path) > 1:
            decals.strip(f"strand_{k}", path, STRAND_WIDTH, STRAND_LIFT, line, stroke=True)


# The pieces that hang from her head (her tails, ponytail, long hair and the braid's lobes) carry the same fine lines
# down their length, each drawn on the piece's own surface: along one side of the tube that the piece is, from ring
# to ring, lifted off it along its own normal. Laid from outside the head as the locks' lines are, a line there
# leapt from one piece onto the piece before it.
class TubeSurface:
    """The surface of a tube as `shapes.tube` makes it: `segments` vertices round each of its rings, ring after ring.
    A side is a place round the rings, in segments from the first vertex of each (fractions lie between two)."""

    def __init__(self, tube, segments):
        self.segments = segments
        vertices = [v.co.copy() for v in tube.data.vertices]
        self.rings = [vertices[r * segments:(r + 1) * segments] for r in range(len(vertices) // segments)]

    def point(self, ring, side):
        k = int(math.floor(side)) % self.segments
        ring = self.rings[ring]
        return ring[k].lerp(ring[(k + 1) % self.segments], side - math.floor(side))

    def point_between(self, ring, side):
        """The point at a share of the way between two rings (past the last, on along the last two)."""
        k = min(int(math.floor(ring)), len(self.rings) - 2)
        return self.point(k, side).lerp(self.point(k + 1, side), ring - k)

    def normal_between(self, ring, side):
        """The surface's normal there, turning from one ring's to the next."""
        k = min(int(math.floor(ring)), len(self.rings) - 2)
        return self.normal(k, side).lerp(self.normal(k + 1, side), min(1.0, ring - k)).normalized()

    def straight_reach(self, ring, side, stand_off):
        """How far a straight row through a side of a ring may reach either way along the ring's edge there before
        it stands off the ring by more than `stand_off`, past the corner where the ring turns."""
        k = int(math.floor(side)) % self.segments
        points = self.rings[ring]
        at = self.point(ring, side)
        reaches = []
        for corner, before, after in ((k + 1, k, k + 2), (k, k + 1, k - 1)):
            corner_point = points[corner % self.segments]
            edge = corner_point - points[before % self.segments]
            onward = points[after % self.segments] - corner_point
            turn = edge.normalized().cross(onward.normalized()).length if edge.length and onward.length else 0.0
            reaches.append((corner_point - at).length + stand_off / max(turn, 1e-3))
        return min(reaches)

    def round_the_ring(self, ring, side):
        k = int(math.floor(side)) % self.segments
        return self.rings[ring][(k + 1) % self.segments] - self.rings[ring][k]

    def normal(self, ring, side):
        """Out of the surface at a side of a ring, away from the ring's middle."""
        down = self.point(min(ring + 1, len(self.rings) - 1), side) - self.point(max(ring - 1, 0), side)
        normal = self.round_the_ring(ring, side).cross(down).normalized()
        middle = sum(self.rings[ring], Vector()) / self.segments
        return normal if normal.dot(self.point(ring, side) - middle) > 0 else -normal


def taper_at(t):
    """The line's breadth a share `t` of the way down it, as `STRAND_TAPER` gives it."""
    return point_along([Vector((w, 0, 0)) for w in STRAND_TAPER], t).x


# How far at most the ends of a line's straight rows may stand off a tube, where its margin reaches past a corner of
# the tube's rings.
LINE_STAND_OFF = 0.0015


def tube_line(surface, side, first, last, width, lift, margin=0.0):
    """The vertices and quads of one line down a tube's side, from ring `first` to ring `last`, and each vertex's
    coordinates across the line, which as a stroke reaches `margin` past it on either side (`parts.stroke_edges`),
    or less where the tube is too thin for the row to stay on it."""
    vertices, faces, coordinates = [], [], []
    for ring in range(first, last + 1):
        on = surface.point(ring, side)
        centre = on + surface.normal(ring, side) * lift
        half = width * taper_at((ring - first) / max(1, last - first)) / 2
        reach = max(half, min(half + margin, surface.straight_reach(ring, side, LINE_STAND_OFF)))
        across = surface.round_the_ring(ring, side).normalized() * reach
        vertices += [centre - across, centre + across]
        coordinates += [(-reach, half), (reach, half)]
    for k in range(last - first):
        a = 2 * k
        quad = (a, a + 1, a + 3, a + 2)
        # Wound to face out of the tube, whichever way round its rings run.
        facing = (vertices[a + 1] - vertices[a]).cross(vertices[a + 2] - vertices[a])
        outward = surface.normal(first + k, side)
        faces.append(quad if facing.dot(outward) > 0 else quad[::-1])
    return vertices, faces, coordinates


# Broader than the locks' lines: seen from the dress-up's distance, a line as fine as theirs broke into dashes down
# the length of a tail.
TRESS_LINE_WIDTH = 0.0055


def lines_on(tube, segments, sides, mat, reach=(0.0, 1 - STRAND_END), width=TRESS_LINE_WIDTH, lift=STRAND_LIFT):
    """A line in `mat` down each of the tube's `sides`, over the share `reach` of its rings. The tube must be as
    `shapes.tube` made it, not yet joined to other lines: joined, its vertices no longer lie ring after ring."""
    surface = TubeSurface(tube, segments)
    first, last = (round(share * (len(surface.rings) - 1)) for share in reach)
    stroke = mat.get("shader") == shapes.STROKE
    vertices, faces, coordinates = [], [], []
    for side in sides:
        line_vertices, line_faces, line_coordinates = tube_line(surface, side, first, last, width, lift,
                                                                parts.STROKE_MARGIN if stroke else 0.0)
        faces += [tuple(i + len(vertices) for i in quad) for quad in line_faces]
        vertices += line_vertices
        coordinates += line_coordinates
    face_across = [[coordinates[i] for i in quad] for quad in faces] if stroke else None
    return shapes.new_object(f"{tube.name}_lines", vertices, faces, [mat], face_across=face_across)


def with_lines(tube, segments, sides, colour, reach=(0.0, 1 - STRAND_END), width=TRESS_LINE_WIDTH, lift=STRAND_LIFT,
               mat=None):
    """The tube with a line down each of its `sides`, over the share `reach` of its rings; in the locks' line
    colour, or in `mat`."""
    lines = lines_on(tube, segments, sides, mat or strand_material(colour), reach, width, lift)
    return shapes.join(tube.name, [tube, lines])


def hair_strokes(pieces, back, mat, look):
    """What her pictures paint on the hair itself: the shine band and the locks' fine lines, and her brows over the
    fringe, laid on the frontmost of the locks (or of her forehead, where no lock falls before a brow)."""
    colour = shade(hex_colour(look["hair"]), HAIR_LIT)
    shine = parts.Decals(parts.RoundSurface(*pieces))
    shine_band(shine, colour)
    lines = parts.Decals(parts.RoundSurface(*pieces, *back))
    strands(lines, colour, look)
    forehead = shapes.ellipsoid("forehead", parts.HEAD_CENTRE, parts.HEAD_RADII, mat, rings=20, segments=28,
                                squash=parts.head_squash)
    brows = parts.Decals(parts.Surface(forehead, *pieces))
    brow = parts.brow_material(look, "HAIR_brow")
    for side in "LR":
        brows.strip(f"brow_{side}", parts.brow_path(side), parts.BROW_WIDTH, BROW_LIFT, brow)
    bpy.data.objects.remove(forehead)
    strokes = [shapes.new_object(f"hair_{name}", d.vertices, d.faces, d.materials, d.face_materials, d.face_across)
               for name, d in (("shine", shine), ("strands", lines), ("brows", brows))]
    return shapes.join("hair_strokes", strokes)


def hair(look):
    armature = rig.build_armature("PRF_HAIR")
    colour = shade(hex_colour(look["hair"]), HAIR_LIT)
    mat = material("HAIR_main", colour, shade(colour, parts.HAIR_SHADOW), outline=0.0065)
    tie_colour = hex_colour(ORNAMENT_TIES.get(look.get("ornament") or "", look["color"]))
    tie = material("HAIR_ribbon", tie_colour, shade(tie_colour, 0.65), outline=0.005)
    joints = rig.positions()
    cap = shapes.ellipsoid("cap", parts.HEAD_CENTRE + Vector((0, 0.006, 0.012)),
                           (parts.HEAD_RADII[0] + 0.014, parts.HEAD_RADII[1] + 0.016, parts.HEAD_RADII[2] + 0.012),
                           mat, rings=16, segments=28)
    parts.cut_face_opening(cap)
    pieces = [cap] + parts.fringe_locks(parts.style_of(look, "fringe", parts.FRINGES), mat)
    framing, nape = side_and_nape_locks(look)
    if framing or nape:
        pieces += parts.side_locks(mat, framing, nape)
    skirt = hex_colour(look.get("skirt") or look["color"])
    trim = material("HAIR_tie", skirt, shade(skirt, 0.65), outline=0.004)
    back = back_style(look.get("back") or "", mat, tie, joints, trim)
    pieces.append(hair_strokes(pieces, back, mat, look))
    if look.get("fringe") in UPRIGHT_LOCK_FRINGES:
        pieces.append(upright_lock(mat))
    if look.get("glasses") == "yes":
        # Her own glasses, which the characters' table gives her as it does on her card: those of the accessory.
        pieces += round_glasses("HAIR_glasses")
    ornament = hair_ornament(look)
    ornament_materials = {m.name for piece in ornament for m in piece.data.materials}
    pieces += ornament
    head_pieces = shapes.rigid(shapes.join("hair_head", pieces), "j_head")
    whole = shapes.join("HAIR", [head_pieces] + back)
    shapes.draw_last(whole, HAIR_STROKES)
    # Her pictures paint the ornaments flat, as they do her face: lit as the face is, a gold leaf in the hair's shade
    # no longer turns brown.
    parts.light_from_the_front(whole, ornament_materials | FLAT_LIT)
    shapes.bind(whole, armature)


def face(look):
    parts.face(rig.build_armature("PRF_FACE"), look)


# Dresses --------------------------------------------------------------------------------------------------------


def recolour(name, colour):
    found = bpy.data.materials.get(name)
    if found:
        found.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (
            *shapes.srgb_to_linear(colour), 1)
        found["base_colour"] = list(colour)
        found["_ShadowColor"] = list(shade(colour, 0.75)) + [1.0]


def fit_pattern(obj, pattern):
    """Makes the torso of the dress and the skin under it deeper and broader for the body pattern."""
    depth, width = PATTERN_DEPTH[pattern], PATTERN_WIDTH[pattern]
    for vertex in obj.data.vertices:
        co = vertex.co
        if TORSO_BOTTOM <= co.z <= TORSO_TOP and abs(co.x) < TORSO_HALF_WIDTH:
            co.y *= depth
            co.x *= width


# The model ids of the dresses, which name their pictures and swap textures.
DRESS_IDS = {"uniform": "DRESS_0001", "festival": "DRESS_0002"}


def picture_of(model_id, printed=None):
    """The atlas of a part's swappable colours, named as its swap textures begin: set 00 is the authored one."""
    return shapes.Atlas(f"{model_id}_00_D", printed)


def own_materials(prefix):
    """A part's materials in the order of their cells in its picture: by name, and its tones after the others."""
    return sorted((m for m in bpy.data.materials if m.name.startswith(prefix)),
                  key=lambda m: (shapes.is_tone(m), m.name))


def dress(kind, pattern):
    """The skin that the dress leaves showing and the dress over it, for one body pattern."""
    armature = rig.build_armature("PRF_DRESS")
    look = dict(FESTIVAL_LOOK if kind == "festival" else UNIFORM_LOOK)
    body = parts.body(armature)
    clothes = parts.dress(armature, look, kind, tie_bow=bow)
    parts.clothe_under_skirt(body, kind)
    parts.clothe_under_sleeves(body, kind)
    parts.cut_under_the_dress(body)
    if kind == "festival":
        recolour("DRESS_top", hex_colour(FESTIVAL_CLOTH))
        recolour("DRESS_cord", hex_colour(FESTIVAL_CORD))
    for obj in (body, clothes):
        fit_pattern(obj, pattern)
    picture_of(DRESS_IDS[kind], parts.DRESS_CUTS[kind]["print"]).add(*own_materials("DRESS_")).bake()


# Parts on a joint of their own ------------------------------------------------------------------------------------


def own_root(name, joint, children=()):
    """An armature of a "root_base" placed as `joint` of the base skeleton, with child bones of the given names."""
    armature = rig.build_armature(name)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    bones = armature.data.edit_bones
    keep = bones[joint]
    keep.parent = None
    for bone in list(bones):
        if bone != keep:
            bones.remove(bone)
    keep.name = "root_base"
    parent = keep
    for child in children:
        bone = bones.new(child)
        bone.matrix = keep.matrix.copy()
        bone.tail = bone.head + (keep.tail - keep.head)
        bone.parent = parent
        parent = bone
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature


# The nine sword types: blade length, curve, width, blade and grip colours, guard radius.
SWORDS = {
    "SWD_0001": (0.78, 0.05, 0.016, "#eef3fa", "#3a2c4a", 0.04),
    "SWD_0002": (0.92, 0.08, 0.017, "#e8eef8", "#5a2a2a", 0.042),
    "SWD_0003": (0.55, 0.03, 0.015, "#f2f4f8", "#2a3a4a", 0.035),
    "SWD_0004": (0.3, 0.01, 0.014, "#f4f4f4", "#4a3a2a", 0.028),
    "SWD_0005": (1.1, 0.09, 0.026, "#eef3fc", "#2a2a2a", 0.05),
    "SWD_0006": (0.7, 0.0, 0.022, "#f0e8d8", "#6a4a2a", 0.05),
    "SWD_0007": (0.82, 0.06, 0.016, "#d8f0ff", "#1a3a5a", 0.04),
    "SWD_0008": (0.74, 0.04, 0.02, "#ffe8e8", "#5a1a2a", 0.044),
    "SWD_0009": (0.86, 0.12, 0.015, "#f0f0ff", "#3a1a4a", 0.038),
}


# How far before the hold the guard stands: a grip's width clear of the fist, so that a sword held across her body,
# its blade forwards, keeps its guard out of the festival sleeve's end that hangs past her wrist (at 7 cm the guard's
# rim came into that sleeve's front in every clip of a second blade, and in the photo mode's bow and cheer).
GUARD_BEFORE_HOLD = 0.085
# Half the thickness of a blade's back.
BLADE_BACK = 0.0035
BLADE_BACKS = {"SWD_0005": 0.0055}
# Blades held with the flat upwards: the long blade, held low, otherwise shows only its back, a thin grey line.
FLAT_BLADES = {"SWD_0005"}


def flat_blade_profile(angle, index):
    """The wedge of a blade lying flat: thick at the back (her right), sharp at the edge."""
    c = math.cos(angle)
    return 1.0 if c < 0 else 0.55 + 0.45 * (1 - c)


def sword(code):
    """A sword in her hand; its grip is a joint of its own that the game keeps apart from her hip."""
    length, curve, width, blade_colour, grip_colour, guard_radius = SWORDS[code]
    back = BLADE_BACKS.get(code, BLADE_BACK)
    armature = own_root(f"PRF_{code}", "j_weapon_R", ["j_hip"])
    hold = rig.positions()["j_weapon_R"]
    steel = material(f"{code}_blade", hex_colour(blade_colour), shade(hex_colour(blade_colour), 0.62), outline=0.004)
    gold = material(f"{code}_fittings", hex_colour("#e9b94a"), hex_colour("#a2702a"), outline=0.004)
    grip = material(f"{code}_grip", hex_colour(grip_colour), shade(hex_colour(grip_colour), 0.6), outline=0.004)
    forward = Vector((0, -1, 0))
    guard_at = hold + forward * GUARD_BEFORE_HOLD
    handle = shapes.tube("grip", [hold - forward * 0.14, guard_at], [(0.014, 0.017), (0.015, 0.018)], grip, segments=8)
    guard = shapes.tube("guard", [guard_at, guard_at + forward * 0.008],
                        [(guard_radius, guard_radius * 0.8)] * 2, gold, segments=16)
    centres, radii = [], []
    for i in range(12):
        t = i / 11
        centres.append(guard_at + forward * (0.008 + length * t) + Vector((0, 0, curve * t * t)))
        w = width * (1 - 0.25 * t) if t < 0.97 else 0.002
        thickness = back * (1 - 0.5 * t)
        radii.append((w, thickness) if code in FLAT_BLADES else (thickness, w))
    profile = flat_blade_profile if code in FLAT_BLADES else parts.blade_profile
    blade = shapes.tube("blade", centres, radii, steel, segments=6, profile=profile)
    whole = shapes.join(code, [handle, guard, blade])
    shapes.bind(shapes.rigid(whole, "j_hip"), armature)
    picture_of(code).add(*own_materials(code)).bake()


# Accessories: where on the base skeleton they sit, and what they are.
ACCESSORIES = {"ACS_0001": "j_head", "ACS_0002": "j_hip", "ACS_0003": "j_head", "ACS_0004": "j_head"}


# The pin stands out of the hair over her left temple, in front of the side locks.
PIN_ON_HEAD = (58, 1.5, 0.034)  # turn from the front (degrees), height, distance out from the skull


def flower_pin():
    """A flower pin over her left temple."""
    petal = material("ACS_0001_petal", hex_colour("#ffd0e0"), hex_colour("#e890b0"), outline=0.003)
    heart = material("ACS_0001_heart", hex_colour("#f2c75c"), hex_colour("#b88a30"), outline=0.002)
    centre = parts.on_head(*PIN_ON_HEAD)
    pieces = [shapes.ellipsoid(f"petal_{k}", centre + Vector((0.026 * math.cos(k * 1.2566), -0.004,
                                                                 0.026 * math.sin(k * 1.2566))),
                               (0.016, 0.008, 0.016), petal, rings=6, segments=8) for k in range(5)]
    pieces.append(shapes.ellipsoid("heart", centre + Vector((0, -0.01, 0)), (0.01, 0.008, 0.01), heart, rings=6,
                                   segments=8))
    return pieces


def bell_charm(at):
    """A bell charm at her left hip, on a cord."""
    metal = material("ACS_0002_bell", hex_colour("#f2c75c"), hex_colour("#a2702a"), outline=0.003)
    cord = material("ACS_0002_cord", hex_colour("#c23a5a"), hex_colour("#7a2040"), outline=0.002)
    top = at + Vector((0.12, -0.06, 0.06))
    return [shapes.tube("cord", [top, top + Vector((0.01, -0.01, -0.1))], [(0.004, 0.004)] * 2, cord, segments=6),
            shapes.ellipsoid("bell", top + Vector((0.01, -0.01, -0.12)), (0.022, 0.022, 0.024), metal, rings=8,
                             segments=10)]


# The fox mask is worn pushed aside, as at a festival: on the right of her head above the ear, facing out and a
# little forwards and up, outside every warden's hair.
MASK_ON_HEAD = (-72, 1.48, 0.06)  # turn from the front (degrees), height, distance out from the skull
MASK_SIZE = 1.2  # a child's mask, made at a fox's own size and grown to about two thirds of her face
MASK_TURN = (-14, 22, -58)  # up (about x), its top leaning back (about y), outwards (about z), in degrees
MASK_RADII = (0.048, 0.026, 0.058)


def mask_shell(p):
    """Narrows the lower half of a flattened sphere towards a fox's chin."""
    if p.z < 0:
        p = Vector((p.x * (1 - 0.45 * (-p.z) ** 1.3), p.y, p.z))
    return p


# The fox mask's red markings, lit and in shade: the cords that hang from under a worn one take the same.
MASK_RED = "#d8283a"
MASK_RED_SHADE = "#a01c2c"


def mask_red(prefix):
    """The red of the fox mask whose materials are named from `prefix`."""
    return material(f"{prefix}_red", hex_colour(MASK_RED), hex_colour(MASK_RED_SHADE), outline=0.0)


def fox_mask(prefix="ACS_0003"):
    """A white fox face made facing forwards (-y) about the origin: the shell, muzzle, ears and red markings, in
    materials named from `prefix`: the accessory's own, or those of a hair that has one."""
    white = material(f"{prefix}_white", hex_colour("#fbf8f2"), hex_colour("#d8d2cc"), outline=0.003)
    red = mask_red(prefix)
    dark = material(f"{prefix}_dark", hex_colour("#2a1a1a"), hex_colour("#2a1a1a"), outline=0.0)
    rx, ry, rz = MASK_RADII
    pieces = [shapes.ellipsoid("shell", (0, 0, 0), MASK_RADII, white, rings=12, segments=20, squash=mask_shell),
              shapes.ellipsoid("muzzle", (0, -ry * 0.7, -rz * 0.42), (0.018, 0.03, 0.017), white, rings=8,
                               segments=12),
              shapes.ellipsoid("nose", (0, -ry * 0.7 - 0.029, -rz * 0.42 + 0.002), (0.007, 0.005, 0.006), dark,
                               rings=6, segments=8)]
    for s in (1, -1):
        ear_root = Vector((0.026 * s, 0.0, rz * 0.72))
        ear_tip = ear_root + Vector((0.016 * s, 0.004, 0.052))
        pieces.append(shapes.tube(f"ear_{s}", [ear_root, ear_tip], [(0.02, 0.012), (0.0015, 0.0015)], white,
                                  segments=10))
        inner_root = ear_root + Vector((0.0, -0.011, 0.008))
        pieces.append(shapes.tube(f"ear_inner_{s}", [inner_root, inner_root + (ear_tip - ear_root) * 0.7],
                                  [(0.011, 0.003), (0.001, 0.001)], red, segments=8))
        # The narrow eyes, slanting up and out, with a red stroke above each.
        eye = [Vector((0.01 * s, -ry * 0.98, 0.004)), Vector((0.03 * s, -ry * 0.82, 0.016))]
        pieces.append(shapes.tube(f"eye_{s}", eye, [(0.003, 0.002), (0.0015, 0.0015)], dark, segments=6))
        stroke = [Vector((0.012 * s, -ry * 0.96, 0.018)), Vector((0.034 * s, -ry * 0.74, 0.034))]
        pieces.append(shapes.tube(f"stroke_{s}", stroke, [(0.004, 0.002), (0.001, 0.001)], red, segments=6))
        cheek = [Vector((0.02 * s, -ry * 0.86, -0.016)), Vector((0.034 * s, -ry * 0.6, -0.026))]
        pieces.append(shapes.tube(f"cheek_{s}", cheek, [(0.0035, 0.002), (0.001, 0.001)], red, segments=6))
    brow = [Vector((0, -ry * 1.0, 0.022)), Vector((0, -ry * 0.9, 0.04))]
    pieces.append(shapes.tube("brow", brow, [(0.004, 0.002), (0.002, 0.0015)], red, segments=6))
    return pieces


def worn_on_head(pieces, on_head, turn, size):
    """Scales and turns pieces made about the origin and carries them to a point on her head."""
    angle, height, out = on_head
    place = parts.on_head(angle, height, out)
    rotation = (Matrix.Rotation(math.radians(turn[2]), 4, "Z") @ Matrix.Rotation(math.radians(turn[1]), 4, "Y")
                @ Matrix.Rotation(math.radians(turn[0]), 4, "X") @ Matrix.Scale(size, 4))
    for piece in pieces:
        piece.data.transform(Matrix.Translation(place) @ rotation)
    return pieces


# Round glasses over her eyes: the rims a little before the face and under the fringe, the arms back to her ears.
# As her card draws them: thin rims of its gold round her whole eyes, a little wider than tall, and no lens, so that
# her eyes show through clear. They keep within the face, for a bob's sides come as far forward as they do. No
# outline either: round so thin a wire, the outline's least width on screen made a heavy dark ring of it.
GLASSES_FRONT = -0.128  # the rims' plane, before the tip of the nose
GLASSES_IN = (0.002, 0.002)  # the rims' middle inwards from her eyes' and below it (x, height)
GLASSES_RIM = (0.026, 0.0016)  # rim radius, upright, and wire radius
GLASSES_WIDE = 1.19  # the rims' width over their height, the card's 38 to 32
GLASSES_WRAP = 0.008  # how far back the rims' outer edges bend, round her face and behind a bob's sides
GLASSES_GOLD = ("#a8623c", "#8c4e30")  # the card's rims, lit and in shadow
GLASSES_EAR = Vector((0.104, 0.012, 1.41))


def wrap_round_face(rim, centre, outer):
    """Bends the outer half of a rim back, the further the nearer its outer edge, which lies `outer` from `centre`."""
    for vertex in rim.data.vertices:
        out = max(0.0, (vertex.co.x - centre.x) / outer)
        vertex.co.y += GLASSES_WRAP * out * out


def round_glasses(prefix="ACS_0004"):
    """The glasses, in materials named from `prefix`: the accessory's own, or those of a hair that has them."""
    lit, dark = GLASSES_GOLD
    wire = material(f"{prefix}_frame", hex_colour(lit), hex_colour(dark), outline=0.0)
    glint = material(f"{prefix}_glint", hex_colour("#ffffff"), hex_colour("#e8f0ff"), outline=0.0)
    x, z = (eye - inwards for eye, inwards in zip(parts.EYE_CENTRE, GLASSES_IN))
    radius, thickness = GLASSES_RIM
    half_width = radius * GLASSES_WIDE
    pieces = []
    for s in (1, -1):
        centre = Vector((x * s, GLASSES_FRONT, z))
        rim = shapes.torus(f"rim_{s}", (0, 0, 0), radius, thickness, wire, axis="y", segments=32, sides=6)
        rim.data.transform(Matrix.Translation(centre) @ Matrix.Diagonal((GLASSES_WIDE, 1, 1, 1)))
        wrap_round_face(rim, centre, half_width * s)
        pieces.append(rim)
        # A light caught on the lens, high on the outer side, so that the glass reads without hiding her eyes.
        pieces.append(shapes.tube(f"glint_{s}", [centre + Vector((0.011 * s, -0.001, 0.016)),
                                                 centre + Vector((0.020 * s, -0.001, 0.006))],
                                  [(0.0014, 0.0005), (0.0009, 0.0005)], glint, segments=6))
        hinge = centre + Vector((half_width * s, GLASSES_WRAP + 0.002, 0.004))
        arm = [hinge, Vector((0.098 * s, -0.085, z + 0.006)), Vector((0.106 * s, -0.03, z + 0.006)),
               Vector((GLASSES_EAR.x * s, GLASSES_EAR.y, GLASSES_EAR.z))]
        pieces.append(shapes.tube(f"arm_{s}", arm, [(thickness, thickness)] * 4, wire, segments=6))
    inner = x - half_width
    bridge = [Vector((inner, GLASSES_FRONT, z + 0.004)), Vector((0, GLASSES_FRONT - 0.003, z + 0.008)),
              Vector((-inner, GLASSES_FRONT, z + 0.004))]
    pieces.append(shapes.tube("bridge", bridge, [(thickness, thickness)] * 3, wire, segments=6))
    return pieces


def accessory(code):
    joint = ACCESSORIES[code]
    armature = own_root(f"PRF_{code}", joint)
    if code == "ACS_0001":
        pieces = flower_pin()
    elif code == "ACS_0002":
        pieces = bell_charm(rig.positions()[joint])
    elif code == "ACS_0003":
        pieces = worn_on_head(fox_mask(), MASK_ON_HEAD, MASK_TURN, MASK_SIZE)
    else:
        pieces = round_glasses()
    shapes.bind(shapes.rigid(shapes.join(code, pieces), "root_base"), armature)
    picture_of(code).add(*own_materials(code)).bake()


def make(part, look):
    words = part.split()
    kind = words[0]
    if kind == "base":
        base()
    elif kind == "motion":
        motion()
    elif kind == "shadow":
        shadow()
    elif kind == "hair":
        hair(look)
    elif kind == "face":
        face(look)
    elif kind == "dress":
        dress(words[1], int(words[2]))
    elif kind == "sword":
        sword(words[1])
    elif kind == "accessory":
        accessory(words[1])
    else:
        raise ValueError(f"no part \"{part}\"")


# What the writer samples on every joint, but the clips must leave to the character: the fitting of the weapon
# joints and every joint's scale, which carry her proportions.
FITTED_JOINTS = ("j_weapon_L", "j_weapon_R")
PROPORTION_PATH = "scale"


def leave_to_character(path):
    """Drops from the written clips the channels that would undo the weapons' fitting and her proportions."""
    glb.keep_channels(path, lambda name, what: what != PROPORTION_PATH and name not in FITTED_JOINTS)


# The parts that are seen, and so draw an outline.
OUTLINED_PARTS = ("hair", "face", "dress", "accessory", "sword")

out, settings = export.arguments()
export.empty_scene()
make(settings["part"], settings.get("look", {}))
if settings["part"].split()[0] in OUTLINED_PARTS:
    hull.add_hulls()
shapes.unwrap_all()
export.write_glb(out)
if settings["part"] == "motion":
    leave_to_character(out)

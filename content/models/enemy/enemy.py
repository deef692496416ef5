# A void (虚): the night's shapeless enemy, standing on the base skeleton so that the battle's motions play on it.
# Every kind wears a ragged shroud under a pointed hood, with a pale mask whose eyes glow in its attribute's colour;
# a core of the same light burns on its chest, a sigil on its back, a torn line along its hem and a ring at its feet,
# so that a player tells the kinds apart at battle distance, from the front or from behind, by their shapes and their
# light. The small void is slim, with long thrusting claws; the gatekeeper is broad, horned and chained, with heavy
# fists; the great void of the raids wears a crown, a halo and a high collar of blades, has three eyes and a shroud
# that trails behind it, and the battle shows it larger.

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "_blender"))

import bpy
from mathutils import Vector

import export
import hull
import parts
import rig
import shapes
from shapes import hex_colour, material, shade

UNLIT = "unlit"

# bulk widens the shroud and the shoulders; hood_tip is how far the hood's point rises and leans back.
LOOKS = {
    # 小虚, of the thrust (突): blue light.
    "small": {"body": "#15142a", "shroud": "#2b2f5e", "shadow": "#16173a", "glow": "#5fb0ff", "mask": "#e9ecf5",
              "bulk": 1.0, "hood_tip": (0.0, 0.13, 0.16), "eyes": 2, "claw": 0.2, "horns": 0},
    # 門番の虚, of the break (壊): green light.
    "gate": {"body": "#161a14", "shroud": "#33402f", "shadow": "#1a2218", "glow": "#5ff09a", "mask": "#efe6d2",
             "bulk": 1.3, "hood_tip": (0.0, 0.08, 0.06), "eyes": 2, "claw": 0.08, "horns": 2},
    # 運河の大虚, of no attribute: the canal's pale moonlight.
    "boss": {"body": "#0c1620", "shroud": "#173a52", "shadow": "#0a1c2a", "glow": "#b8f4ff", "mask": "#f2f4f8",
             "bulk": 1.15, "hood_tip": (0.0, 0.1, 0.1), "eyes": 3, "claw": 0.24, "horns": 0},
}

HEAD = Vector((0, 0.0, 1.43))
# The pieces of a void's shadow body that are made coarser with its body: the broad ones, whose shadow keeps its shape.
BROAD_PIECES = {"shroud", "hood", "mask"}
BROAD_PREFIXES = ("sleeve_", "pauldron_")
# The pieces of light that throw no shadow: those on the void's mask and shroud, whose shadow falls inside the shroud's,
# and the ring that glows on the ground at its feet, whose shadow drew a dark line beside it. Those that stand out of
# the figure (the claws' tips, the halo, the collar's tips, the gauntlets' bands) keep theirs.
SHADOWLESS_PREFIXES = ("eye", "mouth", "core", "sigil_", "foot_ring")
SHROUD_SEGMENTS = 20


def glow_material(look):
    return material("EN_glow", hex_colour(look["glow"]), hex_colour(look["glow"]), outline=0.0, shader=UNLIT)


def shroud_bones(joints):
    bones = [("j_neck", joints["j_neck"], joints["j_head"]),
             ("j_chest", joints["j_chest"], joints["j_neck"]),
             ("j_spine", joints["j_spine"], joints["j_chest"]),
             ("j_hip", joints["j_hip"], joints["j_spine"])]
    for side in "LR":
        bones.append((f"j_upleg_{side}", joints[f"j_upleg_{side}"], joints[f"j_leg_{side}"]))
        bones.append((f"j_leg_{side}", joints[f"j_leg_{side}"], joints[f"j_foot_{side}"]))
    return bones


def shroud(joints, look, boss=False):
    """A cloak from the shoulders to below the knees, torn at its hem, whose last band glows; the great void's trails
    on the ground behind it."""
    bulk = look["bulk"]
    mat = material("EN_shroud", hex_colour(look["shroud"]), hex_colour(look["shadow"]), outline=0.008)
    rings = [1.3, 1.22, 1.08, 0.9, 0.7, 0.5, 0.36, 0.31]
    radii = [(0.13, 0.1), (0.22, 0.15), (0.25, 0.17), (0.28, 0.19), (0.32, 0.22), (0.36, 0.25), (0.4, 0.28),
             (0.41, 0.29)]
    if boss:
        rings[-2:] = [0.2, 0.08, 0.04]
        radii[-2:] = [(0.45, 0.34), (0.49, 0.4), (0.5, 0.42)]
    radii = [(x * bulk, y * bulk) for x, y in radii]
    cloak = shapes.tube("shroud", [(0, 0.01, z) for z in rings], radii, mat, segments=SHROUD_SEGMENTS,
                        closed=(True, False))
    tear_hem(cloak, rings[-3], boss)
    light_last_band(cloak, len(rings), glow_material(look))
    return shapes.weigh(cloak, shroud_bones(joints), sharpness=4.0)


def tear_hem(cloak, above, boss):
    """A ragged hem: every other column hangs lower; the great void's trails longest behind it."""
    for vertex in cloak.data.vertices:
        if vertex.co.z < above:
            angle = math.atan2(vertex.co.y, vertex.co.x)
            drop = 0.07 * (0.5 + 0.5 * math.sin(angle * 7))
            if boss:
                vertex.co.y += 0.12 * max(0.0, math.sin(angle))
            vertex.co.z = max(0.005, vertex.co.z - drop)


def light_last_band(cloak, rings, glow):
    """The faces between the last two rings take the glow, which draws the hem as a torn line of light."""
    cloak.data.materials.append(glow)
    index = len(cloak.data.materials) - 1
    first = (rings - 2) * SHROUD_SEGMENTS
    for polygon in cloak.data.polygons:
        if all(first <= v < rings * SHROUD_SEGMENTS for v in polygon.vertices):
            polygon.material_index = index


def hood(look):
    """A hood round the head, open enough for the mask to stand out of it, rising to a point that leans back."""
    mat = material("EN_shroud", hex_colour(look["shroud"]), hex_colour(look["shadow"]), outline=0.008)
    bulk = min(look["bulk"], 1.15)
    cowl = shapes.ellipsoid("hood", HEAD + Vector((0, 0.04, 0.02)), (0.135 * bulk, 0.13, 0.15), mat, rings=8,
                            segments=12)
    top = HEAD + Vector((0, 0.05, 0.13))
    tip = top + Vector(look["hood_tip"])
    point = shapes.tube("hood_point", [top, (top + tip) / 2 + Vector((0, 0, 0.03)), tip],
                        [(0.09 * bulk, 0.08), (0.05, 0.045), (0.006, 0.006)], mat, segments=10)
    return [shapes.rigid(cowl, "j_head"), shapes.rigid(point, "j_head")]


def mask(look):
    """The pale mask: an oval standing out of the hood, its eyes slits of light slanting up to its sides."""
    pale = material("EN_mask", hex_colour(look["mask"]), shade(hex_colour(look["mask"]), 0.7), outline=0.005)
    glow = glow_material(look)
    face = HEAD + Vector((0, -0.085, -0.005))
    pieces = [shapes.ellipsoid("mask", face, (0.088, 0.044, 0.108), pale, rings=8, segments=12)]
    for s in (-1, 1):
        eye = shapes.ellipsoid(f"eye{s}", face + Vector((0.036 * s, -0.04, 0.02)), (0.03, 0.012, 0.013), glow,
                               rings=4, segments=8)
        slant(eye, face + Vector((0.036 * s, -0.04, 0.02)), 18 * s)
        pieces.append(eye)
    if look["eyes"] == 3:
        pieces.append(shapes.ellipsoid("eye_brow", face + Vector((0, -0.036, 0.066)), (0.01, 0.012, 0.024), glow,
                                       rings=4, segments=8))
    # A mouth of light below the eyes, narrow and wide.
    pieces.append(shapes.ellipsoid("mouth", face + Vector((0, -0.034, -0.05)), (0.03, 0.01, 0.004), glow, rings=3,
                                   segments=8))
    for k in range(look["horns"]):
        s = 1 if k % 2 == 0 else -1
        root = face + Vector((0.05 * s, -0.01, 0.07))
        horn = [root, root + Vector((0.04 * s, 0.0, 0.07)), root + Vector((0.09 * s, 0.03, 0.12))]
        pieces.append(shapes.tube(f"horn{k}", horn, [(0.024, 0.024), (0.014, 0.014), (0.002, 0.002)], pale,
                                  segments=8))
    return [shapes.rigid(piece, "j_head") for piece in pieces]


def slant(obj, centre, degrees):
    """Turns an eye about the axis out of the mask, so that its outer end rises."""
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    for vertex in obj.data.vertices:
        d = vertex.co - centre
        vertex.co = centre + Vector((d.x * c - d.z * s, d.y, d.x * s + d.z * c))


def core(joints, look):
    """A diamond of light on the chest, in front of the shroud."""
    bulk = look["bulk"]
    at = Vector((0, -0.175 * bulk - 0.01, 1.1))
    gem = shapes.ellipsoid("core", at, (0.045 * bulk, 0.02, 0.07 * bulk), glow_material(look), rings=4, segments=4)
    return [shapes.rigid(gem, "j_chest")]


def sigil(look):
    """A ring of light with a diamond in it on the shroud's back, which the battle's cameras see behind the voids."""
    bulk = look["bulk"]
    glow = glow_material(look)
    at = Vector((0, 0.175 * bulk + 0.012, 1.07))
    ring = shapes.torus("sigil_ring", at, 0.075 * bulk, 0.008, glow, axis="y", segments=16, sides=3)
    gem = shapes.ellipsoid("sigil_gem", at + Vector((0, 0.004, 0)), (0.025 * bulk, 0.01, 0.05 * bulk), glow, rings=4,
                           segments=4)
    return [shapes.rigid(ring, "j_chest"), shapes.rigid(gem, "j_chest")]


def collar(look):
    """The great void's high collar: dark blades fanning up behind its head, each with a tip of light."""
    mat = material("EN_shroud", hex_colour(look["shroud"]), hex_colour(look["shadow"]), outline=0.008)
    glow = glow_material(look)
    pieces = []
    for k in range(5):
        a = math.radians(-56 + 28 * k)
        root = Vector((math.sin(a) * 0.14, 0.1, 1.26))
        tip = root + Vector((math.sin(a) * 0.32, 0.1, math.cos(a) * 0.42))
        pieces.append(shapes.rigid(shapes.tube(f"collar{k}", [root, tip], [(0.05, 0.02), (0.004, 0.004)], mat,
                                               segments=6), "j_chest"))
        pieces.append(shapes.rigid(shapes.ellipsoid(f"collar_tip{k}", tip, (0.012, 0.012, 0.024), glow, rings=3,
                                                    segments=4), "j_chest"))
    return pieces


def sleeves(joints, look):
    """Wide, torn sleeves from the shoulder to past the wrist, which make the arms read against the body."""
    mat = material("EN_shroud", hex_colour(look["shroud"]), hex_colour(look["shadow"]), outline=0.008)
    bulk = look["bulk"]
    pieces = []
    for side in "LR":
        shoulder, elbow, hand = joints[f"j_arm_{side}"], joints[f"j_forearm_{side}"], joints[f"j_hand_{side}"]
        end = hand + (hand - elbow).normalized() * 0.02
        sleeve = shapes.tube(f"sleeve_{side}", [shoulder, elbow, end],
                             [(0.06 * bulk, 0.06 * bulk), (0.07 * bulk, 0.07 * bulk), (0.1 * bulk, 0.09 * bulk)], mat,
                             segments=10, closed=(True, False))
        bones = [(f"j_arm_{side}", shoulder, elbow), (f"j_forearm_{side}", elbow, hand)]
        pieces.append(shapes.weigh(sleeve, bones))
    return pieces


def claws(joints, look):
    """Long fingers of the body's dark with tips of light: the void holds no sword."""
    mat = material("EN_claw", shade(hex_colour(look["body"]), 1.6), hex_colour(look["body"]), outline=0.004)
    glow = glow_material(look)
    length = look["claw"]
    pieces = []
    for side in "LR":
        hand = joints[f"j_hand_{side}"]
        for k in range(3):
            spread = (k - 1) * 0.025
            tip = hand + Vector((spread, -0.03, -length))
            claw = shapes.tube(f"claw{side}{k}", [hand, tip], [(0.012, 0.012), (0.003, 0.003)], mat, segments=5)
            spark = shapes.ellipsoid(f"claw_tip{side}{k}", tip, (0.008, 0.008, 0.016), glow, rings=3, segments=4)
            pieces += [shapes.rigid(claw, f"j_hand_{side}"), shapes.rigid(spark, f"j_hand_{side}")]
    return pieces


def fists(joints, look):
    """The gatekeeper's heavy gauntlets, bound in bands of light."""
    iron = material("EN_iron", hex_colour("#4a4a52"), hex_colour("#26262c"), outline=0.006)
    glow = glow_material(look)
    pieces = []
    for side in "LR":
        hand = joints[f"j_hand_{side}"] + Vector((0, 0, -0.05))
        pieces.append(shapes.rigid(shapes.ellipsoid(f"fist_{side}", hand, (0.075, 0.07, 0.085), iron, rings=6,
                                                    segments=8), f"j_hand_{side}"))
        band = shapes.torus(f"fist_band_{side}", hand + Vector((0, 0, 0.045)), 0.072, 0.01, glow, axis="z",
                            segments=12, sides=4)
        pieces.append(shapes.rigid(band, f"j_hand_{side}"))
    return pieces


def pauldrons(joints, look):
    """Broad shoulder plates with a spike each, which square the gatekeeper's outline."""
    iron = material("EN_iron", hex_colour("#4a4a52"), hex_colour("#26262c"), outline=0.006)
    pieces = []
    for side in "LR":
        s = 1 if side == "L" else -1
        at = joints[f"j_arm_{side}"] + Vector((0.03 * s, 0.0, 0.05))
        plate = shapes.ellipsoid(f"pauldron_{side}", at, (0.13, 0.13, 0.08), iron, rings=6, segments=10)
        spike = shapes.tube(f"spike_{side}", [at + Vector((0.02 * s, 0, 0.05)), at + Vector((0.08 * s, 0, 0.16))],
                            [(0.03, 0.03), (0.003, 0.003)], iron, segments=6)
        pieces += [shapes.rigid(plate, f"j_collar_{side}"), shapes.rigid(spike, f"j_collar_{side}")]
    return pieces


def chain(look):
    """A chain of links across the gatekeeper's chest, from its left shoulder to its right hip."""
    iron = material("EN_iron", hex_colour("#4a4a52"), hex_colour("#26262c"), outline=0.006)
    start, end = Vector((0.2, -0.245, 1.22)), Vector((-0.24, -0.3, 0.86))
    pieces = []
    count = 7
    for k in range(count):
        at = start.lerp(end, k / (count - 1))
        link = shapes.torus(f"link{k}", at, 0.035, 0.009, iron, axis="y" if k % 2 == 0 else "x", segments=10,
                            sides=4)
        pieces.append(shapes.rigid(link, "j_chest"))
    return pieces


def crown(look):
    """The great void's crown of long spikes round its hood and a halo of light behind its head."""
    bone = material("EN_mask", hex_colour(look["mask"]), shade(hex_colour(look["mask"]), 0.7), outline=0.005)
    glow = glow_material(look)
    centre = HEAD + Vector((0, 0.02, 0.1))
    pieces = []
    for k in range(7):
        a = math.radians(-75 + 25 * k)
        out = Vector((math.sin(a), 0.25, math.cos(a)))
        root = centre + Vector((math.sin(a) * 0.1, 0.0, math.cos(a) * 0.06))
        length = 0.14 + 0.08 * math.cos(a)
        pieces.append(shapes.tube(f"crown{k}", [root, root + out * length], [(0.018, 0.018), (0.002, 0.002)], bone,
                                  segments=6))
    halo = shapes.torus("halo", HEAD + Vector((0, 0.16, 0.06)), 0.27, 0.012, glow, axis="y", segments=28, sides=4)
    pieces.append(halo)
    return [shapes.rigid(piece, "j_head") for piece in pieces]


def foot_ring(look):
    """A ring of the attribute's light on the ground round the feet."""
    bulk = look["bulk"]
    ring = shapes.torus("foot_ring", (0, 0.01, 0.012), 0.48 * bulk, 0.014, glow_material(look), axis="z",
                        segments=24, sides=3)
    return [shapes.rigid(ring, "root_base")]


# What of the body the shroud leaves showing in some pose of the clips the voids play (their stance, steps, hits,
# fall, attack, rise and the gatekeeper's kneeling call): the arms from a little above the elbow, which comes out of
# the sleeve as the arm bends, the hands, the neck between the hood and the shroud, and the legs below the hips, whose
# thighs come out under the hem as a void kneels or falls. The torso, the shoulders and the tops of the thighs lie
# inside the shroud and its sleeves in every pose, yet would cost as much to draw, outline and shadow as what shows.
UPPER_ARM_SHOWS_FROM = 0.39  # share of the way from the shoulder to the elbow
THIGH_SHOWS_BELOW = 0.75  # height at rest: the thigh's second ring


def hidden_test(piece, joints):
    """Which of a piece's vertices the shroud, its sleeves and its hood hide, by the piece's place on the body."""
    centre = sum((v.co for v in piece), Vector()) / len(piece)
    if abs(centre.x) < 0.05 and centre.z < 1.2:
        return lambda co: True  # the torso
    if abs(centre.x) > 0.15 and centre.z > 0.95:
        side = "L" if centre.x > 0 else "R"
        shoulder, elbow = joints[f"j_arm_{side}"], joints[f"j_forearm_{side}"]
        along = elbow - shoulder
        return lambda co: (co - shoulder).dot(along) / along.length_squared < UPPER_ARM_SHOWS_FROM  # the arm
    if centre.z < 0.7:
        return lambda co: co.z > THIGH_SHOWS_BELOW  # the leg
    return lambda co: False  # the neck and the hands


def keep_what_shows(body, joints):
    """Deletes the faces of the body that lie wholly where the shroud hides it."""
    shapes.delete_covered_faces(body, lambda piece: hidden_test(piece, joints))


def clothing(joints, look, kind):
    """What the void wears and holds over its body, by its kind."""
    pieces = [shroud(joints, look, boss=kind == "boss")] + hood(look) + mask(look) + core(joints, look)
    pieces += sigil(look) + sleeves(joints, look) + foot_ring(look)
    if kind == "gate":
        pieces += fists(joints, look) + pauldrons(joints, look) + chain(look)
    else:
        pieces += claws(joints, look)
    if kind == "boss":
        pieces += crown(look) + collar(look)
    return pieces


def in_one_material(obj, mat):
    obj.data.materials.clear()
    obj.data.materials.append(mat)
    for polygon in obj.data.polygons:
        polygon.material_index = 0
    return obj


def figure(armature, joints, look, kind):
    """The void as it is seen, which throws no shadow: what shows of its body, and its shroud and sleeves, which are
    open at their ends, so that their shadow would draw both faces of every triangle. The body draws its outline from
    a hull; what it wears keeps its own, since its fine pieces (spikes, claws, the crown) would lose nothing and the
    broad ones little, while a coarser hood draws a lump above the head. A hull of the broad cloth alone (shroud and
    sleeves) keeps all but a few of its triangles: its rings are as coarse as the line's width allows."""
    body = parts.body(armature)
    keep_what_shows(body, joints)
    in_one_material(body, material("EN_body", hex_colour(look["body"]), hex_colour("#08060c"), outline=0.006))
    clothed = shapes.bind(shapes.join("EN_SHROUD", clothing(joints, look, kind)), armature)
    for obj in (body, clothed):
        obj["shadowCasting"] = "off"
    hull.add_hull(body)


def is_broad(piece):
    return piece.name in BROAD_PIECES or piece.name.startswith(BROAD_PREFIXES)


def throwing_shadow(pieces):
    """The pieces whose shadow shows; the others are deleted."""
    kept = [piece for piece in pieces if not piece.name.startswith(SHADOWLESS_PREFIXES)]
    for piece in pieces:
        if piece not in kept:
            bpy.data.objects.remove(piece)
    return kept


def shadow(armature, joints, look, kind):
    """The same void, its body whole, in one dark material and closed round what it holds, which only throws its
    shadow: the game then draws the faces of its shadow turned towards the eye alone. The body and the broad pieces
    are made coarser; the fine ones (claws, horns, spikes, the chain, the crown) are kept as they are, and the lights
    that lie on the mask and the shroud are left out."""
    dark = material("EN_SHADOW", hex_colour("#202020"), hex_colour("#202020"), outline=0.0)
    pieces = [in_one_material(piece, dark) for piece in throwing_shadow(clothing(joints, look, kind))]
    broad = [piece for piece in pieces if is_broad(piece)]
    fine = [piece for piece in pieces if not is_broad(piece)]
    body = in_one_material(shapes.join("EN_SHADOW", [parts.body(armature)] + broad), dark)
    hull.make_shadow_body(body, fine)
    body["shadowCasting"] = "shadowsOnly"


def void(name, kind, look):
    armature = rig.build_armature(name)
    joints = rig.positions()
    # The shadow first, so that the figure's body takes the body's own name, which the shadow's gives up.
    shadow(armature, joints, look, kind)
    figure(armature, joints, look, kind)


out, settings = export.arguments()
export.empty_scene()
kind = settings.get("part", "small")
void(settings["name"], kind, LOOKS[kind])
export.write_glb(out)

# The base skeleton that every character part is made on, and the placing of its joints.
#
# Blender's space is used as it stands: z up, the character faces -y and her left side is +x. The glTF writer turns
# this into y up, facing +z. Every joint's frame has its local x along the bone, towards the next joint of its chain,
# with the sign that the game's space keeps after the reader mirrors x. The head's x runs straight up, so that its
# minus z looks where her face does, level, as the dress-up and the photo mode take it when they turn her head.

import bpy
from mathutils import Matrix, Vector

# name, parent, position. Helpers that only shape the skin ("aux", "volume") sit along their limb.
SPINE = [
    ("root_base", None, (0, 0, 0)),
    ("j_hip", "root_base", (0, 0, 0.86)),
    ("e_spine", "j_hip", (0, 0, 0.90)),
    ("j_spine", "e_spine", (0, 0, 0.95)),
    ("j_chest", "j_spine", (0, 0.005, 1.07)),
    ("j_neck", "j_chest", (0, 0.012, 1.245)),
    ("j_head", "j_neck", (0, 0.008, 1.305)),
    ("j_ponytail1", "j_head", (0, 0.115, 1.47)),
    ("j_ponytail2", "j_ponytail1", (0, 0.17, 1.36)),
    ("j_ponytail3", "j_ponytail2", (0, 0.19, 1.20)),
]

# The eyes' joint sits at the centre of the skull, so that an iris turned about it slides along the face's curve and
# stays over the white. Its frame is the head's with x and y swapped and z reversed: in the game's space that is the
# rest that the eye's turn comes back to, (0, 180, 270) in its parent's Euler angles, looking where the face does.
EYE_JOINT = "j_eye"
EYE = (EYE_JOINT, "j_head", (0, -0.004, 1.425))
EYE_FROM_HEAD = Matrix(((0, 1, 0), (1, 0, 0), (0, 0, -1)))

# Words in the names of the helper joints, which only shape the skin and move with their parent.
HELPER_WORDS = ("aux", "volume", "elbow", "cuff", "wrist", "breast")

FINGERS = ["thumb", "indexfinger", "middlefinger", "ringfinger", "littlefinger"]
SKIRT_COLUMNS = {"FC": 0, "FL": 38, "FR": -38, "L": 90, "R": -90, "BL": 140, "BR": -140}


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def side_joints(side):
    """The joints of one arm and one leg; side is "L" (+x) or "R" (-x)."""
    s = 1 if side == "L" else -1
    x = lambda p: (p[0] * s, p[1], p[2])
    collar, arm, forearm, hand = (0.025, 0.0, 1.225), (0.135, 0.008, 1.215), (0.29, 0.02, 1.04), (0.42, 0.01, 0.875)
    joints = [
        (f"j_collar_{side}", "j_chest", x(collar)),
        (f"j_arm_{side}", f"j_collar_{side}", x(arm)),
    ]
    for i in range(1, 5):
        joints.append((f"j_armaux{i}_{side}", f"j_arm_{side}", x(lerp(arm, forearm, i / 5))))
    joints += [
        (f"j_elbow_{side}", f"j_arm_{side}", x(forearm)),
        (f"j_forearm_{side}", f"j_arm_{side}", x(forearm)),
        (f"j_forearmaux1_{side}", f"j_forearm_{side}", x(lerp(forearm, hand, 0.33))),
        (f"j_forearmaux2_{side}", f"j_forearm_{side}", x(lerp(forearm, hand, 0.66))),
        (f"j_cuff_{side}", f"j_forearm_{side}", x(lerp(forearm, hand, 0.85))),
        (f"j_wrist_{side}", f"j_forearm_{side}", x(hand)),
        (f"j_hand_{side}", f"j_forearm_{side}", x(hand)),
        (f"j_breast_{side}", "j_chest", x((0.052, -0.065, 1.13))),
    ]
    direction = (Vector(hand) - Vector(forearm)).normalized()
    for f, finger in enumerate(FINGERS):
        spread = (f - 2) * 0.018
        base = Vector(hand) + direction * (0.07 if f else 0.025) + Vector((0, -0.03 if f == 0 else spread, 0))
        parent = f"j_hand_{side}"
        for k in range(1, 4):
            name = f"j_{finger}{k}_{side}"
            point = base + direction * 0.022 * (k - 1)
            joints.append((name, parent, x(point)))
            parent = name
    joints.append((f"j_weapon_{side}", f"j_hand_{side}", x(Vector(hand) + direction * 0.06 + Vector((0, -0.01, 0)))))

    upleg, leg, foot, toe = (0.085, 0, 0.83), (0.083, -0.006, 0.46), (0.083, 0.012, 0.085), (0.083, -0.11, 0.018)
    joints.append((f"j_upleg_{side}", "j_hip", x(upleg)))
    for i in range(1, 4):
        joints.append((f"j_uplegaux{i}_{side}", f"j_upleg_{side}", x(lerp(upleg, leg, i / 4))))
    joints += [
        (f"j_uplegvolume_{side}", f"j_upleg_{side}", x(lerp(upleg, leg, 0.12))),
        (f"j_leg_{side}", f"j_upleg_{side}", x(leg)),
        (f"j_kneeaux1_{side}", f"j_leg_{side}", x(leg)),
        (f"j_legaux1_{side}", f"j_leg_{side}", x(lerp(leg, foot, 0.33))),
        (f"j_legaux2_{side}", f"j_leg_{side}", x(lerp(leg, foot, 0.66))),
        (f"j_foot_{side}", f"j_leg_{side}", x(foot)),
        (f"e_toe_{side}", f"j_foot_{side}", x(toe)),
    ]
    return joints


def skirt_joints(top=0.86, length=0.5, hem_radius=0.3):
    """Seven columns of four joints each, hanging from the hip round the hakama."""
    import math

    joints = []
    for column, angle in SKIRT_COLUMNS.items():
        a = math.radians(angle)
        parent = "j_hip"
        for k in range(1, 5):
            t = (k - 1) / 3
            radius = 0.13 + (hem_radius - 0.13) * t
            point = (math.sin(a) * radius, -math.cos(a) * radius * 0.85, top - 0.05 - length * t)
            name = f"j_skirt{k}_{column}"
            joints.append((name, parent, point))
            parent = name
    return joints


# Hair that hangs over an arm rides it (a braid over her shoulder, waves before it): on each side a joint at the
# shoulder that swings forwards as the upper arm does, and one at the elbow that swings on as the forearm does
# (clips.drape_pose), so that hair laid before the arm stays before it as the arm comes forwards. Their turn is
# only the arm's swing forwards: a share of the arm's own weight carried the hair in with the arm as it came down
# from the rest's A-pose, across her chest.
DRAPES = {side: (f"j_drape1_{side}", f"j_drape2_{side}") for side in "LR"}
# The drapes hang from a joint beside her neck, below her ear, that swings them in towards her neck as the upper arm
# rises (clips.lift_of_arm): hair over the shoulder then goes round the inside of the raised arm's root, through which
# it lay while the arm was level or higher, wherever the drapes turned it. 4 cm lower, the waves that come over her
# shoulder from behind her ear hung from just above it, so that the lift hardly moved them, and the raised sword arm's
# sleeve came up through them (5-14 of their triangles as the blade is raised for a cut); 2 cm lower, their lower part
# lay in the sweep's rising forearm; 2 cm higher, in the victory's raised arm.
LIFTS = {side: f"j_lift_{side}" for side in "LR"}
LIFT_AT = (0.09, 0.02, 1.40)


def drape_joints():
    joints = []
    for side, (upper, lower) in DRAPES.items():
        s = 1 if side == "L" else -1
        sides = {joint: position for joint, _, position in side_joints(side)}
        joints += [(LIFTS[side], "j_chest", (LIFT_AT[0] * s, LIFT_AT[1], LIFT_AT[2])),
                   (upper, LIFTS[side], sides[f"j_arm_{side}"]), (lower, upper, sides[f"j_forearm_{side}"])]
    return joints


def all_joints():
    # The eyes' joint and the drapes come last, so that every other joint keeps its place in the skeleton's order.
    return SPINE + side_joints("L") + side_joints("R") + skirt_joints() + [EYE] + drape_joints()


# How long the bones look in Blender; the game sees joints only.
BONE_LENGTH = 0.03

# Where each joint's bone points when it has no single child to point at.
TIP_OFFSETS = {"j_head": (0, 0, 0.2), "e_toe": (0, -0.05, 0), "root_base": (0, 0, 0.1)}


def bone_direction(name, position, children):
    """The direction of local x: towards the chain's next joint, or the way the limb goes on."""
    chain = [c for c in children if not any(k in c[0] for k in HELPER_WORDS)]
    if name == "j_head":
        chain = []  # not towards the ponytail's root, behind the crown: her face would look 33 degrees up
    if name.startswith("j_hip"):
        chain = [c for c in children if c[0] == "e_spine"]
    if name.startswith("j_chest"):
        chain = [c for c in children if c[0] == "j_neck"]
    if name.startswith("j_hand"):
        chain = [c for c in children if "middlefinger1" in c[0]]
    if len(chain) >= 1:
        d = Vector(chain[0][2]) - Vector(position)
        if d.length > 1e-4:
            return d.normalized()
    for key, offset in TIP_OFFSETS.items():
        if name.startswith(key):
            return Vector(offset).normalized()
    return None


def joint_frame(direction, inherited):
    """A rotation whose x is `direction`, turned as little as possible from the parent's frame."""
    up = inherited.col[2] if abs(inherited.col[2].dot(direction)) < 0.95 else inherited.col[1]
    x = direction.normalized()
    y = up.cross(x).normalized()
    z = x.cross(y).normalized()
    return Matrix((x, y, z)).transposed()


def build_armature(name="PRF_BASE_0000"):
    """The armature object with one bone for each joint, in the order of all_joints()."""
    joints = all_joints()
    children = {}
    for joint in joints:
        children.setdefault(joint[1], []).append(joint)
    data = bpy.data.armatures.new(name)
    armature = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    frames = {None: Matrix.Identity(3)}
    for joint, parent, position in joints:
        direction = bone_direction(joint, position, children.get(joint, []))
        inherited = frames[parent]
        # Mirroring x in the reader sends local +x to -x; pointing Blender's x backwards keeps the game's along the bone.
        frame = joint_frame(-direction, inherited) if direction else inherited.copy()
        if joint == EYE_JOINT:
            frame = inherited @ EYE_FROM_HEAD
        frames[joint] = frame
        bone = data.edit_bones.new(joint)
        bone.tail = (0, BONE_LENGTH, 0)  # the matrix keeps the length, which a new bone lacks
        matrix = frame.to_4x4()
        matrix.translation = Vector(position)
        bone.matrix = matrix
        if parent:
            bone.parent = data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature


def positions():
    return {joint: Vector(position) for joint, parent, position in all_joints()}

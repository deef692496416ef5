# The character's clips, posed in the skeleton's rest axes: a rotation is given as Euler degrees about Blender's x
# (her left), y (behind her) and z (up), applied relative to the joint's parent as if the body stood at rest.

import math

import bpy
from mathutils import Euler, Quaternion, Vector

import rig


def local_rotation(bone, degrees):
    """The pose rotation that turns a joint by `degrees` about the rest axes of the armature."""
    rest = bone.bone.matrix_local.to_quaternion()
    turn = Euler([math.radians(d) for d in degrees], "XYZ").to_quaternion()
    return rest.inverted() @ turn @ rest


def key_pose(armature, frame, pose, location=None):
    """Keys every joint named in the pose at the frame, and the drapes of the arms that it turns (drape_pose);
    location moves the hip, in metres."""
    for name, degrees in merge(pose, drape_pose(armature, pose)).items():
        bone = armature.pose.bones[name]
        bone.rotation_mode = "QUATERNION"
        bone.rotation_quaternion = local_rotation(bone, degrees)
        bone.keyframe_insert("rotation_quaternion", frame=frame)
    if location is not None:
        hip = armature.pose.bones["j_hip"]
        rest = hip.bone.matrix_local.to_quaternion()
        hip.location = rest.inverted() @ Vector(location)
        hip.keyframe_insert("location", frame=frame)


# How far the drapes follow an arm's swing forwards (rig.DRAPES), in degrees: fully up to where the arm points a
# little above level before her, so that the hair rides on it as it passes level, then less and less over a short
# way, and not at all by the time it is raised for a cut (123 degrees), where the hair falls clear inside the raised
# arm (see LIFT_MOST). An arm swung back or out to her side leaves them hanging. Let fall from 75 degrees on, the
# braid fell back through the arm as it rose past level; followed on to 150 degrees, it rode up with the raised sword
# arm, into its sleeve, and stood out before her while the blade was held high.
DRAPE_FULLY_TO = 108.0
DRAPE_NONE_FROM = 122.0
# The share of the forearm's swing that the lower drape follows, and never less than the upper arm's while the
# forearm points no higher than the drapes follow: the idle's sword hand rests before her, its forearm 65 degrees
# forwards, and hair that followed it wholly pointed at the camera and showed from the front cut short at her chest.
# A forearm raised above that, as the blade comes up from behind her, lets the hair below the elbow fall from the
# upper arm's swing: held to it, the hair lay in the rising forearm.
DRAPE_FOREARM_SHARE = 0.6
# A forearm held about level before her carries the hair below the elbow on it: the share of its swing that the lower
# drape follows rises from DRAPE_FOREARM_SHARE to the whole as the forearm comes up through DRAPE_FOREARM_LEVEL
# (degrees from straight down; the idle's rests below it), but only for a forearm that turns out from straight
# forwards by less than DRAPE_FOREARM_OUT (degrees; not at all past the second): hair before her chest that followed a
# forearm held out to her side, with nothing under it, stood out level and lay in the upper arm. At the share alone,
# the braid's end and the waves hung through the sword arm held level before her in the attack, the entry and the
# victory.
DRAPE_FOREARM_LEVEL = (70.0, 85.0)
DRAPE_FOREARM_OUT = (25.0, 35.0)
# A forearm that points straight before her, turned out by less than the first of DRAPE_FOREARM_STRAIGHT (degrees),
# carries the hair below the elbow wholly at any height, and one turned out past the second (as the idle's, beside her
# hip) by DRAPE_FOREARM_SHARE: at that share, a braid carried half over a forearm brought in before her hip, as she
# comes back to the stance from a cut and as her hands rest at her hips, lay in its sleeve.
DRAPE_FOREARM_STRAIGHT = (5.0, 20.0)
DRAPE_ARM_SHARE = 1.0
# How much of her arm's reach points forwards or down, at least, before the drapes follow its swing: an arm raised
# out to her side points neither way, and the angle of what little it does is no swing.
DRAPE_LEAST_REACH = 0.3


def turn_of(degrees):
    return Euler([math.radians(d) for d in degrees], "XYZ").to_matrix()


def forwards_swing(direction):
    """How far a direction points forwards from straight down, in degrees, in the plane across her front; None
    where it hardly points in that plane."""
    direction = direction.normalized()
    if math.hypot(direction.y, direction.z) < DRAPE_LEAST_REACH:
        return None
    return math.degrees(math.atan2(-direction.y, -direction.z))


def followed(swing):
    if swing is None or swing <= 0:
        return 0.0
    if swing <= DRAPE_FULLY_TO:
        return swing
    return DRAPE_FULLY_TO * max(0.0, (DRAPE_NONE_FROM - swing) / (DRAPE_NONE_FROM - DRAPE_FULLY_TO))


# How far the lift swings the drapes in towards her neck (rig.LIFTS), in degrees, by how far her upper arm has risen
# from hanging straight down, whichever way: none up to LIFT_FROM, all of LIFT_MOST from LIFT_FULL, where the arm
# points level or higher. The drapes turn back by as much, so that the hair on them hangs as it did, only further in:
# some 7 cm at her shoulder, clear of the root of an arm raised for a cut, through which the braid and the waves
# before her shoulder hung while the blade was held high.
LIFT_FROM = 40.0
LIFT_FULL = 90.0
LIFT_MOST = 32.0
# The lift tips the hair forwards too, by this share of its swing in (not out), as it does over her chest: swung in
# alone, it lay through the haori's front there.
LIFT_FORWARDS = 0.2


def elevation(direction):
    """How far a direction has risen from straight down, in degrees."""
    return math.degrees(math.acos(max(-1.0, min(1.0, -direction.normalized().z))))


# Only an arm that rises beside her or out from her lifts the hair: one that comes in across her front on its way
# down a cut leaves room outside it, where the hair rides it, and lifted in the hair lay in its way. The lift is all
# there where the upper arm points in by no more than LIFT_OUT_FULL of its length, and none where it points in by
# LIFT_OUT_NONE.
LIFT_OUT_NONE = -0.25
LIFT_OUT_FULL = -0.05
# An arm risen as far and come in across her front swings the drapes out instead, by up to this much, so that the
# hair over her shoulder rides outside its elbow: left where it hung, the braid lay at the sword arm's elbow as the
# upper arm came level before her, turned in, and the forearm rose from it for the single special's second cut; by
# half as much, the forearm still came up through the braid's front at the elbow.
LIFT_ACROSS = 20.0


def smooth_share(value, start, end):
    k = max(0.0, min(1.0, (value - start) / (end - start)))
    return k * k * (3 - 2 * k)


def lift_of_arm(direction, side):
    """How far the lift swings in, in degrees (out, below 0), for an upper arm on `side` that points in `direction`
    from the shoulder, in the rest's axes."""
    direction = direction.normalized()
    out = direction.x if side == "L" else -direction.x
    risen = smooth_share(elevation(direction), LIFT_FROM, LIFT_FULL)
    outside = smooth_share(out, LIFT_OUT_NONE, LIFT_OUT_FULL)
    return risen * (LIFT_MOST * outside - LIFT_ACROSS * (1 - outside))


def turned_out(direction, side):
    """How far a direction turns out to her side from straight forwards or down, in degrees; below 0 it turns in."""
    direction = direction.normalized()
    out = direction.x if side == "L" else -direction.x
    return math.degrees(math.atan2(out, math.hypot(direction.y, direction.z)))


def forearm_share(direction, side):
    """The share of the forearm's swing that the lower drape follows, for a forearm on `side` that points in
    `direction` (DRAPE_FOREARM_LEVEL, DRAPE_FOREARM_STRAIGHT)."""
    swing = forwards_swing(direction)
    if swing is None:
        return DRAPE_FOREARM_SHARE
    level = smooth_share(swing, *DRAPE_FOREARM_LEVEL)
    out = turned_out(direction, side)
    forwards = 1.0 - smooth_share(out, *DRAPE_FOREARM_OUT)
    straight = 1.0 - smooth_share(out, *DRAPE_FOREARM_STRAIGHT)
    return DRAPE_FOREARM_SHARE + (1.0 - DRAPE_FOREARM_SHARE) * max(level * forwards, straight)


def drapes_of_arm(bones, side, arm_turn, forearm_turn):
    """The turns of the drapes on `side` for the arm turned so, from the rest's axes: each swings forwards by as much
    as the upper arm, or the forearm below it, has swung forwards from where it points at rest (see
    DRAPE_FULLY_TO)."""
    upper, lower = rig.DRAPES[side]
    arm, forearm = f"j_arm_{side}", f"j_forearm_{side}"
    arm_rest = bones[forearm].bone.head_local - bones[arm].bone.head_local
    forearm_rest = bones[f"j_hand_{side}"].bone.head_local - bones[forearm].bone.head_local
    upper_swing = followed(forwards_swing(arm_turn @ arm_rest)) - followed(forwards_swing(arm_rest))
    forearm_direction = arm_turn @ forearm_turn @ forearm_rest
    forearm_swing = forwards_swing(forearm_direction)
    lower_swing = followed(forearm_swing) - followed(forwards_swing(forearm_rest))
    upper_swing = DRAPE_ARM_SHARE * max(0.0, upper_swing)
    lower_swing = forearm_share(forearm_direction, side) * lower_swing
    if forearm_swing is None or forearm_swing <= DRAPE_FULLY_TO:
        lower_swing = max(upper_swing, lower_swing)
    # A swing forwards is a turn the other way about her left; a swing in is one about behind her, the other way for
    # the right side (at -x).
    lift = lift_of_arm(arm_turn @ arm_rest, side)
    inwards = lift * (1 if side == "L" else -1)
    return {rig.LIFTS[side]: (-LIFT_FORWARDS * max(0.0, lift), inwards, 0), upper: (-upper_swing, -inwards, 0),
            lower: (-(lower_swing - upper_swing), 0, 0)}


def drape_pose(armature, pose):
    """The drapes' turns for the arms that the pose turns (drapes_of_arm)."""
    bones = armature.pose.bones
    result = {}
    for side, (upper, lower) in rig.DRAPES.items():
        arm, forearm = f"j_arm_{side}", f"j_forearm_{side}"
        if upper in bones and (arm in pose or forearm in pose):
            result.update(drapes_of_arm(bones, side, turn_of(pose.get(arm, (0, 0, 0))),
                                        turn_of(pose.get(forearm, (0, 0, 0)))))
    return result


def turn_now(bone):
    """The turn that the clip gives the joint at the scene's frame, in the rest's axes as a pose gives it."""
    rest = bone.bone.matrix_local.to_quaternion()
    return (rest @ bone.rotation_quaternion.normalized() @ rest.inverted()).to_matrix()


def follow_the_arms(armature, action, frames):
    """Keys the drapes at every frame from the arms as the clip turns them there. Keyed only with the clip's own
    keys, a drape went straight from one key's swing to the next while the arm swept up through level and back
    down between them, so that the hair riding it hung in the arm's path."""
    bones = armature.pose.bones
    keyed = {curve.data_path.split('"')[1] for curve in action.fcurves if curve.data_path.startswith("pose.bones")}
    sides = [side for side, drapes in rig.DRAPES.items() if drapes[0] in keyed]
    scene = bpy.context.scene
    turns = {}
    for frame in range(frames + 1):
        scene.frame_set(frame)
        for side in sides:
            turns[frame, side] = drapes_of_arm(bones, side, turn_now(bones[f"j_arm_{side}"]),
                                               turn_now(bones[f"j_forearm_{side}"]))
    for (frame, side), drapes in turns.items():
        for name, degrees in drapes.items():
            bone = bones[name]
            bone.rotation_quaternion = local_rotation(bone, degrees)
            bone.keyframe_insert("rotation_quaternion", frame=frame)


def merge(*poses):
    result = {}
    for pose in poses:
        for name, value in pose.items():
            old = result.get(name, (0, 0, 0))
            result[name] = tuple(a + b for a, b in zip(old, value))
    return result


# The arms hang from the rest's A-pose: the left (at +x) turns about y, the right the other way.
def arms_down(left=38.0, right=38.0, bend_left=12.0, bend_right=12.0):
    return {
        "j_arm_L": (0, left, 0), "j_arm_R": (0, -right, 0),
        "j_forearm_L": (-bend_left, 0, 0), "j_forearm_R": (-bend_right, 0, 0),
    }


def fists(amount=70.0):
    pose = {}
    for side, s in (("L", 1), ("R", -1)):
        for finger in ("indexfinger", "middlefinger", "ringfinger", "littlefinger"):
            for k in range(1, 4):
                pose[f"j_{finger}{k}_{side}"] = (amount * 0.6, amount * 0.5 * s, 0)
    return pose


def skirt_sway(amount):
    pose = {}
    for column in ("FC", "FL", "FR", "L", "R", "BL", "BR"):
        pose[f"j_skirt1_{column}"] = (amount, 0, 0)
    return pose


def action(armature, name, frames, loop):
    """A new action for the armature, kept in an NLA track of the same name so that it is written as one clip."""
    armature.animation_data_create()
    result = bpy.data.actions.new(name)
    armature.animation_data.action = result
    yield result
    follow_the_arms(armature, result, frames)
    result.frame_range = (0, frames)
    track = armature.animation_data.nla_tracks.new()
    track.name = name
    strip = track.strips.new(name, 0, result)
    strip.name = name
    armature.animation_data.action = None
    result.use_fake_user = True
    if loop:
        result["loop"] = True


def idle_pose(t):
    breath = math.sin(2 * math.pi * t)
    sway = math.sin(2 * math.pi * t + 0.6)
    # The sword hand rests before her, the blade down and forward; the free hand hangs a little out from her side
    # and bent forward at the elbow, clear of the hakama's flare, which a hand hanging close takes in to the wrist.
    return merge(
        arms_down(28 + breath, 30, 30, 45),
        {"j_arm_R": (-20, 0, 0), "j_hand_R": (72, 0, -30)},
        fists(75),
        {"j_spine": (1.5 * breath, 0, 0), "j_chest": (1.5 * breath, 0, 0), "j_neck": (-2, 0, 0),
         "j_head": (-2 * breath, 3, 4 * sway), "j_ponytail1": (4 * sway, 0, 0), "j_ponytail2": (3 * sway, 3 * sway, 0),
         "j_upleg_L": (0, -3, 0), "j_upleg_R": (0, 3, 0)},
        skirt_sway(1.5 * sway),
    )


def make_idle(armature):
    for _ in action(armature, "idle", 60, True):
        for frame in range(0, 61, 10):
            key_pose(armature, frame, idle_pose(frame / 60), (0, 0, 0.003 * math.sin(2 * math.pi * frame / 60)))


def bad_pose(t):
    """Idle, worn down: head low, shoulders forward, the sword hand hanging."""
    breath = math.sin(2 * math.pi * t)
    return merge(idle_pose(t), {"j_spine": (8 + breath, 0, 0), "j_chest": (6, 0, 0), "j_neck": (10, 0, 0),
                                "j_head": (12, 0, 0), "j_arm_R": (10, 4, 0), "j_hand_R": (-30, 0, 0),
                                "j_arm_L": (0, -5, 0)})


def make_bad(armature):
    for _ in action(armature, "bad", 60, True):
        for frame in range(0, 61, 10):
            key_pose(armature, frame, bad_pose(frame / 60), (0, -0.01, -0.02))


def walk_pose(t):
    """A step of each foot in one cycle, in place: the thighs swing against the arms, the knees bend as the foot
    swings through, and the sword hand stays before her as in the idle."""
    phase = 2 * math.pi * t
    swing = math.sin(phase)
    through = math.cos(phase)
    return merge(
        idle_pose(0),
        {"j_upleg_L": (-28 * swing, 0, 0), "j_upleg_R": (28 * swing, 0, 0),
         "j_leg_L": (10 + 35 * max(0.0, through), 0, 0), "j_leg_R": (10 + 35 * max(0.0, -through), 0, 0),
         "j_foot_L": (-8 * swing, 0, 0), "j_foot_R": (8 * swing, 0, 0),
         "j_arm_L": (14 * swing, 0, 0), "j_arm_R": (-6 * swing, 0, 0),
         "j_spine": (0, 3 * swing, 0), "j_chest": (2, -4 * swing, 0)},
    )


def make_walk(armature):
    frames = 30
    for _ in action(armature, "walk", frames, True):
        for frame in range(0, frames + 1, 3):
            t = frame / frames
            key_pose(armature, frame, walk_pose(t), (0, 0, -0.012 * abs(math.sin(2 * math.pi * t))))


def key_reaction(armature, name, keys):
    """A short clip from the idle stance and back; keys are (frame, extra pose, hip movement). Every key holds every
    joint that any of them turns, at rest where it does not: a joint keyed only in the middle held that turn from the
    first frame to the last (the knees of the death bent through the recoil, those of the steps all along)."""
    moved = {joint: (0, 0, 0) for _, extra, _ in keys for joint in extra}
    for _ in action(armature, name, keys[-1][0], False):
        for frame, extra, hip in keys:
            key_pose(armature, frame, merge(moved, idle_pose(0), extra), hip)


# The skirt's front over both knees as she falls to them: laid forwards along her thighs and falling from her knees.
# Hung from her hips, the share of the long kimono's weight that its own joints carry held its cloth back through
# her knees.
SKIRT_OVER_THE_KNEES = {"j_skirt1_FL": (-60, 0, 0), "j_skirt3_FL": (55, 0, 0), "j_skirt1_FR": (-55, 0, 0),
                        "j_skirt3_FR": (50, 0, 0), "j_skirt1_FC": (-60, 0, 0), "j_skirt3_FC": (55, 0, 0)}


# As she falls to her knees the sword wrist straightens, its blade pointing down before her beside her knee: bent
# as the idle holds it, the blade came down through her thighs, the haori's skirts and the hakama. The free wrist
# turns out as she falls on, for a second blade, which her fall otherwise swung back into her skirts.
KNEELING_SWORD_WRIST = {"j_hand_R": (-50, 0, 0)}
FALLEN_FREE_WRIST = {"j_hand_L": (0, 0, 30)}


def make_reactions(armature):
    """What a unit plays by itself in battle: a hit, a dodge, its fall, and its steps between the lines."""
    # The hair behind her is left to its springs, which swing it as she is thrown back: keyed forwards as well, the
    # ponytail and long hair swung into her free arm. Her head goes back little more than her neck: thrown back 14
    # degrees of its own, it swung the twin tails that hang from it forwards into her sword arm. The free arm swings
    # in to her hip with its wrist turned out, as the sword hand's is in the idle: held straight on, the grip's end
    # behind the fist of a second blade went 1.5 cm into the haori's skirt.
    recoil = {"j_spine": (-14, 0, 6), "j_chest": (-10, 0, 0), "j_neck": (-8, 0, 0), "j_head": (-4, 0, 8),
              "j_arm_L": (-20, 20, 0), "j_hand_L": (0, 0, 25)}
    key_reaction(armature, "damage", [
        (0, {}, (0, 0, 0)), (4, recoil, (0, 0.08, -0.01)), (10, merge(recoil, skirt_sway(6)), (0, 0.06, -0.015)),
        (22, {}, (0, 0, 0))])
    lean = {"j_spine": (0, 0, -18), "j_chest": (0, 0, -10), "j_head": (0, 0, 10), "j_upleg_L": (0, -12, 0),
            "j_upleg_R": (0, -4, 0)}
    key_reaction(armature, "dodge", [
        (0, {}, (0, 0, 0)), (5, lean, (-0.22, 0.05, 0.0)), (12, lean, (-0.2, 0.05, 0.0)), (22, {}, (0, 0, 0))])
    kneel = merge({"j_spine": (20, 0, 0), "j_chest": (12, 0, 0), "j_head": (18, 0, 0), "j_upleg_L": (-70, 0, 0),
                   "j_upleg_R": (-60, 0, 0), "j_leg_L": (110, 0, 0), "j_leg_R": (100, 0, 0), "j_arm_R": (20, 0, 0)},
                  SKIRT_OVER_THE_KNEES, KNEELING_SWORD_WRIST)
    fallen = merge(kneel, {"j_spine": (30, 0, 10), "j_head": (20, 0, 20), "j_arm_L": (30, 10, 0)}, FALLEN_FREE_WRIST)
    key_reaction(armature, "death", [
        (0, {}, (0, 0, 0)), (6, recoil, (0, 0.06, -0.02)), (18, kneel, (0, 0.02, -0.38)),
        (34, fallen, (0, -0.05, -0.45)), (36, fallen, (0, -0.05, -0.45))])
    hop = {"j_upleg_L": (-20, 0, 0), "j_leg_L": (30, 0, 0), "j_upleg_R": (-10, 0, 0), "j_leg_R": (15, 0, 0)}
    key_reaction(armature, "step_f", [(0, {}, (0, 0, 0)), (4, hop, (0, 0, 0.06)), (9, {}, (0, 0, 0)),
                                      (12, {}, (0, 0, 0))])
    key_reaction(armature, "step_b", [(0, {}, (0, 0, 0)), (4, merge(hop, {"j_spine": (-6, 0, 0)}), (0, 0, 0.05)),
                                      (9, {}, (0, 0, 0)), (12, {}, (0, 0, 0))])


ATTACK = [
    # frame, pose, hip movement: ready, wind up over the right shoulder, cut across and down, hold, back to ready
    (0, 0.0, (0, 0, 0)),
    (9, 0.35, (0, 0.01, 0.0)),
    (14, 0.5, (0, 0.015, -0.005)),
    (18, 0.75, (0, -0.05, -0.03)),
    (22, 1.0, (0, -0.07, -0.04)),
    (30, 1.0, (0, -0.07, -0.04)),
    (44, 0.0, (0, 0, 0)),
]


# The sword arm raised for a cut, its elbow well out from her head and the fist high beside it: with the upper arm
# 27 degrees from upright beside her head, its sleeve lay through the hair that hangs by her neck and on her
# shoulder all through the raise. And where her cut ends, low on her left.
RAISED_SWORD_ARM = (-150, 10, 40)
RAISED_SWORD_FOREARM = (-30, -50, 0)
CUT_END_ARM = (-10, 10, 80)
CUT_END_FOREARM = (-20, 0, 0)
# Her free arm held up before her as the blade is raised, and swung out at her left side as the cut ends, the hand
# level with her waist a little behind her: brought down before her, its forearm pointed out over her hip and carried
# the end of the waves before her left shoulder forwards on it, into the sword arm's sleeve as it came across her
# (15-22 of their triangles at the end of every cut). Swung out less far, the waves hung in the free sleeve on the
# victory's way to her hip; raised further, another warden's hair by her left shoulder lay in the arm.
FREE_ARM_RAISED = (-90, 10, 30)
FREE_ARM_CUT_END = (-60, 10, 65)


def towards(start, end, k):
    """The turns a share `k` of the way from `start` to `end`."""
    return tuple(a + (b - a) * k for a, b in zip(start, end))


def attack_pose(phase):
    """0 is the ready stance of idle, 0.5 the sword raised high behind, 1 the cut ended low on her left."""
    ready = idle_pose(0)
    if phase <= 0.5:
        k = phase / 0.5
        raised = {"j_arm_R": towards((0, 0, 0), RAISED_SWORD_ARM, k),
                  "j_forearm_R": towards((0, 0, 0), RAISED_SWORD_FOREARM, k), "j_hand_R": (-30 * k, 0, 0),
                  "j_arm_L": towards((0, 0, 0), FREE_ARM_RAISED, k), "j_forearm_L": (-40 * k, 0, 0),
                  "j_spine": (-6 * k, 0, -14 * k), "j_chest": (-4 * k, 0, -10 * k), "j_head": (0, 0, 14 * k),
                  "j_ponytail1": (-10 * k, 0, 0)}
        return merge(ready, raised)
    k = (phase - 0.5) / 0.5
    swing = {"j_arm_R": towards(RAISED_SWORD_ARM, CUT_END_ARM, k),
             "j_forearm_R": towards(RAISED_SWORD_FOREARM, CUT_END_FOREARM, k),
             "j_hand_R": (-30 + 40 * k, 0, 0), "j_arm_L": towards(FREE_ARM_RAISED, FREE_ARM_CUT_END, k),
             "j_forearm_L": (-40, 0, 0),
             "j_spine": (-6 + 18 * k, 0, -14 + 34 * k), "j_chest": (-4 + 10 * k, 0, -10 + 20 * k),
             "j_head": (-6 * k, 0, 14 - 24 * k), "j_ponytail1": (-10 + 30 * k, 0, 10 * k),
             "j_upleg_L": (-8 * k, 0, 0), "j_leg_L": (8 * k, 0, 0), "j_upleg_R": (10 * k, 0, 0),
             "j_leg_R": (12 * k, 0, 0), "j_foot_L": (0, 0, 0)}
    return merge(ready, swing, skirt_sway(-8 * k))


def make_attack(armature):
    for _ in action(armature, "attack", ATTACK[-1][0], False):
        for frame, phase, hip in ATTACK:
            key_pose(armature, frame, attack_pose(phase), hip)


def make_look(armature):
    """She looks to her left, then to her right, and back ahead."""
    turns = [(0, 0), (20, 35), (40, 35), (60, 0), (80, -35), (100, -35), (120, 0)]
    for _ in action(armature, "look", 120, True):
        for frame, turn in turns:
            pose = merge(idle_pose(frame / 60 % 1),
                         {"j_neck": (0, 0, turn * 0.35), "j_head": (0, -turn * 0.08, turn * 0.65),
                          "j_chest": (0, 0, turn * 0.12)})
            key_pose(armature, frame, pose, (0, 0, 0))


def make_blink(face):
    """The face's own clip: a blink, and the mouth that the lip sync drives left at rest."""
    keys = face.data.shape_keys
    keys.animation_data_create()
    result = bpy.data.actions.new("idle_face")
    keys.animation_data.action = result
    block = keys.key_blocks["eye_close"]
    for frame, value in ((0, 0), (40, 0), (43, 1), (46, 0), (60, 0)):
        block.value = value
        block.keyframe_insert("value", frame=frame)
    track = keys.animation_data.nla_tracks.new()
    track.name = "idle"
    track.strips.new("idle", 0, result)
    keys.animation_data.action = None
    result.use_fake_user = True


def rest(armature):
    """Leaves the skeleton in its rest pose, which the glTF writer takes for the nodes' own placement."""
    for bone in armature.pose.bones:
        bone.rotation_mode = "QUATERNION"
        bone.rotation_quaternion = Quaternion()
        bone.location = (0, 0, 0)
        bone.scale = (1, 1, 1)
    bpy.context.scene.frame_set(0)


def make_all(armature, face):
    make_idle(armature)
    make_attack(armature)
    make_look(armature)
    make_blink(face)
    rest(armature)

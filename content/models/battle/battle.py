# The battle's motions on the base skeleton, which every warden and every void stands on: the ordinary attack, the two
# special moves (one blow at one enemy, a leap and a sweep through all of them), a warden's entry onto the stage and her
# victory, and a void's rise out of the ground. Each clip starts from the idle's stance and is timed for the sequence that plays it
# (frames of 1/30 s): a special move's hits land at frames 54 and 78, as its sequence has them.
#
# Blender's space as rig.py has it: z up, the character faces -y, her left is +x.

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "_blender"))

import clips
import export
import glb
import rig
from clips import attack_pose, idle_pose, key_pose, merge, skirt_sway


def part_way(pose, next_pose, share):
    """The turns a share of the way from one key's pose to the next's, joint by joint."""
    return {joint: clips.towards(pose.get(joint, (0, 0, 0)), next_pose.get(joint, (0, 0, 0)), share)
            for joint in pose.keys() | next_pose.keys()}


# An arm raised from low before her or behind her, or brought back down there, swings out a little at her side for
# the frame where it passes her shoulder: eased straight from the one pose to the other, the sword arm came through a
# braid laid over her shoulder (the attack's return to the stance, the entry's raise: 10-14 of its triangles) or the
# waves before it (the entry's raise, both specials' gathering and rising: 6-8) for that frame. For the free arm on
# its way down from the cut's end to her hip, out by more: it came down through the end of her left waves.
SWORD_ARM_OUT = {"j_arm_R": (0, 10, 0)}
FREE_ARM_OUT = {"j_arm_L": (0, -25, 0)}
# The victory's blade, brought from out at her side to raised behind her as she turns, comes in a little on its way:
# eased straight, the festival kimono's hanging sword sleeve came up through the twin tails behind her shoulder (swung
# out instead, the arm went through the hair of every warden).
SWORD_ARM_IN = {"j_arm_R": (0, -10, 0)}


def key_on_the_way(frame, key, next_key, share, turn):
    """A key at the frame a share of the way from one (pose, hip) to the next, with a turn of its own added."""
    (pose, hip), (next_pose, next_hip) = key, next_key
    return frame, merge(part_way(pose, next_pose, share), turn), clips.towards(hip, next_hip, share)


def crouch(depth):
    """Knees bent and the body low over them, by `depth` from 0 (standing) to 1."""
    return {"j_upleg_L": (-45 * depth, 0, 0), "j_upleg_R": (-35 * depth, 0, 0), "j_leg_L": (70 * depth, 0, 0),
            "j_leg_R": (55 * depth, 0, 0), "j_foot_L": (-20 * depth, 0, 0), "j_foot_R": (-15 * depth, 0, 0),
            "j_spine": (14 * depth, 0, 0), "j_chest": (6 * depth, 0, 0)}


# The free forearm raised before her as she gathers low with the blade behind her, her hand up before her chest:
# bent no further than the idle's, the end of the waves before her left shoulder hung within the festival kimono's
# wide sleeve all through the crouch (by 17-19 of their triangles; bent 30 degrees further than the idle's, by 7).
GATHERED_FREE_FOREARM = {"j_forearm_L": (-45, 0, 0)}


def sword_back():
    """The blade held low behind her right hip, ready to be drawn across: the upper arm swung back by half as much
    as it is swung out, where by as much it went through the twin tails that hang behind her shoulder."""
    return merge({"j_arm_R": (15, 30, -20), "j_forearm_R": (-30, 0, 0), "j_hand_R": (-40, 0, 30),
                  "j_arm_L": (-30, 20, 20), "j_spine": (0, 0, 20), "j_chest": (0, 0, 12), "j_head": (0, 0, -24)},
                 GATHERED_FREE_FOREARM)


def key_clip(armature, name, keys):
    """One clip from (frame, pose, hip movement) keys; the last key's frame is its length. Every key holds every joint
    that any of them turns, at rest where it does not: a joint keyed only from a later key held that key's turn from
    the first frame (the victory began already turned a third of the way round, the entry's knees stayed bent once she
    stood)."""
    moved = {joint: (0, 0, 0) for _, pose, _ in keys for joint in pose}
    for _ in clips.action(armature, name, keys[-1][0], False):
        for frame, pose, hip in keys:
            key_pose(armature, frame, merge(moved, pose), hip)


# The skirts' swing as the attack carries her in over its first 8 frames: trailing behind her as she runs, through
# ahead as she stops short; her cut swings them back again. The battle holds their springs still through the attack.
SKIRTS_TRAIL = -12
SKIRTS_CARRY_ON = 4


# The cut's end a little further forward of her, in the attack and both specials: coming down across her at the
# attack's own reach, the arm of the shortest-armed warden passed 2 cm into her haori a frame before it stopped, and at
# the specials' own, the bag of the festival kimono's wide sword sleeve came up under the end of the waves before her
# left shoulder.
CUT_CLEAR = {"j_arm_R": (-8, 0, 0)}


# A cut comes down past her face within a frame, from just before its sword arm comes by her face to just after, as
# the attack's does, and a blade raised again goes up past it as fast: eased over the frames between the raise and the
# cut's end, the arm came down through the locks beside her face for a frame or two in both specials' cuts and as the
# single special's blade is raised again (12-50 of their triangles, at frames that a test at every third passed over).
CUT_ABOVE_HER_FACE = 0.55
CUT_BELOW_HER_FACE = 0.8
# The cut nearly at its end, a frame on (the attack's at its hit).
CUT_NEARLY_DOWN = 0.9


def make_attack(armature):
    """The ordinary attack: the cut lands at frame 14, where the attack's hit is; then back to the stance by 40."""
    stance = (attack_pose(0.0), (0, 0, 0))
    cut_held = (merge(attack_pose(1.0), CUT_CLEAR), (0, -0.07, -0.04))
    key_clip(armature, "attack", [
        (0, *stance),
        # Under way from the stance at once: eased out of it, the sword arm lingered before her shoulder as it
        # began to rise, through the braid laid over it (8 of its triangles at frame 2).
        (2, merge(attack_pose(0.1), skirt_sway(SKIRTS_TRAIL / 4)), (0, 0.0025, 0)),
        (8, merge(attack_pose(0.45), skirt_sway(SKIRTS_TRAIL)), (0, 0.01, 0)),
        (11, merge(attack_pose(CUT_ABOVE_HER_FACE), skirt_sway(SKIRTS_CARRY_ON)), (0, 0.0, -0.005)),
        # Most of the way down in a frame: turned straight from the raise to the cut's end, her sword arm came down
        # close before her face, through the lock beside her jaw.
        (12, merge(attack_pose(CUT_BELOW_HER_FACE), skirt_sway(SKIRTS_CARRY_ON)), (0, -0.02, -0.015)),
        (14, merge(attack_pose(CUT_NEARLY_DOWN), CUT_CLEAR), (0, -0.06, -0.035)),
        (17, *cut_held),
        (28, *cut_held),
        key_on_the_way(36, cut_held, stance, 0.75, SWORD_ARM_OUT),
        (40, *stance),
    ])


# The blade brought up from behind her for the sweep rises out at her side, the upper arm swung out and up: turned
# straight from low behind her to the sweep's raise, the forearm rose before her shoulder, through a braid that hangs
# there.
RISING_OUTSIDE = {"j_arm_R": (0, 50, -16)}


def make_special_single(armature):
    """One enemy: she gathers low with the blade behind her, steps in with it raised, cuts down (frame 54), draws it
    up again with half a step back and cuts across (frame 78), and holds the finish. She steps no further in after
    the first cut: her target stands within her step, and a second step would carry her into its body."""
    low = merge(idle_pose(0), crouch(0.7), sword_back())
    low_hip = (0, 0.05, -0.17)
    rising = (merge(attack_pose(0.2), RISING_OUTSIDE, crouch(0.45)), (0, -0.15, -0.1))
    key_clip(armature, "special_single", [
        (0, attack_pose(0.0), (0, 0, 0)),
        (10, low, (0, 0.05, -0.16)),
        (30, low, low_hip),
        key_on_the_way(32, (low, low_hip), rising, 0.2, SWORD_ARM_OUT),
        # The blade rises out at her side as she comes up from the crouch, as the sweep's does: turned straight from
        # low behind her to the raise, the upper arm came up through the waves before her right shoulder.
        (36, *rising),
        (42, merge(attack_pose(0.5), crouch(0.2)), (0, -0.35, -0.03)),
        (48, attack_pose(0.5), (0, -0.45, 0.0)),
        (50, merge(attack_pose(CUT_ABOVE_HER_FACE), crouch(0.15)), (0, -0.53, -0.04)),
        (51, merge(attack_pose(CUT_BELOW_HER_FACE), crouch(0.22)), (0, -0.57, -0.06)),
        (52, merge(attack_pose(CUT_NEARLY_DOWN), CUT_CLEAR, crouch(0.3)), (0, -0.62, -0.08)),
        (54, merge(attack_pose(1.0), CUT_CLEAR, crouch(0.45)), (0, -0.7, -0.12)),
        # Raised again by the way her cut came down, for the same reason as the attack's, held a frame below her face
        # (the blade rising as fast from the cut's end into the raise, the arm came up through her waves) and raised
        # past it within the next.
        (58, merge(attack_pose(CUT_BELOW_HER_FACE), crouch(0.3)), (0, -0.66, -0.07)),
        (59, merge(attack_pose(CUT_BELOW_HER_FACE), crouch(0.3)), (0, -0.66, -0.07)),
        (60, merge(attack_pose(CUT_ABOVE_HER_FACE), crouch(0.25)), (0, -0.65, -0.05)),
        (64, merge(attack_pose(0.5), crouch(0.1)), (0, -0.62, -0.02)),
        (72, attack_pose(0.55), (0, -0.58, 0.0)),
        (73, merge(attack_pose(CUT_BELOW_HER_FACE), crouch(0.1)), (0, -0.59, -0.03)),
        (74, merge(attack_pose(CUT_NEARLY_DOWN), CUT_CLEAR, crouch(0.2)), (0, -0.6, -0.05)),
        (78, merge(attack_pose(1.0), CUT_CLEAR, crouch(0.6), skirt_sway(-10)), (0, -0.62, -0.15)),
        (90, merge(attack_pose(1.0), CUT_CLEAR, crouch(0.6), skirt_sway(-4)), (0, -0.62, -0.15)),
    ])


def spin(degrees):
    return {"j_hip": (0, 0, degrees)}


def halfway(pose, next_pose):
    """The turns halfway from one key's pose to the next's, joint by joint."""
    return part_way(pose, next_pose, 0.5)


FREE_ARM = ("j_arm_L", "j_forearm_L", "j_hand_L")


def with_free_arm_of(pose, arm_pose):
    """The pose with the free arm turned as in `arm_pose`."""
    return {**pose, **{joint: arm_pose.get(joint, (0, 0, 0)) for joint in FREE_ARM}}


def make_special_all(armature):
    """All enemies: a leap with the blade raised, a turn in the air and a cut on landing (frame 54), then a wide sweep
    through the whole line (frame 78)."""
    landed = merge(attack_pose(1.0), CUT_CLEAR, crouch(0.7), spin(360))
    landed_hip = (0, -0.7, -0.18)
    gathered = merge(idle_pose(0), crouch(0.5), sword_back(), spin(360))
    gathered_hip = (0, -0.7, -0.12)
    gathering = (merge(attack_pose(0.2), crouch(0.8)), (0, 0.02, -0.2))
    raised_low = (merge(attack_pose(0.5), crouch(0.8)), (0, 0.02, -0.2))
    rising = (merge(attack_pose(0.2), RISING_OUTSIDE, crouch(0.4), spin(345)), (0, -0.72, -0.09))
    key_clip(armature, "special_all", [
        (0, attack_pose(0.0), (0, 0, 0)),
        (12, *gathering),
        key_on_the_way(14, gathering, raised_low, 0.1, SWORD_ARM_OUT),
        (24, *raised_low),
        (34, merge(attack_pose(0.5), crouch(0.2), spin(90)), (0, -0.3, 0.55)),
        (44, merge(attack_pose(0.5), crouch(0.4), spin(240)), (0, -0.5, 0.7)),
        (50, merge(attack_pose(CUT_ABOVE_HER_FACE), spin(340)), (0, -0.6, 0.3)),
        (51, merge(attack_pose(CUT_BELOW_HER_FACE), crouch(0.17), spin(345)), (0, -0.62, 0.18)),
        # Nearly down as she lands, for the same reason as the attack's.
        (52, merge(attack_pose(0.95), crouch(0.35), spin(350)), (0, -0.65, 0.06)),
        (54, landed, landed_hip),
        # The free arm is in at the guard before her chest halfway to the crouch, where it came in over the whole way
        # there: its elbow, coming in from out at her side as she sank and turned her chest, passed the end of the
        # waves before her left shoulder in the festival kimono (2-10 of their triangles in the last frames before it).
        (60, with_free_arm_of(halfway(landed, gathered), gathered), clips.towards(landed_hip, gathered_hip, 0.5)),
        # Still facing the way she landed: a key that leaves her hip at rest turns it by nothing from a whole turn,
        # which the keys' turns, eased number by number, pass through at no turn at all.
        (66, gathered, gathered_hip),
        key_on_the_way(67, (gathered, gathered_hip), rising, 0.2, SWORD_ARM_OUT),
        (70, *rising),
        (74, merge(attack_pose(0.5), crouch(0.3), spin(330)), (0, -0.75, -0.06)),
        (75, merge(attack_pose(CUT_ABOVE_HER_FACE), crouch(0.33), spin(323)), (0, -0.76, -0.07)),
        (76, merge(attack_pose(CUT_BELOW_HER_FACE), crouch(0.37), spin(315)), (0, -0.77, -0.08)),
        (77, merge(attack_pose(CUT_NEARLY_DOWN), CUT_CLEAR, crouch(0.43), spin(308)), (0, -0.79, -0.09)),
        (78, merge(attack_pose(1.0), CUT_CLEAR, crouch(0.5), spin(300), skirt_sway(-10)), (0, -0.8, -0.1)),
        (90, merge(attack_pose(1.0), CUT_CLEAR, crouch(0.5), spin(300), skirt_sway(-4)), (0, -0.8, -0.1)),
    ])


# The entry's kneel lays the shin of the knee on the ground along the ground behind her: held raised behind her, the
# festival kimono's skirt lifted off it and showed its inside.
REAR_LEG_KNEELING = {"j_upleg_R": (0, 0, 0), "j_leg_R": (95, 0, 0), "j_foot_R": (30, 0, 0)}


# The skirt's front over the raised knee: laid forwards along her thigh and falling from her knee. Hung from her hips,
# the share of the long kimono's weight that its own joints carry held its cloth back through the knee.
SKIRT_OVER_THE_KNEE = {"j_skirt1_FL": (-85, 0, 0), "j_skirt3_FL": (80, 0, 0), "j_skirt1_FC": (-70, 0, 0),
                       "j_skirt3_FC": (65, 0, 0)}


def make_entry(armature):
    """A warden's entry: down on one knee with her head bowed, she rises, raises her blade high, brings it down at
    her side and settles into the battle's stance."""
    kneel = merge(idle_pose(0), {"j_upleg_L": (-85, 0, 0), "j_leg_L": (95, 0, 0), "j_foot_L": (-10, 0, 0),
                                 "j_spine": (20, 0, 0), "j_head": (25, 0, 0)}, REAR_LEG_KNEELING, SKIRT_OVER_THE_KNEE)
    risen = (merge(idle_pose(0), crouch(0.3)), (0, 0.02, -0.05))
    raised = (attack_pose(0.5), (0, 0, 0.01))
    key_clip(armature, "entry", [
        (0, kneel, (0, 0.1, -0.42)),
        (12, kneel, (0, 0.1, -0.42)),
        (28, *risen),
        key_on_the_way(31, risen, raised, 0.15, SWORD_ARM_OUT),
        (40, *raised),
        (50, *raised),
        # Brought down out at her side, as the sweep's blade rises: turned straight from the raised blade to the
        # stance, the sword arm came down before her shoulder, through the waves there, and its forearm through a
        # braid laid over it.
        (55, merge(attack_pose(0.2), RISING_OUTSIDE), (0, 0, 0.005)),
        (60, idle_pose(0), (0, 0, 0)),
    ])


# Halfway through the victory's sweep to her side, the sword arm held forward: swept straight from the cut's end,
# her fist passed through the hakama.
SWEEP_CLEAR = {"j_arm_R": (-40, 0, 0)}
# The cut's end with the elbow a little more bent, the fist a little higher: as the attack's, the sweep that follows
# it took the fist of the warden of the fullest figure a millimetre into her hakama, and with the whole arm brought
# further forward (CUT_CLEAR), the upper arm went into the haori. Bent 4 degrees less, the sleeve's cuff came up
# under the end of the waves before her left shoulder as the cut ended.
VICTORY_CUT_END = {"j_forearm_R": (-10, 0, 0)}


def make_victory(armature):
    """A won battle: she turns once with the blade raised, sweeps it down to her side and stands tall, chin up, her free
    hand at her hip."""
    proud = merge(idle_pose(0), {"j_arm_R": (10, -4, 0), "j_forearm_R": (-10, 0, 0), "j_hand_R": (20, 0, 10),
                                 "j_arm_L": (-10, 30, -40), "j_forearm_L": (-80, 0, 0), "j_spine": (-4, 0, 0),
                                 "j_head": (-10, 0, -8)})
    cut_end = (merge(attack_pose(1.0), VICTORY_CUT_END, spin(360)), (0, 0, 0))
    swept = (merge(proud, SWEEP_CLEAR, spin(360)), (0, 0, -0.01))
    rising = (merge(attack_pose(0.2), RISING_OUTSIDE, spin(30)), (0, 0, 0.01))
    raised = (merge(attack_pose(0.5), spin(120)), (0, 0, 0.02))
    key_clip(armature, "victory", [
        (0, idle_pose(0), (0, 0, 0)),
        # The blade rises out at her side as she begins to turn, as the sweep's does: raised straight from the
        # stance, the sword forearm came up through a braid carried over it, in the festival kimono's wide cuff.
        (5, *rising),
        key_on_the_way(11, rising, raised, 0.75, SWORD_ARM_IN),
        (14, *raised),
        (28, merge(attack_pose(0.5), spin(300)), (0, 0, 0.02)),
        (36, merge(attack_pose(0.5), spin(360)), (0, 0, 0.01)),
        # Held raised a frame as the turn ends: brought on down at once, the sword arm came through the locks beside
        # her face at the frame between (12-52 of their triangles).
        (37, merge(attack_pose(0.5), spin(360)), (0, 0, 0.009)),
        # Past her face within a frame, as the attack's cut: eased over the ten frames from the raised blade to the
        # cut's end, the sword arm came down by her cheek and through the locks beside her face (a bob's, the waves:
        # 3-20 of their triangles at frame 38).
        (38, merge(attack_pose(CUT_ABOVE_HER_FACE), spin(360)), (0, 0, 0.008)),
        (39, merge(attack_pose(CUT_BELOW_HER_FACE), spin(360)), (0, 0, 0.006)),
        (41, merge(attack_pose(CUT_NEARLY_DOWN), spin(360)), (0, 0, 0.004)),
        (46, *cut_end),
        key_on_the_way(49, cut_end, swept, 0.4, FREE_ARM_OUT),
        (53, *swept),
        (60, merge(proud, spin(360)), (0, 0, 0)),
        (90, merge(proud, spin(360)), (0, 0, 0)),
    ])


def make_rise(armature):
    """A void's entry: it rises out of the ground, stretches up and sinks into its stance."""
    stretched = merge(idle_pose(0), {"j_spine": (-12, 0, 0), "j_chest": (-10, 0, 0), "j_head": (-20, 0, 0),
                                     "j_arm_L": (-60, 40, 0), "j_arm_R": (-60, -40, 0)})
    key_clip(armature, "rise", [
        (0, merge(idle_pose(0), crouch(1.0)), (0, 0, -1.5)),
        (30, merge(idle_pose(0), crouch(0.6)), (0, 0, -0.3)),
        (42, stretched, (0, 0, 0.08)),
        (60, idle_pose(0), (0, 0, 0)),
    ])


def keyed_channels(path, armature):
    """Keeps of the written clips only what they pose: the joints' rotations and the hip's movement. The writer samples
    every joint, but the hair's and the skirt's springs, the weapon joints' fitting and her proportions (the scales)
    are the character's own."""
    posed = {curve.data_path.split('"')[1] for action in armature.animation_data.nla_tracks for strip in action.strips
             for curve in strip.action.fcurves if curve.data_path.startswith("pose.bones")}

    def kept(name, what):
        return name in posed and (what == "rotation" or (what == "translation" and name == "j_hip"))

    glb.keep_channels(path, kept)


out, settings = export.arguments()
export.empty_scene()
skeleton = rig.build_armature("PRF_BASE_0000")
make_attack(skeleton)
make_special_single(skeleton)
make_special_all(skeleton)
make_entry(skeleton)
make_victory(skeleton)
make_rise(skeleton)
clips.rest(skeleton)
export.write_glb(out)
keyed_channels(out, skeleton)

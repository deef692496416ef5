# The poses of the photo mode, on the base skeleton: each a held stance with a slow breath. The neck and the head are
# never keyed, since the pose slots aim them once at their targets and the aim must stay.

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "models", "_blender"))

import clips
import export
import glb
import rig

FRAMES = 90


def breath(t, amount):
    return {"j_spine": (amount * math.sin(2 * math.pi * t), 0, 0), "j_chest": (amount * math.sin(2 * math.pi * t), 0, 0)}


def stance(t):
    """The sword hand before her, the other at her side: the guard of the first pose."""
    return clips.merge(
        clips.arms_down(26, 24, 30, 60),
        {"j_arm_R": (-30, 0, 0), "j_hand_R": (70, 0, -25), "j_upleg_L": (0, -6, 0), "j_upleg_R": (-6, 5, 0)},
        clips.fists(75), breath(t, 1.2))


def bow(t):
    """A bow from the waist, hands folded before her."""
    return clips.merge(
        clips.arms_down(20, 20, 40, 40),
        {"j_arm_L": (-18, 0, 0), "j_arm_R": (-18, 0, 0), "j_spine": (18, 0, 0), "j_chest": (10, 0, 0)},
        clips.fists(30), breath(t, 0.8))


def cheer(t):
    """The free hand raised high in a cheer, the sword hand lowered. The raised arm comes up before her shoulder:
    raised at her side, it passed through a ponytail or a tail behind the shoulder and the hair beside her face."""
    return clips.merge(
        clips.arms_down(-100, 26, 30, 30),
        {"j_arm_L": (-40, 0, 0), "j_chest": (-4, 0, 0), "j_upleg_L": (0, -4, 0)},
        clips.fists(80), breath(t, 1.5))


# How far each wrist turns in the rest, its fist's top back towards her forearm.
RESTING_WRISTS = {"j_hand_L": (-40, 0, 0), "j_hand_R": (-40, 0, 0)}


def rest_pose(t):
    """At ease, her hands loosely at her hips and her elbows a little back, weight on one leg. The elbows stand out
    from her sides, clear of the sheet of long or wavy hair down her back: drawn back further and closer in, they
    went into its sides. Her wrists turn the grips' ends behind her fists out from her hips: held straight on, they
    lay 1.5 cm within the haori's skirts."""
    return clips.merge(
        clips.arms_down(42, 40, 70, 70),
        {"j_arm_L": (6, 0, 0), "j_arm_R": (12, 0, 0), "j_upleg_L": (0, -2, 4), "j_leg_L": (8, 0, 0)},
        RESTING_WRISTS, clips.fists(20), breath(t, 1.0))


POSES = {"hold": stance, "bow": bow, "cheer": cheer, "rest": rest_pose}


def make(armature, name, pose):
    for _ in clips.action(armature, name, FRAMES, True):
        for frame in range(0, FRAMES + 1, 15):
            clips.key_pose(armature, frame, pose(frame / FRAMES))


# The writer samples every joint; the slot keeps what the clips must not hold: her proportions (every scale), the
# fitting of the weapons, and the joints that it aims.
LEFT_TO_SLOT = ("j_weapon_L", "j_weapon_R", "j_neck", "j_head", "j_eye")


def leave_to_slot(path):
    glb.keep_channels(path, lambda name, what: what != "scale" and name not in LEFT_TO_SLOT)


out, settings = export.arguments()
export.empty_scene()
armature = rig.build_armature("PRF_BASE_0000")
for name, pose in POSES.items():
    make(armature, name, pose)
clips.rest(armature)
export.write_glb(out)
leave_to_slot(out)

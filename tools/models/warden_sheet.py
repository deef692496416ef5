# Puts each warden's card, icon, dress-up, photo-mode and battle pictures side by side, from the pictures that
# tests/journeys/wardens.journey takes, so that her 3D look can be judged against her art. Run by Blender, whose
# Python reads and writes pictures: blender -b -P warden_sheet.py -- SHOTS_FOLDER SHEET.png

import os
import sys

import bpy
import numpy as np

WARDENS = [f"OVRA_000{n}" for n in range(1, 9)]
SCREEN_HEIGHT = 720
ROW_HEIGHT = 400
GAP = 12
BACKGROUND = (0.1, 0.11, 0.22, 1.0)
COLUMNS = 2  # wardens side by side on the sheet

# What each picture of hers shows of the journey's shots: (shot, left, top, width, height), top measured from the
# top of the shot. The cards and icons lie four to a page (tests/content/avatar/cards.xml).


def card(index):
    k = index % 4
    return (f"wardens-cards-{index // 4 + 1}.png", 320 * k + 10, 10, 300, 400)


def icon(index):
    k = index % 4
    return (f"wardens-cards-{index // 4 + 1}.png", 320 * k + 96, 430, 128, 128)


def dressup(index):
    return (f"wardens-dressup-{WARDENS[index]}.png", 460, 60, 360, 660)


def pose(index):
    return (f"wardens-pose-{WARDENS[index]}.png", 430, 50, 420, 670)


def battle(index):
    """At the battle's distance, from the line-up on its courtyard (tests/content/avatar/lineup.xml)."""
    return ("wardens-lineup.png", 40 + 150 * index, 130, 150, 400)


# The battle itself, below the wardens: the party as it enters and as its first member waits for her command.
BATTLE_SHOTS = ["wardens-battle-entry.png", "wardens-battle.png"]
BATTLE_SCALE = 0.75


TILES = [card, icon, dressup, pose, battle]

shots = {}


def shot(folder, name):
    """The shot as rows from its top, in floats."""
    if name not in shots:
        image = bpy.data.images.load(os.path.join(folder, name))
        width, height = image.size
        shots[name] = np.array(image.pixels[:], dtype=np.float32).reshape(height, width, 4)[::-1]
    return shots[name]


def cut(folder, where):
    """The part of its shot that the cut names, scaled to the row's height (nearest pixel: the sheet is for looking at)."""
    name, left, top, width, height = where
    part = shot(folder, name)[top:top + height, left:left + width]
    scale = ROW_HEIGHT / height
    rows = (np.arange(ROW_HEIGHT) / scale).astype(int)
    columns = (np.arange(int(width * scale)) / scale).astype(int)
    return part[rows][:, columns]


def row(folder, index):
    pieces = []
    for tile in TILES:
        pieces += [cut(folder, tile(index)), np.full((ROW_HEIGHT, GAP, 4), BACKGROUND, dtype=np.float32)]
    return np.concatenate(pieces, axis=1)


def sheet(folder):
    rows = [row(folder, index) for index in range(len(WARDENS))]
    width = max(r.shape[1] for r in rows)
    gap = np.full((GAP, width, 4), BACKGROUND, dtype=np.float32)
    columns = []
    per_column = (len(rows) + COLUMNS - 1) // COLUMNS
    for c in range(COLUMNS):
        stack = []
        for r in rows[c * per_column:(c + 1) * per_column]:
            padded = np.full((ROW_HEIGHT, width, 4), BACKGROUND, dtype=np.float32)
            padded[:, :r.shape[1]] = r
            stack += [padded, gap]
        columns.append(np.concatenate(stack, axis=0))
        columns.append(np.full((columns[-1].shape[0], GAP * 3, 4), BACKGROUND, dtype=np.float32))
    wardens = np.concatenate(columns[:-1], axis=1)
    return np.concatenate([wardens, battles(folder, wardens.shape[1])], axis=0)


def battles(folder, width):
    """The battle's shots side by side, scaled down, under the sheet."""
    pieces = []
    for name in BATTLE_SHOTS:
        picture = shot(folder, name)
        height, shot_width = picture.shape[:2]
        rows = (np.arange(int(height * BATTLE_SCALE)) / BATTLE_SCALE).astype(int)
        columns = (np.arange(int(shot_width * BATTLE_SCALE)) / BATTLE_SCALE).astype(int)
        pieces += [picture[rows][:, columns], np.full((len(rows), GAP * 3, 4), BACKGROUND, dtype=np.float32)]
    strip = np.concatenate(pieces[:-1], axis=1)[:, :width]
    padded = np.full((strip.shape[0], width, 4), BACKGROUND, dtype=np.float32)
    padded[:, :strip.shape[1]] = strip
    return padded


def save(pixels, path):
    image = bpy.data.images.new("sheet", pixels.shape[1], pixels.shape[0], alpha=True)
    image.pixels[:] = pixels[::-1].ravel()
    image.filepath_raw = path
    image.file_format = "PNG"
    image.save()


arguments = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
if len(arguments) != 2:
    raise SystemExit("usage: blender -b -P warden_sheet.py -- SHOTS_FOLDER SHEET.png")
save(sheet(arguments[0]), arguments[1])

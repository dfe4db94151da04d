#!/usr/bin/env python3
"""Contact sheets of the shipped levels: the first screen of every level of each activity, small, on one
page per activity, to look at the whole content at once.

Usage: python3 tools/contactsheet.py [BUILD]   (BUILD defaults to build/)

Runs the built game headless on each level of each activity's index (`quillane --headless --level
TYPE:ID`) until its play has begun, then lays the screenshots out in a grid with each level's name and
draws the grid with svgrender: BUILD/screenshots/content/<Activity>.png, the single screens beside it in
BUILD/screenshots/content/<Activity>/. Words.png shows every dictation word with its picture, to see at
once that each picture says its word and no other (drawn by tools/wordsheet in the game's colour
emoji font).
"""

import base64
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

# Activity, its folder, and the frames (1/60 s) until its first screen of play is shown.
ACTIVITIES = [
    ("AlphabeticPrinciple", "AlphabeticPrinciple", 240),
    ("Decodage", "Decodage", 240),
    ("Hangman", "Hangman", 900),
    ("Memory", "Memory", 240),
    ("Paint", "Paint", 120),
    ("WritingLetters", "WritingLetters", 240),
    ("ReadAlone", "ReadAlone", 240),
]
PREFIXES = {"AlphabeticPrinciple": "Alp", "Decodage": "Dec", "Hangman": "Han", "Memory": "Mem",
            "Paint": "Pai", "WritingLetters": "Wri", "ReadAlone": "Rea"}
SHOT_W, SHOT_H = 640, 400
CELL_W, CELL_H, LABEL_H, GAP, COLUMNS = 320, 200, 34, 16, 4


def menu_name(record):
    for key in ("menuName", "DisplayName", "_menuDisplayName", "m_displayName", "StoryName"):
        if record.get(key):
            return record[key]
    steps = record.get("Steps") or []
    return "/".join(step.get("DisplayName", "") for step in steps)


def shoot(game, content, activity, level, frames, out, data):
    subprocess.run([game, "--headless", "--content", content, "--data", data, "--level", f"{activity}:{level}",
                    "--frames", str(frames), "--width", str(SHOT_W), "--height", str(SHOT_H), "--screenshot", out],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"))
    return out


def sheet_svg(cells):
    rows = (len(cells) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * (CELL_W + GAP) + GAP
    height = rows * (CELL_H + LABEL_H + GAP) + GAP
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
             f'<rect width="{width}" height="{height}" fill="#2F394F"/>']
    for i, (label, png) in enumerate(cells):
        x = GAP + (i % COLUMNS) * (CELL_W + GAP)
        y = GAP + (i // COLUMNS) * (CELL_H + LABEL_H + GAP)
        with open(png, "rb") as f:
            data = base64.b64encode(f.read()).decode()
        parts.append(f'<rect x="{x - 3}" y="{y - 3}" width="{CELL_W + 6}" height="{CELL_H + 6}" rx="4" fill="#FBF5E9"/>')
        parts.append(f'<image x="{x}" y="{y}" width="{CELL_W}" height="{CELL_H}" '
                     f'xlink:href="data:image/png;base64,{data}"/>')
        parts.append(f'<text x="{x + 4}" y="{y + CELL_H + 24}" font-family="Andika" font-size="20" '
                     f'fill="#FBF5E9">{escape(label)}</text>')
    parts.append("</svg>")
    return "\n".join(parts)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    content = os.path.join(build, "content")
    game = os.path.join(build, "src", "quillane")
    render = os.path.join(build, "tools", "svgrender", "svgrender")
    out_root = os.path.join(build, "screenshots", "content")
    jobs = []
    with tempfile.TemporaryDirectory() as data, concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for activity, folder, frames in ACTIVITIES:
            index = os.path.join(content, "GameData", folder, "levelInfo.json")
            if not os.path.exists(index):
                continue
            os.makedirs(os.path.join(out_root, activity), exist_ok=True)
            for level in json.load(open(index, encoding="utf-8"))["LevelIndexes"]:
                name = f"{PREFIXES[activity]}_{level:04d}"
                record_path = os.path.join(content, "GameData", folder, name + ".json")
                record = json.load(open(record_path, encoding="utf-8")) if os.path.exists(record_path) else {}
                out = os.path.join(out_root, activity, name + ".png")
                level_data = os.path.join(data, name)
                jobs.append((activity, f"{name} {menu_name(record)}",
                             pool.submit(shoot, game, content, activity, level, frames, out, level_data)))
        sheets = {}
        for activity, label, job in jobs:
            sheets.setdefault(activity, []).append((label, job.result()))
        for activity, cells in sheets.items():
            svg = os.path.join(data, activity + ".svg")
            with open(svg, "w", encoding="utf-8") as f:
                f.write(sheet_svg(cells))
            target = os.path.join(out_root, activity + ".png")
            subprocess.run([render, svg, target], check=True)
            print(target)
        target = os.path.join(out_root, "Words.png")
        subprocess.run([os.path.join(build, "tools", "wordsheet", "wordsheet"), "--content", content, "--out", target],
                       check=True)
        print(target)


if __name__ == "__main__":
    main()

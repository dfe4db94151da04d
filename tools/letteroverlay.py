#!/usr/bin/env python3
# Draws every letter tracing record over its Écolier glyph, to check the authored strokes against the
# school cursive: build/screenshots/letters/<letter>.png (capitals as <letter>_upper.png, so that the
# names never collide). The glyph is set on the record's own baseline with its x-height on the records'
# x-height (160 units); the strokes are the record's exact cubic segments, numbered in tracing order from
# their start, with their anchors. A grid every 20 units (labelled every 40) helps reading points off.
# Run from the repository root after a build: python3 tools/letteroverlay.py [BUILD_DIR]
import glob
import json
import os
import subprocess
import sys

X_HEIGHT = 160  # letter units from the baseline to the top of the small letters
FONT_X_HEIGHT = 247  # the Écolier glyphs' x-height, in their 1000 units per em
FONT_SIZE = X_HEIGHT * 1000 / FONT_X_HEIGHT
TOP, BOTTOM = 540, -360  # letter units shown above and below the baseline
MARGIN = 60
COLOURS = ["#1F5BD9", "#D9381F", "#1E9E4F", "#8A4FD1", "#F08A1C"]


def curve_points(path, steps=24):
    """Points along a record's stroke, its cubic segments sampled evenly in their parameter."""
    segs = path["Segments"]
    count = len(segs) if path["IsClosed"] else len(segs) - 1
    out = []
    for i in range(count):
        p0, p1, p2, p3 = segs[i]["P0"], segs[i]["P1"], segs[i]["P2"], segs[(i + 1) % len(segs)]["P0"]
        for k in range(steps + 1):
            t = k / steps
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            out.append((a * p0["x"] + b * p1["x"] + c * p2["x"] + d * p3["x"],
                        a * p0["y"] + b * p1["y"] + c * p2["y"] + d * p3["y"]))
    return out


def authoring_frame(record):
    """The record's points in the frame they were written in: baseline at y = 0, y going up."""
    scale = record.get("_scale", 1)
    ys = [y * scale for path in record["Paths"] for _, y in curve_points(path)]
    # The game centres the curves' bounds on the screen and moves the ruled lines by
    # shift = (-400 - Offset.y) / 2, so the baseline sits at shift - 80 from the centre.
    top, h = max(ys), max(ys) - min(ys)
    shift = (-400 - record["Offset"]["y"]) / 2
    baseline = top - h / 2 + (shift - 80)
    return lambda p: (p["x"] * scale, p["y"] * scale - baseline)


def svg_for(record):
    to_frame = authoring_frame(record)
    strokes = []
    for path in record["Paths"]:
        anchors = [to_frame(s["P0"]) for s in path["Segments"]]
        controls = [(to_frame(s["P1"]), to_frame(s["P2"])) for s in path["Segments"]]
        strokes.append((anchors, controls, path["IsClosed"], path["InputNeedsRelease"]))
    xs = [a[0] for s in strokes for a in s[0]]
    left, right = min(min(xs), 0) - MARGIN, max(xs) + MARGIN + 80
    width, height = right - left, TOP - BOTTOM
    sx = lambda x: x - left
    sy = lambda y: TOP - y
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height:.0f}">',
           f'<rect width="{width:.0f}" height="{height:.0f}" fill="#FFFFFF"/>']
    for y in range(BOTTOM // 20 * 20, TOP + 1, 20):
        strong = y in (0, X_HEIGHT)
        colour = "#6F8FD0" if strong else ("#E8C8E8" if y % 40 == 0 else "#F2EEF2")
        out.append(f'<line x1="0" x2="{width:.0f}" y1="{sy(y)}" y2="{sy(y)}" stroke="{colour}" '
                   f'stroke-width="{2 if strong else 1}"/>')
        if y % 40 == 0:
            out.append(f'<text x="4" y="{sy(y) - 3}" font-family="DejaVu Sans" font-size="12" '
                       f'fill="#999">{y}</text>')
    for x in range(int(left) // 20 * 20, int(right) + 1, 20):
        colour = "#E0E0E0" if x % 40 == 0 else "#F4F4F4"
        out.append(f'<line y1="0" y2="{height:.0f}" x1="{sx(x)}" x2="{sx(x)}" stroke="{colour}"/>')
        if x % 40 == 0:
            out.append(f'<text x="{sx(x) + 2}" y="{height - 4}" font-family="DejaVu Sans" font-size="12" '
                       f'fill="#999">{x}</text>')
    # Records keep the glyph's own x (the game centres the letter by its bounds), so it sets at x = 0.
    out.append(f'<text x="{sx(0):.1f}" y="{sy(0)}" font-family="Ecolier_court" font-size="{FONT_SIZE:.1f}" '
               f'fill="#B8B8B8" fill-opacity="0.8">{record["DisplayName"]}</text>')
    for number, (anchors, controls, closed, release) in enumerate(strokes, 1):
        colour = COLOURS[(number - 1) % len(COLOURS)]
        d = [f"M{sx(anchors[0][0]):.1f},{sy(anchors[0][1]):.1f}"]
        count = len(anchors) if closed else len(anchors) - 1
        for i in range(count):
            (c1, c2), end = controls[i], anchors[(i + 1) % len(anchors)]
            d.append(f"C{sx(c1[0]):.1f},{sy(c1[1]):.1f} {sx(c2[0]):.1f},{sy(c2[1]):.1f} "
                     f"{sx(end[0]):.1f},{sy(end[1]):.1f}")
        out.append(f'<path d="{" ".join(d)}" fill="none" stroke="{colour}" stroke-width="4" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>')
        for a in anchors:
            out.append(f'<circle cx="{sx(a[0]):.1f}" cy="{sy(a[1]):.1f}" r="4" fill="{colour}"/>')
        start = anchors[0]
        out.append(f'<circle cx="{sx(start[0]):.1f}" cy="{sy(start[1]):.1f}" r="13" fill="{colour}"/>')
        label = f"{number}" + ("*" if release else "")
        out.append(f'<text x="{sx(start[0]):.1f}" y="{sy(start[1]) + 6:.1f}" font-family="DejaVu Sans" '
                   f'font-size="17" font-weight="bold" text-anchor="middle" fill="#FFF">{label}</text>')
    out.append("</svg>")
    return "\n".join(out)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    renderer = os.path.join(build, "tools", "svgrender", "svgrender")
    target = os.path.join(build, "screenshots", "letters")
    os.makedirs(target, exist_ok=True)
    for file in sorted(glob.glob("content/GameData/WritingLetters/Wri_*.json")):
        with open(file, encoding="utf-8") as f:
            record = json.load(f)
        letter = record["DisplayName"]
        name = f"{letter}_upper" if letter.isupper() else letter
        svg = os.path.join(target, f"{name}.svg")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(svg_for(record))
        subprocess.run([renderer, svg, os.path.join(target, f"{name}.png")], check=True)
        print(os.path.join(target, f"{name}.png"))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# Authoring aid for the letter tracing records (content/GameData/WritingLetters): each stroke is written as
# the points it passes through, in the order a French school teaches it; this turns them into the
# records' Bézier segments (Catmull-Rom tangents, zero at a cusp) and the letters' line offsets.
# Run from the repository root: python3 tools/letterstrokes.py
import json
# Through points of each stroke, on the centre line of the Écolier glyph (its x-height scaled to 160:
# baseline y=0, x-height 160, tall letters 480, font origin at x=0; 'c' marks a cusp). Check a change
# with tools/letteroverlay.py.
L = {
 'a': [[(98,135),(78,154),(52,157),(26,140),(13,80),(24,24),(50,5),(78,14),(98,48),(110,157,'c'),(110,60),(116,20),(138,4),(162,18),(182,72)]],
 'c': [[(86,124),(94,138),(82,154),(56,157),(27,140),(14,80),(22,26),(52,4),(88,10),(114,36),(134,82)]],
 'e': [[(14,82),(54,86),(86,98),(98,122),(92,150),(66,158),(36,140),(15,84),(20,30),(52,4),(88,10),(110,38),(128,84)]],
 'i': [[(15,158),(15,60),(24,20),(48,4),(70,10),(100,82)], 'release', [(10,214),(24,214)]],
 'l': [[(26,195),(58,275),(84,360),(84,430),(66,472),(40,474),(20,440),(15,330),(15,160),(15,70),(25,22),(50,3),(78,12),(112,84)]],
 'm': [[(0,80),(12,134),(30,156),(55,152),(68,122),(70,60),(70,0,'c'),(72,70),(84,124),(108,152),(134,157),(152,134),(158,80),(158,0,'c'),(160,70),(174,124),(198,152),(224,157),(244,134),(250,80),(252,40),(268,8),(296,5),(318,34),(334,80)]],
 'n': [[(0,80),(12,134),(30,156),(55,152),(68,122),(70,60),(70,0,'c'),(72,70),(84,124),(108,152),(134,157),(152,134),(160,80),(162,40),(176,10),(202,5),(226,36),(244,82)]],
 'o': [[(88,150),(62,157),(30,142),(14,80),(22,26),(54,4),(90,16),(108,60),(108,112),(96,140),(92,116),(100,88),(122,76),(148,76),(168,84)]],
 'u': [[(15,158),(15,60),(26,16),(54,3),(82,18),(100,60),(105,158,'c'),(105,56),(118,12),(146,3),(170,24),(190,82)]],
 'C': [[(250,330),(200,395),(120,390),(40,300),(15,180),(50,50),(140,0),(230,25),(280,80)]],
 'L': [[(150,300),(200,380),(170,400),(140,360),(135,200),(120,60),(80,10),(40,20),(60,45),(120,30),(200,0),(260,20)]],
 'O': ['closed', [(150,400),(20,200),(150,0),(280,200)]],
}
ORDER = ['a','c','e','i','l','m','n','o','u','C','L','O']

def segments(points, closed):
    n = len(points)
    P = [(p[0], p[1]) for p in points]
    cusp = [len(p) > 2 for p in points]
    def at(i): return P[i % n] if closed else P[max(0, min(n - 1, i))]
    def tangent(i):
        if not closed and (i == 0 or i == n - 1):
            a, b = (P[0], P[1]) if i == 0 else (P[n - 2], P[n - 1])
            return ((b[0] - a[0]) / 3, (b[1] - a[1]) / 3)
        a, b = at(i - 1), at(i + 1)
        return ((b[0] - a[0]) / 6, (b[1] - a[1]) / 6)
    segs = []
    for i in range(n):
        j = (i + 1) % n
        p0, p3 = P[i], P[j]
        t0 = (0, 0) if cusp[i] else tangent(i)
        t1 = (0, 0) if cusp[j] else tangent(j)
        p1 = (p0[0] + t0[0], p0[1] + t0[1])
        p2 = (p3[0] - t1[0], p3[1] - t1[1])
        segs.append((p0, p1, p2))
    return segs

def sampled(segs, closed, steps=24):
    ends = [s[0] for s in segs[1:]] + [segs[0][0]]
    count = len(segs) if closed else len(segs) - 1
    for (p0, p1, p2), p3 in list(zip(segs, ends))[:count]:
        for k in range(steps + 1):
            t = k / steps
            w = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            yield tuple(sum(wi * p[i] for wi, p in zip(w, (p0, p1, p2, p3))) for i in (0, 1))

for number, letter in enumerate(ORDER, 1):
    strokes, release, closed = [], False, False
    for item in L[letter]:
        if item == 'release': release = True; continue
        if item == 'closed': closed = True; continue
        strokes.append((item, closed, release)); release = closed = False
    # The game centres the letter by its curves' bounds, which can reach past the anchors.
    curve = [q for pts, cl, _ in strokes for q in sampled(segments(pts, cl), cl)]
    ys = [q[1] for q in curve]
    maxy, miny = max(ys), min(ys)
    h = maxy - miny
    shift = (-h / 2 - miny) + 80
    paths = []
    for pts, cl, rel in strokes:
        segs = segments(pts, cl)
        pt = lambda p: {"x": round(p[0], 1), "y": round(p[1] - maxy, 1)}
        paths.append({"IsClosed": cl, "InputNeedsRelease": rel,
                      "Segments": [{"P0": pt(a), "P1": pt(b), "P2": pt(c)} for a, b, c in segs]})
    record = {"DisplayName": letter, "m_phonemes": [letter.lower()],
              "Offset": {"x": 0, "y": round(-400 - 2 * shift, 1)}, "_scale": 1, "_height": h, "Paths": paths}
    with open(f"content/GameData/WritingLetters/Wri_{number:04d}.json", "w") as f:
        json.dump(record, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")
with open("content/GameData/WritingLetters/levelInfo.json", "w") as f:
    f.write('{"Type": 7, "LevelIndexes": [%s]}\n' % ", ".join(str(i) for i in range(1, len(ORDER) + 1)))

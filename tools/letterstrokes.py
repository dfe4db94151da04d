#!/usr/bin/env python3
# Authoring aid for the letter tracing records (content/GameData/WritingLetters): each stroke is written as
# the points it passes through, in the order a French school teaches it; this turns them into the
# records' Bézier segments (Catmull-Rom tangents, zero at a cusp) and the letters' line offsets.
# Run from the repository root: python3 tools/letterstrokes.py
import json
# Through points of each stroke (baseline y=0, small letters 160 high, tall ones 400; 'c' marks a cusp).
L = {
 'a': [[(112,138),(80,160),(35,145),(12,85),(28,20),(62,2),(98,28),(115,110),(120,160,'c'),(114,70),(118,18),(142,2),(170,40)]],
 'c': [[(108,128),(92,156),(60,160),(25,138),(10,80),(28,20),(65,2),(105,18),(140,55)]],
 'e': [[(5,40),(60,75),(100,115),(95,152),(70,162),(42,140),(25,85),(38,25),(75,2),(115,20),(145,55)]],
 'i': [[(0,80),(30,130),(48,160,'c'),(45,80),(50,20),(72,2),(100,40)], 'release', [(44,222),(50,242)]],
 'l': [[(0,60),(60,150),(105,270),(112,360),(95,400),(72,385),(60,300),(58,160),(62,50),(78,5),(105,2),(135,40)]],
 'm': [[(0,20),(20,120),(38,160,'c'),(38,0,'c'),(55,120),(80,160),(100,135),(102,60),(102,0,'c'),(118,120),(143,160),(163,135),(165,60),(170,15),(190,0),(215,40)]],
 'n': [[(0,20),(20,120),(38,160,'c'),(38,0,'c'),(55,120),(80,160),(100,135),(102,60),(107,15),(127,0),(152,40)]],
 'o': ['closed', [(70,160),(15,80),(70,0),(125,80)]],
 'u': [[(0,80),(20,135),(32,160,'c'),(28,60),(40,10),(70,2),(100,40),(112,110),(118,160,'c'),(112,60),(118,15),(140,2),(165,40)]],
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

for number, letter in enumerate(ORDER, 1):
    strokes, release, closed = [], False, False
    for item in L[letter]:
        if item == 'release': release = True; continue
        if item == 'closed': closed = True; continue
        strokes.append((item, closed, release)); release = closed = False
    xs = [p[0] for s in strokes for p in s[0]]; ys = [p[1] for s in strokes for p in s[0]]
    minx, maxy, miny = min(xs), max(ys), min(ys)
    h = maxy - miny
    shift = (-h / 2 - miny) + 80
    paths = []
    for pts, cl, rel in strokes:
        segs = segments(pts, cl)
        pt = lambda p: {"x": round(p[0] - minx, 1), "y": round(p[1] - maxy, 1)}
        paths.append({"IsClosed": cl, "InputNeedsRelease": rel,
                      "Segments": [{"P0": pt(a), "P1": pt(b), "P2": pt(c)} for a, b, c in segs]})
    record = {"DisplayName": letter, "m_phonemes": [letter.lower()],
              "Offset": {"x": 0, "y": round(-400 - 2 * shift, 1)}, "_scale": 1, "_height": h, "Paths": paths}
    with open(f"content/GameData/WritingLetters/Wri_{number:04d}.json", "w") as f:
        json.dump(record, f, ensure_ascii=False, separators=(",", ":"))
        f.write("\n")
with open("content/GameData/WritingLetters/levelInfo.json", "w") as f:
    f.write('{"Type": 7, "LevelIndexes": [%s]}\n' % ", ".join(str(i) for i in range(1, len(ORDER) + 1)))

"""Header pictures: one painted motif per theme on a transparent background.

Each motif is painted at twice its final width and reduced, so edges are smooth. Shapes get
a little volume (soft light from the upper left), uneven pigment and a darker rim, so they sit
with the painted pages rather than looking like flat vector art.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

from paint import (Canvas, blade_poly, blur, bezier, heart_poly, hexrgb, leaf_poly, seeded,
                   smoothstep, star_poly, wander_path)

C = hexrgb


class Motif:
    def __init__(self, name, w, h):
        self.w, self.h = w, h
        self.r = seeded("header", name)
        self.cv = Canvas(w, h, self.r, w / 800.0, seed=len(name) * 7919)
        self.s = w / 800.0  # unit: motifs are designed on an 800-px wide board
        self.P = np.zeros((h, w, 3), np.float32)
        self.A = np.zeros((h, w), np.float32)

    # masks ------------------------------------------------------------------------------
    def new(self):
        im = Image.new("L", (self.w, self.h), 0)
        return im, ImageDraw.Draw(im)

    def polys(self, polys):
        im, d = self.new()
        for p in polys:
            d.polygon([tuple(map(float, q)) for q in p], fill=255)
        return np.asarray(im, np.float32) / 255.0

    def ellipses(self, items):
        im, d = self.new()
        for cx, cy, rx, ry in items:
            d.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=255)
        return np.asarray(im, np.float32) / 255.0

    def lines(self, paths, width):
        im, d = self.new()
        for p in paths:
            d.line([tuple(map(float, q)) for q in p], fill=255, width=max(1, int(width)), joint="curve")
        return np.asarray(im, np.float32) / 255.0

    # painting ---------------------------------------------------------------------------
    def paint(self, mask, color, shade=0.35, tex=0.06, rim=0.25, vol=18, opacity=1.0, soft=1.0,
              key="p"):
        s = self.s
        m = blur(mask, soft * s) if soft > 0 else mask
        col = np.asarray(color, np.float32)
        n = self.cv.tex(key, 60, 4)
        g = self.cv.tex("g", 2.0, 2)
        c = col[None, None, :] * (1 + (n[..., None] - 0.5) * tex * 2 + (g[..., None] - 0.5) * 0.06)
        if shade:
            b = blur(m, vol * s)
            gy, gx = np.gradient(b)
            l = -(gx * -0.7 + gy * -0.7) * vol * s * 1.2
            l = np.clip(l, -1, 1) * shade
            c = np.where(l[..., None] > 0, c + (1 - c) * l[..., None] * 0.8, c * (1 + l[..., None] * 0.9))
        if rim:
            inner = blur(m, 3 * s)
            edge = np.clip(m - inner, 0, 1) * 2.5
            c = c * (1 - rim * edge[..., None])
        a = np.clip(m * opacity, 0, 1)
        self.P = self.P * (1 - a[..., None]) + np.clip(c, 0, 1) * a[..., None]
        self.A = self.A * (1 - a) + a

    def glow(self, mask, color, radius, strength):
        g = np.clip(blur(mask, radius * self.s) * strength, 0, 1)
        col = np.asarray(color, np.float32)
        self.P = self.P * (1 - g[..., None]) + col * g[..., None]
        self.A = self.A * (1 - g) + g

    def result(self, width):
        a = np.clip(self.A, 0, 1)
        rgb = np.where(a[..., None] > 1e-4, self.P / np.maximum(a[..., None], 1e-4), 0)
        arr = np.concatenate([np.clip(rgb, 0, 1), a[..., None]], -1)
        im = Image.fromarray((arr * 255 + 0.5).astype(np.uint8), "RGBA")
        # trim empty margins, keep a small border
        bbox = im.getchannel("A").point(lambda v: 255 if v > 3 else 0).getbbox()
        if bbox:
            pad = int(6 * self.s)
            bbox = (max(0, bbox[0] - pad), max(0, bbox[1] - pad), min(self.w, bbox[2] + pad),
                    min(self.h, bbox[3] + pad))
            im = im.crop(bbox)
        h = max(1, int(im.height * width / im.width))
        return im.resize((width, h), Image.LANCZOS)


# ---- the motifs (designed on an 800-px wide board; u = 800 / width scale) ------------------

def m_grass(M):
    s, r = M.s, M.r
    for k, col in enumerate((C("#1F5E50"), C("#2F8066"), C("#59A57A"), C("#8CCB94"))):
        polys = []
        for _ in range(9):
            x = 400 * s + r.normal(0, 110 * s)
            polys.append(blade_poly(x, 790 * s, -math.pi / 2 + r.normal(0, 0.25), r.uniform(380, 720) * s,
                                    r.uniform(26, 40) * s, r.normal(0, 0.7)))
        M.paint(M.polys(polys), col, shade=0.3, key="g%d" % k)
    M.paint(M.ellipses([(x, y, rr, rr) for x, y, rr in
                        ((560 * s, 180 * s, 16 * s), (600 * s, 110 * s, 10 * s), (530 * s, 60 * s, 7 * s))]),
            C("#BFE8DE"), shade=0.6, opacity=0.7, key="b")


def m_space(M):
    s = M.s
    cx, cy, R = 400 * s, 300 * s, 170 * s
    ring_back = M.ellipses([(cx, cy, R * 2.0, R * 0.55)]) - M.ellipses([(cx, cy, R * 1.55, R * 0.36)])
    ring_back = np.clip(ring_back, 0, 1)
    yy = np.arange(M.h)[:, None]
    M.paint(ring_back * (yy < cy), C("#C9A779"), shade=0.1, key="rb", rim=0.1)
    planet = M.ellipses([(cx, cy, R, R)])
    M.paint(planet, C("#D98C5F"), shade=0.7, vol=60, key="pl")
    bands = planet * smoothstep(0.45, 0.6, np.sin((yy - cy) / (24 * s) + M.cv.tex("bd", 80)[:, :] * 2) * 0.5 + 0.5)
    M.paint(bands, C("#A85B3C"), shade=0.4, vol=60, opacity=0.45, key="bd2", rim=0)
    M.paint(ring_back * (yy >= cy), C("#E6C896"), shade=0.1, key="rf", rim=0.1)
    M.paint(M.ellipses([(cx - R * 1.9, cy - R * 0.9, 34 * s, 34 * s)]), C("#C8D2E8"), shade=0.7, vol=20, key="moon")
    stars = M.polys([star_poly(x * s, y * s, 18 * s, 5 * s, 4) for x, y in ((700, 110), (90, 480), (660, 520))])
    M.glow(stars, C("#FFFFFF"), 2, 1.2)


def m_messy(M):
    s, r = M.s, M.r
    cols = [C("#F0AD4E"), C("#D9534F"), C("#5BC0DE"), C("#8FD694")]
    for k, col in enumerate(cols):
        cx, cy = 300 * s + k * 90 * s, 420 * s - k * 30 * s
        items = [(cx, cy, 110 * s - k * 18 * s, 95 * s - k * 15 * s)]
        for _ in range(26):
            a, d = r.uniform(0, 2 * math.pi), r.uniform(100, 230) * s
            rr = abs(r.normal(0, 9)) * s + 3 * s
            items.append((cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8, rr, rr))
        for _ in range(8):
            a = r.uniform(0, 2 * math.pi)
            items.append((cx + math.cos(a) * 95 * s, cy + math.sin(a) * 80 * s, 35 * s, 30 * s))
        m = M.ellipses(items)
        drips = M.lines([[(cx + dx * s, cy + 40 * s), (cx + dx * s, cy + r.uniform(120, 260) * s)]
                         for dx in r.uniform(-80, 80, 3)], 14 * s)
        M.paint(np.clip(m + drips, 0, 1), col, shade=0.35, key="m%d" % k)
    path = [(150 * s + t * 5 * s, 300 * s + math.sin(t * 0.7) * 70 * s + t * 1.2 * s) for t in range(100)]
    M.paint(M.lines([path], 6 * s), C("#EFEAE0"), shade=0, rim=0, key="sc")


def m_leather(M):
    s, r = M.s, M.r
    # a stitched leather tag with a brass eyelet and a cord
    poly = [(120 * s, 180 * s), (560 * s, 180 * s), (700 * s, 330 * s), (560 * s, 480 * s), (120 * s, 480 * s)]
    M.paint(M.polys([poly]), C("#8A5A36"), shade=0.5, vol=30, tex=0.18, key="lt")
    inner = [(150 * s, 210 * s), (550 * s, 210 * s), (660 * s, 330 * s), (550 * s, 450 * s), (150 * s, 450 * s), (150 * s, 210 * s)]
    pts = []
    for (x0, y0), (x1, y1) in zip(inner[:-1], inner[1:]):
        L = math.hypot(x1 - x0, y1 - y0)
        n = int(L / (24 * s))
        for i in range(n):
            t0, t1 = i / n, (i + 0.55) / n
            pts.append([(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0), (x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1)])
    M.paint(M.lines(pts, 7 * s), C("#E8D2A8"), shade=0.2, rim=0.1, key="st")
    M.paint(M.ellipses([(585 * s, 330 * s, 34 * s, 34 * s)]), C("#C9A13B"), shade=0.8, vol=10, key="ey")
    M.paint(M.ellipses([(585 * s, 330 * s, 17 * s, 17 * s)]), C("#3A2415"), shade=0, key="eh")
    cord = bezier((585 * s, 330 * s), (700 * s, 250 * s), (760 * s, 120 * s), (790 * s, 60 * s), 30)
    M.paint(M.lines([cord], 9 * s), C("#6B4A2E"), shade=0.3, key="cd")
    # embossed initial: a quill
    quill = leaf_poly(250 * s, 400 * s, -0.7, 260 * s, 60 * s, bend=0.1)
    M.paint(M.polys([quill]), C("#5E3B22"), shade=0.6, vol=6, opacity=0.7, key="q")


def m_rainbow(M):
    s, r = M.s, M.r
    cols = [C("#F28B82"), C("#F7B267"), C("#F6E27A"), C("#9BD68B"), C("#7FC8E8"), C("#A99BE0")]
    cx, cy = 400 * s, 420 * s
    yy, xx = np.mgrid[0:M.h, 0:M.w].astype(np.float32)
    d = np.hypot(xx - cx, yy - cy)
    for i, col in enumerate(cols):
        R0 = 340 * s - i * 34 * s
        band = ((d < R0) & (d > R0 - 36 * s) & (yy < cy)).astype(np.float32)
        M.paint(band, col, shade=0.15, rim=0.35, tex=0.15, key="rb%d" % i)
    for cx2 in (110 * s, 690 * s):
        items = [(cx2 + dx * s, 400 * s + dy * s, rr * s, rr * 0.8 * s) for dx, dy, rr in
                 ((-60, 10, 60), (10, -20, 78), (80, 10, 60), (20, 30, 70))]
        M.paint(M.ellipses(items), C("#FFFFFF"), shade=0.5, vol=25, rim=0.1, key="cl")


def m_sunny(M):
    s, r = M.s, M.r
    cx, cy = 400 * s, 360 * s
    rays = []
    for k in range(14):
        a = k * 2 * math.pi / 14
        rays.append(leaf_poly(cx + math.cos(a) * 170 * s, cy + math.sin(a) * 170 * s, a, 150 * s, 60 * s, bend=0.15))
    M.paint(M.polys(rays), C("#F7B34C"), shade=0.3, key="ry")
    M.paint(M.ellipses([(cx, cy, 180 * s, 180 * s)]), C("#FBC94A"), shade=0.6, vol=50, key="sn")
    M.paint(M.ellipses([(cx - 60 * s, cy + 40 * s, 22 * s, 16 * s), (cx + 60 * s, cy + 40 * s, 22 * s, 16 * s)]),
            C("#F59A7A"), shade=0, rim=0, opacity=0.6, soft=6, key="ch")
    eyes = M.lines([[(cx - 80 * s + t * 3 * s, cy - 30 * s - math.sin(t / 40 * math.pi) * 14 * s) for t in range(41)],
                    [(cx + 40 * s + t * 3 * s, cy - 30 * s - math.sin(t / 40 * math.pi) * 14 * s) for t in range(41)],
                    [(cx - 60 * s + t * 3 * s, cy + 60 * s + math.sin(t / 40 * math.pi) * 24 * s) for t in range(41)]],
                   9 * s)
    M.paint(eyes, C("#8A4A12"), shade=0, rim=0, key="ey")
    cloud = [(560 * s + dx * s, 600 * s + dy * s, rr * s, rr * 0.75 * s) for dx, dy, rr in
             ((-70, 10, 60), (0, -25, 80), (80, 10, 62), (10, 30, 70))]
    M.paint(M.ellipses(cloud), C("#FFFFFF"), shade=0.5, vol=25, rim=0.15, key="cl")


def m_winter(M):
    s, r = M.s, M.r
    body = [(400 * s, 620 * s, 190 * s, 170 * s), (400 * s, 360 * s, 140 * s, 125 * s), (400 * s, 160 * s, 100 * s, 95 * s)]
    for i, b in enumerate(body):
        M.paint(M.ellipses([b]), C("#F7FAFD"), shade=0.55, vol=40, rim=0.3, key="b%d" % i)
    M.paint(M.polys([[(290 * s, 90 * s), (510 * s, 90 * s), (480 * s, -60 * s), (320 * s, -60 * s)]]) +
            M.ellipses([(400 * s, 95 * s, 150 * s, 22 * s)]), C("#2E3B55"), shade=0.4, key="hat")
    scarf = M.polys([[(290 * s, 245 * s), (510 * s, 245 * s), (505 * s, 290 * s), (295 * s, 290 * s)],
                     [(430 * s, 270 * s), (480 * s, 270 * s), (500 * s, 420 * s), (445 * s, 425 * s)]])
    M.paint(np.clip(scarf, 0, 1), C("#D6453D"), shade=0.4, key="sc")
    M.paint(M.ellipses([(365 * s, 140 * s, 13 * s, 13 * s), (435 * s, 140 * s, 13 * s, 13 * s),
                        (400 * s, 330 * s, 12 * s, 12 * s), (400 * s, 390 * s, 12 * s, 12 * s),
                        (400 * s, 560 * s, 13 * s, 13 * s)]), C("#2B2B33"), shade=0.3, key="ey")
    M.paint(M.polys([[(400 * s, 165 * s), (400 * s, 195 * s), (500 * s, 185 * s)]]), C("#F08A24"), shade=0.3, key="ns")
    arms = M.lines([[(270 * s, 340 * s), (120 * s, 230 * s), (90 * s, 180 * s)], [(130 * s, 240 * s), (80 * s, 250 * s)],
                    [(530 * s, 340 * s), (680 * s, 250 * s), (720 * s, 200 * s)], [(670 * s, 256 * s), (720 * s, 270 * s)]], 12 * s)
    M.paint(arms, C("#6B4A2E"), shade=0.2, key="ar")


def m_cherry(M):
    s, r = M.s, M.r
    pts = bezier((780 * s, 120 * s), (560 * s, 160 * s), (300 * s, 300 * s), (60 * s, 520 * s), 50)
    br = []
    for i in range(len(pts) - 1):
        br.append(M.lines([[tuple(pts[i]), tuple(pts[i + 1])]], (22 - 14 * i / len(pts)) * s))
    twigs = [bezier(pts[k], pts[k] + (r.normal(0, 40) * s, -120 * s), pts[k] + (r.normal(0, 60) * s, -180 * s),
                    pts[k] + (r.normal(0, 80) * s, -220 * s), 20) for k in (12, 26, 38)]
    m = np.clip(sum(br) + M.lines([[tuple(q) for q in t] for t in twigs], 8 * s), 0, 1)
    M.paint(m, C("#5A3B36"), shade=0.3, tex=0.2, key="br")
    spots = [tuple(pts[k]) for k in range(4, 50, 5)] + [tuple(t[-1]) for t in twigs] + [tuple(t[12]) for t in twigs]
    for ci, col in enumerate((C("#F4A7B9"), C("#F8C8D4"), C("#EE8FA8"))):
        petals, cents = [], []
        for (x, y) in spots[ci::3]:
            cx, cy = x + r.normal(0, 20 * s), y + r.normal(0, 20 * s)
            R = r.uniform(38, 56) * s
            a0 = r.uniform(0, 6.28)
            for k in range(5):
                a = a0 + k * 2 * math.pi / 5
                petals.append((cx + math.cos(a) * R * 0.55, cy + math.sin(a) * R * 0.55, R * 0.45, R * 0.45))
            cents.append((cx, cy, R * 0.17, R * 0.17))
        M.paint(M.ellipses(petals), col, shade=0.3, rim=0.35, key="pt%d" % ci)
        M.paint(M.ellipses(cents), C("#C2456B"), shade=0.2, key="ct")


def splash(M, cols, strokes=True):
    s, r = M.s, M.r
    for k, col in enumerate(cols):
        cx, cy = (200 + k * 170) * s + r.normal(0, 30) * s, (200 + r.normal(0, 40)) * s
        items = [(cx, cy, r.uniform(90, 140) * s, r.uniform(60, 100) * s)]
        for _ in range(10):
            a = r.uniform(0, 2 * math.pi)
            items.append((cx + math.cos(a) * 90 * s, cy + math.sin(a) * 60 * s, 40 * s, 30 * s))
        for _ in range(30):
            a, d = r.uniform(0, 2 * math.pi), r.uniform(130, 260) * s
            rr = abs(r.normal(0, 8)) * s + 3 * s
            items.append((cx + math.cos(a) * d, cy + math.sin(a) * d * 0.6, rr, rr))
        m = M.ellipses(items)
        if strokes:
            pts = wander_path(r, cx - 200 * s, cy + r.normal(0, 40) * s, r.normal(0, 0.2), 420 * s, 8 * s, 0.04)
            m = np.clip(m + M.lines([[tuple(p) for p in pts]], 42 * s) * smoothstep(0.3, 0.6, M.cv.tex("br%d" % k, 4, 2) + 0.1), 0, 1)
        M.paint(m, col, shade=0.45, vol=14, key="sp%d" % k)


def m_paint(M):
    splash(M, [C("#2F9C95"), C("#F6C445"), C("#F28F6B"), C("#3D5A98")])


def m_dark_paint2(M):
    splash(M, [C("#2E7D4F"), C("#B8312F"), C("#5BA36B"), C("#D9534F")])


def m_oil(M):
    s, r = M.s, M.r
    board = M.ellipses([(400 * s, 330 * s, 380 * s, 280 * s)]) - M.ellipses([(560 * s, 430 * s, 55 * s, 45 * s)])
    M.paint(np.clip(board, 0, 1), C("#D8B07A"), shade=0.5, vol=30, tex=0.15, key="pb")
    cols = [C("#7BA7D9"), C("#E8B85A"), C("#D98973"), C("#8DBF9A"), C("#B39DDB"), C("#F5F0E6")]
    for k, col in enumerate(cols):
        a = -2.6 + k * 0.62
        x, y = 400 * s + math.cos(a) * 250 * s, 330 * s + math.sin(a) * 170 * s
        items = [(x + r.normal(0, 14) * s, y + r.normal(0, 10) * s, r.uniform(40, 55) * s, r.uniform(32, 44) * s) for _ in range(3)]
        M.paint(M.ellipses(items), col, shade=0.8, vol=8, key="d%d" % k)
    brush = M.lines([[(120 * s, 560 * s), (520 * s, 300 * s)]], 20 * s)
    M.paint(brush, C("#6B4A2E"), shade=0.4, key="bh")
    M.paint(M.polys([leaf_poly(510 * s, 306 * s, -0.58, 110 * s, 46 * s)]), C("#3A3A48"), shade=0.4, key="bt")
    M.paint(M.polys([leaf_poly(590 * s, 255 * s, -0.58, 60 * s, 40 * s)]), C("#D98973"), shade=0.5, key="bp")


def m_sea(M):
    s, r = M.s, M.r
    # a starfish and a small shell
    star = star_poly(360 * s, 360 * s, 300 * s, 120 * s, 5, rot=-math.pi / 2 + 0.2)
    M.paint(M.polys([star]), C("#E98A4F"), shade=0.7, vol=30, tex=0.2, key="sf")
    dots = []
    for k in range(160):
        a, d = r.uniform(0, 2 * math.pi), r.uniform(0, 260) * s
        dots.append((360 * s + math.cos(a) * d, 360 * s + math.sin(a) * d, 7 * s, 7 * s))
    M.paint(M.ellipses(dots) * M.polys([star]), C("#F7C59F"), shade=0.5, vol=3, key="sd")


def m_lila(M):
    s, r = M.s, M.r
    stars = [(560, 240, 220), (250, 160, 120), (340, 470, 150), (650, 560, 90), (120, 400, 70)]
    for i, (x, y, R) in enumerate(stars):
        m = M.polys([star_poly(x * s, y * s, R * s, R * 0.22 * s, 4)])
        M.glow(m, C("#E6D4FF"), 20, 0.7)
        M.paint(m, C("#A77BDB") if i % 2 else C("#C7A6F0"), shade=0.6, vol=10, key="st%d" % i)
    dots = [(r.uniform(50, 750) * s, r.uniform(50, 650) * s, r.uniform(4, 9) * s, 0) for _ in range(30)]
    dm = M.ellipses([(x, y, rr, rr) for x, y, rr, _ in dots])
    M.glow(dm, C("#F4EAFF"), 6, 0.9)
    M.paint(dm, C("#FFFFFF"), shade=0, rim=0, key="dt")


def m_water(M):
    s, r = M.s, M.r
    pad = M.ellipses([(380 * s, 420 * s, 340 * s, 170 * s)])
    notch = M.polys([[(380 * s, 420 * s), (720 * s, 300 * s), (740 * s, 380 * s)]])
    M.paint(np.clip(pad - notch, 0, 1), C("#3E8C5A"), shade=0.5, vol=30, tex=0.2, key="pd")
    veins = M.lines([[(380 * s, 420 * s), (380 * s + math.cos(a) * 320 * s, 420 * s + math.sin(a) * 160 * s)]
                     for a in np.linspace(0, 2 * math.pi, 14)[1:-2]], 4 * s) * np.clip(pad - notch, 0, 1)
    M.paint(veins, C("#7CC08A"), shade=0, rim=0, opacity=0.6, key="vn")
    # water lily: layered pointed petals
    for layer, (col, R, n) in enumerate(((C("#F3C6D8"), 190, 9), (C("#F8DCE8"), 150, 8), (C("#FFF1F6"), 105, 7))):
        petals = []
        for k in range(n):
            a = -math.pi + (k + 0.5) * math.pi / n + (0.12 if layer == 1 else 0)
            petals.append(leaf_poly(380 * s, 360 * s, a, R * s, R * 0.42 * s))
        M.paint(M.polys(petals), col, shade=0.5, vol=12, rim=0.3, key="lp%d" % layer)
    M.paint(M.ellipses([(380 * s, 350 * s, 40 * s, 26 * s)]), C("#F2C14E"), shade=0.5, key="lc")


def m_block(M):
    s, r = M.s, M.r
    ink = C("#2F4B7C")
    red = C("#C8553D")
    im, d = M.new()
    cx, cy, h = 230 * s, 330 * s, 200 * s
    d.ellipse([cx - h * 0.8, cy - h * 0.8, cx + h * 0.8, cy + h * 0.8], outline=255, width=int(22 * s))
    m1 = np.asarray(im, np.float32) / 255.0
    m1 = np.clip(m1 + M.polys([leaf_poly(cx, cy, k * math.pi / 4, h * 0.62, h * 0.25) for k in range(8)]), 0, 1)
    cx2 = 560 * s
    m2 = M.polys([[(cx2, cy - h * 0.55), (cx2 + h * 0.55, cy), (cx2, cy + h * 0.55), (cx2 - h * 0.55, cy)]])
    m2 = np.clip(m2 + M.ellipses([(cx2 + math.cos(a) * h * 0.75, cy + math.sin(a) * h * 0.75, 20 * s, 20 * s)
                                  for a in np.arange(4) * math.pi / 2 + math.pi / 4]), 0, 1)
    for m, col, key in ((m1, ink, "b1"), (m2, red, "b2")):
        cover = smoothstep(0.2, 0.5, M.cv.tex(key, 6, 3) * 0.5 + M.cv.tex(key + "c", 40, 3) * 0.5 + 0.12)
        M.paint(m * cover, col, shade=0, rim=0.1, tex=0.15, key=key)


def m_hearts(M):
    s, r = M.s, M.r
    for i, (x, y, R, rot, col) in enumerate(((300, 420, 520, -0.25, C("#E65A78")), (600, 300, 340, 0.3, C("#F28CA0")),
                                            (560, 620, 220, 0.1, C("#F6B3C0")))):
        M.paint(M.polys([heart_poly(x * s, y * s, R * s, rot)]), col, shade=0.55, vol=30, rim=0.3, key="h%d" % i)


def m_bird(M):
    s, r = M.s, M.r
    # a long branch across the picture with leaves; a round little bird sits on its right part
    pts = bezier((0, 300 * s), (260 * s, 270 * s), (520 * s, 330 * s), (800 * s, 250 * s), 80)
    segs = [M.lines([[tuple(pts[i]), tuple(pts[i + 2])]], (14 - 6 * i / 80) * s) for i in range(0, 78)]
    M.paint(np.clip(sum(segs), 0, 1), C("#6B4A2E"), shade=0.3, tex=0.2, key="br")
    for ci, col in enumerate((C("#7DB36A"), C("#A6CF87"), C("#5E9457"))):
        leaves = []
        for k in range(4 + ci, 75, 9):
            x, y = pts[k]
            if 520 * s < x < 690 * s:
                continue
            side = 1 if (k // 3) % 2 else -1
            a = -0.4 + side * 1.1 + r.normal(0, 0.2)
            leaves.append(leaf_poly(x, y, a, r.uniform(34, 50) * s, r.uniform(14, 20) * s, bend=0.15 * side))
        M.paint(M.polys(leaves), col, shade=0.4, vol=6, key="lf%d" % ci)
    bx, by = 610 * s, 205 * s
    tail = M.polys([[(bx - 50 * s, by + 20 * s), (bx - 120 * s, by + 5 * s), (bx - 110 * s, by + 45 * s)]])
    M.paint(tail, C("#3E7CB1"), shade=0.3, key="tl")
    body = M.ellipses([(bx, by, 72 * s, 60 * s)])
    M.paint(body, C("#5DA3D9"), shade=0.6, vol=25, key="bd")
    belly = M.ellipses([(bx + 18 * s, by + 22 * s, 46 * s, 34 * s)]) * body
    M.paint(belly, C("#F6D7A7"), shade=0.4, vol=15, rim=0, key="bl")
    wing = M.polys([leaf_poly(bx - 40 * s, by - 5 * s, 0.35, 80 * s, 40 * s, bend=0.2)])
    M.paint(wing, C("#3E7CB1"), shade=0.5, vol=8, key="wg")
    M.paint(M.polys([[(bx + 66 * s, by - 22 * s), (bx + 100 * s, by - 12 * s), (bx + 66 * s, by - 2 * s)]]),
            C("#F2A93B"), shade=0.3, key="bk")
    M.paint(M.ellipses([(bx + 40 * s, by - 22 * s, 8 * s, 8 * s)]), C("#1E1E24"), shade=0, key="ey")
    M.paint(M.ellipses([(bx + 42 * s, by - 24 * s, 2.5 * s, 2.5 * s)]), C("#FFFFFF"), shade=0, rim=0, key="eh")
    M.paint(M.ellipses([(bx + 30 * s, by + 2 * s, 10 * s, 7 * s)]), C("#F59A9A"), shade=0, rim=0, opacity=0.6, soft=3, key="ck")
    legs = M.lines([[(bx - 5 * s, by + 55 * s), (bx - 8 * s, by + 75 * s)], [(bx + 15 * s, by + 55 * s), (bx + 14 * s, by + 75 * s)]], 4 * s)
    M.paint(legs, C("#C98A3E"), shade=0, key="lg")


def sprig(M, cols, stem):
    s, r = M.s, M.r
    pts = bezier((400 * s, 790 * s), (380 * s, 560 * s), (450 * s, 330 * s), (400 * s, 40 * s), 40)
    M.paint(M.lines([[tuple(p) for p in pts]], 10 * s), stem, shade=0.2, key="st")
    for ci, col in enumerate(cols):
        leaves = []
        for k in range(3 + ci, 38, 3):
            tang = math.atan2(pts[k][1] - pts[k - 1][1], pts[k][0] - pts[k - 1][0])
            side = 1 if (k // 3) % 2 else -1
            L = (1 - k / 40) * 220 * s + 70 * s
            leaves.append(leaf_poly(pts[k][0], pts[k][1], tang + side * 0.9, L, L * 0.34, bend=0.2 * side))
        M.paint(M.polys(leaves), col, shade=0.45, vol=10, key="lf%d" % ci)


def m_texture1(M):
    sprig(M, [C("#3E9A7E"), C("#6FC2A2"), C("#A3DCC4")], C("#2E6E5C"))


def m_texture2(M):
    sprig(M, [C("#8A6244"), C("#B38B66"), C("#6E4A32")], C("#5A3E2A"))


def m_diamond(M):
    s = M.s
    x, y, R = 400 * s, 420 * s, 360 * s
    col = C("#A9D8FF")
    top, girdle, tip = y - R * 0.45, y - R * 0.1, y + R * 0.75
    xs = np.linspace(x - R, x + R, 7)
    tx = np.linspace(x - R * 0.55, x + R * 0.55, 5)
    M.paint(M.polys([[(x - R, girdle), (tx[0], top), (tx[4], top), (x + R, girdle), (x, tip)]]),
            col * 0.7, shade=0, rim=0, soft=0.6, key="base")
    facets = [([(x - R, girdle), (tx[0], top), (tx[1], top), (xs[1], girdle)], 0.8)]
    for i in range(4):
        facets.append(([(tx[i], top), (tx[i + 1], top), ((tx[i] + tx[i + 1]) / 2, girdle)], 0.95 - 0.13 * i))
    facets.append(([(x + R, girdle), (tx[4], top), (tx[3], top), (xs[5], girdle)], 0.45))
    for i in range(4):
        facets.append(([(tx[i], top), ((tx[i] + tx[i + 1]) / 2, girdle), (xs[i + 1], girdle)], 0.6 + 0.1 * (i % 2)))
    for i in range(6):
        facets.append(([(xs[i], girdle), (xs[i + 1], girdle), (x, tip)], 0.3 + 0.13 * ((i * 3) % 5)))
    for k, (poly, shade) in enumerate(facets):
        M.paint(M.polys([poly]), np.clip(col * (0.45 + 0.7 * shade), 0, 1), shade=0.15, vol=8, rim=0.15,
                soft=0.6, key="f%d" % (k % 4))
    im, d = M.new()
    for poly, _ in facets:
        d.line(poly + [poly[0]], fill=255, width=max(1, int(3 * s)))
    M.glow(np.asarray(im, np.float32) / 255.0, C("#F4FBFF"), 0.5, 0.6)
    M.glow(M.polys([star_poly(x - R * 0.3, top + R * 0.08, 90 * s, 12 * s, 4)]), C("#FFFFFF"), 2, 1.2)


def m_xmas(M):
    s, r = M.s, M.r
    # fir sprig across the top, three baubles hanging on threads of different lengths
    pts = bezier((0, 40 * s), (260 * s, 80 * s), (540 * s, 20 * s), (800 * s, 60 * s), 60)
    needles = []
    for k in range(1, 60):
        tang = math.atan2(pts[k][1] - pts[k - 1][1], pts[k][0] - pts[k - 1][0])
        for side in (-1, 1):
            a = tang + side * 0.8 + r.normal(0, 0.1)
            needles.append([tuple(pts[k]), (pts[k][0] + math.cos(a) * 55 * s, pts[k][1] + math.sin(a) * 55 * s)])
    M.paint(M.lines(needles, 7 * s), C("#2E6A48"), shade=0.2, key="nd")
    for i, (x, L, R, col) in enumerate(((220, 260, 110, C("#C0392B")), (470, 420, 90, C("#D4A537")),
                                       (680, 200, 80, C("#B03A6E")))):
        x *= s
        L *= s
        R *= s
        M.paint(M.lines([[(x, 50 * s), (x, L - R)]], 4 * s), C("#C9B27C"), shade=0, rim=0, key="th")
        M.paint(M.polys([[(x - R * 0.25, L - R * 1.12), (x + R * 0.25, L - R * 1.12), (x + R * 0.25, L - R * 0.9),
                          (x - R * 0.25, L - R * 0.9)]]), C("#C9B27C"), shade=0.5, vol=4, key="cp")
        ball = M.ellipses([(x, L, R, R)])
        M.paint(ball, col, shade=0.85, vol=R / s * 0.5, key="bb%d" % i)
        stripe = ball * M.ellipses([(x, L, R * 1.1, R * 0.22)])
        M.paint(stripe, C("#F3E6C4"), shade=0.5, vol=R / s * 0.4, opacity=0.85, key="bs")
        M.glow(M.ellipses([(x - R * 0.35, L - R * 0.4, R * 0.14, R * 0.1)]), C("#FFFFFF"), 4, 1.0)


HEADERS = {
    "Theme Grass": (m_grass, 1.0), "Theme Space": (m_space, 0.85), "Theme Messy": (m_messy, 0.9),
    "Theme Leather": (m_leather, 0.8), "Theme Rainbow": (m_rainbow, 0.6), "Theme Sunny": (m_sunny, 0.9),
    "Theme Winter": (m_winter, 1.0), "Theme Cherry Blossom": (m_cherry, 0.8), "Theme Paint": (m_paint, 0.6),
    "Theme Light Paint2": (m_oil, 0.85), "Theme Dark Paint2": (m_dark_paint2, 0.6), "Theme Sea": (m_sea, 0.9),
    "Theme Lila": (m_lila, 0.9), "Theme Water Shadow": (m_water, 0.8), "Theme Block": (m_block, 0.8),
    "Theme Hearts": (m_hearts, 1.0), "Theme Happy Bird": (m_bird, 0.45), "Theme Texture1": (m_texture1, 1.0),
    "Theme Texture2": (m_texture2, 1.0), "Theme Diamonds": (m_diamond, 1.0), "Theme X-mas": (m_xmas, 0.85),
}


def header(name, width):
    """The header picture of a theme as a PIL RGBA image `width` pixels wide (or None)."""
    if name not in HEADERS:
        return None
    fn, aspect = HEADERS[name]
    board = max(2 * width, 400)
    M = Motif(name, board, int(board * aspect))
    fn(M)
    return M.result(width)

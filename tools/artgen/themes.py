"""The page artwork of every picture theme.

Each painter paints one tablet spread (two portrait pages side by side) onto a Canvas; the
generator cuts it into the left and right page pictures and scales it for the full-screen
background and the thumbnail. Strong motifs live near the outer edges of the spread; the
writing area in the middle of each page stays calm, and the spine stays quiet because the
rings and page shadows are drawn there.
"""
import math

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage as ndi

from paint import (blur, bezier, blade_poly, bristle_stroke, composite_layer, ellipse_mask,
                   gradient_v, heart_poly, hexrgb, impasto, leaf_poly, mix, multiply, over, paper,
                   polygon_mask, screen, smoothstep, star_poly, wander_path, watercolor)

C = hexrgb


# ---- placement helpers --------------------------------------------------------------------

def outer_dist(cv, x, y):
    """Distance (fraction of height) from a point to the nearest outer edge of the spread."""
    return min(x, cv.w - x, y, cv.h - y) / cv.h


def edge_points(cv, n, band, min_gap=0.0, rng=None, sides="ltrb", spine_gap=0.12):
    """n points, denser towards the outer edges (within `band` of them), spaced at least
    min_gap (fraction of height) apart."""
    rng = rng or cv.rng
    pts = []
    tries = 0
    while len(pts) < n and tries < n * 400:
        tries += 1
        x, y = rng.random() * cv.w, rng.random() * cv.h
        ds = []
        if "l" in sides:
            ds.append(x)
        if "r" in sides:
            ds.append(cv.w - x)
        if "t" in sides:
            ds.append(y)
        if "b" in sides:
            ds.append(cv.h - y)
        d = min(ds) / cv.h
        if abs(x - cv.w / 2) / cv.h < spine_gap:
            continue
        if rng.random() > (1 - d / band) ** 1.5 if d < band else True:
            continue
        if min_gap and any((x - px) ** 2 + (y - py) ** 2 < (min_gap * cv.h) ** 2 for px, py in pts):
            continue
        pts.append((x, y))
    return pts


def calm_points(cv, n, rng=None):
    rng = rng or cv.rng
    return [(rng.random() * cv.w, rng.random() * cv.h) for _ in range(n)]


def vignette(cv, strength, band=0.35):
    """Darken (strength > 0) towards the outer edges."""
    w = cv.edge_weight(band)
    cv.img *= (1 - strength * w)[..., None]


def dark_base(cv, top, bottom, tex=0.08, cell=260):
    cv.img[:] = gradient_v(cv.h, cv.w, [(0, top), (1, bottom)])
    n = cv.tex("dbase", cell, 5)
    g = cv.tex("grain", 1.6, 2)
    cv.img *= (1 + (n[..., None] - 0.5) * tex * 2 + (g[..., None] - 0.5) * 0.05)


def light_paper(cv, base, mottle=0.045):
    paper(cv, base, mottle=mottle, grain=0.03, fibers=0.02)


def draw_mask(cv):
    im = Image.new("L", (cv.w, cv.h), 0)
    return im, ImageDraw.Draw(im)


def arr(im):
    return np.asarray(im, np.float32) / 255.0


def glow(cv, pts, radius, color, strength):
    im = Image.new("L", (cv.w, cv.h), 0)
    d = ImageDraw.Draw(im)
    for (x, y, r) in pts:
        d.ellipse([x - r, y - r, x + r, y + r], fill=255)
    m = blur(arr(im), radius * cv.s)
    screen(cv.img, color, m * strength)


def symmetric_tree(d, x, y, angle, length, depth, width, spread, shrink, rng, leaves, fill=255):
    """A mirror-symmetric branching tree (both sides use the same random choices)."""
    def branch(x, y, a, l, dep, wdt, mirror_ops):
        x2 = x + math.cos(a) * l
        y2 = y + math.sin(a) * l
        d.line([(x, y), (x2, y2)], fill=fill, width=max(1, int(wdt)))
        if dep == 0:
            leaves.append((x2, y2, a))
            return
        for k, (da, sh) in enumerate(mirror_ops[dep]):
            branch(x2, y2, a + da, l * sh, dep - 1, wdt * 0.68, mirror_ops)
            branch(x2, y2, a - da if k >= 0 else a, l * sh, dep - 1, wdt * 0.68, mirror_ops)

    ops = {}
    for dep in range(depth + 1):
        ops[dep] = [(spread * rng.uniform(0.7, 1.2), shrink * rng.uniform(0.85, 1.05))]
    # main trunk is straight; the pairs of branches mirror each other
    branch(x, y, angle, length, depth, width, ops)


# ---- the painters ---------------------------------------------------------------------------

def grass(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#0B2A33"), C("#06161C"), tex=0.1)
    # light falling through the water from above
    x, y = cv.grid()
    beams = np.zeros((cv.h, cv.w), np.float32)
    for i in range(7):
        x0 = r.uniform(0, cv.w)
        slope = r.uniform(0.15, 0.35)
        wdt = r.uniform(60, 180) * s
        dd = np.abs((x - x0) - (y * slope))
        beams += np.exp(-(dd / wdt) ** 2) * r.uniform(0.3, 1)
    beams *= np.clip(1 - y / cv.h, 0, 1) ** 1.5
    screen(cv.img, C("#4FA3A0"), beams * 0.09)
    watercolor(cv, cv.edge_weight(0.3) * cv.tex("gw", 300), C("#1E5A52"), 0.5, mode="over",
               rough=30, key="gw2", cell=200)
    # sea grass: back layer dark, front layer lighter, rising from the bottom edge
    for layer, (col, hmin, hmax, n, wd) in enumerate([
            (C("#12463F"), 0.10, 0.32, 70, 34), (C("#2C7A5E"), 0.06, 0.22, 60, 30),
            (C("#5BA37A"), 0.04, 0.14, 45, 24)]):
        im, d = draw_mask(cv)
        for _ in range(n):
            bx = r.uniform(0, cv.w)
            if abs(bx - cv.w / 2) < 0.12 * cv.h:
                continue
            edge = min(bx, cv.w - bx) / cv.h
            tall = hmax * (1.6 if edge < 0.12 else 1.0)
            L = r.uniform(hmin, tall) * cv.h
            a = -math.pi / 2 + r.normal(0, 0.18)
            d.polygon(blade_poly(bx, cv.h + 10 * s, a, L, wd * s * r.uniform(0.6, 1.2),
                                 r.normal(0, 0.6)), fill=255)
        # blades climbing up the outer sides
        for side in (0, 1):
            for _ in range(n // 6):
                by = r.uniform(0.45, 1.0) * cv.h
                bx = -5 * s if side == 0 else cv.w + 5 * s
                a = (-math.pi / 2 + 0.9 if side == 0 else -math.pi / 2 - 0.9) + r.normal(0, 0.2)
                d.polygon(blade_poly(bx, by, a, r.uniform(0.08, 0.2) * cv.h, wd * s,
                                     r.normal(0, 0.5) - (0.4 if side == 0 else -0.4)), fill=255)
        watercolor(cv, arr(im), col, 0.85, mode="over", rough=2, edge=0.4, key="gb%d" % layer,
                   cell=60)
    # drifting particles
    pts = [(x_, y_, r.uniform(1.5, 4) * s) for x_, y_ in calm_points(cv, 260)]
    glow(cv, pts, 2, C("#9FD8C8"), 0.5)


def space(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#0A0D24"), C("#05060F"), tex=0.12)
    e = cv.edge_weight(0.5) ** 1.3
    for key, col, op in (("n1", C("#5B2C83"), 0.55), ("n2", C("#1F4E8C"), 0.5),
                         ("n3", C("#B0417A"), 0.35), ("n4", C("#2A8C9A"), 0.3)):
        m = smoothstep(0.4, 0.85, cv.tex(key, 520, 4)) * (0.08 + e * 1.1)
        watercolor(cv, np.clip(m, 0, 1), col, op, mode="screen", rough=40, edge=0.25, pigment=0.5,
                   key=key + "w", cell=260, bbox=False)
    # dust lanes
    dust = smoothstep(0.55, 0.8, cv.tex("dust", 120, 5)) * e
    cv.img *= (1 - 0.35 * dust)[..., None]
    # stars: a fine field everywhere (dim in the middle) and bright ones near the edges
    n = int(2600 * s * s * 4) if s < 1 else 2600
    ys = r.random(n) * cv.h
    xs = r.random(n) * cv.w
    mag = r.random(n) ** 3
    im = Image.new("L", (cv.w, cv.h), 0)
    d = ImageDraw.Draw(im)
    for x, y, m_ in zip(xs, ys, mag):
        dd = outer_dist(cv, x, y)
        k = 0.45 + 0.55 * (1 - min(dd / 0.3, 1))
        rad = (0.7 + 1.6 * m_) * s
        d.ellipse([x - rad, y - rad, x + rad, y + rad], fill=int(255 * k * (0.4 + 0.6 * m_)))
    st = arr(im)
    screen(cv.img, C("#FFFFFF"), st)
    screen(cv.img, C("#BFD4FF"), blur(st, 3 * s) * 1.5)
    # a few bright stars with spikes near the edges
    im = Image.new("L", (cv.w, cv.h), 0)
    d = ImageDraw.Draw(im)
    for x, y in edge_points(cv, 26, 0.25, 0.05):
        L = r.uniform(18, 46) * s
        d.line([(x - L, y), (x + L, y)], fill=200, width=max(1, int(1.5 * s)))
        d.line([(x, y - L), (x, y + L)], fill=200, width=max(1, int(1.5 * s)))
        rr = 3.2 * s
        d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=255)
    sp = arr(im)
    screen(cv.img, C("#FFFFFF"), blur(sp, 0.8 * s))
    screen(cv.img, C("#9FB8FF"), blur(sp, 9 * s) * 1.2)


def dark_spots(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#1A1D24"), C("#111318"), tex=0.09)
    cols = [C("#2F6F73"), C("#A8843A"), C("#8A3F55"), C("#3B4F8C"), C("#5E7F4A")]
    for ci, col in enumerate(cols):
        items = []
        for x, y in edge_points(cv, 16, 0.28, 0.05):
            rad = r.uniform(18, 80) * s
            items.append((x, y, rad, rad * r.uniform(0.9, 1.1)))
        m = ellipse_mask(cv.w, cv.h, items)
        screen(cv.img, col, blur(m, 18 * s) * 0.35)
        watercolor(cv, m, col, 0.8, mode="over", rough=4, edge=0.9, key="ds%d" % ci, cell=30)
    # a sprinkle of small dots over the whole page, quiet
    items = [(x, y, r.uniform(3, 8) * s, r.uniform(3, 8) * s) for x, y in calm_points(cv, 90)]
    watercolor(cv, ellipse_mask(cv.w, cv.h, items), C("#6E7380"), 0.35, mode="over", rough=1.5,
               edge=0.5, key="dsd", cell=10)
    vignette(cv, 0.15)


def tree_pattern(cv, dark):
    s, r = cv.s, cv.rng
    if dark:
        dark_base(cv, C("#0F2622"), C("#0A1A17"), tex=0.1)
        ink, faint = C("#C9A45A"), C("#1C3A34")
    else:
        light_paper(cv, C("#F3EEE2"))
        ink, faint = C("#5F8A7A"), C("#DCE5DA")
    # a faint repeat of small trees over the whole page
    im, d = draw_mask(cv)
    leaves = []
    step = 230 * s
    for j in range(int(cv.h / step) + 2):
        for i in range(int(cv.w / step) + 2):
            x = i * step + (step / 2 if j % 2 else 0)
            y = j * step + step * 0.35
            symmetric_tree(d, x, y, -math.pi / 2, 34 * s, 3, 3 * s, 0.5, 0.72, np.random.default_rng(7),
                           leaves)
    for (x, y, a) in leaves:
        d.ellipse([x - 5 * s, y - 5 * s, x + 5 * s, y + 5 * s], fill=255)
    m = arr(im)
    if dark:
        over(cv.img, faint, blur(m, 0.8 * s) * 0.5)
    else:
        multiply(cv.img, faint, blur(m, 0.8 * s) * 0.7)
    # bold symmetric trees along the outer edges (a border of tree ornaments)
    im, d = draw_mask(cv)
    leaves = []
    xs = np.arange(110 * s, cv.w, 250 * s)
    for x in xs:
        if abs(x - cv.w / 2) < 0.14 * cv.h:
            continue
        tr = np.random.default_rng(int(x) % 5 + 11)
        # taller trees towards the outer corners
        k = 1 - min(abs(x - cv.w / 2) / (cv.w / 2), 1)
        size = 1.1 - 0.45 * k
        symmetric_tree(d, x, cv.h - 20 * s, -math.pi / 2, 100 * s * size, 5, 12 * s * size, 0.42, 0.76, tr, leaves)
        symmetric_tree(d, x + 125 * s, 14 * s, math.pi / 2, 64 * s * size, 4, 8 * s, 0.5, 0.74, tr, leaves)
    # a mirrored vine of paired leaves running up the outer sides
    for xside, sgn in ((26 * s, 1), (cv.w - 26 * s, -1)):
        d.line([(xside, 0.18 * cv.h), (xside, 0.82 * cv.h)], fill=255, width=max(1, int(4 * s)))
        for yy in np.arange(0.19 * cv.h, 0.81 * cv.h, 46 * s):
            for side in (-1, 1):
                d.polygon(leaf_poly(xside, yy, -math.pi / 2 + side * sgn * 0.9, 34 * s, 14 * s), fill=255)
    for (x, y, a) in leaves:
        L = 22 * s
        d.polygon(leaf_poly(x, y, a, L, L * 0.55), fill=255)
        bx, by = x + math.cos(a) * L * 1.35, y + math.sin(a) * L * 1.35
        d.ellipse([bx - 4 * s, by - 4 * s, bx + 4 * s, by + 4 * s], fill=255)
    m = arr(im)
    if dark:
        watercolor(cv, m, ink, 0.9, mode="over", rough=1.2, edge=0.5, pigment=0.45, key="tp",
                   cell=20)
        screen(cv.img, C("#E8C872"), blur(m, 6 * s) * 0.15)
    else:
        watercolor(cv, m, ink, 0.8, mode="multiply", rough=1.2, edge=0.6, pigment=0.45, key="tp",
                   cell=20)
    vignette(cv, 0.12 if dark else 0.04)


def dark_tree_pattern(cv):
    tree_pattern(cv, True)


def light_tree_pattern(cv):
    tree_pattern(cv, False)


def paint_strokes(cv, palette, n, band, width, light, dry=0.3, height=None, length=(0.2, 0.45),
                  sides="ltrb", key="ps"):
    """Bold brush strokes laid along the outer edges."""
    s, r = cv.s, cv.rng
    layer = Image.new("RGBA", (cv.w, cv.h), (0, 0, 0, 0))
    for i in range(n):
        (x, y), = edge_points(cv, 1, band, rng=r, sides=sides)
        # strokes run roughly parallel to the nearest edge
        dl, dr_, dt, db = x, cv.w - x, y, cv.h - y
        m = min(dl, dr_, dt, db)
        base = 0.0 if m in (dt, db) else math.pi / 2
        a = base + r.normal(0, 0.35) + (math.pi if r.random() < 0.5 else 0)
        L = r.uniform(*length) * cv.h
        pts = wander_path(r, x, y, a, L, 6 * s, curl=0.035)
        col = palette[int(r.integers(len(palette)))]
        bristle_stroke(layer, height, pts, r.uniform(*width) * s, col, r, bristles=28,
                       jitter=0.07, opacity=0.85, dry=dry)
    return layer


def messy(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#23252B"), C("#17181C"), tex=0.12)
    pal = [C("#D9534F"), C("#F0AD4E"), C("#5BC0DE"), C("#8FD694"), C("#E8E3D3"), C("#B07CC6")]
    layer = paint_strokes(cv, pal, 22, 0.12, (30, 70), False, dry=0.5, length=(0.12, 0.3))
    composite_layer(cv, layer)
    # splatters and drips
    for ci, col in enumerate(pal):
        items = []
        for x, y in edge_points(cv, 7, 0.2):
            for _ in range(int(r.integers(6, 30))):
                dx, dy = r.normal(0, 40 * s, 2)
                rad = abs(r.normal(0, 5 * s)) + 1.2 * s
                items.append((x + dx, y + dy, rad, rad))
            big = r.uniform(10, 26) * s
            items.append((x, y, big, big * r.uniform(0.8, 1.2)))
        watercolor(cv, ellipse_mask(cv.w, cv.h, items), col, 0.9, mode="over", rough=1, edge=0.3,
                   key="ms%d" % ci, cell=12)
    # pencil scribbles
    im, d = draw_mask(cv)
    for x, y in edge_points(cv, 9, 0.14, 0.1):
        pts = [(x, y)]
        for k in range(40):
            pts.append((x + r.normal(0, 50 * s) + k * 2 * s, y + r.normal(0, 18 * s)))
        d.line(pts, fill=255, width=max(1, int(2 * s)), joint="curve")
    over(cv.img, C("#C8C4BA"), blur(arr(im), 0.6 * s) * 0.55)
    vignette(cv, 0.12)


def miami_sunset(cv):
    s, r = cv.s, cv.rng
    cv.img[:] = gradient_v(cv.h, cv.w, [(0, C("#140B2E")), (0.45, C("#2A1245")),
                                        (0.78, C("#4A1650")), (0.9, C("#9C2F5E")),
                                        (1.0, C("#E0694A"))])
    n = cv.tex("ms", 300, 5)
    cv.img *= (1 + (n[..., None] - 0.5) * 0.16)
    x, y = cv.grid()
    # the sun sinking at the bottom of each page's outer half
    for cx in (cv.w * 0.16, cv.w * 0.84):
        cy, rad = cv.h * 1.03, 0.15 * cv.h
        dist = np.hypot(x - cx, y - cy)
        disc = smoothstep(rad + 2, rad - 2, dist)
        stripes = (np.sin((y - cy) / (11 * s) * 1.0 + 0.0) > -0.2) | (y < cy - rad * 0.5)
        sun = mix(C("#FF5E7E"), C("#FFC46B"), np.clip((cy - y) / rad, 0, 1))
        over(cv.img, sun, disc * stripes * 0.95)
        screen(cv.img, C("#FF7A59"), np.exp(-((dist - rad) / (0.12 * cv.h)).clip(0) ** 2) * 0.25)
    # faint retro sky streaks
    streak = smoothstep(0.6, 0.75, cv.tex("st", 90, 3)) * np.clip((y / cv.h - 0.55) * 3, 0, 1)
    screen(cv.img, C("#FF8FB1"), blur(streak, 2 * s) * 0.12)
    # palm silhouettes at the outer bottom corners
    im, d = draw_mask(cv)
    for bx, lean in ((0.03 * cv.w, 0.25), (0.97 * cv.w, -0.25), (0.09 * cv.w, 0.05),
                     (0.92 * cv.w, -0.02)):
        hgt = r.uniform(0.26, 0.4) * cv.h
        top = (bx + lean * hgt, cv.h - hgt)
        trunk = bezier((bx, cv.h + 5), (bx, cv.h - hgt * 0.4), (top[0] - lean * hgt * 0.2, top[1] + hgt * 0.3), top, 40)
        for i in range(len(trunk) - 1):
            wdt = (22 - 12 * i / len(trunk)) * s
            d.line([tuple(trunk[i]), tuple(trunk[i + 1])], fill=255, width=int(max(wdt, 2)))
        for k in range(9):
            a = -math.pi / 2 + (k - 4) * 0.42 + r.normal(0, 0.1)
            L = r.uniform(0.11, 0.17) * cv.h
            d.polygon(leaf_poly(top[0], top[1], a, L, L * 0.22, bend=0.35 * (1 if math.cos(a) > 0 else -1) * -1), fill=255)
    m = blur(arr(im), 1.0 * s)
    over(cv.img, C("#0C0616"), m * 0.96)
    # stars in the upper sky
    pts = [(x_, y_ * 0.5, r.uniform(1, 2.6) * s) for x_, y_ in calm_points(cv, 220)]
    glow(cv, pts, 1.5, C("#FFE9F5"), 0.7)


def leather(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#4E301C"), C("#3C2414"), tex=0.15, cell=340)
    # pebble grain: cells from thresholded fine noise, with creases
    g1 = cv.tex("peb", 7, 2)
    g2 = cv.tex("peb2", 3.5, 1)
    peb = smoothstep(0.35, 0.75, g1 * 0.7 + g2 * 0.3)
    cv.img *= (0.86 + 0.2 * peb)[..., None]
    crease = np.abs(cv.tex("cr", 90, 4) - 0.5)
    cv.img *= (0.85 + 0.15 * smoothstep(0.0, 0.05, crease))[..., None]
    # worn, lighter patches and darker burnished edges
    wear = smoothstep(0.5, 0.85, cv.tex("wear", 400, 4))
    cv.img *= (1 + 0.18 * wear)[..., None]
    vignette(cv, 0.45, 0.25)
    # stitching along the outer edges
    inset = 46 * s
    im = Image.new("L", (cv.w, cv.h), 0)
    sh = Image.new("L", (cv.w, cv.h), 0)
    d, ds = ImageDraw.Draw(im), ImageDraw.Draw(sh)
    hlim = Image.new("L", (cv.w, cv.h), 0)
    hl = ImageDraw.Draw(hlim)
    step, L = 34 * s, 22 * s
    for seg in ([(inset, inset), (cv.w - inset, inset)], [(inset, cv.h - inset), (cv.w - inset, cv.h - inset)],
                [(inset, inset), (inset, cv.h - inset)], [(cv.w - inset, inset), (cv.w - inset, cv.h - inset)]):
        (x0, y0), (x1, y1) = seg
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        t = 0.0
        while t < length - L:
            ax, ay = x0 + ux * t, y0 + uy * t
            bx, by = ax + ux * L, ay + uy * L
            px, py = -uy * 3 * s, ux * 3 * s  # slanted saddle stitch
            d.line([(ax - px, ay - py), (bx + px, by + py)], fill=255, width=max(1, int(7 * s)))
            hl.line([(ax - px - 1.5 * s, ay - py - 1.5 * s), (bx + px - 1.5 * s, by + py - 1.5 * s)], fill=255,
                    width=max(1, int(2.5 * s)))
            ds.line([(ax + 2 * s, ay + 3 * s), (bx + 2 * s, by + 3 * s)], fill=255, width=max(1, int(6 * s)))
            for hx, hy in ((ax, ay), (bx, by)):
                ds.ellipse([hx - 3 * s, hy - 3 * s, hx + 3 * s, hy + 3 * s], fill=255)
            t += step
    # groove the stitches sit in
    gr = Image.new("L", (cv.w, cv.h), 0)
    ImageDraw.Draw(gr).rectangle([inset, inset, cv.w - inset, cv.h - inset], outline=255,
                                 width=max(1, int(8 * s)))
    cv.img *= (1 - 0.4 * blur(arr(gr), 2 * s))[..., None]
    gr2 = Image.new("L", (cv.w, cv.h), 0)
    i2 = inset + 26 * s
    ImageDraw.Draw(gr2).rectangle([i2, i2, cv.w - i2, cv.h - i2], outline=255, width=max(1, int(5 * s)))
    g2 = arr(gr2)
    cv.img *= (1 - 0.3 * blur(g2, 1.5 * s))[..., None]
    screen(cv.img, C("#C89A6A"), blur(np.roll(g2, int(4 * s) + 1, axis=0), 1.5 * s) * 0.12)
    cv.img *= (1 - 0.55 * blur(arr(sh), 1.5 * s))[..., None]
    st = blur(arr(im), 0.7 * s)
    over(cv.img, C("#D8B98A"), st * 0.95)
    screen(cv.img, C("#FFF3DC"), blur(arr(hlim), 0.6 * s) * arr(im) * 0.5)


def rainy(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#1B2734"), C("#111922"), tex=0.1)
    # blurred city lights behind the wet glass, mostly low down
    for col, n in ((C("#E0A458"), 30), (C("#6FA8DC"), 22), (C("#D9677A"), 14), (C("#F2D388"), 14)):
        pts = [(x0, y0, r.uniform(18, 60) * s) for x0, y0 in edge_points(cv, n, 0.3, sides="b")]
        glow(cv, pts, 8, col, 0.32)
    # fog on the glass, thicker at the top
    x, y = cv.grid()
    fog = cv.tex("fog", 300, 4) * np.clip(1 - y / cv.h, 0, 1)
    screen(cv.img, C("#40536A"), fog * 0.25)
    # rain streaks
    im, d = draw_mask(cv)
    for _ in range(600):
        x0, y0 = r.random() * cv.w, r.random() * cv.h
        L = r.uniform(30, 110) * s
        d.line([(x0, y0), (x0 - L * 0.18, y0 + L)], fill=int(r.uniform(60, 160)), width=max(1, int(1.2 * s)))
    e = cv.edge_weight(0.4)
    screen(cv.img, C("#9FB6CC"), blur(arr(im), 0.6 * s) * (0.1 + 0.35 * e))
    # water drops on the glass: a clearer body, dark rim below, bright catch above, trails
    body, dbd = draw_mask(cv)
    im_d, dd = draw_mask(cv)
    im_h, dh = draw_mask(cv)
    for x0, y0 in edge_points(cv, 420, 0.26, 0.01):
        rad = r.uniform(4, 18) * s
        ry = rad * r.uniform(1.0, 1.3)
        dbd.ellipse([x0 - rad, y0 - ry, x0 + rad, y0 + ry], fill=255)
        dd.ellipse([x0 - rad, y0 - ry + rad * 0.4, x0 + rad, y0 + ry + rad * 0.4], fill=255)
        dh.ellipse([x0 - rad * 0.5, y0 - ry * 0.7, x0 + rad * 0.05, y0 - ry * 0.15], fill=255)
        if rad > 12 * s and r.random() < 0.5:
            L = r.uniform(60, 260) * s
            dd.line([(x0, y0), (x0 + r.normal(0, 6) * s, y0 - L)], fill=160, width=max(1, int(rad * 0.45)))
            dbd.line([(x0, y0), (x0 + r.normal(0, 6) * s, y0 - L)], fill=120, width=max(1, int(rad * 0.35)))
    b = blur(arr(body), 1.0 * s)
    cv.img *= (1 - 0.4 * np.clip(blur(arr(im_d), 1.5 * s) - b * 0.6, 0, 1))[..., None]
    screen(cv.img, C("#7F93A8"), b * 0.18)
    screen(cv.img, C("#EAF2F8"), blur(arr(im_h), 1.0 * s) * 0.75)
    vignette(cv, 0.15)


def leopard(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#F5EBD6"), mottle=0.05)
    e = cv.edge_weight(0.34)
    # tawny fur towards the edges, with fine hair running down
    hair = ndi.gaussian_filter(r.random((cv.h, cv.w)).astype(np.float32), (5 * s + 0.5, 0.6))
    hair = (hair - hair.mean()) / (hair.std() + 1e-6)
    fur = np.clip(e * 1.25, 0, 1) * (0.75 + 0.25 * cv.tex("lt", 160))
    watercolor(cv, fur, C("#D9A55C"), 0.75, rough=24, edge=0.2, key="lt", cell=200, bbox=False)
    cv.img *= (1 + hair[..., None] * (0.05 * e[..., None] ** 1.5))
    # rosettes: broken rings of dark spots around a deeper tawny centre, plus small solid spots
    rings = Image.new("L", (cv.w, cv.h), 0)
    cent = Image.new("L", (cv.w, cv.h), 0)
    dr, dc = ImageDraw.Draw(rings), ImageDraw.Draw(cent)
    pts = [(x, y) for x, y in calm_points(cv, 1400)]
    placed = []
    for x, y in pts:
        if any((x - px) ** 2 + (y - py) ** 2 < (70 * s) ** 2 for px, py in placed[-400:]):
            continue
        placed.append((x, y))
        d = outer_dist(cv, x, y)
        k = 1.0 if d < 0.1 else max(0.1, 1 - (d - 0.1) / 0.06)
        if abs(x - cv.w / 2) < 0.05 * cv.h:
            k = min(k, 0.12)
        val = int(255 * k)
        R = r.uniform(20, 34) * s
        if r.random() < 0.25:
            rr = r.uniform(5, 11) * s
            dr.ellipse([x - rr, y - rr * 0.8, x + rr, y + rr * 0.8], fill=val)
            continue
        dc.ellipse([x - R * 0.75, y - R * 0.65, x + R * 0.75, y + R * 0.65], fill=val)
        nseg = int(r.integers(3, 6))
        a0 = r.uniform(0, 2 * math.pi)
        for i in range(nseg):
            a1 = a0 + i * 2 * math.pi / nseg
            span = 2 * math.pi / nseg * r.uniform(0.5, 0.85)
            for t in np.linspace(0, span, 5):
                a = a1 + t
                px, py = x + math.cos(a) * R, y + math.sin(a) * R * 0.85
                rr = R * r.uniform(0.2, 0.3)
                dr.ellipse([px - rr, py - rr, px + rr, py + rr], fill=val)
    watercolor(cv, arr(cent), C("#B87333"), 0.6, rough=3, key="lc", cell=25, bbox=False)
    watercolor(cv, arr(rings), C("#2E1A0E"), 0.92, rough=2.5, edge=0.3, pigment=0.25, key="lr", cell=14,
               bbox=False)
    cv.img *= (1 + hair[..., None] * 0.03 * e[..., None])


def rainbow(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#FBF8F1"))
    x, y = cv.grid()
    cols = [C("#F28B82"), C("#F7B267"), C("#F6E27A"), C("#9BD68B"), C("#7FC8E8"), C("#A99BE0")]
    for side, cx in ((0, cv.w * 0.25), (1, cv.w * 0.75)):
        cy = -0.12 * cv.h
        R0 = 0.46 * cv.h
        band = 0.032 * cv.h
        dist = np.hypot(x - cx, y - cy)
        for i, col in enumerate(cols):
            m = smoothstep(R0 - i * band - band * 0.2, R0 - i * band + band * 0.5, dist) * \
                smoothstep(R0 - (i - 1) * band + band * 0.2, R0 - (i - 1) * band - band * 0.5, dist)
            m *= (np.abs(x - cv.w / 2) > 0.02 * cv.h)
            # fade the arcs where they come down into the writing area
            m *= np.clip(1.2 - y / (0.3 * cv.h), 0, 1)
            # soft continuous bands: uneven pigment, slightly darker where the bands meet
            m = blur(m, 3 * s)
            pig = 0.75 + 0.35 * cv.tex("rbp%d" % i, 40, 4)
            rim = np.clip(m - blur(m, 6 * s), 0, 1) * 1.5
            multiply(cv.img, col, np.clip(m * pig * 0.75 + rim * 0.3, 0, 1))
    # clouds at the foot of the arcs
    for ci, (col, op) in enumerate(((C("#E6ECF5"), 0.6), (C("#FFFFFF"), 0.9))):
        items = []
        for cx in (0.0, cv.w * 0.5 - 0.04 * cv.h, cv.w * 0.5 + 0.04 * cv.h, cv.w):
            for _ in range(6):
                rr = r.uniform(40, 90) * s
                items.append((cx + r.normal(0, 70 * s), 0.3 * cv.h + r.normal(0, 30 * s) - ci * 8 * s, rr, rr * 0.7))
        watercolor(cv, ellipse_mask(cv.w, cv.h, items), col, op, mode="over" if ci else "multiply",
                   rough=10, edge=0.2, key="cl%d" % ci, cell=50)
    # small hearts of colour and dots along the bottom
    items = []
    for x0, y0 in edge_points(cv, 80, 0.12, 0.02, sides="b"):
        rr = r.uniform(4, 9) * s
        items.append((x0, y0, rr, rr))
    for i, col in enumerate(cols):
        sub = items[i::len(cols)]
        watercolor(cv, ellipse_mask(cv.w, cv.h, sub), col, 0.7, rough=1.5, key="rd%d" % i, cell=10)


def sunny(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#FFF9E8"))
    x, y = cv.grid()
    for cx in (0.0, cv.w):
        d = np.hypot(x - cx, y) / cv.h
        watercolor(cv, smoothstep(0.55, 0.0, d), C("#FFD66B"), 0.55, rough=20, key="sg", cell=180,
                   bbox=False)
        # rays
        ang = np.arctan2(y, np.abs(x - cx))
        rays = smoothstep(0.55, 0.9, np.sin(ang * 22 + 0.4) * 0.5 + 0.5) * smoothstep(0.75, 0.2, d) * \
            smoothstep(0.05, 0.2, d)
        watercolor(cv, rays, C("#F7B34C"), 0.3, rough=4, key="sr", cell=60, bbox=False)
        sun = smoothstep(0.17, 0.15, d)
        watercolor(cv, sun, C("#F7A531"), 0.8, rough=5, key="ss", cell=40)
    # daisies and grass along the bottom edge
    im, d_ = draw_mask(cv)
    for _ in range(140):
        bx = r.uniform(0, cv.w)
        if abs(bx - cv.w / 2) < 0.12 * cv.h:
            continue
        d_.polygon(blade_poly(bx, cv.h + 5, -math.pi / 2 + r.normal(0, 0.2), r.uniform(0.03, 0.09) * cv.h,
                              9 * s, r.normal(0, 0.5)), fill=255)
    watercolor(cv, arr(im), C("#9CC97A"), 0.7, rough=1.5, key="sgr", cell=20)
    pet, cen = draw_mask(cv), draw_mask(cv)
    for x0, y0 in edge_points(cv, 26, 0.08, 0.035, sides="b"):
        R = r.uniform(12, 22) * s
        for k in range(10):
            a = k * 2 * math.pi / 10 + r.normal(0, 0.05)
            pet[1].polygon(leaf_poly(x0, y0, a, R, R * 0.42), fill=255)
        cen[1].ellipse([x0 - R * 0.3, y0 - R * 0.3, x0 + R * 0.3, y0 + R * 0.3], fill=255)
    over(cv.img, C("#FFFFFF"), blur(arr(pet[0]), 0.8 * s) * 0.95)
    multiply(cv.img, C("#E0E0E0"), blur(arr(pet[0]), 3 * s) * 0.2 * (1 - arr(pet[0])))
    watercolor(cv, arr(cen[0]), C("#F2A81D"), 0.95, rough=1, key="sc", cell=10, mode="over")


def spots(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#FBF7F0"))
    cols = [C("#F4A6A0"), C("#F9D48B"), C("#9ED2C6"), C("#A7C4F2"), C("#CDB4E6"), C("#B8DDA0")]
    for ci, col in enumerate(cols):
        items = []
        for x, y in edge_points(cv, 18, 0.26, 0.045):
            rad = r.uniform(16, 70) * s
            items.append((x, y, rad, rad * r.uniform(0.9, 1.1)))
        watercolor(cv, ellipse_mask(cv.w, cv.h, items), col, 0.7, rough=4, edge=0.9, key="sp%d" % ci,
                   cell=30)
    items = [(x, y, r.uniform(3, 7) * s, r.uniform(3, 7) * s) for x, y in calm_points(cv, 80)]
    watercolor(cv, ellipse_mask(cv.w, cv.h, items), C("#E6D9C8"), 0.5, rough=1.5, key="spd", cell=10)


def winter(cv):
    s, r = cv.s, cv.rng
    cv.img[:] = gradient_v(cv.h, cv.w, [(0, C("#E4EEF7")), (0.6, C("#F3F7FB")), (1, C("#FAFCFE"))])
    light = cv.img.copy()
    light_paper(cv, C("#FFFFFF"), mottle=0.03)
    cv.img *= light
    x, y = cv.grid()
    # snowy hills with blue shadows at the bottom
    for k, (col, base, amp) in enumerate(((C("#C9DAEA"), 0.86, 0.05), (C("#DCE7F2"), 0.92, 0.04))):
        hill = base * cv.h - amp * cv.h * np.sin(x / cv.w * math.pi * (2 + k) + k) - \
            (cv.tex("hill%d" % k, 200, 3)[0:1, :] - 0.5) * 40 * s
        m = (y > hill).astype(np.float32)
        watercolor(cv, m, col, 0.8, rough=6, edge=0.5, key="wh%d" % k, cell=80, bbox=False)
    # pines at the outer corners
    im, d = draw_mask(cv)
    for bx in (0.02, 0.06, 0.1, 0.9, 0.94, 0.98):
        bx *= cv.w
        H = r.uniform(0.16, 0.3) * cv.h
        base = cv.h * 0.93
        for t in range(7):
            yy = base - H * t / 7
            wdt = (H * 0.32) * (1 - t / 7)
            d.polygon([(bx - wdt, yy), (bx + wdt, yy), (bx, yy - H * 0.28)], fill=255)
    watercolor(cv, arr(im), C("#7FA3BF"), 0.75, rough=2, edge=0.7, key="wp", cell=30)
    # snow on top of the trees and snowfall
    items = [(x0, y0, r.uniform(1.5, 5) * s, r.uniform(1.5, 5) * s) for x0, y0 in edge_points(cv, 420, 0.35)]
    sn = ellipse_mask(cv.w, cv.h, items)
    multiply(cv.img, C("#B8CCE0"), blur(sn, 2.5 * s) * 0.4)
    over(cv.img, C("#FFFFFF"), blur(sn, 0.7 * s))
    # frost at the top corners
    frost = smoothstep(0.6, 0.85, cv.tex("frost", 20, 4)) * cv.edge_weight(0.15)
    watercolor(cv, frost, C("#CFE0EE"), 0.5, rough=1, key="fr", cell=20, bbox=False)


def cherry_blossom(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#FCF5F2"))
    e = cv.edge_weight(0.4)
    watercolor(cv, e * cv.tex("cbw", 260), C("#F6D5DC"), 0.45, rough=30, key="cb0", cell=200, bbox=False)
    br, d = draw_mask(cv)
    tips = []

    def branch(x, y, a, L, wdt, depth):
        pts = wander_path(r, x, y, a, L, 8 * s, curl=0.08)
        for i in range(len(pts) - 1):
            ww = wdt * (1 - 0.6 * i / len(pts))
            d.line([tuple(pts[i]), tuple(pts[i + 1])], fill=255, width=max(1, int(ww)))
        for i in range(3, len(pts), 6):
            tips.append(tuple(pts[i]))
        tips.append(tuple(pts[-1]))
        if depth > 0:
            for _ in range(2):
                k = int(r.integers(len(pts) // 3, len(pts)))
                na = a + r.choice([-1, 1]) * r.uniform(0.4, 0.9)
                branch(pts[k][0], pts[k][1], na, L * 0.55, wdt * 0.55, depth - 1)

    branch(-10 * s, 0.05 * cv.h, 0.35, 0.42 * cv.h, 22 * s, 2)
    branch(cv.w + 10 * s, 0.04 * cv.h, math.pi - 0.35, 0.42 * cv.h, 22 * s, 2)
    branch(-10 * s, 0.92 * cv.h, -0.25, 0.2 * cv.h, 14 * s, 1)
    watercolor(cv, arr(br), C("#5A3B36"), 0.9, rough=1.5, edge=0.4, key="cbb", cell=20, mode="over")
    # blossoms: five-petal flowers along the branches, and loose petals falling
    for ci, col in enumerate((C("#F4A7B9"), C("#F8C8D4"), C("#EE8FA8"))):
        pm, dp = draw_mask(cv)
        cm, dc = draw_mask(cv)
        for (x0, y0) in tips[ci::3]:
            for _ in range(2):
                cx, cy = x0 + r.normal(0, 14 * s), y0 + r.normal(0, 14 * s)
                R = r.uniform(12, 22) * s
                a0 = r.uniform(0, 2 * math.pi)
                for k in range(5):
                    a = a0 + k * 2 * math.pi / 5
                    dp.ellipse([cx + math.cos(a) * R * 0.55 - R * 0.42, cy + math.sin(a) * R * 0.55 - R * 0.42,
                                cx + math.cos(a) * R * 0.55 + R * 0.42, cy + math.sin(a) * R * 0.55 + R * 0.42], fill=255)
                dc.ellipse([cx - R * 0.16, cy - R * 0.16, cx + R * 0.16, cy + R * 0.16], fill=255)
        for x0, y0 in edge_points(cv, 18, 0.35, 0.03):
            R = r.uniform(5, 9) * s
            dp.ellipse([x0 - R, y0 - R * 0.6, x0 + R, y0 + R * 0.6], fill=255)
        watercolor(cv, arr(pm), col, 0.85, rough=1.5, edge=0.8, key="cbp%d" % ci, cell=15)
        watercolor(cv, arr(cm), C("#C2456B"), 0.9, rough=1, key="cbc", cell=10)


def paint(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#FBFAF7"))
    pal = [C("#2F9C95"), C("#F28F6B"), C("#F6C445"), C("#3D5A98"), C("#E85D75")]
    layer = paint_strokes(cv, pal, 26, 0.1, (55, 110), True, dry=0.35, length=(0.18, 0.42))
    composite_layer(cv, layer, "over")
    vignette(cv, 0.03)


def oil_paint(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#F7F3EA"))
    # canvas weave
    x, y = cv.grid()
    weave = (np.sin(x / (2.2 * s) * math.pi) * np.sin(y / (2.2 * s) * math.pi))
    cv.img *= (1 + weave[..., None] * 0.025)
    pal = [C("#7BA7D9"), C("#E8B85A"), C("#D98973"), C("#8DBF9A"), C("#B39DDB"), C("#F2E2B8")]
    height = Image.new("L", (cv.w, cv.h), 0)
    layer = paint_strokes(cv, pal, 40, 0.12, (60, 120), True, dry=0.15, height=height,
                          length=(0.1, 0.28))
    composite_layer(cv, layer, "over")
    impasto(cv, height, 0.5)
    np.clip(cv.img, 0, 1, out=cv.img)


def dessert(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#FFF5F3"))
    watercolor(cv, cv.edge_weight(0.3) * cv.tex("dw", 240), C("#FAD4DC"), 0.4, rough=20, key="dw2", cell=160,
               bbox=False)
    pts = edge_points(cv, 20, 0.11, 0.2)
    kinds = ["donut", "macaron", "candy", "cupcake", "lolly"]
    for i, (x, y) in enumerate(pts):
        kind = kinds[i % len(kinds)]
        R = r.uniform(95, 135) * s
        x = min(max(x, R * 1.1), cv.w - R * 1.1)
        y = min(max(y, R * 1.1), cv.h - R * 1.4)
        sweet(cv, kind, x, y, R, r, i)
    # sprinkles around
    for ci, col in enumerate((C("#F47C9B"), C("#7CCBE0"), C("#F6D36B"), C("#9ED49B"))):
        im, d = draw_mask(cv)
        for x0, y0 in edge_points(cv, 60, 0.2):
            a = r.uniform(0, math.pi)
            L = 7 * s
            d.line([(x0 - math.cos(a) * L, y0 - math.sin(a) * L), (x0 + math.cos(a) * L, y0 + math.sin(a) * L)],
                   fill=255, width=max(1, int(4 * s)))
        watercolor(cv, arr(im), col, 0.85, rough=0.8, key="spr%d" % ci, cell=8)


def sweet(cv, kind, x, y, R, r, i):
    s = cv.s
    W, H = cv.w, cv.h
    if kind == "donut":
        watercolor(cv, ellipse_mask(W, H, [(x, y, R, R * 0.9)]), C("#E0A867"), 0.9, rough=2, key="dn", cell=20)
        icing = ellipse_mask(W, H, [(x, y - R * 0.05, R * 0.82, R * 0.74)])
        col = [C("#F49AC1"), C("#8B5A3C"), C("#F7F1E3")][i % 3]
        watercolor(cv, icing, col, 0.95, rough=2, key="dni", cell=15, mode="over")
        hole = ellipse_mask(W, H, [(x, y, R * 0.28, R * 0.24)])
        over(cv.img, C("#FFF5F3"), blur(hole, 1.5 * s))
        im, d = draw_mask(cv)
        for _ in range(14):
            a, rr = r.uniform(0, 2 * math.pi), r.uniform(0.4, 0.72) * R
            px, py = x + math.cos(a) * rr, y + math.sin(a) * rr * 0.9
            b = r.uniform(0, math.pi)
            d.line([(px, py), (px + math.cos(b) * 6 * s, py + math.sin(b) * 6 * s)], fill=255, width=max(1, int(3 * s)))
        over(cv.img, [C("#FFFFFF"), C("#7CCBE0"), C("#F6D36B")][i % 3], arr(im))
    elif kind == "macaron":
        col = [C("#B7E4C7"), C("#F7B9C6"), C("#C9B6F2"), C("#FFE3A3")][i % 4]
        watercolor(cv, ellipse_mask(W, H, [(x, y - R * 0.3, R, R * 0.42)]), col, 0.9, rough=2, key="mc", cell=20, mode="over")
        watercolor(cv, ellipse_mask(W, H, [(x, y + R * 0.3, R, R * 0.42)]), col, 0.9, rough=2, key="mc2", cell=20, mode="over")
        watercolor(cv, ellipse_mask(W, H, [(x, y, R * 0.92, R * 0.16)]), C("#FFF4E6"), 0.95, rough=1.5, key="mcf", cell=10, mode="over")
        multiply(cv.img, col * 0.8, ellipse_mask(W, H, [(x, y - R * 0.3, R, R * 0.42)]) * 0.15)
    elif kind == "candy":
        col = [C("#F47C9B"), C("#7CCBE0"), C("#F6B26B")][i % 3]
        body = ellipse_mask(W, H, [(x, y, R * 0.6, R * 0.45)])
        wr = polygon_mask(W, H, [[(x - R * 0.5, y), (x - R * 1.2, y - R * 0.45), (x - R * 1.2, y + R * 0.45)],
                                 [(x + R * 0.5, y), (x + R * 1.2, y - R * 0.45), (x + R * 1.2, y + R * 0.45)]])
        watercolor(cv, wr, col, 0.7, rough=2, key="cw", cell=20, mode="over")
        watercolor(cv, body, col, 0.95, rough=2, key="cb", cell=20, mode="over")
        im, d = draw_mask(cv)
        for k in range(-2, 3):
            d.line([(x + k * R * 0.25 - R * 0.2, y - R * 0.45), (x + k * R * 0.25 + R * 0.2, y + R * 0.45)],
                   fill=255, width=max(1, int(5 * s)))
        over(cv.img, C("#FFFFFF"), arr(im) * body * 0.8)
    elif kind == "cupcake":
        cup = polygon_mask(W, H, [[(x - R * 0.7, y), (x + R * 0.7, y), (x + R * 0.5, y + R * 0.9), (x - R * 0.5, y + R * 0.9)]])
        watercolor(cv, cup, [C("#8FC9E8"), C("#F5B0C4"), C("#F6D36B")][i % 3], 0.9, rough=2, key="cc", cell=20, mode="over")
        im, d = draw_mask(cv)
        for k in range(-3, 4):
            d.line([(x + k * R * 0.18, y), (x + k * R * 0.14, y + R * 0.9)], fill=255, width=max(1, int(2 * s)))
        multiply(cv.img, C("#BBBBBB"), arr(im) * cup * 0.4)
        frost = ellipse_mask(W, H, [(x, y - R * 0.05, R * 0.8, R * 0.35), (x, y - R * 0.35, R * 0.6, R * 0.3),
                                    (x, y - R * 0.6, R * 0.35, R * 0.22)])
        watercolor(cv, frost, [C("#FDE2EA"), C("#F7F1E3"), C("#D9C2F0")][i % 3], 0.95, rough=2, key="cf", cell=15, mode="over")
        watercolor(cv, ellipse_mask(W, H, [(x, y - R * 0.88, R * 0.16, R * 0.16)]), C("#D7263D"), 0.95, rough=1, key="ch", cell=10, mode="over")
    else:  # lollipop
        im, d = draw_mask(cv)
        d.line([(x, y), (x, y + R * 1.4)], fill=255, width=max(1, int(6 * s)))
        over(cv.img, C("#F3EDE3"), arr(im))
        multiply(cv.img, C("#CFC6B8"), blur(arr(im), 1.5 * s) * 0.5)
        im, d = draw_mask(cv)
        pts = []
        for k in range(140):
            a = k * 0.25
            rr = R * 0.8 * k / 140
            pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
        d.line(pts, fill=255, width=max(1, int(R * 0.12)))
        disc = ellipse_mask(W, H, [(x, y, R * 0.85, R * 0.85)])
        watercolor(cv, disc, C("#FBE3EC"), 0.95, rough=2, key="ld", cell=15, mode="over")
        watercolor(cv, arr(im) * disc, [C("#F47C9B"), C("#7CCBE0")][i % 2], 0.9, rough=1, key="ls", cell=10, mode="over")


def dark_paint2(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#1B1C1A"), C("#121311"), tex=0.12)
    pal = [C("#B8312F"), C("#D9534F"), C("#2E7D4F"), C("#5BA36B"), C("#8E1F2B"), C("#1E5A3A")]
    height = Image.new("L", (cv.w, cv.h), 0)
    layer = paint_strokes(cv, pal, 34, 0.12, (60, 120), False, dry=0.3, height=height, length=(0.15, 0.38))
    composite_layer(cv, layer)
    impasto(cv, height, 0.35)
    vignette(cv, 0.12)
    np.clip(cv.img, 0, 1, out=cv.img)


def sea(cv):
    s, r = cv.s, cv.rng
    cv.img[:] = gradient_v(cv.h, cv.w, [(0, C("#0B213A")), (0.55, C("#0A1D33")), (1, C("#0C2A45"))])
    cv.img *= (1 + (cv.tex("sb", 260)[..., None] - 0.5) * 0.12)
    x, y = cv.grid()
    # moonlight from the top corners
    for cx in (0.0, cv.w):
        d = np.hypot(x - cx, y) / cv.h
        screen(cv.img, C("#4C6E93"), np.exp(-(d / 0.35) ** 2) * 0.35)
    glim = smoothstep(0.86, 0.96, cv.tex("glim", 4, 1)) * np.clip(1 - y / (0.2 * cv.h), 0, 1) * cv.edge_weight(0.3)
    screen(cv.img, C("#CFE3F5"), glim * 0.5)
    # rolling waves stacked along the bottom edge, lighter towards the front
    cols = [C("#123552"), C("#184566"), C("#1E567A"), C("#276A8E"), C("#3A82A3")]
    for k, col in enumerate(cols):
        base = cv.h * (0.8 + k * 0.045)
        ph1, ph2 = r.uniform(0, 6.3, 2)
        lam1, lam2 = r.uniform(260, 420) * s, r.uniform(90, 150) * s
        xs = np.arange(cv.w, dtype=np.float32)
        curve = base - 30 * s * np.sin(xs / lam1 + ph1) - 12 * s * np.sin(xs / lam2 + ph2)
        # lift the waves at the outer sides, keep them low near the spine
        side = np.minimum(xs, cv.w - xs) / cv.h
        curve = curve - 60 * s * smoothstep(0.35, 0.0, side) + 50 * s * smoothstep(0.2, 0.0, np.abs(xs - cv.w / 2) / cv.h)
        dy = y - curve[None, :]
        body = smoothstep(-3 * s, 3 * s, dy)
        shade = np.clip(1 - dy / (120 * s), 0.55, 1.0)
        over(cv.img, np.clip(col[None, None, :] * (0.75 + 0.45 * shade[..., None]), 0, 1), body)
        foam = np.exp(-((dy - 4 * s) / (7 * s)) ** 2) * smoothstep(0.35, 0.65, cv.tex("foam%d" % k, 10, 3))
        foam += np.exp(-((dy - 18 * s) / (10 * s)) ** 2) * smoothstep(0.6, 0.8, cv.tex("foamb%d" % k, 6, 2)) * 0.6
        screen(cv.img, C("#E6F3F8"), np.clip(foam, 0, 1) * (0.45 + 0.1 * k))
    # spray
    pts = [(x_, y_, r.uniform(1, 3) * s) for x_, y_ in edge_points(cv, 200, 0.15, sides="b")]
    glow(cv, pts, 0.8, C("#E5F4F8"), 0.6)
    vignette(cv, 0.12)


def lila(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#FAF6FC"))
    e = cv.edge_weight(0.3)
    for k, col in enumerate((C("#D9C3F0"), C("#C6A9E8"), C("#F0C9E6"))):
        m = np.clip(smoothstep(0.4, 0.75, cv.tex("lw%d" % k, 260, 5)) * (e ** 1.6 * 1.4), 0, 1)
        watercolor(cv, m, col, 0.6, rough=16, key="lwc%d" % k, cell=120, bbox=False)
    # glitter: tiny bright sparkles and a few four-point stars
    # glitter: scattered specks of violet and silver with a small glow
    gl, dg = draw_mask(cv)
    hi, dhi = draw_mask(cv)
    for x0, y0 in edge_points(cv, 1400, 0.3):
        rr = r.uniform(1.2, 3.2) * s
        (dg if r.random() < 0.6 else dhi).ellipse([x0 - rr, y0 - rr, x0 + rr, y0 + rr], fill=255)
    multiply(cv.img, C("#8E6BBF"), blur(arr(gl), 0.5 * s) * 0.8)
    hm = arr(hi)
    multiply(cv.img, C("#C7B3E6"), blur(hm, 3 * s) * 0.6)
    over(cv.img, C("#FFFFFF"), blur(hm, 0.4 * s))
    im, d = draw_mask(cv)
    for x, y in edge_points(cv, 60, 0.22, 0.03):
        R = r.uniform(8, 22) * s
        d.polygon(star_poly(x, y, R, R * 0.18, 4), fill=255)
    m = arr(im)
    watercolor(cv, m, C("#9C6AD4"), 0.8, rough=0.8, key="lst", cell=10)
    screen(cv.img, C("#E9D8FF"), blur(m, 6 * s) * 0.5)


def water_shadow(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#0C2F36"), C("#08222A"), tex=0.1)
    # caustics: the bright network of light refracted through a rippled surface
    n1 = cv.tex("c1", 150, 2)
    n2 = cv.tex("c2", 110, 2)
    c = (1 - np.abs(n1 - 0.5) * 2) ** 14 + (1 - np.abs(n2 - 0.5) * 2) ** 14 * 0.7
    e = cv.edge_weight(0.45)
    c = blur(c, 2.0 * s)
    screen(cv.img, C("#7FD1C9"), c * (0.08 + 0.55 * e))
    screen(cv.img, C("#3FA7A2"), blur(c, 8 * s) * (0.1 + 0.3 * e))
    # leaf shadows floating on the water at the edges
    im, d = draw_mask(cv)
    for x, y in edge_points(cv, 14, 0.15, 0.12):
        R = r.uniform(50, 90) * s
        a = r.uniform(0, 2 * math.pi)
        d.pieslice([x - R, y - R, x + R, y + R], math.degrees(a) + 20, math.degrees(a) + 350, fill=255)
    cv.img *= (1 - 0.45 * blur(arr(im), 10 * s))[..., None]
    vignette(cv, 0.2)


def block(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#F6F1E6"))
    ink = C("#2F4B7C")
    ink2 = C("#C8553D")
    # block-printed border tiles: the same carved block stamped along the edges
    tile = 120 * s

    def carve(d, x, y, t, variant):
        h = t / 2
        if variant == 0:
            d.ellipse([x - h * 0.8, y - h * 0.8, x + h * 0.8, y + h * 0.8], outline=255, width=int(max(2, 9 * s)))
            for k in range(8):
                a = k * math.pi / 4
                d.polygon(leaf_poly(x, y, a, h * 0.62, h * 0.25), fill=255)
        else:
            d.polygon([(x, y - h * 0.85), (x + h * 0.85, y), (x, y + h * 0.85), (x - h * 0.85, y)], outline=255)
            d.polygon([(x, y - h * 0.55), (x + h * 0.55, y), (x, y + h * 0.55), (x - h * 0.55, y)], fill=255)
            for k in range(4):
                a = k * math.pi / 2 + math.pi / 4
                d.ellipse([x + math.cos(a) * h * 0.72 - 7 * s, y + math.sin(a) * h * 0.72 - 7 * s,
                           x + math.cos(a) * h * 0.72 + 7 * s, y + math.sin(a) * h * 0.72 + 7 * s], fill=255)

    for variant, col in ((0, ink), (1, ink2)):
        im, d = draw_mask(cv)
        for i, x in enumerate(np.arange(tile * 0.6, cv.w, tile)):
            if abs(x - cv.w / 2) < 0.1 * cv.h:
                continue
            for y in (tile * 0.6, cv.h - tile * 0.6):
                if (i + (y > cv.h / 2)) % 2 == variant:
                    carve(d, x + r.normal(0, 1.5 * s), y + r.normal(0, 1.5 * s), tile, variant)
        for j, y in enumerate(np.arange(tile * 1.6, cv.h - tile * 1.2, tile)):
            for x in (tile * 0.6, cv.w - tile * 0.6):
                if j % 2 == variant:
                    carve(d, x, y, tile, variant)
        m = arr(im)
        # stamped ink: uneven coverage with paper showing through
        cover = smoothstep(0.25, 0.55, cv.tex("ink%d" % variant, 6, 3) * 0.5 + cv.tex("ink%db" % variant, 40, 3) * 0.5 + 0.15)
        multiply(cv.img, col, blur(m, 0.7 * s) * cover * 0.9)
    # thin ruled frame inside the border
    im, d = draw_mask(cv)
    d.rectangle([tile * 1.25, tile * 1.25, cv.w - tile * 1.25, cv.h - tile * 1.25], outline=255, width=max(1, int(3 * s)))
    multiply(cv.img, ink, blur(arr(im), 0.6 * s) * 0.5 * (np.abs(cv.grid()[0] - cv.w / 2) > 0.1 * cv.h))


def hearts(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#FFF7F6"))
    cols = [C("#F28CA0"), C("#F6B3C0"), C("#E65A78"), C("#F9D1D1")]
    for ci, col in enumerate(cols):
        polys = []
        for x, y in edge_points(cv, 16, 0.17, 0.07):
            polys.append(heart_poly(x, y, r.uniform(45, 120) * s, r.normal(0, 0.25)))
        watercolor(cv, polygon_mask(cv.w, cv.h, polys), col, 0.7, rough=3, edge=0.9, key="ht%d" % ci, cell=30)
    polys = [heart_poly(x, y, r.uniform(10, 18) * s, r.normal(0, 0.3)) for x, y in calm_points(cv, 40)]
    watercolor(cv, polygon_mask(cv.w, cv.h, polys), C("#F7D9DE"), 0.5, rough=1.5, key="hts", cell=10)


def happy_bird(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#F8FBF6"))
    e = cv.edge_weight(0.4)
    watercolor(cv, e * cv.tex("hbs", 260), C("#CFE7F2"), 0.55, rough=30, key="hb0", cell=200, bbox=False)
    x, y = cv.grid()
    watercolor(cv, np.clip(1 - y / (0.25 * cv.h), 0, 1) * cv.tex("hbt", 300), C("#BFDDF0"), 0.45, rough=30,
               key="hb1", cell=200, bbox=False)
    # leafy sprigs reaching in from the outer edges, with small blossoms
    tips = []
    for ci, col in enumerate((C("#8DBF7A"), C("#B5D68C"), C("#6FA56A"))):
        im, d = draw_mask(cv)
        for x0, y0 in edge_points(cv, 9, 0.05, 0.12):
            a = toward_centre(cv, x0, y0, 0.5, r)
            pts = wander_path(r, x0, y0, a, r.uniform(0.1, 0.2) * cv.h, 6 * s, 0.06)
            d.line([tuple(p) for p in pts], fill=255, width=max(1, int(5 * s)))
            for k in range(2, len(pts), 3):
                side = 1 if k % 2 else -1
                la = math.atan2(pts[k][1] - pts[k - 1][1], pts[k][0] - pts[k - 1][0]) + side * 0.8 + r.normal(0, 0.2)
                L = r.uniform(30, 50) * s
                d.polygon(leaf_poly(pts[k][0], pts[k][1], la, L, L * 0.45, bend=0.1 * side), fill=255)
            tips.append(tuple(pts[-1]))
            tips.append(tuple(pts[len(pts) // 2]))
        watercolor(cv, arr(im), col, 0.8, rough=1.5, edge=0.7, key="hbl%d" % ci, cell=20)
    # blossoms and berries
    pet, dp = draw_mask(cv)
    cen, dc = draw_mask(cv)
    for x0, y0 in tips:
        for _ in range(2):
            cx, cy = x0 + r.normal(0, 18 * s), y0 + r.normal(0, 18 * s)
            R = r.uniform(10, 16) * s
            for k in range(5):
                a = k * 2 * math.pi / 5
                dp.ellipse([cx + math.cos(a) * R * 0.6 - R * 0.45, cy + math.sin(a) * R * 0.6 - R * 0.45,
                            cx + math.cos(a) * R * 0.6 + R * 0.45, cy + math.sin(a) * R * 0.6 + R * 0.45], fill=255)
            dc.ellipse([cx - R * 0.25, cy - R * 0.25, cx + R * 0.25, cy + R * 0.25], fill=255)
    over(cv.img, C("#FFFFFF"), blur(arr(pet), 0.8 * s) * 0.95)
    multiply(cv.img, C("#D5DDE6"), np.clip(blur(arr(pet), 3 * s) - arr(pet), 0, 1) * 0.8)
    watercolor(cv, arr(cen), C("#F2B134"), 0.95, rough=1, key="hbc", cell=10, mode="over")
    items = [(x0, y0, r.uniform(5, 9) * s, r.uniform(5, 9) * s) for x0, y0 in edge_points(cv, 40, 0.08, 0.02)]
    watercolor(cv, ellipse_mask(cv.w, cv.h, items), C("#E8735A"), 0.8, rough=1, key="hbb", cell=10)
    # a few birds far away in the sky
    im, d = draw_mask(cv)
    for x0, y0 in edge_points(cv, 7, 0.12, 0.06, sides="t"):
        w = r.uniform(14, 26) * s
        d.line([(x0 - w, y0 - w * 0.3), (x0 - w * 0.4, y0 - w * 0.45), (x0, y0)], fill=255, width=max(1, int(3 * s)), joint="curve")
        d.line([(x0, y0), (x0 + w * 0.4, y0 - w * 0.45), (x0 + w, y0 - w * 0.3)], fill=255, width=max(1, int(3 * s)), joint="curve")
    multiply(cv.img, C("#5D7485"), blur(arr(im), 0.7 * s) * 0.8)


def frond(d, r, x, y, a, length, leaf_len, leaf_w, spacing, s, curl=0.04, stem=4, droop=0.8):
    """A stem with paired leaflets that shrink towards the tip."""
    pts = wander_path(r, x, y, a, length, 5 * s, curl)
    d.line([tuple(p) for p in pts], fill=255, width=max(1, int(stem * s)))
    step = max(1, int(spacing / (5 * s)))
    n = len(pts)
    for k in range(2, n, step):
        tang = math.atan2(pts[k][1] - pts[k - 1][1], pts[k][0] - pts[k - 1][0])
        f = 1 - k / n
        L = leaf_len * (0.35 + 0.65 * f)
        for side in (-1, 1):
            d.polygon(leaf_poly(pts[k][0], pts[k][1], tang + side * droop, L, L * leaf_w,
                                bend=0.15 * side), fill=255)
    d.polygon(leaf_poly(pts[-1][0], pts[-1][1], tang, leaf_len * 0.4, leaf_w * leaf_len * 0.4), fill=255)


def toward_centre(cv, x, y, jitter, r):
    return math.atan2(cv.h * 0.5 - y, (cv.w * 0.25 if x < cv.w / 2 else cv.w * 0.75) - x) + r.normal(0, jitter)


def sea_plant(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#0D2B2E"), C("#081E21"), tex=0.12)
    x, y = cv.grid()
    screen(cv.img, C("#2A6F6A"), np.clip(1 - y / cv.h, 0, 1) ** 3 * 0.12)
    # kelp ribbons rising from the bottom edge, far ones darker
    for ci, (col, op, n) in enumerate(((C("#15463F"), 0.9, 16), (C("#236455"), 0.9, 12))):
        im, d = draw_mask(cv)
        for x0, y0 in edge_points(cv, n, 0.02, 0.05, sides="b"):
            d.polygon(blade_poly(x0, cv.h + 10 * s, -math.pi / 2 + r.normal(0, 0.15),
                                 r.uniform(0.18, 0.36) * cv.h * (1.3 if min(x0, cv.w - x0) < 0.15 * cv.h else 1),
                                 r.uniform(40, 70) * s, r.normal(0, 0.8)), fill=255)
        watercolor(cv, arr(im), col, op, rough=2, edge=0.6, key="kp%d" % ci, cell=30, mode="over")
    # feathery sea plants at the sides and corners
    for ci, (col, op) in enumerate(((C("#2F7F6A"), 0.85), (C("#5FA98E"), 0.8), (C("#9AD3BC"), 0.7))):
        im, d = draw_mask(cv)
        for x0, y0 in edge_points(cv, 6, 0.04, 0.14, sides="lrb"):
            frond(d, r, x0, y0, toward_centre(cv, x0, y0, 0.35, r), r.uniform(0.12, 0.24) * cv.h,
                  r.uniform(45, 70) * s, 0.16, 16 * s, s, droop=0.9)
        watercolor(cv, arr(im), col, op, rough=1.2, edge=0.6, key="sp%d" % ci, cell=20, mode="over")
    # bubbles
    im, d = draw_mask(cv)
    for x0, y0 in edge_points(cv, 70, 0.25):
        R = r.uniform(3, 9) * s
        d.ellipse([x0 - R, y0 - R, x0 + R, y0 + R], outline=255, width=max(1, int(1.5 * s)))
    screen(cv.img, C("#A8E0D0"), blur(arr(im), 0.6 * s) * 0.6)
    vignette(cv, 0.15)


def brown_plant(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#F6F0E4"))
    for ci, (col, op) in enumerate(((C("#DCC7A8"), 0.7), (C("#B38B66"), 0.75), (C("#8A6244"), 0.8))):
        im, d = draw_mask(cv)
        for x0, y0 in edge_points(cv, 6, 0.04, 0.14, sides="lrb"):
            if ci == 1:
                # round-leaved stems (eucalyptus-like)
                pts = wander_path(r, x0, y0, toward_centre(cv, x0, y0, 0.4, r), r.uniform(0.12, 0.22) * cv.h, 5 * s, 0.05)
                d.line([tuple(p) for p in pts], fill=255, width=max(1, int(4 * s)))
                for k in range(3, len(pts), 6):
                    side = 1 if (k // 6) % 2 else -1
                    tang = math.atan2(pts[k][1] - pts[k - 1][1], pts[k][0] - pts[k - 1][0])
                    R = r.uniform(16, 26) * s
                    cx = pts[k][0] + math.cos(tang + side * 1.2) * R
                    cy = pts[k][1] + math.sin(tang + side * 1.2) * R
                    d.ellipse([cx - R, cy - R, cx + R, cy + R], fill=255)
            else:
                frond(d, r, x0, y0, toward_centre(cv, x0, y0, 0.35, r), r.uniform(0.12, 0.26) * cv.h,
                      r.uniform(50, 80) * s, 0.22, 20 * s, s, droop=0.95)
        watercolor(cv, arr(im), col, op, rough=1.5, edge=0.8, key="bp%d" % ci, cell=20)
    vignette(cv, 0.04)


def rust(cv):
    s, r = cv.s, cv.rng
    # weathered dark steel, rust blooming from the edges and in scattered patches
    dark_base(cv, C("#2B211D"), C("#221A17"), tex=0.22, cell=160)
    e = blur(cv.edge_weight(0.42) + (cv.tex("rbias", 420, 3) - 0.5) * 0.9, 20 * s)
    x, y = cv.grid()
    streaky = cv.tex("rs", 50, 4)
    for k, (col, lo, hi, amt, cell, op) in enumerate((
            (C("#4A2414"), 0.35, 0.7, 0.6, 180, 0.75), (C("#7A3414"), 0.5, 0.78, 0.7, 90, 0.7),
            (C("#A84E1A"), 0.6, 0.85, 0.75, 45, 0.6), (C("#D0843A"), 0.7, 0.9, 0.8, 20, 0.45))):
        n = cv.tex("r%d" % k, cell, 5)
        m = smoothstep(lo, hi, n * 0.8 + streaky * 0.2 + (e - 0.5) * amt)
        watercolor(cv, m, col, op, rough=2 + cell / 30, edge=0.8, pigment=0.5, key="rw%d" % k,
                   cell=cell / 2, mode="over", bbox=False)
    # pitting, grain and streaks running down from the top edge
    pit = smoothstep(0.78, 0.92, cv.tex("pit", 3, 2))
    cv.img *= (1 - 0.4 * pit)[..., None]
    g = cv.tex("grainr", 1.5, 2)
    cv.img *= (1 + (g[..., None] - 0.5) * 0.2)
    im, d = draw_mask(cv)
    for x0, y0 in edge_points(cv, 70, 0.1, sides="t"):
        L = r.uniform(0.05, 0.28) * cv.h
        d.line([(x0, y0), (x0 + r.normal(0, 5 * s), y0 + L)], fill=int(r.uniform(60, 170)),
               width=max(1, int(r.uniform(3, 9) * s)))
    over(cv.img, C("#8A3B12"), blur(arr(im), 4 * s) * 0.45)
    # riveted plate seams along the outer edges, rust running down from each rivet
    inset = 60 * s
    seam, dsm = draw_mask(cv)
    dsm.rectangle([inset * 0.5, inset * 0.5, cv.w - inset * 0.5, cv.h - inset * 0.5], outline=255, width=max(1, int(4 * s)))
    cv.img *= (1 - 0.45 * blur(arr(seam), 1.5 * s))[..., None]
    riv = []
    for xx in np.arange(inset, cv.w - inset / 2, 150 * s):
        if abs(xx - cv.w / 2) > 0.06 * cv.h:
            riv += [(xx, inset), (xx, cv.h - inset)]
    for yy in np.arange(inset + 150 * s, cv.h - inset, 150 * s):
        riv += [(inset, yy), (cv.w - inset, yy)]
    run, drn = draw_mask(cv)
    for (xx, yy) in riv:
        if r.random() < 0.6:
            L = r.uniform(30, 160) * s
            drn.line([(xx, yy), (xx + r.normal(0, 3) * s, yy + L)], fill=int(r.uniform(90, 200)), width=max(1, int(8 * s)))
    over(cv.img, C("#9A4516"), blur(arr(run), 3 * s) * 0.6)
    for (xx, yy) in riv:
        bauble(cv, xx, yy, 17 * s, C("#7A5A4A"), cap=False)
    vignette(cv, 0.3)


def diamonds(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#10131F"), C("#090B14"), tex=0.1)
    # faint argyle lattice
    x, y = cv.grid()
    u = (x + y) / (140 * s)
    v = (x - y) / (140 * s)
    lat = np.maximum(np.exp(-((u - np.round(u)) * 40) ** 2), np.exp(-((v - np.round(v)) * 40) ** 2))
    screen(cv.img, C("#3A4270"), lat * 0.1)
    for x0, y0 in edge_points(cv, 24, 0.13, 0.13):
        gem(cv, x0, y0, r.uniform(55, 105) * s, r)
    # glints
    im, d = draw_mask(cv)
    for x0, y0 in edge_points(cv, 40, 0.25, 0.03):
        R = r.uniform(8, 20) * s
        d.polygon(star_poly(x0, y0, R, R * 0.12, 4), fill=255)
    m = arr(im)
    screen(cv.img, C("#FFFFFF"), blur(m, 0.6 * s))
    screen(cv.img, C("#9FC6FF"), blur(m, 8 * s) * 0.8)
    vignette(cv, 0.15)


GEM_COLORS = [C("#9FD3FF"), C("#E8F2FF"), C("#C59BFF"), C("#7FE0D0")]


def gem(cv, x, y, R, r, color=None):
    """A brilliant-cut diamond seen from the side: crown facets above, pavilion below."""
    s = cv.s
    col = color if color is not None else GEM_COLORS[int(r.integers(len(GEM_COLORS)))]
    x0, y0 = int(max(0, x - R - 4)), int(max(0, y - R - 4))
    x1, y1 = int(min(cv.w, x + R + 4)), int(min(cv.h, y + R + 4))
    if x1 <= x0 or y1 <= y0:
        return
    w, h = x1 - x0, y1 - y0
    lx, ly = x - x0, y - y0
    top, girdle, tip = ly - R * 0.45, ly - R * 0.1, ly + R * 0.75
    xs = np.linspace(lx - R, lx + R, 7)
    tx = np.linspace(lx - R * 0.55, lx + R * 0.55, 5)
    facets = [([(lx - R, girdle), (tx[0], top), (tx[4], top), (lx + R, girdle), (lx, tip)], 0.5)]
    facets.append(([(lx - R, girdle), (tx[0], top), (tx[1], top), (xs[1], girdle)], 0.75))
    for i in range(4):
        facets.append(([(tx[i], top), (tx[i + 1], top), ((tx[i] + tx[i + 1]) / 2, girdle)], 0.9 - 0.12 * i))
    facets.append(([(lx + R, girdle), (tx[4], top), (tx[3], top), (xs[5], girdle)], 0.45))
    for i in range(6):
        facets.append(([(xs[i], girdle), (xs[i + 1], girdle), (lx, tip)], 0.35 + 0.1 * ((i * 3) % 5)))
    region = cv.img[y0:y1, x0:x1]
    outline = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(outline)
    for poly, shade in facets:
        m = polygon_mask(w, h, [poly])
        c = np.clip(col * (0.45 + 0.7 * shade), 0, 1)
        over(region, c, m * 0.92)
        d.polygon(poly, outline=255)
    screen(region, C("#FFFFFF"), arr(outline) * 0.45)
    gx, gy = lx - R * 0.3, top + R * 0.12
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    screen(region, C("#FFFFFF"), np.exp(-((xx - gx) ** 2 + (yy - gy) ** 2) / (R * 0.12) ** 2) * 0.8)


def fir_branch(d, r, x, y, a, length, s, needle=50):
    pts = wander_path(r, x, y, a, length, 4 * s, 0.03)
    d.line([tuple(p) for p in pts], fill=255, width=max(1, int(7 * s)))
    n = len(pts)
    for k in range(1, n):
        tang = math.atan2(pts[k][1] - pts[k - 1][1], pts[k][0] - pts[k - 1][0])
        L = needle * s * (0.45 + 0.55 * (1 - k / n) ** 0.5)
        for side in (-1, 1):
            for j in range(2):
                aa = tang + side * r.uniform(0.55, 1.0)
                d.line([tuple(pts[k]), (pts[k][0] + math.cos(aa) * L * r.uniform(0.7, 1.0),
                                        pts[k][1] + math.sin(aa) * L * r.uniform(0.7, 1.0))],
                       fill=255, width=max(1, int(3.5 * s)))
        # side twigs
        if k % 30 == 15:
            sub = wander_path(r, pts[k][0], pts[k][1], tang + r.choice([-1, 1]) * 0.7, length * 0.3, 4 * s, 0.03)
            d.line([tuple(p) for p in sub], fill=255, width=max(1, int(4 * s)))
            for q in range(1, len(sub)):
                t2 = math.atan2(sub[q][1] - sub[q - 1][1], sub[q][0] - sub[q - 1][0])
                for side in (-1, 1):
                    aa = t2 + side * 0.8
                    d.line([tuple(sub[q]), (sub[q][0] + math.cos(aa) * L * 0.7, sub[q][1] + math.sin(aa) * L * 0.7)],
                           fill=255, width=max(1, int(3 * s)))
    return pts


def xmas(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#10301F"), C("#0A1F15"), tex=0.12)
    # warm glow of fairy lights behind the branches
    lights = [(x0, y0, r.uniform(6, 12) * s) for x0, y0 in edge_points(cv, 60, 0.2, 0.02)]
    glow(cv, lights, 12, C("#F6C35B"), 0.5)
    hang = []
    for ci, (col, op) in enumerate(((C("#1B4A31"), 0.95), (C("#2C6B45"), 0.95), (C("#4C8F5F"), 0.85))):
        im, d = draw_mask(cv)
        for x0, y0 in edge_points(cv, 4, 0.03, 0.2, sides="tlr"):
            pts = fir_branch(d, r, x0, y0, toward_centre(cv, x0, y0, 0.3, r), r.uniform(0.16, 0.28) * cv.h, s)
            hang.append(tuple(pts[int(len(pts) * r.uniform(0.4, 0.9))]))
        watercolor(cv, arr(im), col, op, rough=1, edge=0.5, key="xf%d" % ci, cell=15, mode="over")
    # baubles hanging from the branches
    for i, (x0, y0) in enumerate(hang):
        if outer_dist(cv, x0, y0) > 0.2:
            continue
        R = r.uniform(34, 58) * s
        L = r.uniform(40, 140) * s
        col = [C("#C0392B"), C("#D4A537"), C("#B03A6E"), C("#E8E4D8"), C("#2E6FA8")][i % 5]
        im, d = draw_mask(cv)
        d.line([(x0, y0), (x0, y0 + L)], fill=255, width=max(1, int(2 * s)))
        over(cv.img, C("#C9B27C"), arr(im) * 0.8)
        bauble(cv, x0, y0 + L + R, R, col)
    # lights on top
    glow(cv, [(x0, y0, rr * 0.4) for x0, y0, rr in lights], 2, C("#FFF1C4"), 1.0)
    # snowfall
    pts = [(x_, y_, r.uniform(1.2, 3.5) * s) for x_, y_ in calm_points(cv, 300)]
    glow(cv, pts, 0.6, C("#FFFFFF"), 0.55)
    vignette(cv, 0.15)


def bauble(cv, x, y, R, col, cap=True):
    s = cv.s
    y0, y1 = int(max(0, y - R - 4)), int(min(cv.h, y + R + 4))
    x0, x1 = int(max(0, x - R - 4)), int(min(cv.w, x + R + 4))
    if y1 <= y0 or x1 <= x0:
        return
    gy, gx = np.mgrid[y0:y1, x0:x1].astype(np.float32)
    d = np.hypot(gx - x, gy - y) / R
    disc = smoothstep(1.0, 0.96, d)
    # shading: light from the upper left
    lx = np.hypot(gx - (x - R * 0.35), gy - (y - R * 0.4)) / R
    shade = np.clip(1.15 - lx * 0.8, 0.25, 1.2)
    region = cv.img[y0:y1, x0:x1]
    over(region, np.clip(np.asarray(col)[None, None, :] * shade[..., None], 0, 1), disc)
    screen(region, C("#FFFFFF"), smoothstep(0.28, 0.0, lx) * disc * 0.9)
    if cap:
        cap = (np.abs(gx - x) < R * 0.22) & (gy > y - R * 1.12) & (gy < y - R * 0.88)
        over(region, C("#C9B27C"), cap.astype(np.float32))


# B name -> (mode, painter, font colour hint)
THEMES = [
    ("Theme Grass", "dark", grass, "#E6F4EC"),
    ("Theme Space", "dark", space, "#EEF0FF"),
    ("Theme Dark Spots", "dark", dark_spots, "#F1EEE6"),
    ("Theme Dark Tree Pattern", "dark", dark_tree_pattern, "#F3E6C4"),
    ("Theme Messy", "dark", messy, "#F2EFE8"),
    ("Theme Miami Sunset", "dark", miami_sunset, "#FFE6F0"),
    ("Theme Leather", "dark", leather, "#F3E3C8"),
    ("Theme Rainy", "dark", rainy, "#E8EEF5"),
    ("Theme Leopard", "light", leopard, "#3B2414"),
    ("Theme Rainbow", "light", rainbow, "#3A3550"),
    ("Theme Sunny", "light", sunny, "#5A3A12"),
    ("Theme Light Spots", "light", spots, "#3D3A36"),
    ("Theme Winter", "light", winter, "#1F3A56"),
    ("Theme Cherry Blossom", "light", cherry_blossom, "#5A2E3A"),
    ("Theme Light Tree Pattern", "light", light_tree_pattern, "#2F4A40"),
    ("Theme Paint", "light", paint, "#2B3440"),
    ("Theme Light Paint2", "light", oil_paint, "#3A3A48"),
    ("Theme Dessert", "light", dessert, "#5A2D3C"),
    ("Theme Dark Paint2", "dark", dark_paint2, "#F2ECE6"),
    ("Theme Sea", "dark", sea, "#E3F1FA"),
    ("Theme Lila", "light", lila, "#4A2D6B"),
    ("Theme Water Shadow", "dark", water_shadow, "#E2F5F2"),
    ("Theme Block", "light", block, "#22375C"),
    ("Theme Hearts", "light", hearts, "#6A2438"),
    ("Theme Happy Bird", "light", happy_bird, "#2D4A3A"),
    ("Theme Texture1", "dark", sea_plant, "#E2F3EC"),
    ("Theme Texture2", "light", brown_plant, "#4A3222"),
    ("Theme Rust", "dark", rust, "#F6E6D6"),
    ("Theme Diamonds", "dark", diamonds, "#EAF1FF"),
    ("Theme X-mas", "dark", xmas, "#F6EFE0"),
]

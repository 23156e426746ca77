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

from paint import (Canvas, blur, bezier, blade_poly, bristle_stroke, composite_layer, ellipse_mask,
                   gradient_v, heart_poly, hexrgb, impasto, irregular, leaf_poly, mask_array, mix,
                   multiply, over, paper, polygon_mask, screen, smoothstep, star_poly, wander_path,
                   watercolor)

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
    e = cv.edge_weight(0.45)
    for key, col, op in (("n1", C("#5B2C83"), 0.55), ("n2", C("#1F4E8C"), 0.5),
                         ("n3", C("#B0417A"), 0.35), ("n4", C("#2A8C9A"), 0.3)):
        m = smoothstep(0.45, 0.8, cv.tex(key, 380, 6)) * (0.25 + e)
        watercolor(cv, np.clip(m, 0, 1), col, op, mode="screen", rough=24, key=key + "w",
                   cell=160, bbox=False)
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
        watercolor(cv, ellipse_mask(cv.w, cv.h, items), col, 0.8, mode="over", rough=4,
                   edge=0.9, key="ds%d" % ci, cell=30)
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
    for x in np.arange(90 * s, cv.w, 260 * s):
        if abs(x - cv.w / 2) < 0.14 * cv.h:
            continue
        tr = np.random.default_rng(int(x) % 5 + 11)
        symmetric_tree(d, x, cv.h - 20 * s, -math.pi / 2, 80 * s, 5, 10 * s, 0.42, 0.74, tr, leaves)
        symmetric_tree(d, x + 130 * s, 14 * s, math.pi / 2, 52 * s, 4, 7 * s, 0.5, 0.72, tr, leaves)
    for y in np.arange(300 * s, cv.h - 300 * s, 300 * s):
        tr = np.random.default_rng(int(y) % 3 + 5)
        symmetric_tree(d, 10 * s, y, 0.0, 60 * s, 4, 8 * s, 0.5, 0.72, tr, leaves)
        symmetric_tree(d, cv.w - 10 * s, y, math.pi, 60 * s, 4, 8 * s, 0.5, 0.72, tr, leaves)
    for (x, y, a) in leaves:
        L = 16 * s
        d.polygon(leaf_poly(x, y, a, L, L * 0.55), fill=255)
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
        cy, rad = cv.h * 1.02, 0.2 * cv.h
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
        hgt = r.uniform(0.28, 0.42) * cv.h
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
    dark_base(cv, C("#3B2416"), C("#2E1B10"), tex=0.15, cell=340)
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
    step, L = 26 * s, 16 * s
    for seg in ([(inset, inset), (cv.w - inset, inset)], [(inset, cv.h - inset), (cv.w - inset, cv.h - inset)],
                [(inset, inset), (inset, cv.h - inset)], [(cv.w - inset, inset), (cv.w - inset, cv.h - inset)]):
        (x0, y0), (x1, y1) = seg
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        t = 0.0
        while t < length - L:
            ax, ay = x0 + ux * t, y0 + uy * t
            bx, by = ax + ux * L, ay + uy * L
            d.line([(ax, ay), (bx, by)], fill=255, width=max(1, int(4.5 * s)))
            ds.line([(ax + 2 * s, ay + 3 * s), (bx + 2 * s, by + 3 * s)], fill=255, width=max(1, int(6 * s)))
            for hx, hy in ((ax, ay), (bx, by)):
                ds.ellipse([hx - 3 * s, hy - 3 * s, hx + 3 * s, hy + 3 * s], fill=255)
            t += step
    # groove the stitches sit in
    gr = Image.new("L", (cv.w, cv.h), 0)
    ImageDraw.Draw(gr).rectangle([inset, inset, cv.w - inset, cv.h - inset], outline=255,
                                 width=max(1, int(8 * s)))
    cv.img *= (1 - 0.25 * blur(arr(gr), 2 * s))[..., None]
    cv.img *= (1 - 0.55 * blur(arr(sh), 1.5 * s))[..., None]
    st = blur(arr(im), 0.7 * s)
    over(cv.img, C("#D8B98A"), st * 0.95)
    screen(cv.img, C("#FFF0D0"), blur(arr(im), 0.4 * s) * smoothstep(0.6, 1, cv.tex("hl", 4, 1)) * 0.3)


def rainy(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#18232F"), C("#0F151D"), tex=0.1)
    # blurred city lights behind the glass, near the bottom
    pts = []
    for x, y in edge_points(cv, 70, 0.3, sides="b"):
        pts.append((x, y, r.uniform(14, 40) * s))
    for col in (C("#E0A458"), C("#6FA8DC"), C("#D9677A")):
        sub = [p for p in pts if r.random() < 0.4]
        glow(cv, sub, 10, col, 0.35)
    # rain streaks
    im, d = draw_mask(cv)
    for _ in range(500):
        x, y = r.random() * cv.w, r.random() * cv.h
        L = r.uniform(30, 110) * s
        d.line([(x, y), (x - L * 0.18, y + L)], fill=int(r.uniform(60, 160)), width=max(1, int(1.2 * s)))
    e = cv.edge_weight(0.4)
    screen(cv.img, C("#9FB6CC"), blur(arr(im), 0.6 * s) * (0.12 + 0.35 * e))
    # water drops on the glass: dark rim below, light catch above
    im_d, dd = draw_mask(cv)
    im_h, dh = draw_mask(cv)
    for x, y in edge_points(cv, 260, 0.24, 0.012):
        rad = r.uniform(3, 13) * s
        ry = rad * r.uniform(1.0, 1.35)
        dd.ellipse([x - rad, y - ry + rad * 0.35, x + rad, y + ry + rad * 0.35], fill=255)
        dh.ellipse([x - rad * 0.45, y - ry * 0.6, x + rad * 0.05, y - ry * 0.1], fill=255)
        if rad > 9 * s and r.random() < 0.4:
            L = r.uniform(40, 160) * s
            dd.line([(x, y), (x + r.normal(0, 4) * s, y + L)], fill=200, width=max(1, int(rad * 0.5)))
    cv.img *= (1 - 0.35 * blur(arr(im_d), 1.2 * s))[..., None]
    screen(cv.img, C("#DDE8F2"), blur(arr(im_h), 0.8 * s) * 0.6)
    vignette(cv, 0.15)


def leopard(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#F1E2C6"), mottle=0.07)
    # fur direction streaks
    fur = cv.tex("fur", 3, 2)
    fur = blur(fur, 0.5)
    e = cv.edge_weight(0.33)
    cv.img *= (1 + (fur[..., None] - 0.5) * 0.06)
    watercolor(cv, np.clip(e * 1.2, 0, 1) * cv.tex("tan", 200), C("#D9A35F"), 0.55, rough=20,
               key="lt", cell=150, bbox=False)
    # rosettes: broken rings of dark spots around a tawny centre
    rings = Image.new("L", (cv.w, cv.h), 0)
    cent = Image.new("L", (cv.w, cv.h), 0)
    dr, dc = ImageDraw.Draw(rings), ImageDraw.Draw(cent)
    pts = edge_points(cv, 150, 0.3, 0.06)
    pts += [(x, y) for x, y in calm_points(cv, 90)]
    for x, y in pts:
        dist = outer_dist(cv, x, y)
        if abs(x - cv.w / 2) < 0.1 * cv.h:
            continue
        k = 1.0 if dist < 0.16 else 0.28
        R = r.uniform(20, 38) * s
        dc.ellipse([x - R * 0.8, y - R * 0.7, x + R * 0.8, y + R * 0.7], fill=int(255 * k))
        nseg = int(r.integers(3, 6))
        a0 = r.uniform(0, 2 * math.pi)
        for i in range(nseg):
            a = a0 + i * 2 * math.pi / nseg + r.normal(0, 0.2)
            px, py = x + math.cos(a) * R, y + math.sin(a) * R * 0.85
            rr = R * r.uniform(0.28, 0.45)
            dr.ellipse([px - rr, py - rr * 0.7, px + rr, py + rr * 0.7], fill=int(255 * k))
    watercolor(cv, arr(cent), C("#C98A3E"), 0.55, rough=3, key="lc", cell=25, bbox=False)
    watercolor(cv, arr(rings), C("#3A2414"), 0.9, rough=2.5, edge=0.3, key="lr", cell=20, bbox=False)
    cv.img *= (1 + (fur[..., None] - 0.5) * 0.08)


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
            watercolor(cv, m, col, 0.55, rough=6, edge=0.5, key="rb%d%d" % (side, i), cell=60)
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
    pts = edge_points(cv, 40, 0.14, 0.085)
    kinds = ["donut", "macaron", "candy", "cupcake", "lolly"]
    for i, (x, y) in enumerate(pts):
        kind = kinds[i % len(kinds)]
        R = r.uniform(34, 52) * s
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
        x_, y_ = cv.grid() if False else (None, None)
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
    cv.img[:] = gradient_v(cv.h, cv.w, [(0, C("#0E2A47")), (0.5, C("#0A2038")), (1, C("#061425"))])
    cv.img *= (1 + (cv.tex("sb", 260)[..., None] - 0.5) * 0.15)
    x, y = cv.grid()
    # long rolling waves: bands of lighter water with foam crests at top and bottom
    for k in range(9):
        y0 = (k / 8) * cv.h
        phase = r.uniform(0, 6)
        amp = r.uniform(10, 30) * s
        wave = y0 + amp * np.sin(x / (r.uniform(120, 260) * s) + phase) + (cv.tex("wv", 150)[..., :] - 0.5) * 30 * s
        dist = y - wave
        e = np.clip(1 - np.minimum(y, cv.h - y) / (0.28 * cv.h), 0, 1) ** 1.2
        body = smoothstep(0, -60 * s, dist) * smoothstep(-160 * s, -60 * s, dist)
        crest = np.exp(-(dist / (4 * s)) ** 2) * smoothstep(0.45, 0.7, cv.tex("foam%d" % (k % 3), 14, 3))
        screen(cv.img, C("#2C6E8F"), body * (0.15 + 0.3 * e))
        screen(cv.img, C("#DCEFF5"), crest * (0.08 + 0.7 * e))
    # spray dots near the edges
    pts = [(x_, y_, r.uniform(1, 3) * s) for x_, y_ in edge_points(cv, 300, 0.2)]
    glow(cv, pts, 0.8, C("#E5F4F8"), 0.6)
    vignette(cv, 0.2)


def lila(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#FAF6FC"))
    e = cv.edge_weight(0.4)
    for k, col in enumerate((C("#D9C3F0"), C("#C6A9E8"), C("#F0C9E6"))):
        m = np.clip(smoothstep(0.35, 0.75, cv.tex("lw%d" % k, 260, 5)) * (e * 1.3), 0, 1)
        watercolor(cv, m, col, 0.6, rough=16, key="lwc%d" % k, cell=120, bbox=False)
    # glitter: tiny bright sparkles and a few four-point stars
    g = cv.tex("glit", 1.2, 1)
    sp = smoothstep(0.8, 0.95, g) * np.clip(e * 1.5, 0, 1)
    multiply(cv.img, C("#8E6BBF"), sp * 0.5)
    over(cv.img, C("#FFFFFF"), smoothstep(0.9, 0.98, g) * np.clip(e * 1.5, 0, 1) * 0.8)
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
    n1 = cv.tex("c1", 70, 3)
    n2 = cv.tex("c2", 55, 3)
    c = (1 - np.abs(n1 - 0.5) * 2) ** 10 + (1 - np.abs(n2 - 0.5) * 2) ** 10
    e = cv.edge_weight(0.45)
    c = blur(c, 1.2 * s)
    screen(cv.img, C("#7FD1C9"), c * (0.12 + 0.45 * e))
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
        for x, y in edge_points(cv, 22, 0.2, 0.05):
            polys.append(heart_poly(x, y, r.uniform(30, 85) * s, r.normal(0, 0.25)))
        watercolor(cv, polygon_mask(cv.w, cv.h, polys), col, 0.7, rough=3, edge=0.9, key="ht%d" % ci, cell=30)
    polys = [heart_poly(x, y, r.uniform(10, 18) * s, r.normal(0, 0.3)) for x, y in calm_points(cv, 40)]
    watercolor(cv, polygon_mask(cv.w, cv.h, polys), C("#F7D9DE"), 0.5, rough=1.5, key="hts", cell=10)


def happy_bird(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#F8FBF6"))
    e = cv.edge_weight(0.4)
    watercolor(cv, e * cv.tex("hbs", 260), C("#CFE7F2"), 0.5, rough=30, key="hb0", cell=200, bbox=False)
    # leafy sprigs reaching in from the outer edges
    for ci, col in enumerate((C("#8DBF7A"), C("#B5D68C"), C("#6FA56A"))):
        im, d = draw_mask(cv)
        for x, y in edge_points(cv, 12, 0.08, 0.1):
            cx, cy = cv.w / 2, cv.h / 2
            a = math.atan2(cy - y, cx - x) + r.normal(0, 0.5)
            pts = wander_path(r, x, y, a, r.uniform(0.08, 0.18) * cv.h, 6 * s, 0.06)
            d.line([tuple(p) for p in pts], fill=255, width=max(1, int(4 * s)))
            for k in range(2, len(pts), 3):
                side = 1 if k % 2 else -1
                la = a + side * 0.9 + r.normal(0, 0.2)
                L = r.uniform(24, 40) * s
                d.polygon(leaf_poly(pts[k][0], pts[k][1], la, L, L * 0.45), fill=255)
        watercolor(cv, arr(im), col, 0.75, rough=1.5, edge=0.7, key="hbl%d" % ci, cell=20)
    # little berries
    items = [(x, y, r.uniform(5, 9) * s, r.uniform(5, 9) * s) for x, y in edge_points(cv, 40, 0.08, 0.02)]
    watercolor(cv, ellipse_mask(cv.w, cv.h, items), C("#E8735A"), 0.8, rough=1, key="hbb", cell=10)


def sea_plant(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#0D2B2E"), C("#081E21"), tex=0.12)
    for ci, (col, op) in enumerate(((C("#1D5A52"), 0.8), (C("#2F7F6A"), 0.8), (C("#6FB39A"), 0.7))):
        im, d = draw_mask(cv)
        for x, y in edge_points(cv, 9, 0.06, 0.14, sides="lrb"):
            cx, cy = cv.w / 2, cv.h * 0.4
            a = math.atan2(cy - y, cx - x) * 0.4 - math.pi / 2 * 0.6 + r.normal(0, 0.2)
            pts = wander_path(r, x, y, a if y > cv.h * 0.5 else math.atan2(cy - y, cx - x),
                              r.uniform(0.15, 0.3) * cv.h, 6 * s, 0.05)
            d.line([tuple(p) for p in pts], fill=255, width=max(1, int(5 * s)))
            for k in range(2, len(pts), 2):
                tang = math.atan2(pts[k][1] - pts[k - 1][1], pts[k][0] - pts[k - 1][0])
                for side in (-1, 1):
                    L = (1 - k / len(pts)) * 50 * s + 14 * s
                    d.polygon(leaf_poly(pts[k][0], pts[k][1], tang + side * 0.8, L, L * 0.3, bend=0.2 * side), fill=255)
        watercolor(cv, arr(im), col, op, rough=1.5, edge=0.6, key="sp%d" % ci, cell=20, mode="over")
    # bubbles
    im, d = draw_mask(cv)
    for x, y in edge_points(cv, 70, 0.25):
        R = r.uniform(3, 9) * s
        d.ellipse([x - R, y - R, x + R, y + R], outline=255, width=max(1, int(1.5 * s)))
    screen(cv.img, C("#A8E0D0"), blur(arr(im), 0.6 * s) * 0.6)
    vignette(cv, 0.15)


def brown_plant(cv):
    s, r = cv.s, cv.rng
    light_paper(cv, C("#F6F0E4"))
    for ci, (col, op) in enumerate(((C("#D7BFA0"), 0.7), (C("#B38B66"), 0.75), (C("#8A6244"), 0.8))):
        im, d = draw_mask(cv)
        for x, y in edge_points(cv, 9, 0.06, 0.14, sides="lrb"):
            cx, cy = cv.w / 2, cv.h * 0.45
            a = math.atan2(cy - y, cx - x) + r.normal(0, 0.3)
            pts = wander_path(r, x, y, a, r.uniform(0.14, 0.28) * cv.h, 6 * s, 0.04)
            d.line([tuple(p) for p in pts], fill=255, width=max(1, int(4 * s)))
            for k in range(3, len(pts), 2):
                tang = math.atan2(pts[k][1] - pts[k - 1][1], pts[k][0] - pts[k - 1][0])
                for side in (-1, 1):
                    L = (1 - k / len(pts)) * 60 * s + 12 * s
                    d.polygon(leaf_poly(pts[k][0], pts[k][1], tang + side * 1.0, L, L * 0.38), fill=255)
        watercolor(cv, arr(im), col, op, rough=1.5, edge=0.8, key="bp%d" % ci, cell=20)
    vignette(cv, 0.04)


def rust(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#2A1C17"), C("#1F1511"), tex=0.18, cell=200)
    e = cv.edge_weight(0.4)
    n = cv.tex("r1", 160, 6)
    m = np.clip(smoothstep(0.35, 0.7, n) * (0.2 + e * 1.2), 0, 1)
    watercolor(cv, m, C("#8A3B12"), 0.75, rough=6, edge=0.8, key="rw1", cell=60, mode="over", bbox=False)
    m2 = np.clip(smoothstep(0.5, 0.75, cv.tex("r2", 70, 5)) * e * 1.3, 0, 1)
    watercolor(cv, m2, C("#C2661E"), 0.75, rough=3, edge=1.0, key="rw2", cell=30, mode="over", bbox=False)
    m3 = np.clip(smoothstep(0.6, 0.8, cv.tex("r3", 30, 4)) * e * 1.5, 0, 1)
    watercolor(cv, m3, C("#E0913A"), 0.6, rough=1.5, key="rw3", cell=15, mode="over", bbox=False)
    # pitting and streaks running down
    pit = smoothstep(0.75, 0.9, cv.tex("pit", 3, 2))
    cv.img *= (1 - 0.35 * pit)[..., None]
    g = cv.tex("grainr", 1.5, 2)
    cv.img *= (1 + (g[..., None] - 0.5) * 0.18)
    im, d = draw_mask(cv)
    for x, y in edge_points(cv, 60, 0.12, sides="t"):
        L = r.uniform(0.05, 0.3) * cv.h
        d.line([(x, y), (x + r.normal(0, 5 * s), y + L)], fill=int(r.uniform(80, 200)), width=max(1, int(r.uniform(2, 7) * s)))
    over(cv.img, C("#7A3410"), blur(arr(im), 3 * s) * 0.5)
    vignette(cv, 0.25)


def diamonds(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#10131F"), C("#090B14"), tex=0.1)
    # faint argyle lattice
    x, y = cv.grid()
    u = (x + y) / (140 * s)
    v = (x - y) / (140 * s)
    lat = np.maximum(np.exp(-((u - np.round(u)) * 40) ** 2), np.exp(-((v - np.round(v)) * 40) ** 2))
    screen(cv.img, C("#3A4270"), lat * 0.1)
    for x0, y0 in edge_points(cv, 34, 0.16, 0.08):
        gem(cv, x0, y0, r.uniform(28, 60) * s, r)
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


def xmas(cv):
    s, r = cv.s, cv.rng
    dark_base(cv, C("#0F2A1E"), C("#0A1D15"), tex=0.12)
    # fir branches hanging from the top edge and reaching in from the sides
    for ci, (col, op) in enumerate(((C("#1F4D36"), 0.9), (C("#2E6A48"), 0.9), (C("#4A8A5E"), 0.8))):
        im, d = draw_mask(cv)
        for x, y in edge_points(cv, 7, 0.04, 0.15, sides="tlr"):
            a = math.atan2(cv.h * 0.5 - y, cv.w * (0.25 if x < cv.w / 2 else 0.75) - x) + r.normal(0, 0.3)
            pts = wander_path(r, x, y, a, r.uniform(0.15, 0.3) * cv.h, 5 * s, 0.03)
            d.line([tuple(p) for p in pts], fill=255, width=max(1, int(6 * s)))
            for k in range(1, len(pts)):
                tang = math.atan2(pts[k][1] - pts[k - 1][1], pts[k][0] - pts[k - 1][0])
                L = (1 - k / len(pts)) * 24 * s + 16 * s
                for side in (-1, 1):
                    aa = tang + side * 0.75
                    d.line([tuple(pts[k]), (pts[k][0] + math.cos(aa) * L, pts[k][1] + math.sin(aa) * L)],
                           fill=255, width=max(1, int(2.5 * s)))
        watercolor(cv, arr(im), col, op, rough=1, edge=0.5, key="xf%d" % ci, cell=15, mode="over")
    # baubles
    for x0, y0 in edge_points(cv, 14, 0.12, 0.09, sides="t"):
        R = r.uniform(20, 34) * s
        col = [C("#C0392B"), C("#D4A537"), C("#B03A6E"), C("#E8E4D8")][int(r.integers(4))]
        im, d = draw_mask(cv)
        d.line([(x0, 0), (x0, y0 - R)], fill=255, width=max(1, int(2 * s)))
        over(cv.img, C("#C9B27C"), arr(im) * 0.8)
        bauble(cv, x0, y0, R, col)
    # snowfall
    pts = [(x_, y_, r.uniform(1.2, 3.5) * s) for x_, y_ in calm_points(cv, 300)]
    glow(cv, pts, 0.6, C("#FFFFFF"), 0.55)
    vignette(cv, 0.15)


def bauble(cv, x, y, R, col):
    s = cv.s
    xx, yy = cv.grid() if cv.w * cv.h < 4e6 else (None, None)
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

"""Pictures shared by all themes: the neutral page paper (light and dark), the spine shadows,
the wall-calendar binder rings, the custom middle rings of three themes, the year tab icon,
the application icon and the welcome picture; plus the named colours that are not per theme.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage as ndi

from motifs import Motif
from paint import (Canvas, blur, ellipse_mask, gradient_v, hexrgb, leaf_poly, paper, seeded,
                   smoothstep, to_image, watercolor)

C = hexrgb

COLORS = {
    "AccentColor": {"light": "#2F7FBF", "dark": "#5AA9E6"},
    "Dark Background Color": "#1E2024",
    # translucent like highlighter ink, so text stays readable on light and dark pages
    "MarkerBlue": "#4FA3F7A6",
    "MarkerGreen": "#5CCB6BA6",
    "MarkerYellow": "#F5D03BA6",
    "MarkerOrange": "#F5953BA6",
    "MarkerPink": "#F26CA7A6",
}

PAGE_W, PAGE_H = 1366, 2048


# ---- neutral paper for the default theme ---------------------------------------------------

def neutral_page(scale, dark):
    pw, ph = int(PAGE_W * scale), int(PAGE_H * scale)
    cv = Canvas(pw * 2, ph, seeded("Page", dark), ph / 2048.0, seed=17 if dark else 5)
    if dark:
        paper(cv, C("#26272B"), mottle=0.035, grain=0.03, fibers=0.02)
    else:
        paper(cv, C("#FAF8F3"), mottle=0.02, grain=0.018, fibers=0.012)
    # faint warm light falling from the upper left, slightly deeper tone at the outer edges
    x, y = cv.grid()
    light = 1 + 0.025 * np.exp(-(((x - cv.w * 0.3) / cv.w) ** 2 + ((y - cv.h * 0.2) / cv.h) ** 2) * 3)
    cv.img *= light[..., None]
    cv.img *= (1 - (0.06 if dark else 0.035) * cv.edge_weight(0.25))[..., None]
    return np.clip(cv.img, 0, 1), pw


# ---- page shadow near the spine ------------------------------------------------------------

def page_shadow(left, h=2048, w=26):
    """Multiply-blended strip: the page curving down into the spine."""
    x = np.arange(w, dtype=np.float32) / (w - 1)  # 0 = page side, 1 = spine side
    if not left:
        x = x[::-1]
    a = 0.02 + 0.30 * x ** 2.6 + 0.10 * np.exp(-((x - 0.55) / 0.25) ** 2)
    arr = np.zeros((h, w, 4), np.float32)
    arr[..., :3] = C("#3A332C")
    arr[..., 3] = a[None, :]
    return Image.fromarray((arr * 255 + 0.5).astype(np.uint8), "RGBA")


# ---- metal wire -----------------------------------------------------------------------------

def shade_wire(mask_hi, base, spec=0.9):
    """Metallic shading of a wire drawn as a hi-res mask: light along the middle of the wire."""
    m = mask_hi > 0.5
    d = ndi.distance_transform_edt(m)
    dmax = max(d.max(), 1.0)
    prof = np.clip(d / dmax, 0, 1)
    base = np.asarray(base, np.float32)
    col = base[None, None, :] * (0.35 + 0.75 * prof[..., None] ** 0.6)
    col += spec * (smoothstep(0.55, 1.0, prof) ** 2)[..., None] * (1 - col)
    return np.clip(col, 0, 1), m.astype(np.float32)


def rgba_from(col, alpha):
    arr = np.concatenate([np.clip(col, 0, 1), np.clip(alpha, 0, 1)[..., None]], -1)
    return Image.fromarray((arr * 255 + 0.5).astype(np.uint8), "RGBA")


def calendar_rings(count, width, height=120, ss=3):
    """A strip of double wire loops (wire-o binding) with their punched holes."""
    W, H = width * ss, height * ss
    wire = Image.new("L", (W, H), 0)
    holes = Image.new("L", (W, H), 0)
    shadow = Image.new("L", (W, H), 0)
    dw, dh, ds = ImageDraw.Draw(wire), ImageDraw.Draw(holes), ImageDraw.Draw(shadow)
    pitch = W / count
    lw = int(7 * ss)
    for i in range(count):
        cx = pitch * (i + 0.5)
        for dx in (-pitch * 0.14, pitch * 0.14):
            x = cx + dx
            hy = H * 0.72
            dh.ellipse([x - 7 * ss, hy - 5 * ss, x + 7 * ss, hy + 6 * ss], fill=255)
            # the loop: an upside-down U whose two legs go into the hole
            top = H * 0.1
            rx = 8 * ss
            for dd, off in ((dw, 0), (ds, 3 * ss)):
                dd.arc([x - rx + off, top + off, x + rx + off, top + 2 * rx + off], 180, 360, fill=255, width=lw)
                for sx in (x - rx + lw / 2 - 1, x + rx - lw / 2 + 1):
                    dd.line([(sx + off, top + rx + off), (sx * 0.6 + x * 0.4 + off, hy + off)], fill=255, width=lw)
    wm = np.asarray(wire, np.float32) / 255.0
    col, a = shade_wire(wm, C("#B9BDC4"))
    hm = np.asarray(holes, np.float32) / 255.0
    sm = blur(np.asarray(shadow, np.float32) / 255.0, 2.5 * ss) * 0.45
    out = np.zeros((H, W, 3), np.float32)
    alpha = np.zeros((H, W), np.float32)
    # holes: dark punched paper, then the drop shadow of the wire, then the wire
    out = out * (1 - hm[..., None]) + C("#2A2826") * hm[..., None]
    alpha = np.maximum(alpha, hm * 0.85)
    out = out * (1 - sm[..., None])
    alpha = alpha + sm * (1 - alpha)
    out = out * (1 - a[..., None]) + col * a[..., None]
    alpha = alpha * (1 - a) + a
    # store straight colour
    rgb = np.where(alpha[..., None] > 1e-3, out / np.maximum(alpha[..., None], 1e-3), 0)
    im = rgba_from(rgb, alpha)
    return im.resize((width, height), Image.LANCZOS)


RING_STYLE = {
    "Theme Messy": ("paint", C("#E8E3D3")),
    "Theme Leather": ("brass", C("#C9A13B")),
    "Theme Block": ("ink", C("#2F4B7C")),
}


def middle_rings(name, page_h, width_frac=0.06, count=12, ss=2):
    """Left and right halves of the spine rings of a theme with its own rings."""
    style, base = RING_STYLE[name]
    H = int(page_h * ss)
    W = int(page_h * width_frac * ss)
    wire = Image.new("L", (W, H), 0)
    holes = Image.new("L", (W, H), 0)
    shadow = Image.new("L", (W, H), 0)
    dw, dh, ds = ImageDraw.Draw(wire), ImageDraw.Draw(holes), ImageDraw.Draw(shadow)
    lw = max(2, int(W * 0.14))
    hx = W * 0.38
    margin = H * 0.07
    for i in range(count):
        y = margin + (H - 2 * margin) * i / (count - 1)
        r = W * 0.09
        dh.ellipse([hx - r, y - r, hx + r, y + r], fill=255)
        # half ring: from the hole, over the page edge, to the spine (right edge)
        rx = W - hx
        box = [hx, y - rx * 0.75, hx + 2 * rx, y + rx * 0.75]
        dw.arc(box, 180, 265, fill=255, width=lw)
        dw.line([(hx + rx - 2, y - rx * 0.75 + lw / 2), (W, y - rx * 0.75 + lw / 2)], fill=255, width=lw)
        ds.arc([box[0] + lw * 0.5, box[1] + lw, box[2] + lw * 0.5, box[3] + lw], 180, 265, fill=255, width=lw)
    wm = np.asarray(wire, np.float32) / 255.0
    col, a = shade_wire(wm, base, spec=0.7 if style != "ink" else 0.25)
    if style != "brass":
        # painted rings: a little uneven colour
        rng = seeded("rings", name)
        n = blur(rng.random((H, W)).astype(np.float32), 3)
        col = col * (0.92 + 0.16 * n[..., None])
    hm = np.asarray(holes, np.float32) / 255.0
    sm = blur(np.asarray(shadow, np.float32) / 255.0, 2.0 * ss) * 0.5
    out = C("#1E1B18")[None, None, :] * hm[..., None]
    alpha = hm * 0.9
    out = out * (1 - sm[..., None])
    alpha = alpha + sm * (1 - alpha)
    out = out * (1 - a[..., None]) + col * a[..., None]
    alpha = alpha * (1 - a) + a
    rgb = np.where(alpha[..., None] > 1e-3, out / np.maximum(alpha[..., None], 1e-3), 0)
    left = rgba_from(rgb, alpha).resize((W // ss, H // ss), Image.LANCZOS)
    right = left.transpose(Image.FLIP_LEFT_RIGHT)
    return left, right


# ---- icons ----------------------------------------------------------------------------------

def year_glyph(size=96, ss=4):
    S = size * ss
    im = Image.new("L", (S, S), 0)
    d = ImageDraw.Draw(im)
    lw = int(6 * ss)
    pad = 8 * ss
    d.rounded_rectangle([pad, pad + 8 * ss, S - pad, S - pad], radius=12 * ss, outline=255, width=lw)
    d.rectangle([pad, pad + 8 * ss, S - pad, pad + 26 * ss], fill=255)
    for x in (S * 0.32, S * 0.68):
        d.rounded_rectangle([x - 3.5 * ss, pad - 2 * ss, x + 3.5 * ss, pad + 16 * ss], radius=3 * ss, fill=255)
    # twelve months as a 4 x 3 grid of small squares
    gx0, gy0 = pad + 12 * ss, pad + 34 * ss
    gw, gh = S - 2 * pad - 24 * ss, S - pad - 10 * ss - gy0
    for r in range(3):
        for c in range(4):
            x = gx0 + c * gw / 4 + gw / 8
            y = gy0 + r * gh / 3 + gh / 6
            q = 5.5 * ss
            d.rounded_rectangle([x - q, y - q, x + q, y + q], radius=2 * ss, fill=255)
    a = im.resize((size, size), Image.LANCZOS)
    out = Image.new("RGBA", (size, size), (255, 255, 255, 0))
    out.putalpha(a)
    return out


def app_icon(size=1024):
    M = Motif("AppIcon", size, size)
    s = size / 800.0
    bg = gradient_v(size, size, [(0, C("#1F5C73")), (1, C("#2B2D5E"))])
    cv = M.cv
    n = cv.tex("bg", 120, 5)
    bg *= (1 + (n[..., None] - 0.5) * 0.2)
    M.P[:] = bg
    M.A[:] = 1
    # watercolour glow behind the diary
    M.glow(M.ellipses([(520 * s, 330 * s, 260 * s, 240 * s)]), C("#F2A97E"), 60, 0.35)
    # the diary: a cream page with rings along its left edge, slightly rotated
    ang = -0.12
    cx, cy = 410 * s, 430 * s
    w2, h2 = 230 * s, 290 * s

    def rot(px, py):
        c, si = math.cos(ang), math.sin(ang)
        return (cx + px * c - py * si, cy + px * si + py * c)

    shadow = M.polys([[rot(-w2 + 14 * s, -h2 + 22 * s), rot(w2 + 14 * s, -h2 + 22 * s),
                       rot(w2 + 14 * s, h2 + 22 * s), rot(-w2 + 14 * s, h2 + 22 * s)]])
    sh = blur(shadow, 18 * s) * 0.45
    M.P *= (1 - sh[..., None])
    page = M.polys([[rot(-w2, -h2), rot(w2, -h2), rot(w2, h2), rot(-w2, h2)]])
    M.paint(page, C("#FBF5E9"), shade=0.25, vol=40, tex=0.05, rim=0.15, key="pg")
    lines = [[rot(-w2 + 70 * s, -h2 + (120 + k * 62) * s), rot(w2 - 40 * s, -h2 + (120 + k * 62) * s)] for k in range(8)]
    M.paint(M.lines(lines, 4 * s) * page, C("#9CB7C9"), shade=0, rim=0, opacity=0.8, key="ln")
    # handwriting on the first lines
    rr = seeded("icon-writing")
    writing = []
    for k in range(5):
        x0 = -w2 + 80 * s
        length = (rr.uniform(200, 330) if k != 4 else 150) * s
        pts = [rot(x0 + t * length / 60, -h2 + (108 + k * 62) * s - abs(math.sin(t * 0.9)) * 16 * s
                   - (rr.random() * 4 * s)) for t in range(61)]
        writing.append(pts)
    M.paint(M.lines(writing, 5 * s) * page, C("#2F4B7C"), shade=0, rim=0, opacity=0.9, key="wr")
    # red header band and rings
    band = M.polys([[rot(-w2, -h2), rot(w2, -h2), rot(w2, -h2 + 60 * s), rot(-w2, -h2 + 60 * s)]])
    M.paint(band, C("#D9604C"), shade=0.3, vol=10, key="bd")
    ring = []
    for k in range(7):
        py = -h2 + (70 + k * 76) * s
        ring.append((rot(-w2 + 2 * s, py), k))
    holes = M.ellipses([(p[0] + 22 * s, p[1], 10 * s, 10 * s) for p, _ in ring])
    M.paint(holes, C("#3A3633"), shade=0, rim=0, key="hl")
    wm = M.lines([[(p[0] + 22 * s, p[1]), (p[0] - 16 * s, p[1] - 20 * s), (p[0] - 34 * s, p[1] - 4 * s)] for p, _ in ring], 9 * s)
    M.paint(wm, C("#C8CDD4"), shade=0.9, vol=3, rim=0.3, key="rg")
    # the quill: a long feather lying across the page, nib near the writing
    qa = -0.95
    qx, qy = 470 * s, 560 * s
    feather = leaf_poly(qx + math.cos(qa) * 60 * s, qy + math.sin(qa) * 60 * s, qa, 420 * s, 120 * s, bend=0.12)
    M.paint(M.polys([feather]), C("#F3E3C3"), shade=0.6, vol=20, tex=0.08, key="qf")
    barbs = []
    for k in range(4, 60):
        t = k / 60
        bx = qx + math.cos(qa) * (60 + t * 420) * s
        by = qy + math.sin(qa) * (60 + t * 420) * s
        for side in (-1, 1):
            a = qa + side * 1.25
            L = math.sin(t * math.pi) ** 0.8 * 55 * s
            barbs.append([(bx, by), (bx + math.cos(a) * L, by + math.sin(a) * L)])
    fm = M.polys([feather])
    M.paint(M.lines(barbs, 2.2 * s) * fm, C("#C99A5B"), shade=0, rim=0, opacity=0.55, key="bb")
    M.paint(M.lines([[(qx, qy), (qx + math.cos(qa) * 500 * s, qy + math.sin(qa) * 500 * s)]], 7 * s),
            C("#B98A4E"), shade=0.3, rim=0, key="qs")
    M.paint(M.polys([[(qx + math.cos(qa + 1.57) * 9 * s, qy + math.sin(qa + 1.57) * 9 * s),
                      (qx - math.cos(qa) * 70 * s, qy - math.sin(qa) * 70 * s),
                      (qx + math.cos(qa - 1.57) * 9 * s, qy + math.sin(qa - 1.57) * 9 * s)]]),
            C("#3B3F4A"), shade=0.6, vol=4, key="nb")
    a = np.clip(M.A, 0, 1)
    rgb = np.clip(M.P / np.maximum(a[..., None], 1e-4), 0, 1)
    return to_image(rgb)


def rounded_icon(img, size):
    im = img.resize((size, size), Image.LANCZOS).convert("RGBA")
    ss = 4
    m = Image.new("L", (size * ss, size * ss), 0)
    ImageDraw.Draw(m).rounded_rectangle([0, 0, size * ss - 1, size * ss - 1], radius=int(size * 0.2 * ss), fill=255)
    im.putalpha(m.resize((size, size), Image.LANCZOS))
    return im


def welcome(scale):
    W, H = int(1600 * scale), int(1600 * scale)
    cv = Canvas(W, H, seeded("Welcome"), H / 2048.0, seed=99)
    paper(cv, C("#FBF7F1"), mottle=0.02, grain=0.02, fibers=0.015)
    # a few large, soft pastel washes gathered in the corners, the middle left clear
    rng = seeded("welcome-washes")
    cols = (C("#F6D3C4"), C("#D8E6F3"), C("#E3D6F1"), C("#D5ECDD"), C("#F8E6C2"))
    for k in range(9):
        cx, cy = (rng.choice([0.05, 0.95]) + rng.normal(0, 0.08)) * W, (rng.choice([0.05, 0.95]) + rng.normal(0, 0.1)) * H
        rad = rng.uniform(0.25, 0.42) * W
        m = ellipse_mask(W, H, [(cx, cy, rad, rad * rng.uniform(0.7, 1.0))])
        watercolor(cv, m, cols[k % len(cols)], 0.5, rough=60, edge=0.35, pigment=0.25, key="wc%d" % k,
                   cell=300, bbox=False)
    # The lower half carries white text: a deep ink-blue wash, painted in two layers whose
    # ragged edge sits just below the middle, so both halves of the card stay readable.
    yy = np.arange(H, dtype=np.float32)[:, None] * np.ones((1, W), np.float32)
    lower = np.clip((yy - 0.535 * H) / (0.02 * H), 0, 1)
    watercolor(cv, lower, C("#232C44"), 0.97, rough=40, edge=0.3, pigment=0.12, key="wl1", cell=260, bbox=False)
    watercolor(cv, np.clip((yy - 0.6 * H) / (0.08 * H), 0, 1), C("#5A6C96"), 0.55, rough=60, edge=0.2,
               pigment=0.3, key="wl2", cell=180, bbox=False)
    img = np.clip(cv.img, 0, 1)
    pil = to_image(img).convert("RGBA")
    # a blossom sprig in the upper corner; the lower half stays clear for the buttons
    spr = m_cherry_header(int(W * 0.42))
    pil.alpha_composite(spr, (W - spr.width, 0))
    return pil.convert("RGB")


def m_cherry_header(width):
    from motifs import header
    return header("Theme Cherry Blossom", width)


# ---- everything shared ----------------------------------------------------------------------

def render_shared(out, scale, save_jpeg, page_budget, bg_budget, thumb_budget):
    pics = os.path.join(out, "pictures")
    for dark in (False, True):
        suffix = "~dark" if dark else ""
        img, pw = neutral_page(scale, dark)
        save_jpeg(img[:, :pw], os.path.join(pics, "Page Left%s.jpg" % suffix), page_budget * scale * scale)
        save_jpeg(img[:, pw:], os.path.join(pics, "Page Right%s.jpg" % suffix), page_budget * scale * scale)
        bg = to_image(img).resize((int(1536 * scale), int(1152 * scale)), Image.LANCZOS)
        save_jpeg(bg, os.path.join(pics, "Page%s.jpg" % suffix), bg_budget * scale * scale)
        th = to_image(img[:, pw:]).resize((360, 540), Image.LANCZOS).crop((0, 30, 360, 510))
        save_jpeg(th, os.path.join(pics, "Page Thumbnail%s.jpg" % suffix), thumb_budget)
    page_shadow(True).save(os.path.join(pics, "Page Left Shadows.png"), optimize=True)
    page_shadow(False).save(os.path.join(pics, "Page Right Shadows.png"), optimize=True)
    calendar_rings(24, 2400).save(os.path.join(pics, "Month Calendar Rings Long.png"), optimize=True)
    calendar_rings(12, 1200).save(os.path.join(pics, "Month Calendar Rings Short.png"), optimize=True)
    year_glyph().save(os.path.join(pics, "calendar.year.png"), optimize=True)
    icon = app_icon(1024)
    icon.save(os.path.join(pics, "AppIconInApp.png"), optimize=True)
    rounded_icon(icon, 512).save(os.path.join(out, "org.marblefox.Quillora.png"), optimize=True)
    save_jpeg(welcome(scale), os.path.join(pics, "Welcome Background.jpg"), 380_000 * scale * scale)

"""Painting primitives: noise, paper, watercolour washes, bristle strokes, compositing.

Images are float32 numpy arrays in 0..1 (H x W x 3 for colour, H x W for masks).
Every function takes its randomness from a numpy Generator handed in by the caller, so a
picture depends only on the seed its theme derives from its own name.
"""
import math
import zlib

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage as ndi


def seeded(*parts):
    """A Generator whose seed is derived from the given names (stable across runs)."""
    return np.random.default_rng(zlib.crc32("/".join(str(p) for p in parts).encode()))


def hexrgb(h):
    h = h.lstrip("#")
    return np.array([int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)], np.float32)


def to_hex(c):
    c = np.clip(np.round(np.asarray(c) * 255), 0, 255).astype(int)
    return "#%02X%02X%02X" % tuple(c[:3])


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def resize_f(a, w, h, resample=Image.BICUBIC):
    """Resize a float mask (H x W) with PIL."""
    return np.asarray(Image.fromarray(a.astype(np.float32), "F").resize((w, h), resample))


def resize_rgb(img, w, h, resample=Image.LANCZOS):
    return np.stack([resize_f(img[..., c], w, h, resample) for c in range(img.shape[2])], -1)


def noise(rng, h, w, cell):
    """Smooth value noise in 0..1 with features about `cell` pixels across."""
    cell = max(float(cell), 1.0)
    gh, gw = int(math.ceil(h / cell)) + 3, int(math.ceil(w / cell)) + 3
    g = rng.random((gh, gw)).astype(np.float32)
    big = resize_f(g, int(round(gw * cell)), int(round(gh * cell)))
    oy, ox = int(cell), int(cell)
    return big[oy:oy + h, ox:ox + w]


def fbm(rng, h, w, cell, octaves=5, gain=0.5, lacunarity=2.0):
    """Fractal noise normalised to roughly 0..1 (mean 0.5)."""
    total = np.zeros((h, w), np.float32)
    amp, norm = 1.0, 0.0
    for _ in range(octaves):
        if cell < 1.0:
            break
        total += amp * (noise(rng, h, w, cell) - 0.5)
        norm += amp
        amp *= gain
        cell /= lacunarity
    total /= max(norm, 1e-6)
    # value noise has a narrow spread; stretch it to use the range
    return np.clip(0.5 + total * 2.2, 0.0, 1.0)


def blur(a, sigma):
    """Gaussian blur; large radii are done on a reduced copy for speed."""
    if sigma <= 0.3:
        return a
    if sigma < 6:
        if a.ndim == 3:
            return ndi.gaussian_filter(a, (sigma, sigma, 0), truncate=3.0)
        return ndi.gaussian_filter(a, sigma, truncate=3.0)
    f = sigma / 3.0
    h, w = a.shape[:2]
    sw, sh = max(2, int(w / f)), max(2, int(h / f))
    if a.ndim == 3:
        return np.stack([blur(a[..., c], sigma) for c in range(a.shape[2])], -1)
    small = resize_f(a, sw, sh, Image.BOX)
    small = ndi.gaussian_filter(small, 3.0, truncate=3.0, mode="nearest")
    return resize_f(small, w, h, Image.BICUBIC)


def lum(img):
    return img[..., 0] * 0.2126 + img[..., 1] * 0.7152 + img[..., 2] * 0.0722


def mix(a, b, t):
    if np.ndim(t) == 2:
        t = t[..., None]
    return a + (b - a) * t


def over(canvas, color, alpha):
    """Normal blend of a colour (RGB triple or image) with per-pixel alpha."""
    a = np.clip(alpha, 0, 1)[..., None]
    canvas *= (1 - a)
    canvas += np.asarray(color, np.float32) * a
    return canvas


def multiply(canvas, color, alpha):
    """Pigment-like multiply: transparent where alpha is 0, full multiply at 1."""
    a = np.clip(alpha, 0, 1)[..., None]
    canvas *= (1 - a) + a * np.asarray(color, np.float32)
    return canvas


def screen(canvas, color, alpha):
    a = np.clip(alpha, 0, 1)[..., None]
    c = np.asarray(color, np.float32)
    canvas += a * (c - canvas * c)
    return canvas


def gradient_v(h, w, stops):
    """Vertical colour gradient; stops = [(pos, rgb), ...]."""
    y = np.linspace(0, 1, h, dtype=np.float32)
    out = np.zeros((h, 3), np.float32)
    pos = [p for p, _ in stops]
    for c in range(3):
        out[:, c] = np.interp(y, pos, [col[c] for _, col in stops])
    return np.repeat(out[:, None, :], w, axis=1)


class Canvas:
    """A painting surface with cached texture fields shared by its layers."""

    def __init__(self, w, h, rng, scale, seed=0):
        self.w, self.h, self.rng, self.s, self.seed = w, h, rng, scale, seed
        self.img = np.zeros((h, w, 3), np.float32)
        self._tex = {}

    def tex(self, key, cell, octaves=5):
        k = (key, cell, octaves)
        if k not in self._tex:
            r = np.random.default_rng(zlib.crc32(repr(k).encode()) ^ self.seed)
            self._tex[k] = fbm(r, self.h, self.w, cell * self.s, octaves)
        return self._tex[k]

    def fill(self, color):
        self.img[:] = color
        return self

    # ---- geometry helpers -------------------------------------------------------------
    def grid(self):
        y, x = np.mgrid[0:self.h, 0:self.w].astype(np.float32)
        return x, y

    def edge_weight(self, band, page_w=None, spine=True):
        """1 at the outer edges of the picture, fading to 0 `band` (fraction of height) inside.

        For a spread (page_w given) the spine in the middle is treated as inside: motifs stay
        at the outer edges where they don't meet the rings.
        """
        x, y = self.grid()
        d = np.minimum(np.minimum(x, self.w - 1 - x), np.minimum(y, self.h - 1 - y)) / self.h
        return smoothstep(band, 0.0, d)

    def mask(self):
        return Image.new("L", (self.w, self.h), 0)


def mask_array(pil_mask):
    return np.asarray(pil_mask, np.float32) / 255.0


def irregular(cv, m, rough=10, amount=0.45, cell=40, key="irr"):
    """Turn a hard mask into a soft irregular one (ragged watercolour boundary)."""
    s = cv.s
    soft = blur(m, rough * s)
    n = cv.tex(key, cell)
    return smoothstep(0.3, 0.7, soft + (n - 0.5) * amount)


def watercolor(cv, m, color, opacity=0.6, rough=10, edge=0.6, pigment=0.35,
               mode="multiply", key="wc", cell=40, bbox=True):
    """A watercolour wash over mask m: ragged edge, darker rim, uneven pigment, granulation."""
    s = cv.s
    if bbox:
        ys, xs = np.nonzero(m > 0.01)
        if len(xs) == 0:
            return
        pad = int(rough * s * 3 + 8)
        y0, y1 = max(0, ys.min() - pad), min(cv.h, ys.max() + pad + 1)
        x0, x1 = max(0, xs.min() - pad), min(cv.w, xs.max() + pad + 1)
    else:
        y0, y1, x0, x1 = 0, cv.h, 0, cv.w
    sl = (slice(y0, y1), slice(x0, x1))
    mm = m[sl]
    n1 = cv.tex(key + "a", cell)[sl]
    n2 = cv.tex(key + "b", cell * 0.25, 3)[sl]
    gran = cv.tex("gran", 2.5, 2)[sl]
    soft = blur(mm, rough * s)
    shape = smoothstep(0.32, 0.68, soft + (n1 - 0.5) * 0.5)
    inner = blur(shape, 4 * s)
    rim = np.clip(shape - inner, 0, 1) * 2.5
    a = shape * (1 - pigment + pigment * n2) + rim * edge
    a *= 0.85 + 0.3 * gran
    a = np.clip(a * opacity, 0, 1)
    region = cv.img[sl]
    if mode == "multiply":
        multiply(region, color, a)
    elif mode == "screen":
        screen(region, color, a)
    else:
        over(region, color, a)


def paper(cv, base, mottle=0.05, grain=0.035, fibers=0.025, light=None):
    """Paper: base colour, soft cloudy mottling, fine grain and a few long fibres."""
    base = np.asarray(base, np.float32)
    m = cv.tex("mottle", 220, 4) - 0.5
    g = cv.tex("grain", 1.6, 2) - 0.5
    # cold-press tooth: a medium-fine bumpy texture instead of a flat tone
    tooth = cv.tex("tooth", 7, 2) - 0.5
    f = tooth * 1.5
    v = 1 + m * mottle + g * grain * 2 + f * fibers
    cv.img[:] = base[None, None, :] * v[..., None]
    if light is not None:
        cv.img *= light[..., None]
    np.clip(cv.img, 0, 1, out=cv.img)


def soft_light(cv, cx, cy, radius, strength):
    """A broad pool of light (or shade, with a negative strength) centred at (cx, cy)."""
    x, y = cv.grid()
    d = np.hypot(x - cx, y - cy) / radius
    return 1 + strength * np.exp(-d * d)


# ---- drawing onto PIL layers ---------------------------------------------------------------

def bezier(p0, p1, p2, p3, n=40):
    t = np.linspace(0, 1, n)[:, None]
    p0, p1, p2, p3 = (np.asarray(p, float) for p in (p0, p1, p2, p3))
    return ((1 - t) ** 3) * p0 + 3 * ((1 - t) ** 2) * t * p1 + 3 * (1 - t) * t * t * p2 + t ** 3 * p3


def wander_path(rng, x, y, angle, length, step, curl=0.15):
    pts = [(x, y)]
    a = angle
    for _ in range(int(length / step)):
        a += rng.normal(0, curl)
        x += math.cos(a) * step
        y += math.sin(a) * step
        pts.append((x, y))
    return np.array(pts)


def path_normals(pts):
    d = np.gradient(pts, axis=0)
    n = np.stack([-d[:, 1], d[:, 0]], 1)
    n /= np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-6)
    return n


def bristle_stroke(rgba, height, pts, width, color, rng, bristles=24, jitter=0.08,
                   opacity=0.9, taper=True, dry=0.25):
    """A brush stroke made of many thin bristle lines (PIL RGBA layer + optional height map).

    rgba: PIL RGBA image drawn with alpha compositing; height: PIL 'L' image (or None) that
    records the paint ridges for impasto lighting.
    """
    n = path_normals(pts)
    npts = len(pts)
    dr = ImageDraw.Draw(rgba, "RGBA")
    dh = ImageDraw.Draw(height) if height is not None else None
    col = np.asarray(color, float)
    t = np.linspace(0, 1, npts)
    # a loaded brush: blunt rounded start, nearly constant width, slightly narrower dry end
    prof = np.clip(t / 0.04, 0, 1) ** 0.5 * (1 - 0.25 * t ** 2) if taper else np.ones(npts)
    body_end = int(npts * (1 - dry * 0.6))
    if body_end > 2:
        half = (width / 2 * prof[:body_end, None]) * 0.92
        poly = np.concatenate([pts[:body_end] + n[:body_end] * half, (pts[:body_end] - n[:body_end] * half)[::-1]])
        cb = np.clip(col, 0, 1)
        dr.polygon([tuple(p) for p in poly], fill=(int(cb[0] * 255), int(cb[1] * 255), int(cb[2] * 255),
                                                    int(255 * opacity * 0.9)))
        if dh is not None:
            dh.polygon([tuple(p) for p in poly], fill=110)
    lw = max(1, int(width / bristles * 2.0))
    for b in range(bristles):
        off = (b / (bristles - 1) - 0.5) * width
        shade = rng.normal(0, jitter)
        c = np.clip(col * (1 + shade) + shade * 0.3, 0, 1)
        a = int(255 * opacity * rng.uniform(0.35, 0.8))
        # each bristle runs out somewhere near the end (dry brush)
        end = npts - int(rng.random() * dry * npts) if dry > 0 else npts
        start = int(rng.random() * 0.03 * npts)
        seg = pts[start:end] + n[start:end] * (off * prof[start:end, None])
        if len(seg) < 2:
            continue
        xy = [tuple(p) for p in seg]
        dr.line(xy, fill=(int(c[0] * 255), int(c[1] * 255), int(c[2] * 255), a), width=lw,
                joint="curve")
        if dh is not None:
            dh.line(xy, fill=int(rng.uniform(140, 255)), width=max(1, lw // 2 + 1))


def composite_layer(cv, layer, mode="over"):
    arr = np.asarray(layer, np.float32) / 255.0
    color, a = arr[..., :3], arr[..., 3]
    if mode == "multiply":
        a3 = a[..., None]
        cv.img *= (1 - a3) + a3 * color
    else:
        over(cv.img, color, a)


def impasto(cv, height, strength=0.6, light=(-1, -1.3)):
    """Light the paint ridges recorded in `height` from the upper left."""
    h = blur(np.asarray(height, np.float32) / 255.0, 1.6 * cv.s)
    gy, gx = np.gradient(h)
    lx, ly = light
    ln = math.hypot(lx, ly)
    shade = -(gx * lx + gy * ly) / ln * 6.0 / max(cv.s, 0.25)
    shade = np.clip(shade, -1, 1) * strength
    sh = shade[..., None]
    cv.img += np.where(sh > 0, sh * (1 - cv.img) * 0.7, sh * cv.img * 0.6)


def polygon_mask(w, h, polys, ss=1):
    im = Image.new("L", (w * ss, h * ss), 0)
    d = ImageDraw.Draw(im)
    for p in polys:
        d.polygon([(x * ss, y * ss) for x, y in p], fill=255)
    if ss > 1:
        im = im.resize((w, h), Image.LANCZOS)
    return mask_array(im)


def ellipse_mask(w, h, items):
    im = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(im)
    for (cx, cy, rx, ry) in items:
        d.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=255)
    return mask_array(im)


def heart_poly(cx, cy, size, rot=0.0, n=60):
    t = np.linspace(0, 2 * math.pi, n)
    x = 16 * np.sin(t) ** 3
    y = -(13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t))
    x, y = x / 32 * size, y / 32 * size
    c, s = math.cos(rot), math.sin(rot)
    return list(zip(cx + x * c - y * s, cy + x * s + y * c))


def star_poly(cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def leaf_poly(x0, y0, angle, length, width, n=24, bend=0.0):
    t = np.linspace(0, 1, n)
    half = np.sin(t * math.pi) ** 0.8 * width / 2
    cx = t * length
    cy = bend * length * t * t
    left = np.stack([cx, cy - half], 1)
    right = np.stack([cx, cy + half], 1)[::-1]
    p = np.concatenate([left, right])
    c, s = math.cos(angle), math.sin(angle)
    return [(x0 + px * c - py * s, y0 + px * s + py * c) for px, py in p]


def blade_poly(x0, y0, angle, length, width, curve, n=30):
    """A tapering grass blade from its base (x0, y0)."""
    t = np.linspace(0, 1, n)
    a = angle + curve * t * t
    dx = np.cumsum(np.cos(a)) * length / n
    dy = np.cumsum(np.sin(a)) * length / n
    half = width / 2 * (1 - t) ** 0.9
    nx, ny = -np.sin(a), np.cos(a)
    left = np.stack([x0 + dx + nx * half, y0 + dy + ny * half], 1)
    right = np.stack([x0 + dx - nx * half, y0 + dy - ny * half], 1)[::-1]
    return [tuple(p) for p in np.concatenate([left, right])]


def to_image(img):
    return Image.fromarray((np.clip(img, 0, 1) * 255 + 0.5).astype(np.uint8), "RGB")


def to_rgba_image(rgb, alpha):
    a = np.clip(alpha, 0, 1)
    arr = np.concatenate([np.clip(rgb, 0, 1), a[..., None]], -1)
    return Image.fromarray((arr * 255 + 0.5).astype(np.uint8), "RGBA")

#!/usr/bin/python3
"""Quillora artwork generator: paints every theme picture, the shared page decorations, the
welcome picture, the icons and the colour table, deterministically (fixed seeds).

    /usr/bin/python3 tools/artgen/artgen.py                # full set into tools/artgen/out/assets
    /usr/bin/python3 tools/artgen/artgen.py --scale 0.3 --only Space Rust --sheet
    /usr/bin/python3 tools/artgen/artgen.py --install      # copy out/assets into assets/

See README.md in this folder.
"""
import argparse
import io
import json
import os
import shutil
import sys
import time
import zlib

import numpy as np
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import decor  # noqa: E402
import motifs  # noqa: E402
from paint import Canvas, hexrgb, seeded, to_hex, to_image  # noqa: E402
from themes import THEMES  # noqa: E402

REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
PAGE_W, PAGE_H = 1366, 2048
BG_W, BG_H = 1536, 1152
THUMB_W, THUMB_H = 360, 480
# writing area of a page, as fractions of its width and height
TEXT_BOX = (0.12, 0.10, 0.88, 0.92)

# maximum header width in points per theme (the placement table of the catalogue)
HEADER_MAX_WIDTH = {
    "Theme Grass": 120, "Theme Space": 82, "Theme Messy": 130, "Theme Leather": 130,
    "Theme Rainbow": 240, "Theme Sunny": 130, "Theme Winter": 60, "Theme Cherry Blossom": 100,
    "Theme Paint": 230, "Theme Light Paint2": 120, "Theme Dark Paint2": 230, "Theme Sea": 60,
    "Theme Lila": 80, "Theme Water Shadow": 120, "Theme Block": 130, "Theme Hearts": 50,
    "Theme Happy Bird": 650, "Theme Texture1": 53, "Theme Texture2": 53, "Theme Diamonds": 120,
    "Theme X-mas": 80,
}
CUSTOM_RINGS = ("Theme Messy", "Theme Leather", "Theme Block")

# byte budgets keep the checked-in set small; quality steps down until a picture fits
PAGE_BUDGET = 520_000
BG_BUDGET = 260_000
THUMB_BUDGET = 45_000


# ---- colour arithmetic (WCAG 2) ------------------------------------------------------------

def rel_lum(rgb):
    c = np.asarray(rgb, np.float64)
    c = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return c[..., 0] * 0.2126 + c[..., 1] * 0.7152 + c[..., 2] * 0.0722


def contrast(l1, l2):
    hi, lo = max(l1, l2), min(l1, l2)
    return (hi + 0.05) / (lo + 0.05)


def text_area(page):
    h, w = page.shape[:2]
    x0, y0, x1, y1 = TEXT_BOX
    return page[int(y0 * h):int(y1 * h), int(x0 * w):int(x1 * w)]


def area_stats(pages):
    """Average colour of the writing areas, and the luminance of their darkest and lightest 5%."""
    px = np.concatenate([text_area(p).reshape(-1, 3) for p in pages])
    avg = px.mean(0)
    lums = rel_lum(px[::7])
    return avg, float(np.percentile(lums, 5)), float(np.percentile(lums, 95))


def pick_font_color(hint, mode, avg, lo, hi, target=5.0, edge_target=3.2):
    """The hinted colour, moved towards white (dark themes) or black (light themes) until it
    reads on the page: contrast >= target against the average, >= edge_target against the
    extreme 5% of the writing area."""
    c = hexrgb(hint)
    goal = np.ones(3, np.float32) if mode == "dark" else np.zeros(3, np.float32)
    la = float(rel_lum(avg))
    worst = hi if mode == "dark" else lo
    for step in range(101):
        f = c + (goal - c) * step / 100.0
        f = np.round(f * 255) / 255
        lf = float(rel_lum(f))
        if contrast(lf, la) >= target and contrast(lf, worst) >= edge_target:
            return f
    return f


# ---- file output -----------------------------------------------------------------------------

def save_jpeg(img, path, budget, q_start=84, q_min=62):
    # Baseline, not progressive: the app decodes these at every start and page turn, and a
    # baseline file decodes about three times faster for a few bytes more.
    pil = img if isinstance(img, Image.Image) else to_image(img)
    q = q_start
    while True:
        buf = io.BytesIO()
        pil.save(buf, "JPEG", quality=q, optimize=True, progressive=False, subsampling=2)
        if buf.tell() <= budget or q <= q_min:
            break
        q -= 3
    with open(path, "wb") as f:
        f.write(buf.getvalue())
    return q, buf.tell()


def save_png(pil, path, colors=None):
    if colors:
        # palette PNG with alpha keeps soft motifs small
        pil = pil.quantize(colors=colors, method=Image.FASTOCTREE, dither=Image.NONE)
    pil.save(path, "PNG", optimize=True)
    return os.path.getsize(path)


# ---- theme rendering -------------------------------------------------------------------------

def render_theme(name, mode, painter, hint, scale, out, report):
    t0 = time.time()
    pw, ph = int(PAGE_W * scale), int(PAGE_H * scale)
    seed = zlib.crc32(name.encode())
    cv = Canvas(pw * 2, ph, seeded(name), ph / 2048.0, seed=seed)
    painter(cv)
    img = np.clip(cv.img, 0, 1)
    left, right = img[:, :pw], img[:, pw:]
    pics = os.path.join(out, "pictures")
    info = {}
    info["left"] = save_jpeg(left, os.path.join(pics, name + " Left.jpg"), PAGE_BUDGET * scale * scale)
    info["right"] = save_jpeg(right, os.path.join(pics, name + " Right.jpg"), PAGE_BUDGET * scale * scale)
    bgw, bgh = int(BG_W * scale), int(BG_H * scale)
    bg = to_image(img).resize((bgw, bgh), Image.LANCZOS)
    info["bg"] = save_jpeg(bg, os.path.join(pics, name + ".jpg"), BG_BUDGET * scale * scale, 82)

    avg, lo, hi = area_stats([left, right])
    font = pick_font_color(hint, mode, avg, lo, hi)

    header = None
    if name in HEADER_MAX_WIDTH:
        hw = min(1400, 3 * HEADER_MAX_WIDTH[name])
        header = motifs.header(name, max(16, int(hw * max(scale, 0.34))))
        if header is not None:
            header.save(os.path.join(pics, name + " Header Image.png"), "PNG", optimize=True)
    thumb = make_thumbnail(img, pw, header, scale, name)
    save_jpeg(thumb, os.path.join(pics, name + " Thumbnail.jpg"), THUMB_BUDGET, 86)
    if name in CUSTOM_RINGS:
        for side, im in zip(("Left", "Right"), decor.middle_rings(name, ph)):
            im.save(os.path.join(pics, "%s Middle %s.png" % (name, side)), "PNG", optimize=True)

    la = float(rel_lum(avg))
    lf = float(rel_lum(font))
    report.append({
        "name": name, "mode": mode, "font": to_hex(font), "avg": to_hex(avg),
        "contrast": contrast(lf, la), "edge": contrast(lf, hi if mode == "dark" else lo),
        "avg_lum": la, "secs": time.time() - t0, "q": (info["left"][0], info["right"][0]),
    })
    return to_hex(font)


TOP_THUMB = ("Theme Rainbow", "Theme Cherry Blossom", "Theme X-mas", "Theme Lila")
HEADER_ALIGN = {"Theme Rainbow": "topTrailing", "Theme Lila": "topTrailing", "Theme X-mas": "topTrailing",
                "Theme Messy": "bottomLeading", "Theme Leather": "bottomLeading",
                "Theme Block": "bottomLeading", "Theme Happy Bird": "bottomLeading"}


def make_thumbnail(img, pw, header, scale, name=""):
    """The outer corner of the right page (where the motifs are), with the header motif placed
    as on the page, so the theme is recognisable at a glance."""
    right = to_image(img[:, pw:])
    cw = int(right.width * 0.72)
    ch = int(cw * THUMB_H / THUMB_W)
    x0 = right.width - cw
    y0 = 0 if name in TOP_THUMB else right.height - ch
    t = right.crop((x0, y0, x0 + cw, y0 + ch)).resize((THUMB_W, THUMB_H), Image.LANCZOS).convert("RGBA")
    if header is not None:
        hw = int(THUMB_W * (0.85 if name == "Theme Happy Bird" else 0.6))
        hh = int(header.height * hw / header.width)
        if hh > THUMB_H * 0.45:
            hh = int(THUMB_H * 0.45)
            hw = int(header.width * hh / header.height)
        h = header.resize((hw, hh), Image.LANCZOS)
        align = HEADER_ALIGN.get(name, "bottomTrailing")
        x = 16 if align == "bottomLeading" else THUMB_W - hw - 16
        y = 14 if align == "topTrailing" else THUMB_H - hh - 18
        t.alpha_composite(h, (x, y))
    return t.convert("RGB")


def contact_sheet(out, names, path, cols=6):
    pics = os.path.join(out, "pictures")
    cell_w, cell_h = 300, 250
    rows = (len(names) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * cell_w, rows * cell_h), (128, 128, 128))
    d = ImageDraw.Draw(sheet)
    for i, n in enumerate(names):
        x, y = (i % cols) * cell_w, (i // cols) * cell_h
        try:
            l = Image.open(os.path.join(pics, n + " Left.jpg"))
            r = Image.open(os.path.join(pics, n + " Right.jpg"))
        except FileNotFoundError:
            continue
        ph = 210
        pw = int(l.width * ph / l.height)
        sheet.paste(l.resize((pw, ph)), (x + 5, y + 5))
        sheet.paste(r.resize((pw, ph)), (x + 5 + pw, y + 5))
        hp = os.path.join(pics, n + " Header Image.png")
        if os.path.exists(hp):
            h = Image.open(hp).convert("RGBA")
            hw = min(90, h.width)
            hh = int(h.height * hw / h.width)
            if hh > 100:
                hh = 100
                hw = int(h.width * hh / h.height)
            sheet.paste(h.resize((hw, hh)), (x + 5 + 2 * pw - hw - 4, y + 5 + ph - hh - 4), h.resize((hw, hh)))
        d.text((x + 8, y + 222), n.replace("Theme ", ""), fill=(255, 255, 255))
    sheet.save(path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--scale", type=float, default=1.0, help="fraction of the final size (previews)")
    ap.add_argument("--only", nargs="*", help="only themes whose name contains one of these")
    ap.add_argument("--out", default=os.path.join(HERE, "out", "assets"))
    ap.add_argument("--sheet", action="store_true", help="write a contact sheet of the themes")
    ap.add_argument("--skip-shared", action="store_true", help="skip the non-theme pictures")
    ap.add_argument("--install", action="store_true", help="copy the output into assets/")
    a = ap.parse_args()

    if a.install:
        return install(a.out)
    os.makedirs(os.path.join(a.out, "pictures"), exist_ok=True)
    themes = [t for t in THEMES if not a.only or any(o.lower() in t[0].lower() for o in a.only)]
    report, colors = [], {}
    for name, mode, painter, hint in themes:
        colors[name + " Font Color"] = render_theme(name, mode, painter, hint, a.scale, a.out, report)
        r = report[-1]
        print("%-26s %5.1fs contrast %.2f edge %.2f font %s q%s" % (
            name, r["secs"], r["contrast"], r["edge"], r["font"], r["q"]), flush=True)
    if not a.skip_shared:
        decor.render_shared(a.out, a.scale, save_jpeg, PAGE_BUDGET, BG_BUDGET, THUMB_BUDGET)
    if not a.only:
        colors.update(decor.COLORS)
        with open(os.path.join(a.out, "colors.json"), "w") as f:
            json.dump(dict(sorted(colors.items())), f, indent=2)
            f.write("\n")
        write_report(report, os.path.join(HERE, "contrast-report.txt"))
    with open(os.path.join(HERE, "out", "last-report.txt"), "a") as f:
        for r in report:
            f.write("%s\t%s\n" % (r["name"], r["font"]))
    if a.sheet:
        contact_sheet(a.out, [t[0] for t in themes], os.path.join(HERE, "out", "sheet.png"))


def write_report(report, path):
    lines = ["Font colour contrast per theme (WCAG 2 contrast ratio).",
             "avg: against the average colour of the writing area of both page pictures",
             "(x %.0f-%.0f%%, y %.0f-%.0f%% of each page); edge: against the lightest 5%% of that"
             % (TEXT_BOX[0] * 100, TEXT_BOX[2] * 100, TEXT_BOX[1] * 100, TEXT_BOX[3] * 100),
             "area for dark themes, the darkest 5% for light themes.", "",
             "%-26s %-5s %-8s %-8s %6s %6s" % ("theme", "mode", "font", "area", "avg", "edge")]
    for r in report:
        lines.append("%-26s %-5s %-8s %-8s %6.2f %6.2f" % (
            r["name"], r["mode"], r["font"], r["avg"], r["contrast"], r["edge"]))
    worst = min(report, key=lambda r: r["contrast"])
    worst_e = min(report, key=lambda r: r["edge"])
    lines += ["", "worst avg contrast: %.2f (%s)" % (worst["contrast"], worst["name"]),
              "worst edge contrast: %.2f (%s)" % (worst_e["edge"], worst_e["name"])]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def install(out):
    dst = os.path.join(REPO, "assets")
    pics = os.path.join(dst, "pictures")
    if os.path.isdir(pics):
        shutil.rmtree(pics)
    shutil.copytree(os.path.join(out, "pictures"), pics)
    shutil.copy(os.path.join(out, "colors.json"), os.path.join(dst, "colors.json"))
    icon = os.path.join(REPO, "data", "icons")
    os.makedirs(icon, exist_ok=True)
    shutil.copy(os.path.join(out, "org.marblefox.Quillora.png"), os.path.join(icon, "org.marblefox.Quillora.png"))
    total = sum(os.path.getsize(os.path.join(dp, f)) for dp, _, fs in os.walk(dst) for f in fs)
    print("installed; assets/ holds %.1f MB" % (total / 1e6))


if __name__ == "__main__":
    main()

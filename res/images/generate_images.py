#!/usr/bin/python3
"""Draws the program's pictures and icon into res/.

The outputs are committed, so building never needs this script. To redraw them:

    scripts/install-deps.sh images          # python3-pil and the DejaVu fonts
    /usr/bin/python3 res/images/generate_images.py [--preview DIR]

It writes res/gear_train.bmp, res/flag_pl.bmp, res/flag_uk.bmp and res/app.ico,
reads each one back to check its format, and with --preview also writes enlarged
PNGs into DIR for looking at. /usr/bin/python3 is named on purpose: Debian's
Pillow is installed for that interpreter only.

The BMP and ICO files are written by hand rather than by Pillow so that every
header field (palette length, biClrUsed, masks) is exactly what LoadBitmap and
LoadIcon of old Windows versions expect.
"""

import argparse
import math
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

RES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# The 16 colours every Windows display offers; the flags and the icon use
# only these so they look the same in any colour depth.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_RED, DARK_GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)


# ---------------------------------------------------------------- file writers

def _bmp_info_header(width, height, bpp, colours_used, image_size):
    # BITMAPINFOHEADER; no resolution, as resource bitmaps usually carry none.
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0,
                       image_size, 0, 0, colours_used, 0)


def _pack_rows(pixels, width, bpp):
    """Index rows (top first) to bottom-up DIB rows padded to 4 bytes."""
    stride = ((width * bpp + 31) // 32) * 4
    out = bytearray()
    for row in reversed(pixels):
        assert len(row) == width
        if bpp == 8:
            data = bytes(row)
        elif bpp == 4:
            padded = list(row) + [0] * (width % 2)
            data = bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
        elif bpp == 1:
            data = bytearray((width + 7) // 8)
            for x, bit in enumerate(row):
                if bit:
                    data[x // 8] |= 0x80 >> (x % 8)
            data = bytes(data)
        else:
            raise ValueError(bpp)
        out += data + bytes(stride - len(data))
    return bytes(out)


def _palette_bytes(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)


def write_bmp(path, pixels, palette, bpp):
    height, width = len(pixels), len(pixels[0])
    bits = _pack_rows(pixels, width, bpp)
    info = _bmp_info_header(width, height, bpp, len(palette), len(bits)) + _palette_bytes(palette)
    offset = 14 + len(info)
    with open(path, "wb") as f:
        f.write(struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset))
        f.write(info)
        f.write(bits)


def write_ico(path, images):
    """images: list of (colour index rows, transparency rows); 16 colours each."""
    blobs = []
    for pixels, mask in images:
        size = len(pixels)
        xor = _pack_rows(pixels, size, 4)
        and_ = _pack_rows(mask, size, 1)
        # An icon's header counts the XOR and AND bitmaps together, hence 2 * size.
        header = _bmp_info_header(size, 2 * size, 4, 0, len(xor) + len(and_))
        blobs.append(header + _palette_bytes(VGA16) + xor + and_)
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (pixels, _), blob in zip(images, blobs):
        size = len(pixels)
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))


# ---------------------------------------------------------------- gear diagram

DIAGRAM_W, DIAGRAM_H = 200, 170
BACKGROUND = 191
BACKLASH = 0.5  # extra centre distance, in pixels, for the same reason
LINE = 1.05  # outline width in pixels
AXIS = 60  # chain lines are thinner in weight than outlines
SS = 8  # supersampling factor for the anti-aliased line work


def grey_palette():
    """110 greys from black to 225, one of them exactly the background."""
    levels = [round(i * 225 / 109) for i in range(110)]
    nearest = min(range(110), key=lambda i: abs(levels[i] - BACKGROUND))
    levels[nearest] = BACKGROUND
    return [(v, v, v) for v in levels]


class Gear:
    def __init__(self, cx, cy, teeth, module):
        self.cx, self.cy, self.teeth, self.module = cx, cy, teeth, module
        self.pitch = module * teeth / 2
        self.tip = self.pitch + module
        self.root = self.pitch - 1.35 * module
        self.offset = 0.0  # angle at which a tooth's centre points

    def direction(self, other):
        return math.atan2(other.cy - self.cy, other.cx - self.cx)

    def phase_at(self, angle):
        return (self.teeth * (angle - self.offset)) % (2 * math.pi)

    def mesh_with(self, driver):
        """Turns this gear so its gaps take the driver's teeth on the line of centres."""
        towards_driver = self.direction(driver)
        phase = math.pi - driver.phase_at(towards_driver + math.pi)
        self.offset = towards_driver - phase / self.teeth

    def radius(self, angle):
        # 0 at a tooth's centre, 1 in the middle of a gap; smooth flanks give
        # the soft "wavy" look of a drawn gear at this small scale.
        phi = self.phase_at(angle)
        u = min(phi, 2 * math.pi - phi) / math.pi
        # Teeth a little thinner than the gaps leave air between two outlines in mesh.
        t = min(1.0, max(0.0, (u - 0.17) / 0.48))
        t = 0.6 * t + 0.4 * t * t * (3 - 2 * t)
        return self.tip + (self.root - self.tip) * t

    def outline(self, scale):
        steps = self.teeth * 24
        pts = []
        for i in range(steps):
            a = 2 * math.pi * i / steps
            r = self.radius(a)
            pts.append(((self.cx + r * math.cos(a)) * scale, (self.cy + r * math.sin(a)) * scale))
        return pts


def _chain_offsets(reach, dash=7, gap=2, dot=1):
    """Pixel offsets from a centre that a chain line (long dash, dot) inks.

    The middle of a dash sits on the centre, so two axes cross in their dashes
    as drawings require, and the line ends in a dash, never in a lone dot."""
    inked = set(range(-(dash // 2), dash // 2 + 1))
    pos = dash // 2 + 1
    pattern = [(gap, False), (dot, True), (gap, False), (dash, True)]
    i = 0
    while pos <= reach:
        size, ink = pattern[i % 4]
        if ink and (size == dash or pos + size + gap + 2 <= reach):
            inked.update(range(pos, min(pos + size, reach + 1)))
        pos += size
        i += 1
    return sorted(o for i in inked for o in (i, -i))


def _axes(img, cx, cy, reach, colour):
    px = img.load()
    x, y = math.floor(cx), math.floor(cy)
    for o in _chain_offsets(reach):
        px[x + o, y] = colour
        px[x, y + o] = colour


def _draw_circle(draw, cx, cy, r, width, colour, scale):
    draw.ellipse(((cx - r) * scale, (cy - r) * scale, (cx + r) * scale, (cy + r) * scale),
                 outline=colour, width=max(1, round(width * scale)))


def _text(img, x, y, s, font, colour=0):
    """Draws s with its ink box's top left at (x, y) at the final scale."""
    draw = ImageDraw.Draw(img)
    left, top, _, _ = draw.textbbox((0, 0), s, font=font)
    draw.text((x - left, y - top), s, font=font, fill=colour)


def _ink_size(s, font):
    left, top, right, bottom = font.getbbox(s)
    return right - left, bottom - top


def _place(driver, teeth, module, degrees):
    """A gear meshing with driver, its centre on a pixel centre at the given bearing."""
    g = Gear(0, 0, teeth, module)
    dist = driver.pitch + g.pitch + BACKLASH
    ang = math.radians(degrees)
    g.cx = math.floor(driver.cx + dist * math.cos(ang)) + 0.5
    g.cy = math.floor(driver.cy + dist * math.sin(ang)) + 0.5
    g.mesh_with(driver)
    return g


def draw_gear_diagram():
    m = 2.8
    a = Gear(57.5, 56.5, 34, m)
    c = _place(a, 26, m, -7)
    b = Gear(c.cx, c.cy, 14, m)
    b.offset = c.offset
    d = _place(c, 17, m, D_BEARING)
    bores = {id(a): 6.5, id(b): 4.0, id(d): 4.0}

    big = Image.new("L", (DIAGRAM_W * SS, DIAGRAM_H * SS), 255)
    draw = ImageDraw.Draw(big)
    # Back to front: each body hides what lies under it, so where two gears
    # mesh only the front one's teeth and the other's tips in its gaps show.
    for g in (a, c, b, d):
        pts = g.outline(SS)
        draw.polygon(pts, fill=255)
        draw.line(pts + pts[:2], fill=0, width=round(LINE * SS), joint="curve")
        if id(g) in bores:
            _draw_circle(draw, g.cx, g.cy, bores[id(g)], LINE, 0, SS)
    cover = big.resize((DIAGRAM_W, DIAGRAM_H), Image.BOX)
    # Ink coverage to grey over the background.
    img = Image.eval(cover, lambda v: round(BACKGROUND * v / 255))

    # Axis lines through each shaft, reaching a little past the tips; drawn
    # at full scale so they stay one crisp pixel wide and lighter than outlines.
    for g in (a, c, d):
        _axes(img, g.cx, g.cy, round(g.tip + 3), AXIS)

    label = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Oblique.ttf"), 14)
    _label(img, "a", _label_spot("a", label, a, 40, bores[id(a)] + 6, a.root), label)
    _label(img, "b", _label_spot("b", label, b, 45, bores[id(b)] + 1.5, b.root), label)
    _label(img, "c", _label_spot("c", label, c, 103, b.tip + 1, c.root), label)
    _label(img, "d", _label_spot("d", label, d, 45, bores[id(d)] + 1.5, d.root), label)

    draw_formula(img, FORMULA_X, FORMULA_Y)

    px = img.load()
    for x in range(DIAGRAM_W):
        px[x, 0] = px[x, DIAGRAM_H - 1] = 0
    for y in range(DIAGRAM_H):
        px[0, y] = px[DIAGRAM_W - 1, y] = 0
    return img


D_BEARING = 72
FORMULA_X, FORMULA_Y = 9, 142


def _label_spot(s, font, gear, bearing, inner, outer):
    """Top left of the letters nearest the centre along a bearing that keeps
    them (with a pixel to spare) off the axes and outside radius inner; they
    must also stay inside radius outer, or the layout needs changing."""
    w, h = _ink_size(s, font)
    ax, ay = math.floor(gear.cx), math.floor(gear.cy)
    ux, uy = math.cos(math.radians(bearing)), math.sin(math.radians(bearing))
    r = 0.0
    while True:
        x0, y0 = round(gear.cx + r * ux - w / 2), round(gear.cy + r * uy - h / 2)
        x1, y1 = x0 + w - 1, y0 + h - 1
        off_axes = not (x0 - 2 <= ax <= x1 + 2) and not (y0 - 2 <= ay <= y1 + 2)
        nx = min(max(gear.cx, x0 - 1), x1 + 2)
        ny = min(max(gear.cy, y0 - 1), y1 + 2)
        if off_axes and math.hypot(nx - gear.cx, ny - gear.cy) >= inner:
            break
        r += 0.25
    far = max(math.hypot(x - gear.cx, y - gear.cy) for x in (x0 - 1, x1 + 2) for y in (y0 - 1, y1 + 2))
    assert far <= outer + 0.5, (s, far, outer)
    return x0, y0


def _label(img, s, spot, font):
    """Letters with their ink's top left at spot, the lines under them cleared
    by a pixel all round, as a draughtsman breaks lines for lettering."""
    mask = Image.new("L", img.size, 0)
    _text(mask, spot[0], spot[1], s, font, 255)
    halo = mask.filter(ImageFilter.MaxFilter(3)).point(lambda v: 255 if v > 40 else 0)
    img.paste(BACKGROUND, (0, 0) + img.size, halo)
    _text(img, spot[0], spot[1], s, font)


def draw_formula(img, x0, y_mid):
    """i = L/M = a/b x c/d with stacked fractions, centred on row y_mid."""
    font = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Oblique.ttf"), 14)
    small = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Oblique.ttf"), 10)
    draw = ImageDraw.Draw(img)
    x = x0

    def plain(s, f=font, gap_after=4):
        nonlocal x
        w, h = _ink_size(s, f)
        _text(img, x, round(y_mid - h / 2), s, f)
        x += w + gap_after

    def fraction(top, bottom):
        nonlocal x
        wt, ht = _ink_size(top, font)
        wb, hb = _ink_size(bottom, font)
        w = max(wt, wb) + 4
        draw.line((x, y_mid, x + w - 1, y_mid), fill=0)
        _text(img, x + (w - wt) // 2 + 1, y_mid - 2 - ht, top, font)
        _text(img, x + (w - wb) // 2, y_mid + 3, bottom, font)
        x += w + 4

    plain("i")
    plain("=")
    fraction("L", "M")
    plain("=")
    fraction("a", "b")
    plain("x", small)
    fraction("c", "d")


# ---------------------------------------------------------------- flags

FLAG_W, FLAG_H = 38, 21


def draw_flag_pl():
    return [[WHITE if y < 10 else RED] * FLAG_W for y in range(FLAG_H)]


def draw_flag_uk():
    raise NotImplementedError


# ---------------------------------------------------------------- icon

def draw_icon(size):
    raise NotImplementedError


# ---------------------------------------------------------------- checks

def check_bmp(path, width, height, bpp, colours):
    with open(path, "rb") as f:
        data = f.read()
    magic, file_size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    (hsize, w, h, planes, bits, compression, image_size,
     _, _, used, _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    stride = ((width * bpp + 31) // 32) * 4
    assert magic == b"BM" and file_size == len(data), path
    assert (hsize, w, h, planes, bits, compression) == (40, width, height, 1, bpp, 0), path
    assert used == colours and offset == 14 + 40 + 4 * colours, path
    assert image_size == stride * height and offset + image_size == len(data), path
    with Image.open(path) as im:
        assert im.size == (width, height) and im.mode == "P", path
    return data


def check_ico(path, sizes):
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind, count) == (0, 1, len(sizes)), path
    for i, size in enumerate(sizes):
        w, h, colours, _, planes, bits, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        assert (w, h, colours, planes, bits) == (size, size, 16, 1, 4), path
        hsize, bw, bh, bplanes, bbits = struct.unpack_from("<IiiHH", data, offset)
        xor = ((size * 4 + 31) // 32) * 4 * size
        and_ = ((size + 31) // 32) * 4 * size
        assert (hsize, bw, bh, bplanes, bbits) == (40, size, 2 * size, 1, 4), path
        assert length == 40 + 64 + xor + and_, path
    assert offset + length == len(data), path
    with Image.open(path) as im:
        assert sorted(im.info["sizes"]) == sorted((s, s) for s in sizes), path


def preview(path, indices, palette, scale, out_dir):
    h, w = len(indices), len(indices[0])
    im = Image.new("RGB", (w, h))
    im.putdata([palette[i] for row in indices for i in row])
    im = im.resize((w * scale, h * scale), Image.NEAREST)
    im.save(os.path.join(out_dir, os.path.basename(path) + ".png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--preview", metavar="DIR", help="also write enlarged PNGs into DIR")
    args = parser.parse_args()

    palette = grey_palette()
    levels = [p[0] for p in palette]
    diagram = draw_gear_diagram()
    lookup = [min(range(len(levels)), key=lambda i: abs(levels[i] - v)) for v in range(256)]
    w, h = diagram.size
    data = list(diagram.getdata())
    diagram_px = [[lookup[data[y * w + x]] for x in range(w)] for y in range(h)]

    outputs = [
        ("gear_train.bmp", diagram_px, palette, 8),
        ("flag_pl.bmp", draw_flag_pl(), VGA16, 4),
    ]
    for name, px, pal, bpp in outputs:
        path = os.path.join(RES, name)
        write_bmp(path, px, pal, bpp)
        check_bmp(path, len(px[0]), len(px), bpp, len(pal))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            preview(path, px, pal, 4 if bpp == 8 else 12, args.preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())

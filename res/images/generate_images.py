#!/usr/bin/python3
"""Draws the program's pictures and icon into res/.

The outputs are committed, so building never needs this script. To redraw them:

    scripts/install-deps.sh images          # python3-pil and the DejaVu fonts
    /usr/bin/python3 res/images/generate_images.py [--preview DIR]

It writes res/gear_train.bmp, res/flag_pl.bmp, res/flag_uk.bmp and res/app.ico,
reads each one back to check its format and what it shows, and with --preview
also writes enlarged PNGs into DIR for looking at. Output is deterministic. /usr/bin/python3 is named on purpose: Debian's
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
LINE = 1.05  # outline width in pixels
AXIS = 60  # chain lines are lighter in weight than outlines
SS = 8  # supersampling factor for the anti-aliased line work
# Extra centre distance, in pixels: with thin outlines, gears meshed with no
# play would show their two outlines merged into one dark knot.
BACKLASH = 0.8
MODULE = 2.6
C_BEARING, D_BEARING = 0, 75  # where c and d sit around a and c, in degrees (y down)
FORMULA_Y = 142  # row of the fraction bars
FORMULA_MARGIN = 9  # least distance of the formula from the left edge


def grey_palette():
    """110 greys from black to 225, one of them exactly the background."""
    levels = [round(i * 225 / 109) for i in range(110)]
    nearest = min(range(110), key=lambda i: abs(levels[i] - BACKGROUND))
    levels[nearest] = BACKGROUND
    return [(v, v, v) for v in levels]


class Gear:
    """A spur gear in outline; angles in radians, y pointing down."""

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
    m = MODULE
    a = Gear(55.5, 55.5, 36, m)
    c = _place(a, 32, m, C_BEARING)
    b = Gear(c.cx, c.cy, 18, m)
    b.offset = c.offset
    d = _place(c, 19, m, D_BEARING)
    bores = {id(a): 6.5, id(b): 3.5, id(d): 3.5}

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

    label = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Oblique.ttf"), 13)
    _label(img, "a", _label_spot("a", label, a, 40, bores[id(a)] + 8, a.root), label)
    _label(img, "b", _label_spot("b", label, b, 40, bores[id(b)] + 1, b.root), label)
    _label(img, "c", _label_spot("c", label, c, 100, b.tip + 1, c.root), label)
    _label(img, "d", _label_spot("d", label, d, 40, bores[id(d)] + 1, d.root), label)

    draw_formula(img, a.cx, FORMULA_Y)

    px = img.load()
    for x in range(DIAGRAM_W):
        px[x, 0] = px[x, DIAGRAM_H - 1] = 0
    for y in range(DIAGRAM_H):
        px[0, y] = px[DIAGRAM_W - 1, y] = 0
    return img


def _label_spot(s, font, gear, bearing, inner, outer):
    """Top left of the letters inside the gear: with a pixel to spare they keep
    off the axes, outside radius inner and inside radius outer; among such
    places the one nearest the given bearing, then nearest the centre."""
    w, h = _ink_size(s, font)
    ax, ay = math.floor(gear.cx), math.floor(gear.cy)
    best = None
    for y0 in range(math.floor(gear.cy - outer), math.ceil(gear.cy + outer)):
        for x0 in range(math.floor(gear.cx - outer), math.ceil(gear.cx + outer)):
            # The box with its halo, in continuous coordinates.
            left, top, right, bottom = x0 - 1, y0 - 1, x0 + w + 1, y0 + h + 1
            if left <= ax + 0.5 <= right or top <= ay + 0.5 <= bottom:
                continue
            nx = min(max(gear.cx, left), right)
            ny = min(max(gear.cy, top), bottom)
            near = math.hypot(nx - gear.cx, ny - gear.cy)
            far = max(math.hypot(x - gear.cx, y - gear.cy) for x in (left, right) for y in (top, bottom))
            if near < inner or far > outer:
                continue
            ang = math.degrees(math.atan2(y0 + h / 2 - gear.cy, x0 + w / 2 - gear.cx))
            off = abs((ang - bearing + 180) % 360 - 180)
            score = (round(off / 10), far)
            if best is None or score < best[0]:
                best = (score, (x0, y0))
    assert best, (s, "does not fit in its gear")
    return best[1]


def _label(img, s, spot, font):
    """Letters with their ink's top left at spot, the lines under them cleared
    by a pixel all round, as a draughtsman breaks lines for lettering."""
    mask = Image.new("L", img.size, 0)
    _text(mask, spot[0], spot[1], s, font, 255)
    halo = mask.filter(ImageFilter.MaxFilter(3)).point(lambda v: 255 if v > 40 else 0)
    img.paste(BACKGROUND, (0, 0) + img.size, halo)
    _text(img, spot[0], spot[1], s, font)


def draw_formula(img, x_mid, y_mid):
    """i = L/M = a/b x c/d with stacked fractions, centred on (x_mid, y_mid)."""
    font = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Oblique.ttf"), 14)
    small = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Oblique.ttf"), 10)
    draw = ImageDraw.Draw(img)

    def plain(x, s, f=font, ink=True):
        w, h = _ink_size(s, f)
        if ink:
            _text(img, x, round(y_mid - h / 2), s, f)
        return x + w + 4

    def fraction(x, top, bottom, ink=True):
        wt, ht = _ink_size(top, font)
        wb, _ = _ink_size(bottom, font)
        w = max(wt, wb) + 4
        if ink:
            draw.line((x, y_mid, x + w - 1, y_mid), fill=0)
            # The italic top letter leans right: a pixel more to the right
            # looks centred over its bar.
            _text(img, x + (w - wt) // 2 + 1, y_mid - 2 - ht, top, font)
            _text(img, x + (w - wb) // 2, y_mid + 3, bottom, font)
        return x + w + 4

    def lay_out(x, ink):
        x = plain(x, "i", ink=ink)
        x = plain(x, "=", ink=ink)
        x = fraction(x, "L", "M", ink)
        x = plain(x, "=", ink=ink)
        x = fraction(x, "a", "b", ink)
        x = plain(x, "x", small, ink)
        x = fraction(x, "c", "d", ink)
        return x - 4

    width = lay_out(0, False)
    # Centred under the gear, but never crowding the frame.
    lay_out(max(FORMULA_MARGIN, round(x_mid - width / 2)), True)


# ---------------------------------------------------------------- flags

FLAG_W, FLAG_H = 38, 21


def draw_flag_pl():
    # 21 rows cannot halve: the extra row goes to the red.
    return [[WHITE if y < 10 else RED] * FLAG_W for y in range(FLAG_H)]


# The crosses are laid out in whole pixels so they stay sharp; only the
# diagonals need sampling.
UK_RED_ROWS, UK_WHITE_ROWS = range(9, 12), range(7, 14)
UK_RED_COLS, UK_WHITE_COLS = range(17, 21), range(15, 23)
UK_SALTIRE_HALF, UK_SALTIRE_RED = 2.2, 1.5  # in pixels, across the diagonal
UK_HINT = GREY  # softens the steps where the diagonals meet the blue


def _uk_saltire(x, y):
    """Colour of the diagonals at (x, y) in pixels, or None off them."""
    cx, cy = FLAG_W / 2, FLAG_H / 2
    dx, dy = x - cx, y - cy
    k = math.hypot(FLAG_W, FLAG_H)
    down = (FLAG_H * dx - FLAG_W * dy) / k  # > 0 above the top-left to bottom-right diagonal
    up = (FLAG_H * dx + FLAG_W * dy) / k    # > 0 below the bottom-left to top-right diagonal
    # The red lies against one side of each diagonal, turning round the centre
    # like a pinwheel: broad white uppermost next to the hoist.
    if abs(down) <= UK_SALTIRE_HALF:
        side = -down if dx < 0 else down
        return RED if 0 < side <= UK_SALTIRE_RED else WHITE
    if abs(up) <= UK_SALTIRE_HALF:
        side = up if dx < 0 else -up
        return RED if 0 < side <= UK_SALTIRE_RED else WHITE
    return None


def _uk_coverage(n=8):
    """Per pixel, how many of n*n samples fall on blue, white and red of the
    diagonals; the upright cross is laid over them afterwards."""
    cover = []
    for y in range(FLAG_H):
        row = []
        for x in range(FLAG_W):
            counts = {BLUE: 0, WHITE: 0, RED: 0}
            for j in range(n):
                for i in range(n):
                    col = _uk_saltire(x + (i + 0.5) / n, y + (j + 0.5) / n)
                    counts[col or BLUE] += 1
            row.append(counts)
        cover.append(row)
    return cover


def draw_flag_uk():
    cover = _uk_coverage()
    px = [[max(c, key=c.get) for c in row] for row in cover]
    for y in range(FLAG_H):
        for x in range(FLAG_W):
            if y in UK_RED_ROWS or x in UK_RED_COLS:
                px[y][x] = RED
            elif y in UK_WHITE_ROWS or x in UK_WHITE_COLS:
                px[y][x] = WHITE
    # Grey where a diagonal's edge cuts a pixel most nearly in half: two per
    # arm, away from the cross, mirrored so all four arms match.
    def ambiguity(x, y):
        c = cover[y][x]
        return min(c[BLUE], c[WHITE]) if px[y][x] in (BLUE, WHITE) else 0
    canton = [(x, y) for y in range(UK_WHITE_ROWS[0] - 1) for x in range(UK_WHITE_COLS[0] - 1)]
    canton.sort(key=lambda p: (-ambiguity(*p), p[0]))
    chosen = []
    for p in canton:
        if all(abs(p[0] - q[0]) + abs(p[1] - q[1]) > 3 for q in chosen):
            chosen.append(p)
        if len(chosen) == 2:
            break
    for x, y in chosen:
        for mx, my in ((x, y), (FLAG_W - 1 - x, y), (x, FLAG_H - 1 - y), (FLAG_W - 1 - x, FLAG_H - 1 - y)):
            px[my][mx] = UK_HINT
    return px


# ---------------------------------------------------------------- icon

# At 32 and 16 pixels, gears drawn by hand on the pixel grid are far crisper
# than any reduced drawing: c teal gear, o olive gear, g grey axle, . white,
# t see-through (AND mask 1) where the desktop shows between the gears.
ICON_32 = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "...........................oooo.",
    ".....cccc..................oooo.",
    ".....cccc............oo....oooo.",
    "c....cccc....cc.....oooo...oooo.",
    "cc...cccc...cccc....ooooo.oooooo",
    "cc.cccccccc.cccc.....ooooooooooo",
    "cccccccccccccccc......oooooooooo",
    "ccccccccccccc....ooooooooooooooo",
    "cccccccccccccc..oooooooooooooooo",
    "cccccccccccccc..oooooooooooooooo",
    "ccccccccccccccc.....oooooooooooo",
    "ccccccccccccccccccc.oooooooooooo",
    "ccccccggccccccccccc.ooooooooggoo",
    "ccccccggccccccccccc.ooooooooggoo",
    "ccccccccccccccccccc.oooooooooooo",
    "ccccccccccccccc.....oooooooooooo",
    "cccccccccccccc..oooooooooooooooo",
    "cccccccccccccc..oooooooooooooooo",
    "ccccccccccccc....ooooooooooooooo",
    "cccccccccccccccctttttooooooooooo",
]
ICON_16 = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..............oo",
    "..cc......o...oo",
    "..cc..c..ooo.ooo",
    ".cccccc...oooooo",
    "cccccc..oooooooo",
    "cccccc..oooooooo",
    "ccgccccccc.ooogo",
    "cccccccccc.ooooo",
    "cccccc..oooooooo",
    "cccccc..oooooooo",
]
ICON_COLOURS = {"c": TEAL, "o": OLIVE, "g": GREY, ".": WHITE, "t": BLACK}


def draw_icon(size):
    """Indices and AND mask (1 = see-through) of the icon image of a size."""
    art = {32: ICON_32, 16: ICON_16}[size]
    assert len(art) == size and all(len(row) == size for row in art)
    # A see-through pixel has colour 0, so XOR leaves the screen unchanged.
    px = [[ICON_COLOURS[ch] for ch in row] for row in art]
    mask = [[1 if ch == "t" else 0 for ch in row] for row in art]
    return px, mask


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


def check_contents():
    """What each picture must show, read back from the files as Windows will."""
    with Image.open(os.path.join(RES, "gear_train.bmp")) as im:
        pal = im.getpalette()[:3 * 110]
        greys = [pal[i] for i in range(0, len(pal), 3)]
        assert all(pal[i] == pal[i + 1] == pal[i + 2] for i in range(0, len(pal), 3)), "greys only"
        assert greys[0] == 0 and max(greys) == 225 and BACKGROUND in greys
        rgb = im.convert("L")
        w, h = rgb.size
        frame = [(x, 0) for x in range(w)] + [(x, h - 1) for x in range(w)] + \
                [(0, y) for y in range(h)] + [(w - 1, y) for y in range(h)]
        assert all(rgb.getpixel(p) == 0 for p in frame), "black frame"
        assert rgb.getpixel((w - 6, h - 6)) == BACKGROUND and rgb.getpixel((5, 5)) == BACKGROUND
    for name in ("flag_pl.bmp", "flag_uk.bmp"):
        with Image.open(os.path.join(RES, name)) as im:
            assert im.getpalette()[:48] == [v for c in VGA16 for v in c], name
    with Image.open(os.path.join(RES, "flag_pl.bmp")) as im:
        rgb = im.convert("RGB")
        for y in range(FLAG_H):
            want = VGA16[WHITE] if y < 10 else VGA16[RED]
            assert all(rgb.getpixel((x, y)) == want for x in range(FLAG_W)), ("flag_pl", y)
    with Image.open(os.path.join(RES, "flag_uk.bmp")) as im:
        counts = {c: n for n, c in im.convert("RGB").getcolors()}
        assert set(counts) == {VGA16[BLUE], VGA16[RED], VGA16[WHITE], VGA16[GREY]}, counts
        assert counts[VGA16[GREY]] == 8
    with Image.open(os.path.join(RES, "app.ico")) as im:
        for size, see_through in ((32, 5), (16, 0)):
            im.size = (size, size)
            rgba = im.convert("RGBA")
            colours = {p[:3] for p in rgba.getdata() if p[3]}
            assert colours <= {VGA16[i] for i in (TEAL, OLIVE, WHITE, GREY)}, (size, colours)
            assert {VGA16[TEAL], VGA16[OLIVE], VGA16[WHITE], VGA16[GREY]} <= colours, size
            assert sum(1 for p in rgba.getdata() if p[3] == 0) == see_through, size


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
        ("flag_uk.bmp", draw_flag_uk(), VGA16, 4),
    ]
    for name, px, pal, bpp in outputs:
        path = os.path.join(RES, name)
        write_bmp(path, px, pal, bpp)
        check_bmp(path, len(px[0]), len(px), bpp, len(pal))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            preview(path, px, pal, 4 if bpp == 8 else 12, args.preview)
    icon = os.path.join(RES, "app.ico")
    images = [draw_icon(32), draw_icon(16)]
    write_ico(icon, images)
    check_ico(icon, [32, 16])
    check_contents()
    if args.preview:
        for px, mask in images:
            preview(icon + str(len(px)), [[16 if m else i for i, m in zip(r, mr)] for r, mr in zip(px, mask)],
                    VGA16 + [(255, 0, 255)], 12, args.preview)
    return 0


if __name__ == "__main__":
    sys.exit(main())

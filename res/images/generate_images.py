#!/usr/bin/python3
"""Draws the program's pictures and icon into res/.

The outputs are committed, so building never needs this script. To redraw them:

    scripts/install-deps.sh images          # python3-pil and the DejaVu fonts
    /usr/bin/python3 res/images/generate_images.py [--preview DIR]

It writes res/gear_train.bmp, res/flag_pl.bmp and res/flag_uk.bmp, each also at
150 and 200 % (gear_train_150.bmp, gear_train_200.bmp, ...), and res/app.ico
with the sizes 16 to 256; it reads each one back to check its format and what it
shows, and with --preview also writes enlarged PNGs into DIR for looking at.
Output is deterministic. /usr/bin/python3 is named on purpose: Debian's Pillow
is installed for that interpreter only.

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
    """images: RGBA Pillow images, square; each stored as a 32-bit DIB whose AND
    mask marks the see-through pixels for systems that ignore the alpha."""
    blobs = []
    for im in images:
        size = im.size[0]
        data = list(im.getdata())
        xor = b"".join(struct.pack("<BBBB", b, g, r, a)
                       for row in reversed(range(size)) for (r, g, b, a) in data[row * size:(row + 1) * size])
        mask = [[1 if data[y * size + x][3] < 128 else 0 for x in range(size)] for y in range(size)]
        and_ = _pack_rows(mask, size, 1)
        # An icon's header counts the XOR and AND bitmaps together, hence 2 * size.
        header = _bmp_info_header(size, 2 * size, 32, 0, len(xor) + len(and_))
        blobs.append(header + xor + and_)
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for im, blob in zip(images, blobs):
        size = im.size[0] % 256  # 0 stands for 256
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))


# ---------------------------------------------------------------- gear diagram

# Sizes and distances in pixels at 100 %; each drawing multiplies them by its scale.
DIAGRAM_W, DIAGRAM_H = 200, 170
SCALES = {100: 1.0, 150: 1.5, 200: 2.0}  # file suffix (none at 100 %) and factor
BACKGROUND = 191
LINE = 1.05  # outline width in pixels
AXIS = 60  # chain lines are lighter in weight than outlines
SS = 8  # supersampling factor for the anti-aliased line work
# Extra centre distance, in pixels: with thin outlines, gears meshed with no
# play would show their two outlines merged into one dark knot.
BACKLASH = 0.8
MODULE = 2.6
C_BEARING, D_BEARING = 0, 75  # where c and d sit around a and c, in degrees (y down)
# Where each label looks for room in its gear; c's sits away from d, which
# would otherwise crowd it from below.
LABEL_BEARINGS = {"a": 40, "b": 40, "c": -130, "d": 40}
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

    def __init__(self, cx, cy, teeth, module, addendum=1.0, dedendum=1.35):
        self.cx, self.cy, self.teeth, self.module = cx, cy, teeth, module
        self.pitch = module * teeth / 2
        self.tip = self.pitch + addendum * module
        self.root = self.pitch - dedendum * module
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


def _axes(img, cx, cy, reach, colour, s):
    px = img.load()
    x, y = math.floor(cx), math.floor(cy)
    width = max(1, math.floor(s))  # one pixel up to 150 %, two at 200 %
    for o in _chain_offsets(reach, round(7 * s), round(2 * s), width):
        for w in range(width):
            px[x + o, y + w] = colour
            px[x + w, y + o] = colour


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


def _place(driver, teeth, module, degrees, s):
    """A gear meshing with driver, its centre on a pixel centre at the given bearing."""
    g = Gear(0, 0, teeth, module)
    dist = driver.pitch + g.pitch + BACKLASH * s
    ang = math.radians(degrees)
    g.cx = math.floor(driver.cx + dist * math.cos(ang)) + 0.5
    g.cy = math.floor(driver.cy + dist * math.sin(ang)) + 0.5
    g.mesh_with(driver)
    return g


def frame_width(s):
    return max(1, math.floor(s))


def diagram_size(s):
    return round(DIAGRAM_W * s), round(DIAGRAM_H * s)


def draw_gear_diagram(s):
    """The gear train at scale s: every length is the 100 % one times s."""
    m = MODULE * s
    centre = math.floor(55.5 * s) + 0.5
    a = Gear(centre, centre, 36, m)
    c = _place(a, 32, m, C_BEARING, s)
    b = Gear(c.cx, c.cy, 18, m)
    b.offset = c.offset
    d = _place(c, 19, m, D_BEARING, s)
    bores = {id(a): 6.5 * s, id(b): 3.5 * s, id(d): 3.5 * s}
    width, height = diagram_size(s)

    big = Image.new("L", (width * SS, height * SS), 255)
    draw = ImageDraw.Draw(big)
    # Back to front: each body hides what lies under it, so where two gears
    # mesh only the front one's teeth and the other's tips in its gaps show.
    for g in (a, c, b, d):
        pts = g.outline(SS)
        draw.polygon(pts, fill=255)
        draw.line(pts + pts[:2], fill=0, width=round(LINE * s * SS), joint="curve")
        if id(g) in bores:
            _draw_circle(draw, g.cx, g.cy, bores[id(g)], LINE * s, 0, SS)
    cover = big.resize((width, height), Image.BOX)
    # Ink coverage to grey over the background.
    img = Image.eval(cover, lambda v: round(BACKGROUND * v / 255))

    # Axis lines through each shaft, reaching a little past the tips; drawn
    # at full scale so they stay crisp and lighter than outlines.
    for g in (a, c, d):
        _axes(img, g.cx, g.cy, round(g.tip + 3 * s), AXIS, s)

    label = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Oblique.ttf"), round(13 * s))
    # Each letter's ring: between the bore (or the gear inside) and the root,
    # clear of the gears drawn over or beside it.
    rings = {"a": (a, bores[id(a)] + 8 * s, []), "b": (b, bores[id(b)] + s, []),
             "c": (c, b.tip + s, [a, d]), "d": (d, bores[id(d)] + s, [c])}
    for letter, (gear, inner, clear_of) in rings.items():
        spot = _label_spot(letter, label, gear, LABEL_BEARINGS[letter], inner, gear.root, clear_of, s)
        _label(img, letter, spot, label)

    draw_formula(img, a.cx, s)

    px = img.load()
    for f in range(frame_width(s)):
        for x in range(width):
            px[x, f] = px[x, height - 1 - f] = 0
        for y in range(height):
            px[f, y] = px[width - 1 - f, y] = 0
    return img


def _label_spot(s, font, gear, bearing, inner, outer, clear_of, scale):
    """Top left of the letters inside the gear: with a pixel to spare they keep
    off the axes, outside radius inner and inside radius outer, and away from
    the tips of the gears in clear_of; among such places the one nearest the
    given bearing, then nearest the centre."""
    w, h = _ink_size(s, font)
    ax, ay = math.floor(gear.cx), math.floor(gear.cy)
    axis = max(1, math.floor(scale))
    best = None
    for y0 in range(math.floor(gear.cy - outer), math.ceil(gear.cy + outer)):
        for x0 in range(math.floor(gear.cx - outer), math.ceil(gear.cx + outer)):
            # The box with its halo, in continuous coordinates.
            left, top, right, bottom = x0 - 1, y0 - 1, x0 + w + 1, y0 + h + 1
            if left <= ax + axis - 0.5 and ax + 0.5 <= right or top <= ay + axis - 0.5 and ay + 0.5 <= bottom:
                continue
            near = _distance_to_box(gear, left, top, right, bottom)
            far = max(math.hypot(x - gear.cx, y - gear.cy) for x in (left, right) for y in (top, bottom))
            if near < inner or far > outer:
                continue
            if any(_distance_to_box(g, left, top, right, bottom) < g.tip + 2 * scale for g in clear_of):
                continue
            ang = math.degrees(math.atan2(y0 + h / 2 - gear.cy, x0 + w / 2 - gear.cx))
            off = abs((ang - bearing + 180) % 360 - 180)
            score = (round(off / 10), far)
            if best is None or score < best[0]:
                best = (score, (x0, y0))
    assert best, (s, "does not fit in its gear")
    return best[1]


def _distance_to_box(gear, left, top, right, bottom):
    nx = min(max(gear.cx, left), right)
    ny = min(max(gear.cy, top), bottom)
    return math.hypot(nx - gear.cx, ny - gear.cy)


def _label(img, s, spot, font):
    """Letters with their ink's top left at spot, the lines under them cleared
    by a pixel all round, as a draughtsman breaks lines for lettering."""
    mask = Image.new("L", img.size, 0)
    _text(mask, spot[0], spot[1], s, font, 255)
    reach = 2 * max(1, round(font.size / 13)) + 1
    halo = mask.filter(ImageFilter.MaxFilter(reach)).point(lambda v: 255 if v > 40 else 0)
    img.paste(BACKGROUND, (0, 0) + img.size, halo)
    _text(img, spot[0], spot[1], s, font)


def draw_formula(img, x_mid, s):
    """i = L/M = a/b x c/d with stacked fractions, centred under x_mid."""
    font = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Oblique.ttf"), round(14 * s))
    small = ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Oblique.ttf"), round(10 * s))
    draw = ImageDraw.Draw(img)
    y_mid = round(FORMULA_Y * s)
    space, bar = round(4 * s), max(1, math.floor(s))

    def plain(x, text, f=font, ink=True):
        w, h = _ink_size(text, f)
        if ink:
            _text(img, x, round(y_mid + (bar - 1) / 2 - h / 2), text, f)
        return x + w + space

    def fraction(x, top, bottom, ink=True):
        wt, ht = _ink_size(top, font)
        wb, _ = _ink_size(bottom, font)
        w = max(wt, wb) + space
        if ink:
            draw.rectangle((x, y_mid, x + w - 1, y_mid + bar - 1), fill=0)
            # The italic top letter leans right: a little more to the right
            # looks centred over its bar.
            _text(img, x + (w - wt) // 2 + round(s), y_mid - round(2 * s) - ht, top, font)
            _text(img, x + (w - wb) // 2, y_mid + bar - 1 + round(3 * s), bottom, font)
        return x + w + space

    def lay_out(x, ink):
        x = plain(x, "i", ink=ink)
        x = plain(x, "=", ink=ink)
        x = fraction(x, "L", "M", ink)
        x = plain(x, "=", ink=ink)
        x = fraction(x, "a", "b", ink)
        x = plain(x, "x", small, ink)
        x = fraction(x, "c", "d", ink)
        return x - space

    width = lay_out(0, False)
    # Centred under the gear, but never crowding the frame.
    lay_out(max(round(FORMULA_MARGIN * s), round(x_mid - width / 2)), True)


# ---------------------------------------------------------------- flags

FLAG_W, FLAG_H = 38, 21
# A thin grey frame keeps the white of either flag apart from a light dialog.
FLAG_FRAME = GREY


def flag_size(s):
    return round(FLAG_W * s), round(FLAG_H * s)


def _framed(inner, s):
    """The flag's pixels inside a frame as wide as the diagram's."""
    f = frame_width(s)
    width = len(inner[0]) + 2 * f
    rows = [[FLAG_FRAME] * width for _ in range(f)]
    rows += [[FLAG_FRAME] * f + row + [FLAG_FRAME] * f for row in inner]
    return rows + [[FLAG_FRAME] * width for _ in range(f)]


def _inner_size(s):
    w, h = flag_size(s)
    f = frame_width(s)
    return w - 2 * f, h - 2 * f


def draw_flag_pl(s):
    w, h = _inner_size(s)
    # An odd number of rows cannot halve: the extra row goes to the red.
    return _framed([[WHITE if y < h // 2 else RED] * w for y in range(h)], s)


UK_HINT = GREY  # softens the steps where the diagonals meet the blue


def _band(n, thickness):
    """The middle run of n pixels nearest thickness in width that centres
    exactly (its width has n's parity)."""
    k = math.floor(thickness)
    if (n - k) % 2:
        k += 1
    return range((n - k) // 2, (n + k) // 2)


class UkLayout:
    """The Union Flag on w x h pixels: the upright cross laid out in whole
    pixels so that it stays sharp; only the diagonals need sampling."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        red, fimbriation = h / 6, 2 * round(h / 10)
        self.red_rows, self.red_cols = _band(h, red), _band(w, red)
        self.white_rows = _band(h, len(self.red_rows) + fimbriation)
        self.white_cols = _band(w, len(self.red_cols) + fimbriation)
        self.saltire_half, self.saltire_red = 2.2 * h / 21, 1.5 * h / 21  # across the diagonal

    def saltire(self, x, y):
        """Colour of the diagonals at (x, y) in pixels, or None off them."""
        w, h = self.w, self.h
        dx, dy = x - w / 2, y - h / 2
        k = math.hypot(w, h)
        down = (h * dx - w * dy) / k  # > 0 above the top-left to bottom-right diagonal
        up = (h * dx + w * dy) / k    # > 0 below the bottom-left to top-right diagonal
        # The red lies against one side of each diagonal, turning round the centre
        # like a pinwheel: broad white uppermost next to the hoist.
        if abs(down) <= self.saltire_half:
            side = -down if dx < 0 else down
            return RED if 0 < side <= self.saltire_red else WHITE
        if abs(up) <= self.saltire_half:
            side = up if dx < 0 else -up
            return RED if 0 < side <= self.saltire_red else WHITE
        return None

    def coverage(self, n=8):
        """Per pixel, how many of n*n samples fall on blue, white and red of the
        diagonals; the upright cross is laid over them afterwards."""
        cover = []
        for y in range(self.h):
            row = []
            for x in range(self.w):
                counts = {BLUE: 0, WHITE: 0, RED: 0}
                for j in range(n):
                    for i in range(n):
                        col = self.saltire(x + (i + 0.5) / n, y + (j + 0.5) / n)
                        counts[col or BLUE] += 1
                row.append(counts)
            cover.append(row)
        return cover


def draw_flag_uk(s):
    w, h = _inner_size(s)
    uk = UkLayout(w, h)
    cover = uk.coverage()
    px = [[max(c, key=c.get) for c in row] for row in cover]
    for y in range(h):
        for x in range(w):
            if y in uk.red_rows or x in uk.red_cols:
                px[y][x] = RED
            elif y in uk.white_rows or x in uk.white_cols:
                px[y][x] = WHITE
    # Grey where a diagonal's edge cuts a pixel most nearly in half: two per
    # arm, away from the cross, mirrored so all four arms match.
    def ambiguity(x, y):
        c = cover[y][x]
        return min(c[BLUE], c[WHITE]) if px[y][x] in (BLUE, WHITE) else 0
    canton = [(x, y) for y in range(uk.white_rows[0] - 1) for x in range(uk.white_cols[0] - 1)]
    canton.sort(key=lambda p: (-ambiguity(*p), p[0]))
    chosen = []
    for p in canton:
        if all(abs(p[0] - q[0]) + abs(p[1] - q[1]) > 3 for q in chosen):
            chosen.append(p)
        if len(chosen) == 2:
            break
    for x, y in chosen:
        for mx, my in ((x, y), (w - 1 - x, y), (x, h - 1 - y), (w - 1 - x, h - 1 - y)):
            px[my][mx] = UK_HINT
    return _framed(px, s)


# ---------------------------------------------------------------- icon

ICON_SIZES = (16, 20, 24, 32, 48, 64, 256)
# Two gears in mesh on a see-through ground; lengths as fractions of the side.
ICON_TEAL, ICON_OLIVE, ICON_HUB = (0, 128, 128), (128, 128, 0), (128, 128, 128)
ICON_TEAL_CENTRE, ICON_TEAL_PITCH, ICON_BEARING = (0.36, 0.62), 0.28, -42


def _darker(colour):
    return tuple(v * 5 // 8 for v in colour)


def draw_icon(size):
    """The icon at size x size pixels, RGBA. Small sizes get fewer, larger teeth
    so that each tooth still covers a few pixels."""
    teal_teeth = 8 if size <= 24 else 12
    big = size * SS
    module = 2 * ICON_TEAL_PITCH / teal_teeth * big
    # Stub teeth: a small gear with full-depth teeth looks like a star.
    teal = Gear(ICON_TEAL_CENTRE[0] * big, ICON_TEAL_CENTRE[1] * big, teal_teeth, module, 0.8, 0.8)
    olive_teeth = round(teal_teeth * 2 / 3)
    olive = Gear(0, 0, olive_teeth, module, 0.8, 0.8)
    dist = teal.pitch + olive.pitch + 0.01 * big
    olive.cx = teal.cx + dist * math.cos(math.radians(ICON_BEARING))
    olive.cy = teal.cy + dist * math.sin(math.radians(ICON_BEARING))
    olive.mesh_with(teal)

    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    outline = max(1, round(big / 48))
    for gear, colour in ((teal, ICON_TEAL), (olive, ICON_OLIVE)):
        pts = gear.outline(1)
        draw.polygon(pts, fill=colour + (255,))
        draw.line(pts + pts[:2], fill=_darker(colour) + (255,), width=outline, joint="curve")
        hub = gear.pitch * 0.3
        draw.ellipse((gear.cx - hub, gear.cy - hub, gear.cx + hub, gear.cy + hub),
                     fill=ICON_HUB + (255,), outline=_darker(ICON_HUB) + (255,), width=outline)
    return img.resize((size, size), Image.BOX)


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
        assert (w, h, colours, planes, bits) == (size % 256, size % 256, 0, 1, 32), path
        hsize, bw, bh, bplanes, bbits = struct.unpack_from("<IiiHH", data, offset)
        xor = 4 * size * size
        and_ = ((size + 31) // 32) * 4 * size
        assert (hsize, bw, bh, bplanes, bbits) == (40, size, 2 * size, 1, 32), path
        assert length == 40 + xor + and_, path
    assert offset + length == len(data), path
    with Image.open(path) as im:
        assert sorted(im.info["sizes"]) == sorted((s, s) for s in sizes), path


def check_contents():
    """What each picture must show, read back from the files as Windows will."""
    for suffix, s in SCALES.items():
        name = "gear_train" + _suffix(suffix) + ".bmp"
        with Image.open(os.path.join(RES, name)) as im:
            pal = im.getpalette()[:3 * 110]
            greys = [pal[i] for i in range(0, len(pal), 3)]
            assert all(pal[i] == pal[i + 1] == pal[i + 2] for i in range(0, len(pal), 3)), "greys only"
            assert greys[0] == 0 and max(greys) == 225 and BACKGROUND in greys
            rgb = im.convert("L")
            w, h = rgb.size
            frame = [(x, 0) for x in range(w)] + [(x, h - 1) for x in range(w)] + \
                    [(0, y) for y in range(h)] + [(w - 1, y) for y in range(h)]
            assert all(rgb.getpixel(p) == 0 for p in frame), (name, "black frame")
            inset = round(6 * s)
            assert rgb.getpixel((w - inset, h - inset)) == BACKGROUND and rgb.getpixel((inset, inset)) == BACKGROUND
        for flag in ("flag_pl", "flag_uk"):
            with Image.open(os.path.join(RES, flag + _suffix(suffix) + ".bmp")) as im:
                assert im.getpalette()[:48] == [v for c in VGA16 for v in c], flag
                rgb = im.convert("RGB")
                w, h = rgb.size
                f = frame_width(s)
                border = [(x, y) for y in range(h) for x in range(w)
                          if min(x, y, w - 1 - x, h - 1 - y) < f]
                assert all(rgb.getpixel(p) == VGA16[FLAG_FRAME] for p in border), (flag, s, "frame")
                inside = [rgb.getpixel((x, y)) for y in range(f, h - f) for x in range(f, w - f)]
                if flag == "flag_pl":
                    rows = h - 2 * f
                    want = [VGA16[WHITE if y < rows // 2 else RED] for y in range(rows) for _ in range(w - 2 * f)]
                    assert inside == want, ("flag_pl", s)
                else:
                    counts = {c: inside.count(c) for c in set(inside)}
                    assert set(counts) == {VGA16[BLUE], VGA16[RED], VGA16[WHITE], VGA16[GREY]}, counts
                    assert counts[VGA16[GREY]] == 8, (s, counts)
    with Image.open(os.path.join(RES, "app.ico")) as ico:
        for size in ICON_SIZES:
            rgba = ico.ico.getimage((size, size)).convert("RGBA")
            assert rgba.size == (size, size)
            pixels = list(rgba.getdata())
            corners = [rgba.getpixel((x, y)) for x in (0, size - 1) for y in (0, size - 1)]
            # See-through around the gears: no square behind them.
            assert all(p[3] == 0 for p in corners), (size, corners)
            assert not any(p[3] == 255 and min(p[:3]) > 200 for p in pixels), (size, "white")
            opaque = {p[:3] for p in pixels if p[3] == 255}
            for colour in (ICON_TEAL, ICON_OLIVE):
                assert any(max(abs(a - b) for a, b in zip(p, colour)) < 24 for p in opaque), (size, colour)


def preview(path, indices, palette, scale, out_dir):
    h, w = len(indices), len(indices[0])
    im = Image.new("RGB", (w, h))
    im.putdata([palette[i] for row in indices for i in row])
    im = im.resize((w * scale, h * scale), Image.NEAREST)
    im.save(os.path.join(out_dir, os.path.basename(path) + ".png"))


def _suffix(percent):
    return "" if percent == 100 else "_%d" % percent


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--preview", metavar="DIR", help="also write enlarged PNGs into DIR")
    args = parser.parse_args()
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)

    palette = grey_palette()
    levels = [p[0] for p in palette]
    lookup = [min(range(len(levels)), key=lambda i: abs(levels[i] - v)) for v in range(256)]
    for percent, s in SCALES.items():
        diagram = draw_gear_diagram(s)
        w, h = diagram.size
        data = list(diagram.getdata())
        diagram_px = [[lookup[data[y * w + x]] for x in range(w)] for y in range(h)]
        outputs = [
            ("gear_train", diagram_px, palette, 8),
            ("flag_pl", draw_flag_pl(s), VGA16, 4),
            ("flag_uk", draw_flag_uk(s), VGA16, 4),
        ]
        for name, px, pal, bpp in outputs:
            path = os.path.join(RES, name + _suffix(percent) + ".bmp")
            write_bmp(path, px, pal, bpp)
            check_bmp(path, len(px[0]), len(px), bpp, len(pal))
            if args.preview:
                preview(path, px, pal, (4 if bpp == 8 else 12) * 2 // round(2 * s), args.preview)
    icon = os.path.join(RES, "app.ico")
    images = [draw_icon(size) for size in ICON_SIZES]
    write_ico(icon, images)
    check_ico(icon, ICON_SIZES)
    check_contents()
    if args.preview:
        for im in images:
            ground = Image.new("RGBA", im.size, (240, 240, 240, 255))
            shown = Image.alpha_composite(ground, im).convert("RGB")
            scale = max(1, 256 // im.size[0])
            shown.resize((im.size[0] * scale, im.size[1] * scale), Image.NEAREST).save(
                os.path.join(args.preview, "app.ico%d.png" % im.size[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""Screenshots of the scenarios: the X server's window dump made a PNG, a small
copy for the documentation, and pixels counted or compared in a rectangle.

    screen_image.py png ROOT.xwd [WINDOW.xwd...] OUT.png
    screen_image.py small IN.png OUT.png
    screen_image.py count IN.png '#rrggbb[,#rrggbb...]' X0 Y0 X1 Y1
    screen_image.py shades IN.png '#rrggbb,...' X0 Y0 X1 Y1 LEAST
    screen_image.py box IN.png '#rrggbb,...' X0 Y0 X1 Y1
    screen_image.py differ A.png B.png X0 Y0 X1 Y1
    screen_image.py appeared A.png B.png '#rrggbb'
    screen_image.py view IN.png X0 Y0 X1 Y1
    screen_image.py taken A.png B.png '#rrggbb,...'|any X0 Y0 X1 Y1
    screen_image.py marks A.png|- B.png '#rrggbb,...'|any REACH LEAST X Y [X Y...]
"""
import struct
import sys

from PIL import Image, ImageChops

HEADER_FIELDS = 25
COLOUR_ENTRY_SIZE = 12
# Pixel layouts of a 24-bit screen, least or most significant byte first.
RAW_MODES = {24: ("BGR", "RGB"), 32: ("BGRX", "XRGB")}


def read_dump(path):
    with open(path, "rb") as dump:
        data = dump.read()
    if len(data) < HEADER_FIELDS * 4:
        sys.exit(f"{path}: too short for a window dump")
    fields = struct.unpack(">25I", data[: HEADER_FIELDS * 4])
    header_size, depth, width, height = fields[0], fields[3], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = fields[7], fields[11], fields[12], fields[19]
    if depth != 24 or bits_per_pixel not in RAW_MODES:
        sys.exit(f"{path}: {depth}-bit pixels in {bits_per_pixel} bits; the screen must be 24-bit")
    start = header_size + colours * COLOUR_ENTRY_SIZE
    if len(data) < start + bytes_per_line * height:
        sys.exit(f"{path}: the window dump is cut short")
    raw_mode = RAW_MODES[bits_per_pixel][byte_order != 0]
    image = Image.frombuffer("RGB", (width, height), data[start:], "raw", raw_mode, bytes_per_line, 1)
    return image, (fields[22], fields[23])


def screen(root_dump, window_dumps):
    """The root window's dump misses some windows' contents (the menus, shown
    with save-unders, come out black), while a window's own dump read from
    the screen has them: each is laid over the root's at its place."""
    image, _ = read_dump(root_dump)
    for window_dump in window_dumps:
        window, place = read_dump(window_dump)
        image.paste(window, place)
    return image


def rectangle(args):
    x0, y0, x1, y1 = (int(value) for value in args)
    return (x0, y0, x1, y1)


def rgb(colour):
    return tuple(int(colour.lstrip("#")[i : i + 2], 16) for i in (0, 2, 4))


def colour_mask(image, colours):
    """A grey picture of the RGB image, 255 where a pixel is any of the
    colours and 0 elsewhere: the pixels are compared by the imaging library,
    band by band, not one by one in Python."""
    bands = image.split()
    mask = None
    for colour in colours:
        matches = [band.point(lambda value, wanted=wanted: 255 if value == wanted else 0)
                   for band, wanted in zip(bands, colour)]
        one = ImageChops.darker(ImageChops.darker(matches[0], matches[1]), matches[2])
        mask = one if mask is None else ImageChops.lighter(mask, one)
    return mask


def colour_list(colours):
    return [rgb(colour) for colour in colours.split(",")]


def count(path, colours, box):
    """Pixels of any of the comma-separated colours."""
    region = Image.open(path).convert("RGB").crop(box)
    return colour_mask(region, colour_list(colours)).histogram()[255]


def shades(path, colours, box, least):
    """How many of the comma-separated colours show, each covering at least
    LEAST pixels: a colour with no pixel does not show, whatever LEAST."""
    region = Image.open(path).convert("RGB").crop(box)
    return sum(1 for colour in set(colour_list(colours))
               if colour_mask(region, [colour]).histogram()[255] >= max(least, 1))


def inclusive_box(mask, left=0, top=0):
    """The box (x0 y0 x1 y1, inclusive) of the mask's set pixels, moved by
    (left, top), or "none"."""
    found = mask.getbbox()
    if found is None:
        return "none"
    x0, y0, x1, y1 = found
    return f"{left + x0} {top + y0} {left + x1 - 1} {top + y1 - 1}"


def colours_box(path, colours, box):
    """The box (x0 y0 x1 y1, inclusive, in the screen's pixels) of the pixels
    of any of the colours within the rectangle, or "none"."""
    region = Image.open(path).convert("RGB").crop(box)
    return inclusive_box(colour_mask(region, colour_list(colours)), box[0], box[1])


def differ(first, second, box):
    """Pixels whose grey value of the two pictures' difference is not 0."""
    a = Image.open(first).convert("RGB").crop(box)
    b = Image.open(second).convert("RGB").crop(box)
    return sum(ImageChops.difference(a, b).convert("L").histogram()[1:])


def appeared(first, second, colour):
    """The box (x0 y0 x1 y1, inclusive) of the pixels of the colour in the
    second picture that were of another colour in the first; "none" when no
    pixel took the colour."""
    wanted = [rgb(colour)]
    before = colour_mask(Image.open(first).convert("RGB"), wanted)
    after = colour_mask(Image.open(second).convert("RGB"), wanted)
    return inclusive_box(ImageChops.subtract(after, before))


# The drawing window's background, which the view's margins keep.
VIEW_BACKGROUND = (192, 192, 192)


def longest_run(counts, least, gap=4):
    """The longest stretch (start, end excluded) of the counts at least LEAST,
    across gaps of up to GAP smaller ones (a line drawn along a row of the
    view), or None."""
    best, start, last = None, None, None
    for at, count in enumerate(counts):
        if count < least:
            continue
        if start is None or at - last > gap + 1:
            start = at
        last = at
        if best is None or last + 1 - start > best[1] - best[0]:
            best = (start, last + 1)
    return best


def drawing_view(path, box):
    """The rectangle (x0 y0 x1 y1, the ends excluded) of the drawing's view
    within the box (the frame's client area), or "none": the tallest stretch
    of rows of which at least a quarter is the view's background, and across
    it the widest stretch of such columns. What the view shows leaves most of
    its rows and columns background; the prompt line's strip of that grey is
    a few rows high, and a button or a pen of it a few pixels wide."""
    region = Image.open(path).convert("RGB").crop(box)
    mask = colour_mask(region, [VIEW_BACKGROUND])
    rows = [mask.crop((0, y, mask.width, y + 1)).histogram()[255] for y in range(mask.height)]
    widest = max(rows, default=0)
    found = longest_run(rows, max(widest // 4, 1)) if widest >= 100 else None
    if found is None:
        return "none"
    top, bottom = found
    band = mask.crop((0, top, mask.width, bottom))
    columns = [band.crop((x, 0, x + 1, band.height)).histogram()[255] for x in range(band.width)]
    found = longest_run(columns, max(band.height // 4, 1))
    if found is None or bottom - top < 50:
        return "none"
    left, right = found
    return f"{box[0] + left} {box[1] + top} {box[0] + right} {box[1] + bottom}"


def taken_mask(first, second, colours):
    """255 where a pixel of the second picture took one of the colours it
    did not have in the first ("any": took another colour at all)."""
    if colours == "any":
        return ImageChops.difference(first, second).convert("L").point(lambda value: 255 if value else 0)
    wanted = colour_list(colours)
    return ImageChops.subtract(colour_mask(second, wanted), colour_mask(first, wanted))


def taken(first, second, colours, box):
    """Pixels of the rectangle that took any of the colours from the first
    picture to the second."""
    a = Image.open(first).convert("RGB").crop(box)
    b = Image.open(second).convert("RGB").crop(box)
    return taken_mask(a, b, colours).histogram()[255]


def marks(first, second, colours, reach, least, places):
    """How many of the places (x, y) have at least LEAST pixels that took
    any of the colours within REACH pixels of them; with the first picture
    "-", that are of the colours."""
    b = Image.open(second).convert("RGB")
    if first == "-":
        mask = colour_mask(b, colour_list(colours))
    else:
        mask = taken_mask(Image.open(first).convert("RGB"), b, colours)
    return sum(1 for x, y in places
               if mask.crop((x - reach, y - reach, x + reach + 1, y + reach + 1)).histogram()[255] >= max(least, 1))


def main(argv):
    verb = argv[1]
    if verb == "png":
        # The work copy is read back at once: written fast, not small.
        screen(argv[2], argv[3:-1]).save(argv[-1], compress_level=1)
    elif verb == "small":
        # A palette of 256 colours keeps the documentation's copies small and
        # the menus' text legible.
        image = Image.open(argv[2]).convert("RGB")
        image.quantize(colors=256).save(argv[3], optimize=True)
    elif verb == "count":
        print(count(argv[2], argv[3], rectangle(argv[4:8])))
    elif verb == "shades":
        print(shades(argv[2], argv[3], rectangle(argv[4:8]), int(argv[8])))
    elif verb == "box":
        print(colours_box(argv[2], argv[3], rectangle(argv[4:8])))
    elif verb == "differ":
        print(differ(argv[2], argv[3], rectangle(argv[4:8])))
    elif verb == "appeared":
        print(appeared(argv[2], argv[3], argv[4]))
    elif verb == "view":
        print(drawing_view(argv[2], rectangle(argv[3:7])))
    elif verb == "taken":
        print(taken(argv[2], argv[3], argv[4], rectangle(argv[5:9])))
    elif verb == "marks":
        places = [int(value) for value in argv[7:]]
        if len(places) % 2:
            sys.exit("a place without its y")
        print(marks(argv[2], argv[3], argv[4], int(argv[5]), int(argv[6]), list(zip(places[::2], places[1::2]))))
    else:
        sys.exit(f"unknown verb {verb}")


if __name__ == "__main__":
    main(sys.argv)

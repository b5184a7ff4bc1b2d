"""Screenshots of the scenarios: the X server's window dump made a PNG, a small
copy for the documentation, and pixels counted or compared in a rectangle.

    screen_image.py png ROOT.xwd [WINDOW.xwd...] OUT.png
    screen_image.py small IN.png OUT.png
    screen_image.py count IN.png '#rrggbb[,#rrggbb...]' X0 Y0 X1 Y1
    screen_image.py shades IN.png '#rrggbb,...' X0 Y0 X1 Y1 LEAST
    screen_image.py box IN.png '#rrggbb,...' X0 Y0 X1 Y1
    screen_image.py differ A.png B.png X0 Y0 X1 Y1
    screen_image.py appeared A.png B.png '#rrggbb'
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
    else:
        sys.exit(f"unknown verb {verb}")


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""The scenarios' pixel checks against a count made pixel by pixel, on a
picture whose colours differ in every place, with boxes inside, across its
edges and wholly outside it."""

import os
import sys
import tempfile
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_image  # noqa: E402

RED, BLACK, GREEN = (255, 0, 0), (0, 0, 0), (0, 255, 0)


def image_pixel(x, y):
    """Red in the top left corner only, green in a column, black elsewhere."""
    return RED if (x, y) in ((0, 0), (1, 0), (0, 1)) else GREEN if x == 5 else BLACK


BOXES = [(0, 0, 7, 5), (2, 1, 6, 4), (-3, -2, 4, 3), (5, 3, 12, 9), (20, 20, 25, 25), (3, 3, 3, 3)]


def image_pixels_in(box, width, height, pixel):
    """The box's pixels as cropping gives them: black outside the picture."""
    for y in range(box[1], box[3]):
        for x in range(box[0], box[2]):
            yield pixel(x, y) if 0 <= x < width and 0 <= y < height else BLACK


class ScreenImage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.width, cls.height = 7, 5
        image = Image.new("RGB", (cls.width, cls.height))
        for y in range(cls.height):
            for x in range(cls.width):
                image.putpixel((x, y), image_pixel(x, y))
        cls.path = os.path.join(cls.folder.name, "picture.png")
        image.save(cls.path)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_counts_and_shades_match_a_count_pixel_by_pixel(self):
        for box in BOXES:
            pixels = list(image_pixels_in(box, self.width, self.height, image_pixel))
            for colours in ("#ff0000", "#ff0000,#ff0000", "#00ff00,#000000", "#123456"):
                wanted = {screen_image.rgb(colour) for colour in colours.split(",")}
                with self.subTest(box=box, colours=colours):
                    self.assertEqual(screen_image.count(self.path, colours, box),
                                     sum(1 for p in pixels if p in wanted))
                    for least in (0, 1, 3):
                        shown = sum(1 for colour in wanted if pixels.count(colour) >= max(least, 1))
                        self.assertEqual(screen_image.shades(self.path, colours, box, least), shown, least)

    def test_a_box_of_colours_is_in_screen_pixels_or_none(self):
        self.assertEqual(screen_image.colours_box(self.path, "#ff0000", (0, 0, 7, 5)), "0 0 1 1")
        self.assertEqual(screen_image.colours_box(self.path, "#00ff00", (-3, 2, 9, 4)), "5 2 5 3")
        self.assertEqual(screen_image.colours_box(self.path, "#123456", (0, 0, 7, 5)), "none")
        self.assertEqual(screen_image.colours_box(self.path, "#ff0000", (20, 20, 25, 25)), "none")


GREY, WHITE = screen_image.VIEW_BACKGROUND, (255, 255, 255)


def frame_pixel(x, y):
    """A frame of 300 by 200: a strip of the view's grey (a prompt line)
    along its top, a button of it on a bar, and the view from (40, 50) to
    (260, 190) with a red line across it and a red block in it."""
    if 0 <= y < 12 and 10 <= x < 200 or 20 <= x < 30 and 60 <= y < 70:
        return GREY
    if 40 <= x < 260 and 50 <= y < 190:
        if y == 120 or 100 <= x < 110 and 80 <= y < 90:
            return RED
        return GREY
    return WHITE


class DrawingView(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.paths = {}
        for name, pixel in (("frame", frame_pixel), ("plain", lambda x, y: WHITE),
                            ("drawn", lambda x, y: GREEN if (x, y) in ((101, 81), (150, 150)) else frame_pixel(x, y))):
            image = Image.new("RGB", (300, 200))
            image.putdata([pixel(x, y) for y in range(200) for x in range(300)])
            cls.paths[name] = os.path.join(cls.folder.name, name + ".png")
            image.save(cls.paths[name])

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_view_is_the_tallest_stretch_of_its_grey_across_lines_drawn_in_it(self):
        self.assertEqual(screen_image.drawing_view(self.paths["frame"], (0, 0, 300, 200)), "40 50 260 190")
        self.assertEqual(screen_image.drawing_view(self.paths["frame"], (0, 20, 300, 200)), "40 50 260 190")
        self.assertEqual(screen_image.drawing_view(self.paths["frame"], (50, 0, 300, 150)), "50 50 260 150")
        self.assertEqual(screen_image.drawing_view(self.paths["plain"], (0, 0, 300, 200)), "none")

    def test_pixels_taken_match_a_count_pixel_by_pixel(self):
        before = Image.open(self.paths["frame"]).convert("RGB")
        after = Image.open(self.paths["drawn"]).convert("RGB")
        for box in ((0, 0, 300, 200), (100, 80, 102, 82), (140, 140, 300, 200), (0, 0, 50, 50)):
            for colours in ("#00ff00", "#ff0000", "#ff0000,#00ff00", "any"):
                wanted = None if colours == "any" else {screen_image.rgb(c) for c in colours.split(",")}
                expected = sum(1 for y in range(box[1], box[3]) for x in range(box[0], box[2])
                               if (after.getpixel((x, y)) != before.getpixel((x, y)) if wanted is None else
                                   after.getpixel((x, y)) in wanted and before.getpixel((x, y)) not in wanted))
                with self.subTest(box=box, colours=colours):
                    self.assertEqual(screen_image.taken(self.paths["frame"], self.paths["drawn"], colours, box), expected)

    def test_a_place_shows_a_mark_only_with_enough_pixels_taken_within_its_reach(self):
        marks = lambda reach, least, places: screen_image.marks(
            self.paths["frame"], self.paths["drawn"], "#00ff00", reach, least, places)
        self.assertEqual(marks(0, 1, [(101, 81), (150, 150), (151, 150)]), 2)
        self.assertEqual(marks(1, 1, [(100, 80), (152, 150), (0, 0)]), 1)
        self.assertEqual(marks(60, 2, [(120, 110), (101, 81)]), 1)
        self.assertEqual(marks(3, 1, [(299, 199), (-5, -5)]), 0)
        # Against no picture before, the red already there counts too.
        self.assertEqual(screen_image.marks("-", self.paths["drawn"], "#ff0000", 1, 3, [(100, 80), (41, 120), (38, 120)]), 2)


if __name__ == "__main__":
    unittest.main()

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


if __name__ == "__main__":
    unittest.main()

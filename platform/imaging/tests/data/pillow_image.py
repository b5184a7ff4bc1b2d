# What Pillow reads of an image file: its format, size, mode and
# compression on the first line, then the red, green and blue of each pixel
# asked for as "x,y", one a line.
import sys

from PIL import Image

image = Image.open(sys.argv[1])
print(image.format, image.size[0], image.size[1], image.mode, image.info.get("compression", "none"))
rgb = image.convert("RGB")
for place in sys.argv[2:]:
    x, y = (int(v) for v in place.split(","))
    print(*rgb.getpixel((x, y)))

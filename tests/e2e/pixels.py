# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading screenshots: pixels, the colours around a box, contrast as the
accessibility guidelines measure it. Shared by the tray hosts' and the
desktops' end-to-end tests."""
import subprocess


def read_image(path):
    """An image file as (width, height, pixel(x, y) -> (r, g, b))."""
    raw = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    parts = raw.split(maxsplit=4)
    width, height = int(parts[1]), int(parts[2])
    pixels = parts[4]
    return width, height, lambda x, y: tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3])


def ring(pixel, box, grow, size):
    """The pixels on the edge of `box` grown by `grow` (negative: shrunk), inside the screen."""
    x0, y0, x1, y1 = box[0] - grow, box[1] - grow, box[2] + grow - 1, box[3] + grow - 1
    points = [(x, y) for x in range(x0, x1 + 1) for y in (y0, y1)] + \
             [(x, y) for y in range(y0, y1 + 1) for x in (x0, x1)]
    return [pixel(x, y) for x, y in points if 0 <= x < size[0] and 0 <= y < size[1]]


def commonest(pixels):
    return max(set(pixels), key=pixels.count)


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def contrasting_pixels(pixel, box, backdrop, ratio=3.0):
    """How many pixels of `box` stand out at least `ratio`:1 from `backdrop`."""
    return sum(1 for y in range(box[1], box[3]) for x in range(box[0], box[2])
               if contrast(pixel(x, y), backdrop) >= ratio)


def changed_box(before, after, rows, width, columns=None):
    """The box (x0, y0, x1, y1) of the pixels in `rows` (and `columns`, else
    the whole width) that differ between two screenshots, or None."""
    columns = columns if columns is not None else range(width)
    points = [(x, y) for y in rows for x in columns
              if max(abs(p - q) for p, q in zip(before(x, y), after(x, y))) > 40]
    if len(points) < 20:
        return None
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1

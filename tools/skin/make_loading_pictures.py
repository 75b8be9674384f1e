#!/usr/bin/env python3
"""Writes the three pictures of the start-up loading screen into data/: the game logo
"logo.png" (the default skin's logo), the line "loading_text.png" and the maker's mark
"zantdev_qelm_logo.png". Run after tools/skin/make_default_skin.py, from the repository root:

    python3 tools/skin/make_loading_pictures.py

Needs ImageMagick `convert` and the DejaVu fonts for the words.
"""
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
SKIN_LOGO = os.path.join(DATA, "skins", "zant default", "images", "backgrounds", "logo.png")
FONTS = "/usr/share/fonts/truetype/dejavu"
MUTED = "#9DAEC6"
AMBER = "#F2A541"
TEXT = "#E9EEF6"


def words(out, width, height, parts):
    """A transparent picture with text parts (font file, colour, size, x, y) set on it."""
    command = ["convert", "-size", "%dx%d" % (width, height), "xc:none"]
    for font, colour, size, x, y, text in parts:
        command += ["-font", os.path.join(FONTS, font), "-fill", colour, "-pointsize", str(size),
                    "-annotate", "+%d+%d" % (x, y), text]
    command += ["-strip", "PNG32:" + out]
    subprocess.run(command, check=True)


def main():
    if not shutil.which("convert"):
        sys.exit("ImageMagick convert is needed")
    if not os.path.exists(SKIN_LOGO):
        sys.exit("run tools/skin/make_default_skin.py first")
    shutil.copyfile(SKIN_LOGO, os.path.join(DATA, "logo.png"))
    words(os.path.join(DATA, "loading_text.png"), 240, 36,
          [("DejaVuSans.ttf", MUTED, 18, 72, 25, "Loading...")])
    words(os.path.join(DATA, "zantdev_qelm_logo.png"), 240, 44,
          [("DejaVuSans-Bold.ttf", TEXT, 20, 24, 29, "ZANTDEV"),
           ("DejaVuSans.ttf", AMBER, 20, 138, 29, "|"),
           ("DejaVuSans-ExtraLight.ttf", MUTED, 20, 160, 29, "QELM")])


if __name__ == "__main__":
    main()

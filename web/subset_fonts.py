#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters its own texts use, for the browser's download.

usage: subset_fonts.py OUTPUT_FOLDER SOURCE_FOLDER... -- FONT_FILE...

Every character in the files under the source folders (translations, names, the emoji in texts)
is kept, with printable ASCII, the Latin, Greek and Cyrillic letters and the common punctuation,
so a typed name in those scripts still shows. Colour emoji keep their bitmap strikes.
"""
import io
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

BASE_RANGES = [
    (0x0020, 0x007E),  # printable ASCII
    (0x00A0, 0x024F),  # Latin-1, Latin Extended-A and -B
    (0x0370, 0x03FF),  # Greek
    (0x0400, 0x04FF),  # Cyrillic
    (0x2000, 0x206F),  # punctuation
    (0x20A0, 0x20CF),  # currency signs
    (0x2100, 0x215F),  # letter-like symbols
    (0x2190, 0x21FF),  # arrows
    (0xFE0E, 0xFE0F),  # text and emoji presentation selectors
    (0x200D, 0x200D),  # joiner of emoji sequences
]
TEXT_SUFFIXES = (".cpp", ".h", ".json", ".txt")


def texts_characters(folders):
    found = set()
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith(TEXT_SUFFIXES):
                    with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                        found.update(ord(c) for c in f.read() if ord(c) > 0x7E)
    return found


def wanted_characters(folders):
    wanted = texts_characters(folders)
    for first, last in BASE_RANGES:
        wanted.update(range(first, last + 1))
    return wanted


def open_font(path):
    """The font of the file; in a collection, the face whose family ends with "SC"."""
    if not path.endswith(".ttc"):
        return TTFont(path, recalcBBoxes=False, recalcTimestamp=False)
    collection = TTCollection(path)
    for font in collection.fonts:
        family = font["name"].getDebugName(1) or ""
        if family.endswith("SC"):
            return font
    return collection.fonts[0]


def subset_font(path, wanted, output_folder):
    font = open_font(path)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.recalc_timestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    out = os.path.join(output_folder, os.path.basename(path))
    buffer = io.BytesIO()
    font.save(buffer)
    data = buffer.getvalue()
    # Written only when changed, so the data package is not rebuilt for nothing.
    if not os.path.exists(out) or open(out, "rb").read() != data:
        with open(out, "wb") as f:
            f.write(data)
    return os.path.getsize(path), len(data)


def main(argv):
    if "--" not in argv or len(argv) < 4:
        sys.exit(__doc__)
    split = argv.index("--")
    output_folder, sources, fonts = argv[1], argv[2:split], argv[split + 1:]
    os.makedirs(output_folder, exist_ok=True)
    wanted = wanted_characters(sources)
    for path in fonts:
        before, after = subset_font(path, wanted, output_folder)
        print(f"fonts: {os.path.basename(path)} {before // 1024} KiB -> {after // 1024} KiB")


if __name__ == "__main__":
    main(sys.argv)

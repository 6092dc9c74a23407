#!/usr/bin/python3
"""Builds the game's 8-bit Sinhala font from a Unicode Sinhala font.

Every byte line of the encoding table becomes one glyph at that byte's
Latin-1 code point. HarfBuzz (hb-shape) tells which glyphs the Unicode font
draws for the line's code points (its conjuncts and consonant + vowel-sign
ligatures), and they are joined into one glyph where the font's own advances
put them, so nothing is left to shape at run time. A line that begins with a
mark (a vowel sign, al-lakuna, yansaya) is shaped after a dotted circle and
keeps its place relative to the end of the letter drawn before it. Bytes the
table keeps as themselves (digits, punctuation) are copied from the English
font.

    build_sinhala_font.py TABLE UNICODE_FONT LATIN_FONT HB_SHAPE OUTPUT
"""

import json
import logging
import subprocess
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.subset import Options, Subsetter
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

from encoding_table import read_table

DOTTED_CIRCLE = "\u25cc"
FAMILY = "Brisko Sinhala"
# The English font's digits stand a third taller than Sinhala letters of the
# same em; at this size they sit level with them.
LATIN_SCALE = 0.8


def fail(message):
    sys.exit(f"build_sinhala_font: {message}")


def shape(hb_shape, font_path, text):
    """The glyph names HarfBuzz picks for `text`, in order."""
    out = subprocess.run([hb_shape, f"--font-file={font_path}", "--output-format=json", "--", text],
                         capture_output=True, text=True)
    if out.returncode != 0:
        fail(f"hb-shape failed on {text!r}: {out.stderr.strip()}")
    return [g["g"] for g in json.loads(out.stdout)]


def compose(font, parts):
    """One composite glyph of `parts`, each a glyph name and its x."""
    pen = TTGlyphPen(font.getGlyphSet())
    for part, x in parts:
        pen.addComponent(part, (1, 0, 0, 1, x, 0))
    glyph = pen.glyph()
    glyph.recalcBounds(font["glyf"])
    return glyph


def add_glyph(font, name, glyph, advance):
    font["glyf"][name] = glyph
    lsb = glyph.xMin if hasattr(glyph, "xMin") and glyph.numberOfContours != 0 else 0
    font["hmtx"][name] = (advance, lsb)


def glyph_for_row(font, font_path, hb_shape, table, row, name):
    """The glyph drawn for one table line: an existing glyph or a new composite."""
    hmtx = font["hmtx"]
    text = "".join(chr(c) for c in row.code_points)
    mark = table.is_mark(row.code_points[0])
    circle = font.getBestCmap().get(ord(DOTTED_CIRCLE))
    glyphs = shape(hb_shape, font_path, DOTTED_CIRCLE + text if mark else text)
    # The font has no positioning table: glyphs sit at their advances, as its
    # designer drew them. (HarfBuzz zeroes the spacing vowel signs' advances,
    # since the font classes them as marks, so its positions are not used.)
    parts, x, circle_end = [], 0, None
    for g in glyphs:
        if g == ".notdef":
            fail(f"the Unicode font has no glyph for {text!r}")
        if g == circle:
            circle_end = x + hmtx[g][0]
        else:
            parts.append((g, x))
        x += hmtx[g][0]
    if not parts:
        fail(f"{text!r} shapes to nothing")
    # A vowel sign drawn before its letter stands alone; any other mark keeps
    # its place against the end of the letter before it.
    start = circle_end if circle_end is not None and row.placement != "before" else 0
    if row.placement == "before":
        x = sum(hmtx[g][0] for g, _ in parts)
    parts = [(g, px - start) for g, px in parts]
    if len(parts) == 1 and parts[0][1] == 0 and x - start == hmtx[parts[0][0]][0]:
        return parts[0][0]
    add_glyph(font, name, compose(font, parts), max(x - start, 0))
    return name


def copy_latin(font, latin, code_point, name):
    """The English font's glyph for `code_point`, scaled to sit with the Sinhala letters."""
    latin_name = latin.getBestCmap().get(code_point)
    if latin_name is None:
        return None
    scale = LATIN_SCALE * font["head"].unitsPerEm / latin["head"].unitsPerEm
    recorder = DecomposingRecordingPen(latin.getGlyphSet())
    latin.getGlyphSet()[latin_name].draw(recorder)
    pen = TTGlyphPen(None)
    recorder.replay(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
    glyph = pen.glyph()
    glyph.recalcBounds(font["glyf"])
    add_glyph(font, name, glyph, round(latin["hmtx"][latin_name][0] * scale))
    return name


def set_names(font):
    name = font["name"]
    for record in list(name.names):
        if record.nameID in (1, 3, 4, 6, 16, 17):
            name.removeNames(nameID=record.nameID)
    name.setName(FAMILY, 1, 3, 1, 0x409)
    name.setName(FAMILY + " Regular", 3, 3, 1, 0x409)
    name.setName(FAMILY, 4, 3, 1, 0x409)
    name.setName(FAMILY.replace(" ", "") + "-Regular", 6, 3, 1, 0x409)
    name.setName("8-bit Sinhala for Brisko, built from the LKLUG Unicode font", 10, 3, 1, 0x409)


def main(argv):
    if len(argv) != 6:
        fail("usage: build_sinhala_font.py TABLE UNICODE_FONT LATIN_FONT HB_SHAPE OUTPUT")
    table_path, font_path, latin_path, hb_shape, output = argv[1:]
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    try:
        table = read_table(table_path)
    except (OSError, ValueError) as e:
        fail(str(e))
    font = TTFont(font_path, recalcTimestamp=False)
    latin = TTFont(latin_path)

    by_byte = {}
    for row in table.rows:
        by_byte[row.byte] = glyph_for_row(font, font_path, hb_shape, table, row, f"byte{row.byte:02X}")
    for byte in table.same:
        if byte < 0x20:
            continue  # line breaks are layout, not glyphs
        glyph = copy_latin(font, latin, byte, f"byte{byte:02X}")
        if glyph is None:
            fail(f"the English font has no glyph for byte 0x{byte:02X}")
        by_byte[byte] = glyph

    # Only the byte map remains: no shaping tables, so every renderer draws
    # the bytes exactly as built.
    for tag in ("GSUB", "GPOS", "GDEF", "morx", "kern", "FFTM"):
        if tag in font:
            del font[tag]
    cmap = font["cmap"]
    subtable = cmap_format_4(4)
    subtable.platformID, subtable.platEncID, subtable.language = 3, 1, 0
    subtable.cmap = {byte: glyph for byte, glyph in by_byte.items()}
    cmap.tables = [subtable]

    options = Options()
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.glyph_names = True
    options.recalc_timestamp = False
    subsetter = Subsetter(options)
    subsetter.populate(unicodes=list(by_byte))
    subsetter.subset(font)
    set_names(font)
    font.save(output)


if __name__ == "__main__":
    main(sys.argv)

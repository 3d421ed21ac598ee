#!/usr/bin/python3
"""narrow.py COMMON: writes the narrowed main and title faces into the folder
COMMON (Files/Common/ of a data tree), made from the faces already copied there.

The game loads them for the font slots that grow on displays under 900 wide,
where the layouts keep their places. Every glyph's outline is scaled across, and
up and down about the middle of the capitals, and the advance widths, kerning
and mark positions follow. The line metrics stay as they are, so a text keeps
its line and box; the letters are only drawn smaller within them. Each copy gets a family name of its own, as the free licences ask of a
changed face, and keeps its copyright and licence. Run by scripts/make-tree.sh
with Debian's python3-fonttools.
"""
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont


def scaled_outline(glyph_set, name, sx, sy, dy):
    rec = DecomposingRecordingPen(glyph_set)
    glyph_set[name].draw(rec)
    return rec, (sx, 0, 0, sy, 0, dy)


def narrow_glyf(font, sx, sy, dy):
    glyph_set = font.getGlyphSet()
    glyf = font["glyf"]
    new = {}
    for name in font.getGlyphOrder():
        rec, m = scaled_outline(glyph_set, name, sx, sy, dy)
        pen = TTGlyphPen(None)
        rec.replay(TransformPen(pen, m))
        new[name] = pen.glyph()
    for name, g in new.items():
        glyf[name] = g
    # Hints were made for the old outlines.
    for tag in ("fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX"):
        if tag in font:
            del font[tag]


def narrow_cff(font, sx, sy, dy):
    glyph_set = font.getGlyphSet()
    cff = font["CFF "].cff
    top = cff.topDictIndex[0]
    strings = top.CharStrings
    hmtx = font["hmtx"].metrics
    new = {}
    for name in font.getGlyphOrder():
        rec, m = scaled_outline(glyph_set, name, sx, sy, dy)
        private = strings[name].private
        width = round(hmtx[name][0] * sx)
        coded = None if width == private.defaultWidthX else width - private.nominalWidthX
        pen = T2CharStringPen(coded, None)
        rec.replay(TransformPen(pen, m))
        new[name] = pen.getCharString(private=private, globalSubrs=cff.GlobalSubrs)
    for name, cs in new.items():
        strings[name] = cs
    # The redrawn glyphs call no subroutines.
    if hasattr(top.Private, "Subrs"):
        del top.Private.Subrs
    cff.GlobalSubrs.clear()


def scale_positions(obj, sx, sy, dy, seen):
    """Scales every horizontal and vertical placement, advance and anchor in a
    positioning table (pairs, single adjustments, marks, cursive joins)."""
    if id(obj) in seen or isinstance(obj, (int, float, str, bytes)) or obj is None:
        return
    seen.add(id(obj))
    if isinstance(obj, (list, tuple)):
        for o in obj:
            scale_positions(o, sx, sy, dy, seen)
        return
    if isinstance(obj, dict):
        for o in obj.values():
            scale_positions(o, sx, sy, dy, seen)
        return
    if not hasattr(obj, "__dict__"):
        return
    for key, val in list(vars(obj).items()):
        if isinstance(val, (int, float)) and not isinstance(val, bool):
            if key in ("XPlacement", "XAdvance", "XCoordinate"):
                setattr(obj, key, round(val * sx))
            elif key in ("YPlacement", "YAdvance"):
                setattr(obj, key, round(val * sy))
            elif key == "YCoordinate":
                setattr(obj, key, round(val * sy + dy))
        else:
            scale_positions(val, sx, sy, dy, seen)


def rename(font, family):
    name = font["name"]
    old = name.getDebugName(4) or ""
    style = name.getDebugName(2) or "Regular"
    full, ps = family + " " + style, family.replace(" ", "") + "-" + style.replace(" ", "")
    for rec in list(name.names):
        if rec.nameID in (1, 16):
            rec.string = family
        elif rec.nameID == 17:
            rec.string = style
        elif rec.nameID in (3, 4):
            rec.string = full
        elif rec.nameID == 6:
            rec.string = ps
        elif rec.nameID in (7, 18, 21, 22):
            # The old name's trademark line and alternative names go with it.
            name.removeNames(nameID=rec.nameID)
    name.setName("Made for Hopvane from " + old + ", narrowed.", 10, 3, 1, 0x409)
    if "CFF " in font:
        cff = font["CFF "].cff
        top = cff.topDictIndex[0]
        cff.fontNames = [ps]
        top.FullName = full
        top.FamilyName = family


def narrow(src, dst, sx, sy, family):
    font = TTFont(src, recalcTimestamp=False)
    # Letters shrink towards the middle of the capitals, so that both the
    # capitals' tops and the descenders draw in from the lines around them.
    dy = (1 - sy) * font["OS/2"].sCapHeight / 2
    if "glyf" in font:
        narrow_glyf(font, sx, sy, dy)
    else:
        narrow_cff(font, sx, sy, dy)
    hmtx = font["hmtx"].metrics
    for g, (adv, lsb) in list(hmtx.items()):
        hmtx[g] = (round(adv * sx), round(lsb * sx))
    if "glyf" in font:
        glyf = font["glyf"]
        for g, (adv, _) in list(hmtx.items()):
            glyph = glyf[g]
            glyph.recalcBounds(glyf)
            hmtx[g] = (adv, glyph.xMin if glyph.numberOfContours else 0)
    if "GPOS" in font:
        scale_positions(font["GPOS"].table, sx, sy, dy, set())
    if "kern" in font:
        for sub in font["kern"].kernTables:
            sub.kernTable = {k: round(v * sx) for k, v in sub.kernTable.items()}
    os2 = font["OS/2"]
    os2.xAvgCharWidth = round(os2.xAvgCharWidth * sx)
    for attr in ("sxHeight", "sCapHeight"):
        if hasattr(os2, attr):
            setattr(os2, attr, round(getattr(os2, attr) * sy))
    # A signature would no longer match.
    if "DSIG" in font:
        del font["DSIG"]
    rename(font, family)
    font.save(dst)


# (copied face, narrowed face and its family name, scale across, scale up and down)
FACES = [
    # Main face (Roboto Condensed Bold) at 16 to 38 pixels. Across: the longest
    # credit line (22 pixels, centred at 213) ends before the pack panel at 341,
    # and the editor's tab labels fit their 64-pixel tabs. Up and down: the debug
    # panel's lines (33 pixels, 20 apart), the options' quality label over the
    # frame-rate button, and the tab labels within their 16-pixel tabs.
    ("VARaredIduviz.ttf", "Hopvane Narrow", 0.59, 0.75),
    # Title face (Yanone Kaffeesatz Bold) at 38 to 115 pixels: "Thanks for Playing"
    # at 86 ends before the quit window's logo at 426, and stays clear of "Send
    # Feedback!" 54 pixels below.
    ("Vanelight.ttf", "Hopvane Narrow Title", 0.9, 0.77),
]


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    common = argv[1].rstrip("/") + "/"
    for src, family, sx, sy in FACES:
        narrow(common + src, common + family + ".ttf", sx, sy, family)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

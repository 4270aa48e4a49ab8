#!/usr/bin/env python3
"""Writes the client's own default skins into content/skins/.

Every kind of skin gets a "base" skin: res.xml, description.xml, strings.txt and the pictures
that res.xml names. The pictures are drawn here pixel by pixel and written as PNG with the
standard library only, so the output is the same on every run: regenerate with

    python3 scripts/make_default_skins.py

and commit the result (an optional argument writes the skins into another folder instead;
the skins tests use it to check that the committed files are this script's output). Large plain areas (form and table backgrounds, the felt) are colour
fills in res.xml (an element with "w", "h" and "color" and no "src"), not picture files.
"""

import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "skins")

# Faces that Debian ships in fonts-dejavu-core and fonts-liberation2.
FACE = "DejaVu Sans"
FACE_NARROW = "Liberation Sans"


# --- pictures --------------------------------------------------------------------------------

def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


TRANSPARENT = (0, 0, 0, 0)


class Canvas:
    def __init__(self, width, height, fill=TRANSPARENT):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill_rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def frame(self, x, y, w, h, colour):
        self.fill_rect(x, y, w, 1, colour)
        self.fill_rect(x, y + h - 1, w, 1, colour)
        self.fill_rect(x, y, 1, h, colour)
        self.fill_rect(x + w - 1, y, 1, h, colour)

    def disc(self, cx, cy, radius, colour):
        # Centre and radius in half pixels keep even-sized discs symmetric.
        for yy in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for xx in range(int(cx - radius) - 1, int(cx + radius) + 2):
                dx = xx + 0.5 - cx
                dy = yy + 0.5 - cy
                if dx * dx + dy * dy <= radius * radius:
                    self.put(xx, yy, colour)

    def glyph(self, text, x, y, scale, colour):
        for ch in text:
            rows = GLYPHS[ch]
            for gy, row in enumerate(rows):
                for gx, bit in enumerate(row):
                    if bit == "#":
                        self.fill_rect(x + gx * scale, y + gy * scale, scale, scale, colour)
            x += (len(rows[0]) + 1) * scale

    def blit(self, other, x, y):
        for yy in range(other.height):
            for xx in range(other.width):
                self.put(x + xx, y + yy, other.pixels[yy][xx])

    def png(self):
        raw = bytearray()
        for row in self.pixels:
            raw.append(0)
            for pixel in row:
                raw.extend(pixel)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def glyph_width(text, scale):
    return sum((len(GLYPHS[ch][0]) + 1) * scale for ch in text) - scale


# A 3 by 5 pixel font for card ranks and dialog icons, and 5 by 5 suit marks.
GLYPHS = {
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "3": ["##.", "..#", ".#.", "..#", "##."],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "##.", "..#", "##."],
    "6": [".##", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "##."],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "J": ["..#", "..#", "..#", "#.#", ".#."],
    "Q": [".#.", "#.#", "#.#", "##.", ".##"],
    "K": ["#.#", "##.", "#..", "##.", "#.#"],
    "i": [".#.", "...", ".#.", ".#.", ".#."],
    "!": [".#.", ".#.", ".#.", "...", ".#."],
    "x": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "?": ["##.", "..#", ".#.", "...", ".#."],
    "c": [".###.", ".###.", "#####", "#####", "..#.."],
    "d": ["..#..", ".###.", "#####", ".###.", "..#.."],
    "h": [".#.#.", "#####", "#####", ".###.", "..#.."],
    "s": ["..#..", ".###.", "#####", "#####", "..#.."],
}


def button_strip(width, height):
    # One column, one row per state: normal, pressed, hovered, disabled (hover and disabled
    # pictures present, no further state bits).
    faces = [("#2F6FB2", "#1D4A78"), ("#24568A", "#163A5E"), ("#3C84CF", "#1D4A78"),
             ("#9AA5B1", "#7A8591")]
    strip = Canvas(width, height * len(faces))
    for row, (face, edge) in enumerate(faces):
        top = row * height
        strip.fill_rect(1, top + 1, width - 2, height - 2, hex_colour(face))
        strip.fill_rect(1, top + 1, width - 2, 1, hex_colour("#FFFFFF", 60))
        strip.frame(0, top, width, height, hex_colour(edge))
    return strip


def check_box_strip(size):
    # Two rows: unchecked, checked.
    strip = Canvas(size, size * 2)
    tick = hex_colour("#2F6FB2")
    for row in range(2):
        top = row * size
        strip.fill_rect(1, top + 1, size - 2, size - 2, hex_colour("#FFFFFF"))
        strip.frame(0, top, size, size, hex_colour("#6B7785"))
    for i in range(3):
        strip.fill_rect(3 + i, size + 7 + i, 2, 2, tick)
    for i in range(6):
        strip.fill_rect(6 + i, size + 9 - i, 2, 2, tick)
    return strip


def message_box_icons(size):
    # One column, one row per message kind: 0 unused, 1 information, 2 warning, 3 critical,
    # 4 question.
    kinds = [None, ("#2F6FB2", "i"), ("#E0A800", "!"), ("#C62828", "x"), ("#2E7D32", "?")]
    strip = Canvas(size, size * len(kinds))
    scale = 4
    for row, kind in enumerate(kinds):
        if kind is None:
            continue
        colour, mark = kind
        top = row * size
        strip.disc(size / 2, top + size / 2, size / 2 - 1, hex_colour(colour))
        x = (size - glyph_width(mark, scale)) // 2
        strip.glyph(mark, x, top + (size - 5 * scale) // 2, scale, hex_colour("#FFFFFF"))
    return strip


def window_icon(size):
    icon = Canvas(size, size)
    icon.fill_rect(2, 2, size - 4, size - 4, hex_colour("#1E6B3A"))
    icon.frame(1, 1, size - 2, size - 2, hex_colour("#0F3D24"))
    icon.glyph("s", (size - 5 * 4) // 2, (size - 5 * 4) // 2, 4, hex_colour("#FFFFFF"))
    return icon


def default_avatar(size):
    avatar = Canvas(size, size, hex_colour("#8A96A3"))
    light = hex_colour("#C9D1D9")
    avatar.disc(size / 2, size * 0.38, size * 0.2, light)
    avatar.disc(size / 2, size * 1.02, size * 0.38, light)
    return avatar


def preview(width, height, background, accent):
    picture = Canvas(width, height, hex_colour(background))
    picture.fill_rect(width // 8, height // 4, width * 3 // 4, height // 2, hex_colour(accent))
    picture.frame(0, 0, width, height, hex_colour("#000000", 96))
    return picture


CARD_W = 30
CARD_H = 42
RANKS = "23456789TJQKA"
SUITS = "cdhs"  # clubs, diamonds, hearts, spades


def card_faces():
    # 13 columns (2 to ace) by 4 rows (clubs, diamonds, hearts, spades).
    sheet = Canvas(CARD_W * len(RANKS), CARD_H * len(SUITS))
    for row, suit in enumerate(SUITS):
        ink = hex_colour("#C62828") if suit in "dh" else hex_colour("#1A1A1A")
        for col, rank in enumerate(RANKS):
            card = Canvas(CARD_W, CARD_H)
            card.fill_rect(1, 1, CARD_W - 2, CARD_H - 2, hex_colour("#FFFFFF"))
            card.frame(0, 0, CARD_W, CARD_H, hex_colour("#7A8591"))
            card.glyph(rank, 3, 3, 2, ink)
            card.glyph(suit, 3, 15, 2, ink)
            card.glyph(suit, CARD_W - 14, CARD_H - 14, 2, ink)
            sheet.blit(card, col * CARD_W, row * CARD_H)
    return sheet


def card_back():
    back = Canvas(CARD_W, CARD_H)
    back.fill_rect(1, 1, CARD_W - 2, CARD_H - 2, hex_colour("#FFFFFF"))
    back.frame(0, 0, CARD_W, CARD_H, hex_colour("#7A8591"))
    back.fill_rect(3, 3, CARD_W - 6, CARD_H - 6, hex_colour("#9E1B1B"))
    for y in range(3, CARD_H - 3):
        for x in range(3, CARD_W - 3):
            if (x + y) % 4 == 0 or (x - y) % 4 == 0:
                back.put(x, y, hex_colour("#C84B4B"))
    return back


# --- texts -----------------------------------------------------------------------------------

def description(title):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            "<description>\n"
            '  <title value="%s"/>\n'
            '  <setup src="preview.png"/>\n'
            "</description>\n" % title)


MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]

CLIENT_STRINGS = [
    ("language.english", "English"),
    ("language.russian", "Русский"),
    ("language.georgian", "ქართული"),
    ("language.spainish", "Español"),
    ("language.italian", "Italiano"),
    ("language.turkish", "Türkçe"),
    ("common-string.button.ok", "OK"),
    ("common-string.button.yes", "Yes"),
    ("common-string.button.no", "No"),
    ("common-format.date.special", "d/MMM"),
    ("common-format.time.special", "h:mm"),
] + [("common-format.month.full.%d" % (i + 1), name) for i, name in enumerate(MONTHS)]


def strings(entries):
    return "".join("%s:=%s\n" % entry for entry in entries)


def language_boxes():
    codes = ["", "ru", "ge", "es", "it", "tr"]
    lines = []
    for index, code in enumerate(codes):
        lines.append('    <chk-lang lang="%s">\n'
                     '      <pos x="12" y="%d" w="160" h="20"/>\n'
                     '      <top-left-text-offset x="22" y="0"/>\n'
                     '      <img src="checkbox.png"/>\n'
                     "    </chk-lang>\n" % (code, 8 + index * 24))
    return "".join(lines)


def message_box_lines():
    return "".join('    <st_line%d><pos x="60" y="%d" w="344" h="18"/></st_line%d>\n'
                   % (n, 40 + (n - 1) * 18, n) for n in range(1, 5))


def message_box_button(name, x):
    return ('    <%s>\n'
            '      <pos x="%d" y="150" w="96" h="28"/>\n'
            '      <font bold="true" color="#FFFFFF"/>\n'
            '      <img src="button.png" hasHot="true" hasDisabled="true"/>\n'
            "    </%s>\n" % (name, x, name))


CLIENT_RES = """<?xml version="1.0" encoding="UTF-8"?>
<skin>
  <font face="{face}" size="10" color="#202020" quality="antialiased"/>
  <rpath src="img/"/>
  <icon>
    <img src="icon.png"/>
  </icon>
  <combobox-popup-colors>
    <color type="bg" color="#FFFFFF"/>
    <color type="border" color="#6B7785"/>
    <color type="text" color="#202020"/>
    <color type="selection" color="#2F6FB2"/>
    <color type="selection-text" color="#FFFFFF"/>
    <color type="pressed" color="#24568A"/>
  </combobox-popup-colors>
  <calendar-style-sheet>QCalendarWidget QWidget#qt_calendar_navigationbar {{ background-color: #2F6FB2; }}
QCalendarWidget QToolButton {{ color: #FFFFFF; background-color: transparent; }}
QCalendarWidget QAbstractItemView:enabled {{ color: #202020; background-color: #FFFFFF; selection-background-color: #2F6FB2; selection-color: #FFFFFF; }}
QCalendarWidget QAbstractItemView:disabled {{ color: #9AA5B1; }}</calendar-style-sheet>
  <avatars use-nick-abbreviation="true">
    <default_avatar src="avatar-default.png"/>
    <font face="{face}" size="24" bold="true" color="#FFFFFF"/>
    <flag>
      <pos x="64" y="64" w="24" h="16" align="right" valign="bottom"/>
    </flag>
  </avatars>
  <languages>
{languages}  </languages>
  <message_box>
    <img w="420" h="190" color="#F2F4F7"/>
    <icons cols="1" rows="5">
      <img src="message-box-icons.png"/>
    </icons>
    <st-caption>
      <pos x="12" y="8" w="396" h="20"/>
      <font size="11" bold="true"/>
    </st-caption>
    <st_icon><pos x="16" y="44" w="32" h="32"/></st_icon>
    <st_top><pos x="60" y="36" w="344" h="4"/></st_top>
    <st_text><pos x="60" y="40" w="344" h="72"/></st_text>
{lines}    <st_bottom><pos x="60" y="112" w="344" h="4"/></st_bottom>
    <chk_checkbox>
      <pos x="60" y="120" w="344" h="20"/>
      <top-left-text-offset x="22" y="0"/>
      <img src="checkbox.png"/>
    </chk_checkbox>
{ok}{yes}{no}  </message_box>
</skin>
"""

TABLE_RES = """<?xml version="1.0" encoding="UTF-8"?>
<skin>
  <font face="{face}" size="10" color="#FFFFFF" quality="antialiased"/>
  <rpath src="img/"/>
  <icon>
    <img src="icon.png"/>
  </icon>
  <avatars use-nick-abbreviation="true">
    <default_avatar src="avatar-default.png"/>
    <font face="{face}" size="24" bold="true" color="#FFFFFF"/>
  </avatars>
  <tablegraphics>
    <img w="1024" h="720" color="#0F3D24"/>
    <avatars>
      <avatar-min-size w="64" h="64"/>
      <own-avatar-min-size w="80" h="80"/>
    </avatars>
  </tablegraphics>
</skin>
"""

BACKGROUND_RES = """<?xml version="1.0" encoding="UTF-8"?>
<skin>
  <background>
    <img w="1024" h="720" color="{colour}"/>
  </background>
</skin>
"""

FELT_RES = """<?xml version="1.0" encoding="UTF-8"?>
<skin>
  <felt>
    <img w="1024" h="720" color="#1E6B3A"/>
  </felt>
</skin>
"""

CARDS_RES = """<?xml version="1.0" encoding="UTF-8"?>
<skin>
  <rpath src="img/"/>
  <cards>
    <imgm cols="13" rows="4">
      <img src="cards.png"/>
    </imgm>
  </cards>
</skin>
"""

CARD_BACK_RES = """<?xml version="1.0" encoding="UTF-8"?>
<skin>
  <rpath src="img/"/>
  <card_back>
    <img src="back.png"/>
  </card_back>
</skin>
"""


def skins():
    client = CLIENT_RES.format(face=FACE, languages=language_boxes(), lines=message_box_lines(),
                               ok=message_box_button("btn_ok", 162),
                               yes=message_box_button("btn_yes", 110),
                               no=message_box_button("btn_no", 214))
    return {
        "client": {
            "res.xml": client,
            "description.xml": description("Base"),
            "strings.txt": strings(CLIENT_STRINGS),
            "preview.png": preview(64, 40, "#F2F4F7", "#2F6FB2"),
            "img/icon.png": window_icon(32),
            "img/button.png": button_strip(96, 28),
            "img/checkbox.png": check_box_strip(16),
            "img/message-box-icons.png": message_box_icons(32),
            "img/avatar-default.png": default_avatar(64),
        },
        "client_background": {
            "res.xml": BACKGROUND_RES.format(colour="#1B2A3A"),
            "description.xml": description("Base"),
            "strings.txt": strings([("skin.background.name", "Slate")]),
            "preview.png": preview(64, 40, "#1B2A3A", "#2B3F55"),
        },
        "table": {
            "res.xml": TABLE_RES.format(face=FACE_NARROW),
            "description.xml": description("Base"),
            "strings.txt": strings([("skin.table.name", "Classic")]),
            "preview.png": preview(64, 40, "#0F3D24", "#1E6B3A"),
            "img/icon.png": window_icon(32),
            "img/avatar-default.png": default_avatar(64),
        },
        "table_background": {
            "res.xml": BACKGROUND_RES.format(colour="#0F3D24"),
            "description.xml": description("Base"),
            "strings.txt": strings([("skin.background.name", "Forest")]),
            "preview.png": preview(64, 40, "#0F3D24", "#174F30"),
        },
        "felt": {
            "res.xml": FELT_RES,
            "description.xml": description("Base"),
            "strings.txt": strings([("skin.felt.name", "Green")]),
            "preview.png": preview(64, 40, "#0F3D24", "#1E6B3A"),
        },
        "cards": {
            "res.xml": CARDS_RES,
            "description.xml": description("Base"),
            "strings.txt": strings([("skin.cards.name", "Two colours")]),
            "preview.png": preview(64, 40, "#FFFFFF", "#C62828"),
            "img/cards.png": card_faces(),
        },
        "card_back": {
            "res.xml": CARD_BACK_RES,
            "description.xml": description("Base"),
            "strings.txt": strings([("skin.card-back.name", "Red")]),
            "preview.png": preview(64, 40, "#FFFFFF", "#9E1B1B"),
            "img/back.png": card_back(),
        },
    }


def main(argv):
    root = argv[1] if len(argv) > 1 else ROOT
    for kind, files in skins().items():
        for name, content in files.items():
            path = os.path.join(root, kind, "base", name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            data = content.png() if isinstance(content, Canvas) else content.encode("utf-8")
            with open(path, "wb") as out:
                out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

"""Reads an 8-bit encoding table (sinhala-legacy.txt, tamil-tscii.txt).

The font builder needs the byte lines, the bytes kept as themselves and
the marks; the converter (EncodingTable.cpp) reads the same files in full.
"""

import re
from dataclasses import dataclass, field


@dataclass
class Row:
    byte: int
    code_points: list
    placement: str  # "", "before" or "alias"


@dataclass
class Table:
    rows: list = field(default_factory=list)
    same: list = field(default_factory=list)
    marks: list = field(default_factory=list)  # (first, last) code point ranges

    def is_mark(self, code_point):
        """A vowel sign, virama, joiner and the like: it belongs to the letter before it."""
        return any(first <= code_point <= last for first, last in self.marks)


def _byte_ranges(words, where):
    out = []
    for word in words:
        m = re.fullmatch(r"0x([0-9A-Fa-f]{2})(?:-0x([0-9A-Fa-f]{2}))?", word)
        if not m:
            raise ValueError(f"{where}: {word!r} is not a byte or a byte range")
        first = int(m.group(1), 16)
        last = int(m.group(2), 16) if m.group(2) else first
        out.extend(range(first, last + 1))
    return out


def read_table(path):
    table = Table()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            where = f"{path}:{number}"
            if not words:
                continue
            if words[0] == "same":
                table.same.extend(_byte_ranges(words[1:], where))
            elif words[0] == "marks":
                for word in words[1:]:
                    m = re.fullmatch(r"U\+([0-9A-Fa-f]{4,6})(?:-U\+([0-9A-Fa-f]{4,6}))?", word)
                    if not m:
                        raise ValueError(f"{where}: {word!r} is not a code point or a range of them")
                    table.marks.append((int(m.group(1), 16), int(m.group(2) or m.group(1), 16)))
            elif words[0] == "split":
                continue
            else:
                byte = _byte_ranges(words[:1], where)[0]
                placement = ""
                if words[-1] in ("before", "alias"):
                    placement = words.pop()
                code_points = []
                for word in words[1:]:
                    if not re.fullmatch(r"U\+[0-9A-Fa-f]{4,6}", word):
                        raise ValueError(f"{where}: {word!r} is not a code point")
                    code_points.append(int(word[2:], 16))
                if not code_points:
                    raise ValueError(f"{where}: byte 0x{byte:02X} stands for nothing")
                table.rows.append(Row(byte, code_points, placement))
    return table

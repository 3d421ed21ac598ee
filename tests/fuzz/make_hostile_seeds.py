#!/usr/bin/env python3
"""Writes the fuzz seeds whose headers claim more than the game can use: pictures
of huge sizes with a few bytes of pixels, and a WAV whose data chunk claims 4 GB.
Each is a few hundred bytes; the readers must refuse them without sizing anything
from the claim.

    tests/fuzz/make_hostile_seeds.py    # rewrites them in tests/fuzz/seeds/
"""
import os
import struct
import zlib

SEEDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(width, height, colour_type=6, rows=1):
    """A PNG of the given header whose IDAT holds only its first rows (zeros)."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    row = b"\0" + b"\0" * (width * channels)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"IDAT", zlib.compress(row * rows, 9))
            + png_chunk(b"IEND", b""))


def wav_claiming(data_size, payload=b"\0\0" * 8):
    fmt = struct.pack("<HHIIHH", 1, 1, 22050, 44100, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", data_size) + payload
    return b"RIFF" + struct.pack("<I", 0xFFFFFFFF) + body


def write(rel, data):
    with open(os.path.join(SEEDS, rel), "wb") as f:
        f.write(data)


def main():
    write("png/huge-32768.png", png(32768, 32768))         # 4 GB of pixels
    write("png/huge-width.png", png(1000000, 1, colour_type=0))
    write("png/huge-height.png", png(1, 1000000, colour_type=0, rows=64))
    write("png/huge-area.png", png(8192, 8192, colour_type=0))  # each side fits, the area does not
    write("wav/huge-data.wav", wav_claiming(0xFFFFFFF0))


if __name__ == "__main__":
    main()

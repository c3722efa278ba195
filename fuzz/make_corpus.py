#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_link into fuzz/corpus/.

Each seed is laid out as FuzzedDataProvider reads it: stream bytes from the front, the control
integers from the back (mode first, then per chunk a two-byte length and a control byte).
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def frame(model, ftype, dtype, module, payload=b"", src=0, offset=0):
    head = bytes([0x5A, 0x5A, 0x5A, model, ftype, dtype, module, 0, src, 0, 0, offset])
    head += struct.pack("<H", len(payload))
    body = head + payload
    check = 0
    for b in body:
        check ^= b
    return body + bytes([check, 0xAA])


def seed(mode, records):
    """records: list of (chunk bytes, control byte); chunks of 1..4096 bytes."""
    front = b""
    tail = [mode]
    for chunk, control in records:
        assert 1 <= len(chunk) <= 4096
        front += chunk
        value = len(chunk) - 1
        tail += [value >> 8, value & 0xFF, control]
    return front + bytes(reversed(tail))


def chunks(data, sizes=(4096,)):
    out, at, i = [], 0, 0
    while at < len(data):
        n = sizes[min(i, len(sizes) - 1)]
        out.append(data[at:at + n])
        at += n
        i += 1
    return out


def stream(mode, data, sizes=(4096,), control=1):
    return seed(mode, [(p, control) for p in chunks(data, sizes)])


def meter(model, size):
    return frame(model, 0xA9, 0xA9, 0, bytes((i * 7) & 0xFF for i in range(404 if size > 404 else size))
                 + struct.pack(">48d", *[1000.0 + i for i in range(48)])[: max(0, size - 404)])


def system_block(model):
    block = bytearray(192 if model == 23 else 191)
    block[29] = 1
    block[39:45] = b"V1.2.0"
    return bytes(block)


def chain(model):
    out = frame(model, 0xA0, 5, 255, system_block(model))
    out += frame(model, 0xA0, 1, 255, bytes(151) + b"\x01" + b"a.mp3".ljust(64, b"\0"))
    out += frame(model, 0xA0, 2, 255, bytes(28))
    out += frame(model, 0xA0, 3, 255, bytes([1, 1, 60, 0xE8, 3, 0x40, 0]))
    for t in range(16, 21):
        out += frame(model, 0xA0, t, 5, (b"\x01" + b"Preset".ljust(36, b"\0") + bytes(19)) * 2)
    out += frame(model, 0xA0, 6, 255, b"Scene".ljust(36, b"\0") + b"\0" + bytes(56))
    out += frame(model, 0xA0, 4, 255, bytes(9225 if model == 23 else 9118))
    return out


def main():
    out = os.path.join(HERE, "corpus")
    os.makedirs(out, exist_ok=True)
    seeds = {
        "meter-22": stream(0b10, meter(22, 340)),
        "meter-23": stream(0b11, meter(23, 788)),
        "meter-unknown-model": stream(0b00, meter(22, 340)),
        "chain-22-chunked": stream(0b00, chain(22), sizes=(5, 20, 4096)),
        "chain-23": stream(0b01, chain(23)),
        "pushes-22": stream(0b10, b"".join([
            frame(22, 0xA1, 5, 30, b"\x01"),
            frame(22, 0xA1, 5, 0, system_block(22), offset=255),
            frame(22, 0xA1, 1, 13, (b"\x01" + b"b.mp3".ljust(64, b"\0")) * 2),
            frame(22, 0xA1, 2, 255),
            frame(22, 0xA1, 3, 4, b"\x40\x00"),
            frame(22, 0xA1, 4, 2, b"\x50", src=3),
            frame(22, 0xA1, 4, 13, bytes(13), offset=3),
            frame(22, 0xA1, 6, 2, bytes(56), offset=0),
            frame(22, 0xA1, 7, 4),
            frame(22, 0xA1, 17, 2, b"\x01"),
            frame(22, 0xA1, 9, 0, bytes(9118)),
        ])),
        "refusal": stream(0b10, frame(22, 0xA8, 0, 0) + meter(22, 340), control=3),
        "garbage": stream(0b10, bytes(range(40))),
        "bad-length": stream(0b10, frame(22, 0xA1, 4, 2, b"\x01\x02\x03")[:12] + b"\x01\x00\x01\x02\x03\x00\xAA"),
    }
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())

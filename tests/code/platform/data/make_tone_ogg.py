#!/usr/bin/env python3
"""Writes tone.ogg, the Ogg Vorbis fixture of the sound tests: 0.25 s of a 440 Hz sine at half
scale, mono, 22,050 Hz. Uses the system's libsndfile (libsndfile1) through ctypes, so it needs no
encoder program. Run it from this folder; the result is committed, the tests never run this."""
import ctypes
import ctypes.util
import math

SFM_WRITE = 0x20
SF_FORMAT_OGG = 0x200000
SF_FORMAT_VORBIS = 0x0060


class SF_INFO(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def main():
    lib = ctypes.CDLL(ctypes.util.find_library("sndfile") or "libsndfile.so.1")
    lib.sf_open.restype = ctypes.c_void_p
    lib.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(SF_INFO)]
    lib.sf_write_float.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_float), ctypes.c_int64]
    lib.sf_close.argtypes = [ctypes.c_void_p]
    rate = 22050
    info = SF_INFO(0, rate, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, 0)
    handle = lib.sf_open(b"tone.ogg", SFM_WRITE, ctypes.byref(info))
    if not handle:
        raise SystemExit("libsndfile cannot write Ogg Vorbis here")
    count = rate // 4
    samples = (ctypes.c_float * count)(*[0.5 * math.sin(2 * math.pi * 440 * i / rate) for i in range(count)])
    lib.sf_write_float(handle, samples, count)
    lib.sf_close(handle)


if __name__ == "__main__":
    main()

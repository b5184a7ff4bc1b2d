# An AVI file read with Python's struct module, from the RIFF AVI layout:
# the main header, the stream's header and format, the movie list's chunks
# and the index, each index entry checked against the chunk it points to.
import struct
import sys

data = open(sys.argv[1], "rb").read()
riff, riff_size, form = struct.unpack_from("<4sI4s", data, 0)
print("riff", riff.decode(), form.decode(), "size_ok=%d" % (riff_size + 8 == len(data)))


def chunks(start, end):
    at = start
    while at + 8 <= end:
        ident, size = struct.unpack_from("<4sI", data, at)
        yield ident.decode(), at, size
        at += 8 + size + (size & 1)


movi_type = None
movie = []
for ident, at, size in chunks(12, len(data)):
    if ident == "LIST":
        kind = data[at + 8 : at + 12].decode()
        if kind == "hdrl":
            for sub, sat, ssize in chunks(at + 12, at + 8 + size):
                if sub == "avih":
                    f = struct.unpack_from("<10I", data, sat + 8)
                    print("avih usec=%d flags=%d frames=%d streams=%d buffer=%d width=%d height=%d"
                          % (f[0], f[3], f[4], f[6], f[7], f[8], f[9]))
                elif sub == "LIST":
                    for s2, at2, size2 in chunks(sat + 12, sat + 8 + ssize):
                        if s2 == "strh":
                            h = struct.unpack_from("<4s4sIHHIIIIIIII4h", data, at2 + 8)
                            print("strh type=%s handler=%s scale=%d rate=%d start=%d length=%d buffer=%d frame=%d,%d,%d,%d"
                                  % (h[0].decode(), h[1].decode(), h[6], h[7], h[8], h[9], h[10],
                                     h[13], h[14], h[15], h[16]))
                        elif s2 == "strf":
                            b = struct.unpack_from("<IiiHHIIiiII", data, at2 + 8)
                            print("strf size=%d chunk=%d width=%d height=%d bits=%d compression=%s image=%d"
                                  % (b[0], size2, b[1], b[2], b[4], struct.pack("<I", b[5]).decode() if b[5] else "RGB", b[6]))
        elif kind == "movi":
            movi_type = at + 8
            movie = list(chunks(at + 12, at + 8 + size))
            names = sorted(set(c[0] for c in movie))
            print("movi chunks=%d ids=%s" % (len(movie), ",".join(names)))
    elif ident == "idx1":
        count = size // 16
        keys = 0
        consistent = True
        starts = {c[1]: c for c in movie}
        for i in range(count):
            cid, flags, offset, length = struct.unpack_from("<4sIII", data, at + 8 + i * 16)
            keys += 1 if flags & 0x10 else 0
            target = starts.get(movi_type + offset)
            consistent = consistent and target is not None and target[0] == cid.decode() and target[2] == length
        print("idx1 entries=%d keyframes=%d consistent=%d" % (count, keys, int(consistent)))

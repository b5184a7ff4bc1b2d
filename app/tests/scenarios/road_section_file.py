"""The chainages of a road's section file, as the scenarios check them: its
568-byte records after the header (the record count at byte 13), the
chainage records (type 1) linked in chainage order from the one with no
previous."""
import struct

RECORD_SIZE = 568


def chainages(path):
    data = open(path, "rb").read()
    count = struct.unpack_from("<I", data, 13)[0]
    if count < 2 or count * RECORD_SIZE > len(data):
        raise SystemExit("a header counting %d records in %d bytes" % (count, len(data)))
    records = {}
    for number in range(1, count):
        record = data[number * RECORD_SIZE:(number + 1) * RECORD_SIZE]
        if record[0] == 1:
            records[number] = struct.unpack_from("<dII", record, 1)
    firsts = [n for n, (_, previous, _) in records.items() if previous == 0]
    if len(firsts) != 1:
        raise SystemExit("%d chainage records start the list" % len(firsts))
    found, number = [], firsts[0]
    while number != 0 and len(found) <= len(records):
        chainage, _, following = records[number]
        found.append(chainage)
        number = following
    return found

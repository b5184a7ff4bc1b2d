// Bytes from a peer of the DDE socket: cut into frames by the reader as they
// arrive in pieces, each body parsed; what parses must encode and parse
// again to the same message.
#include <algorithm>
#include <cstdlib>

#include "platform/dde/dde_wire.h"

namespace {

bool Same(const tDdeMessage& a, const tDdeMessage& b) {
    return a.kind == b.kind && a.service == b.service && a.topic == b.topic && a.item == b.item &&
           a.format == b.format && a.status == b.status && a.data == b.data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tDdeFrameReader reader;
    // The first byte sets the size of the pieces the stream arrives in.
    const std::size_t piece = size > 0 ? 1 + data[0] % 64 : 1;
    for (std::size_t at = size > 0 ? 1 : 0; at < size && !reader.Broken(); at += piece) {
        reader.Append(data + at, std::min(piece, size - at));
        while (auto body = reader.Next()) {
            const auto message = ddeDecode(body->data(), body->size());
            if (!message)
                continue;
            const auto frame = ddeEncode(*message);
            const auto again = ddeDecode(frame.data() + 4, frame.size() - 4);
            if (!again || !Same(*message, *again))
                std::abort();  // a message that does not survive its own encoding
        }
    }
    return 0;
}

// The messages of the DDE socket and the reader that cuts them from a stream.
#include <gtest/gtest.h>

#include "platform/dde/dde_wire.h"

namespace {

// Every field is filled whatever the kind, so that the round trip shows which fields a kind
// carries and which it drops. The closing zero counts as data, which makes it five bytes long.
tDdeMessage Sample(tDdeKind kind) {
    tDdeMessage message;
    message.kind = kind;
    message.service = "ZO_ZED";
    message.topic = "SYSTEM";
    message.item = "Item";
    message.format = 1;
    message.status = 0x8000;
    message.data = {'L', 'I', 'N', 'E', 0};
    return message;
}

TEST(DdeWire, EveryKindReadsBackWithTheFieldsItCarries) {
    for (tDdeKind kind : {tDdeKind::Connect, tDdeKind::Execute, tDdeKind::Poke, tDdeKind::Request,
                          tDdeKind::Disconnect, tDdeKind::Reply}) {
        const auto frame = ddeEncode(Sample(kind));
        tDdeFrameReader reader;
        ASSERT_TRUE(reader.Append(frame.data(), frame.size()));
        const auto body = reader.Next();
        ASSERT_TRUE(body.has_value());
        const auto message = ddeDecode(body->data(), body->size());
        ASSERT_TRUE(message.has_value()) << static_cast<int>(kind);
        EXPECT_EQ(message->kind, kind);
        // Connect carries the service and topic, Poke and Request the item and format, Execute,
        // Poke and Reply the data, Reply alone the status. A field not carried must come back
        // empty or 0, not with the sample's value.
        const bool connect = kind == tDdeKind::Connect;
        const bool itemKind = kind == tDdeKind::Poke || kind == tDdeKind::Request;
        const bool dataKind = kind == tDdeKind::Execute || kind == tDdeKind::Poke || kind == tDdeKind::Reply;
        EXPECT_EQ(message->service, connect ? "ZO_ZED" : "");
        EXPECT_EQ(message->topic, connect ? "SYSTEM" : "");
        EXPECT_EQ(message->item, itemKind ? "Item" : "");
        EXPECT_EQ(message->format, itemKind ? 1u : 0u);
        EXPECT_EQ(message->status, kind == tDdeKind::Reply ? 0x8000u : 0u);
        EXPECT_EQ(message->data.size(), dataKind ? 5u : 0u);
    }
}

// Each body breaks the layout in its own way: the third announces ten bytes of text, low byte
// first, and holds one; {5, 0} is a whole one-byte message with a byte behind it.
TEST(DdeWire, BodiesThatDoNotParseAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
    } cases[] = {
        {"empty", {}},
        {"unknown kind", {0x7F}},
        {"text past the end", {1, 10, 0, 'Z'}},
        {"data past the end", {2, 0xFF, 0xFF, 0xFF, 0xFF, 'x'}},
        {"bytes left over", {5, 0}},
        {"reply without data", {0x81, 0, 0x80, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ddeDecode(c.body.data(), c.body.size()).has_value()) << c.what;
}

TEST(DdeWire, FramesArriveWholeHoweverTheStreamIsCut) {
    auto stream = ddeEncode(Sample(tDdeKind::Execute));
    const auto second = ddeEncode(Sample(tDdeKind::Disconnect));
    stream.insert(stream.end(), second.begin(), second.end());
    tDdeFrameReader reader;
    int bodies = 0;
    // Single bytes are the finest cut there is, so each length and each body arrives in pieces.
    // Draining after every byte shows that a body comes out once, when its frame is complete.
    for (std::uint8_t byte : stream) {
        ASSERT_TRUE(reader.Append(&byte, 1));
        while (reader.Next())
            ++bodies;
    }
    EXPECT_EQ(bodies, 2);
}

TEST(DdeWire, AnOversizedOrEmptyFrameBreaksTheStream) {
    // The lengths lie just outside 1 to kDdeMaxBody. The header alone must break the reader,
    // before any byte of a body.
    for (std::uint32_t length : {0u, kDdeMaxBody + 1}) {
        // Low byte first: a length of 258 would give 2, 1, 0, 0.
        const std::uint8_t header[4] = {
            static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
        tDdeFrameReader reader;
        EXPECT_FALSE(reader.Append(header, 4)) << length;
        EXPECT_TRUE(reader.Broken());
        EXPECT_FALSE(reader.Next().has_value());
    }
}

}  // namespace

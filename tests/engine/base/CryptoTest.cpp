/*
 * Holds the ciphers, digests, text encodings and gzip streams against published vectors and
 * against their own inverses. Known inputs must give the exact bytes of the standards, and what is
 * encoded must come back whole. Damaged, cut or malformed input must give an empty result instead
 * of partial data. The gzip tests also cover streams joined from separately made pieces and a
 * compressor that is used again for text after text. Random bytes stand in for data that will not
 * compress.
 */
#include "engine/base/Crypto.h"
#include "engine/base/Gzip.h"
#include "engine/base/Strings.h"

#include <gmock/gmock.h>

#include <thread>

namespace Engine {
namespace {

using Strings::ToHex;
using namespace std::string_literals;

std::string Bytes(std::string_view digits)
{
    return Strings::FromHex(digits).value();
}

// NIST SP 800-38A, F.2.5 and F.2.6.
TEST(Crypto, AesAgreesWithTheNistVectors)
{
    // Thirty-two bytes, so this is AES-256, in CBC mode with the sixteen-byte vector below.
    const std::string key = Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Bytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

    const std::string cipher = Crypto::AesEncrypt(plain, key, iv).value();

    // The published vectors have no padding, so only the first four blocks can be compared with
    // them.
    EXPECT_EQ(ToHex(cipher.substr(0, 64)), "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                           "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    EXPECT_EQ(cipher.size(), 80U) << "whole blocks get one more, of padding";
    EXPECT_EQ(Crypto::AesDecrypt(cipher, key, iv), plain);
    // Nothing at all, whole blocks without the padding, and a broken block. At 64 the text ends in
    // the byte 0x10, which by itself reads as sixteen bytes of padding, so a check of the last
    // byte alone would let it pass.
    for (const std::size_t size : {0, 64, 79})
        EXPECT_FALSE(Crypto::AesDecrypt(cipher.substr(0, size), key, iv)) << size;
    EXPECT_FALSE(Crypto::AesEncrypt(plain, "short", iv));
}

TEST(Crypto, Pbkdf2AgreesWithRfc6070)
{
    EXPECT_EQ(ToHex(Crypto::Pbkdf2Sha1("password", "salt", 1, 20)), "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6");
    EXPECT_EQ(ToHex(Crypto::Pbkdf2Sha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
    // Twenty-five bytes are more than one SHA-1 digest of twenty, so a second block has to be
    // derived and cut.
    EXPECT_EQ(ToHex(Crypto::Pbkdf2Sha1("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25)),
              "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    // The s suffix keeps the zero bytes inside; as plain literals the texts would end at "pass"
    // and "sa".
    EXPECT_EQ(ToHex(Crypto::Pbkdf2Sha1("pass\0word"s, "sa\0lt"s, 4096, 16)), "56fa6aa75548099dcc37d7f03425e0c3");
}

TEST(Crypto, DigestsAgreeWithTheirStandards)
{
    EXPECT_EQ(ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The inner sum is carried on by the outer call, giving the well-known check value of
    // "123456789".
    EXPECT_EQ(Gzip::Crc32("6789", Gzip::Crc32("12345")), 0xCBF43926);
}

TEST(Crypto, Base64AgreesWithRfc4648AndRefusesNoise)
{
    // Lengths that need no, two, one and again no '=' at the end.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
    EXPECT_EQ(Crypto::FromBase64("Zm9v\r\nYmFy\n"), "foobar");
    // In turn: padding left out, a digit after padding, too few bits for a byte, a character
    // outside the alphabet, text going on after the padding, and '-', which the standard alphabet
    // lacks.
    for (const char* text : {"Zg", "Zg=a", "Z===", "Zm9{", "Zg==Zg==", "Zm9v----"})
        EXPECT_FALSE(Crypto::FromBase64(text)) << text;
}

TEST(Crypto, GuidsAreRandomAndStandard)
{
    // The 4 marks a random GUID and [89ab] its variant; the last sixteen characters are three
    // digits, a dash and twelve digits.
    EXPECT_THAT(Crypto::NewGuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f-]{16}"));
    EXPECT_NE(Crypto::NewGuid(), Crypto::NewGuid());
    // Braces, capitals and absent dashes are accepted, and the result takes the one form that
    // NewGuid writes.
    EXPECT_EQ(Crypto::ParseGuid("{00112233445566778899AABBCCDDEEFF}"), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_FALSE(Crypto::ParseGuid("00112233-4455"));
}

// Pieces deflated apart or stored, short and long (a stored block holds at most 64 KiB), empty and not, join into one
// stream of their texts.
TEST(Gzip, PiecesJoinIntoOneStreamOfTheirTexts)
{
    const std::string rows = R"({"id":"ITEM_01","price":100},)";
    std::string many;
    while (many.size() < 200'000)
        many += rows;
    // More than one stored block can hold, so this piece has to be split when it is stored.
    const std::string noise = Crypto::RandomBytes(70'000);
    const Gzip::Piece pieces[] = {
        Gzip::Stored("{\"date\":1,"), Gzip::Deflated(many),  Gzip::Stored(""), Gzip::Deflated(""),
        Gzip::Stored(noise),          Gzip::Deflated(noise), Gzip::Stored("}")};
    std::vector<const Gzip::Piece*> order;
    for (const Gzip::Piece& piece : pieces)
        order.push_back(&piece);
    const std::string stream = Gzip::Joined(order);
    EXPECT_EQ(Gzip::Decompress(stream), "{\"date\":1," + many + noise + noise + "}");
    EXPECT_LT(pieces[1].deflated.size(), many.size() / 20) << "deflated, not stored";
    // A piece may go more than once, and the stream's checks cover every one of its bytes.
    EXPECT_EQ(Gzip::Decompress(Gzip::Joined(std::vector{&pieces[1], &pieces[1]})), many + many);
    // No pieces still make a valid stream, one of an empty text.
    EXPECT_EQ(Gzip::Decompress(Gzip::Joined({})), "");
    std::string damaged = stream;
    // The middle falls among the noise, where a changed byte can still inflate, so the stream's
    // checksum has to catch it.
    damaged[damaged.size() / 2] ^= 1;
    EXPECT_FALSE(Gzip::Decompress(damaged));
}

TEST(Gzip, RefusesDamagedAndOversizedStreams)
{
    const std::string bytes = std::string(100'000, 'x') + Crypto::RandomBytes(50'000);
    const std::string stream = Gzip::Compress(bytes);

    EXPECT_EQ(Gzip::Decompress(stream, bytes.size()), bytes);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
    // The second argument is the largest size allowed: the exact size passes above, and one byte
    // less refuses the whole.
    EXPECT_FALSE(Gzip::Decompress(stream, bytes.size() - 1));
    // Cuts into the trailer alone: all the text is there, but its length field is not complete.
    EXPECT_FALSE(Gzip::Decompress(stream.substr(0, stream.size() - 1)));
    EXPECT_FALSE(Gzip::Decompress("plain text"));
    EXPECT_FALSE(Gzip::Decompress(""));
}

// Texts of every size, on either side of where a longer text takes a compressor with larger tables, come back whole,
// rows of a reply deflated to a fraction of their size.
TEST(Gzip, CompressesTextsOfEverySizeToTheirBytes)
{
    const std::string rows = R"({"user_item_id":8001,"user_id":10,"item_master_id":"OITEM_SB_0000","num":148},)";
    std::string many;
    while (many.size() < 40'000)
        many += rows;
    const std::string noise = Crypto::RandomBytes(40'000);
    // The sizes lie on both sides of 128, 2,048 and 16,384.
    for (const std::size_t size : {0, 1, 127, 128, 129, 1'826, 2'048, 2'049, 16'384, 16'385, 40'000}) {
        for (const std::string& text : {many.substr(0, size), noise.substr(0, size)})
            EXPECT_EQ(Gzip::Decompress(Gzip::Compress(text)), text) << size;
        // In a very short text the gzip header and trailer weigh too much for such a ratio.
        if (size > 1'000)
            EXPECT_LT(Gzip::Compress(many.substr(0, size)).size(), size / 4) << size;
    }
}

// Each thread reuses its compressor: what one text left in it, its window, tables or an unfinished stream, must not
// reach the next.
TEST(Gzip, CompressesATextToTheSameBytesWhateverCameBefore)
{
    const std::string reply = "{\"items\":[" + std::string(3'000, '7') + "],\"name\":\"reply\"}";
    const std::string first = Gzip::Compress(reply);
    Gzip::Compress(Crypto::RandomBytes(200'000));
    // Leaves the reply itself behind in the window; a match reaching back to it would shorten the
    // next result.
    Gzip::Compress(reply + reply);
    Gzip::Compress("");

    EXPECT_EQ(Gzip::Compress(reply), first);
    std::string elsewhere;
    // A new thread starts with a compressor of its own, and the join makes the result ready to
    // read.
    std::thread([&] { elsewhere = Gzip::Compress(reply); }).join();
    EXPECT_EQ(elsewhere, first);
    EXPECT_EQ(Gzip::Decompress(first), reply);
}

} // namespace
} // namespace Engine

/*
 * Checks that compressed text reads back whole, and that damaged data or output above the given
 * limit throws.
 */
#include "engine/device/gzip.h"

#include <gtest/gtest.h>

namespace switchback {

TEST(GzipTest, ReadsEveryMemberOfAFile) {
    const std::string longText(100'000, 'a');
    // The limit is exactly 100000 + 3, so reaching it is allowed.
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(longText) + Gzip::Compress("end"), 100'003), longText + "end");
}

TEST(GzipTest, RefusesDamagedAndOversizedData) {
    const std::string sound = Gzip::Compress(std::string(1000, 'a'));
    std::string wrongChecksum = sound;
    // A gzip member ends with a four-byte checksum and a four-byte length, so the sixth byte from
    // the end belongs to the checksum.
    wrongChecksum[sound.size() - 6] ^= 1;

    for (const std::string& damaged :
         {std::string(), std::string("plain text"), sound.substr(0, sound.size() - 1), wrongChecksum}) {
        EXPECT_THROW(Gzip::Decompress(damaged, 1000), std::runtime_error);
    }
    EXPECT_THROW(Gzip::Decompress(sound, 999), std::runtime_error);
}

}  // namespace switchback

/*
 * Checks that only web and mail links are passed on, unchanged.
 */
#include "engine/device/link_opener.h"

#include <gmock/gmock.h>

namespace switchback {

TEST(LinkOpenerTest, OpensOnlyWebAndMailLinks) {
    RecordingLinkOpener opener;
    // The scheme is matched in either case, and a line break rules out even an http link.
    for (const char* link : {"HTTPS://example.com/a?b=$(c)", "mailto:help@example.com", "file:///etc/passwd", "--help",
                             "/tmp/program", "http://example.com\nsecond line", ""}) {
        opener.Open(link);
    }
    EXPECT_THAT(opener.OpenedLinks(), testing::ElementsAre("HTTPS://example.com/a?b=$(c)", "mailto:help@example.com"));
}

}  // namespace switchback

// The update check's release numbers, the addresses it and the hyperlinks accept, and redirects.
#include <gtest/gtest.h>

#include "res/version.h"
#include "web/WebLogic.h"

using namespace verbix;

// Digits only, with a value from 1 to 65535. Leading zeros are accepted, but a sign, a blank, a
// point or a hex prefix rejects the whole text.
TEST(WebRelease, ParsesOnlyPlainNumbersInRange) {
    struct Case { const char* text; bool ok; unsigned value; };
    const Case cases[] = {
        {"578", true, 578},     {"1", true, 1},         {"65535", true, 65535}, {"00577", true, 577},
        {"", false, 0},         {"abc", false, 0},      {"2.66", false, 0},     {"-1", false, 0},
        {"65536", false, 0},    {"0", false, 0},        {"123456", false, 0},   {" 578", false, 0},
        {"578 ", false, 0},     {"+578", false, 0},     {"0x242", false, 0},
    };
    for (const Case& c : cases) {
        // A start value that no row expects shows that a failed parse leaves the caller's number
        // untouched.
        unsigned n = 12345;
        EXPECT_EQ(ParseReleaseNumber(c.text, n), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(n, c.ok ? c.value : 12345u) << '"' << c.text << '"';
    }
}

TEST(WebRelease, FormatsMajorDotMinor) {
    // The high byte is the major and the low byte the minor number: 578 = 2 * 256 + 66. The minor
    // part is not padded, so 768 gives "v3.0".
    EXPECT_EQ(FormatReleaseNumber(578), "v2.66");
    EXPECT_EQ(FormatReleaseNumber(768), "v3.0");
    EXPECT_EQ(FormatReleaseNumber(577), "v2.65");
    EXPECT_EQ(FormatReleaseNumber(65535), "v255.255");
}

TEST(WebRelease, OwnNumberIsThisBuildsRelease) {
    // Pins the number on purpose: raising the release means changing this line and the comparisons
    // below. The next check ties the number to the version text, so the two have to be raised
    // together.
    EXPECT_EQ(VERBIX_RELEASE_NUMBER, 577);
    EXPECT_EQ(FormatReleaseNumber(VERBIX_RELEASE_NUMBER), std::string("v") + VERBIX_VERSION_TEXT);
    EXPECT_FALSE(IsNewerRelease(576, VERBIX_RELEASE_NUMBER));
    // An equal number is not newer, so a program that is up to date is offered nothing.
    EXPECT_FALSE(IsNewerRelease(577, VERBIX_RELEASE_NUMBER));
    EXPECT_TRUE(IsNewerRelease(578, VERBIX_RELEASE_NUMBER));
    EXPECT_TRUE(IsNewerRelease(768, VERBIX_RELEASE_NUMBER));
}

TEST(WebAddress, DownloadPageMustBeAWebAddress) {
    struct Case { std::string address; bool page; bool link; };
    const Case cases[] = {
        {"http://www.marrowby.com/verbix/", true, true},
        {"HTTPS://www.marrowby.com/download?x=1", true, true},
        {"http://127.0.0.1:8080/page", true, true},
        {"http://host", true, true},
        {"file:///C:/x.exe", false, false},
        {"javascript:alert(1)", false, false},
        {"mailto:verbix@marrowby.com", false, true},
        {"mailto:", false, false},
        {"C:\\x.exe", false, false},
        {"\\\\srv\\x", false, false},
        {"x", false, false},
        {"http://", false, false},
        {"https:///path", false, false},
        {"http://host/a b", false, false},
        {"http://host/a\tb", false, false},
        {"http://:80/", false, false},
        {"", false, false},
        {"http://h/" + std::string(255 - 9, 'a'), true, true},
        {"http://h/" + std::string(256 - 9, 'a'), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWebPageAddress(c.address), c.page) << c.address;
        EXPECT_EQ(IsOpenableLinkAddress(c.address), c.link) << c.address;
    }
}

// The address must start with plain http, the numeric loopback host, a port and a slash. The slash
// after the port matters: it shows that the host ends there.
TEST(WebAddress, TestUpdateAddressOnlyOnLoopback) {
    EXPECT_TRUE(IsLoopbackTestAddress("http://127.0.0.1:8080/software.ini"));
    EXPECT_TRUE(IsLoopbackTestAddress("http://127.0.0.1:1/"));
    EXPECT_FALSE(IsLoopbackTestAddress("http://127.0.0.1/software.ini"));
    EXPECT_FALSE(IsLoopbackTestAddress("http://127.0.0.1:80"));
    // Everything before the "@" is user information, and the real host is the name after it.
    EXPECT_FALSE(IsLoopbackTestAddress("http://127.0.0.1:80@evil.example/"));
    EXPECT_FALSE(IsLoopbackTestAddress("http://127.0.0.1.evil.example:80/"));
    EXPECT_FALSE(IsLoopbackTestAddress("https://127.0.0.1:443/"));
    EXPECT_FALSE(IsLoopbackTestAddress("http://localhost:80/"));
    EXPECT_FALSE(IsLoopbackTestAddress("http://www.marrowby.com/software.ini"));
    EXPECT_FALSE(IsLoopbackTestAddress(""));
}

TEST(WebRedirect, FollowsOnlyWebAddresses) {
    const std::string from = "http://127.0.0.1:81/dir/software.ini";
    // A path from the root keeps the scheme, host and port of the address it came from and
    // replaces the whole path.
    EXPECT_EQ(ResolveRedirect(from, "/other.ini"), "http://127.0.0.1:81/other.ini");
    EXPECT_EQ(ResolveRedirect(from, "https://www.marrowby.com/s.ini"), "https://www.marrowby.com/s.ini");
    EXPECT_EQ(ResolveRedirect(from, "file:///C:/x.exe"), "");
    // Two slashes name another host and not a path, so this must not be joined like the case
    // above. An empty result means that the redirect is not followed.
    EXPECT_EQ(ResolveRedirect(from, "//evil.example/x"), "");
    EXPECT_EQ(ResolveRedirect(from, "other.ini"), "");
    EXPECT_EQ(ResolveRedirect(from, ""), "");
}

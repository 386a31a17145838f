/*
 * Pins down which server addresses are accepted, first as whole URLs and then as bare host
 * literals.
 */
#include "Platform/LanguageModel/LoopbackAddress.h"

#include <gtest/gtest.h>

namespace veltrana::test {
namespace {

// Only addresses on this computer's loopback interface may name the model server.
TEST(LoopbackAddress, OnlyLoopbackHttpAddressesAreAccepted) {
    // Only whether a URL comes back is compared, not its content.
    struct Row {
        const char* text;
        bool accepted;
    };
    const Row rows[] = {
        {"http://127.0.0.1:8080", true},
        {"http://127.8.9.10/", true},
        {"https://127.0.0.1:8443/v1", true},
        {"http://[::1]:11434", true},
        {"http://localhost:1234", true},
        {"  http://LOCALHOST:1234  ", true},
        {"", false},
        {"127.0.0.1:8080", false},  // no scheme
        {"ftp://127.0.0.1/", false},
        {"file:///tmp/model", false},
        {"http://0.0.0.0:8080", false},  // reaches local listeners on Linux, but is not loopback
        {"http://10.0.0.1:8080", false},
        {"http://192.168.1.20:8080", false},
        {"http://[::]:8080", false},
        {"http://[fe80::1]:8080", false},
        {"http://128.0.0.1:8080", false},
        {"http://example.com:8080", false},
        {"http://localhost.example.com:8080", false},
        {"http://127.0.0.1.example.com:8080", false},
        {"http://my-localhost:8080", false},
        {"http://:8080", false},
    };
    // The address is printed on failure, as all rows share this one expectation.
    for (const Row& row : rows) {
        EXPECT_EQ(loopbackServerUrl(QString::fromUtf8(row.text)).has_value(), row.accepted) << row.text;
    }
}

// Here ::1 has no brackets, since those belong to URL syntax and not to the address.
TEST(LoopbackAddress, LiteralsAreCheckedWithoutLookup) {
    EXPECT_TRUE(resolvesToLoopbackOnly("127.0.0.1"));
    EXPECT_TRUE(resolvesToLoopbackOnly("::1"));
    EXPECT_FALSE(resolvesToLoopbackOnly("0.0.0.0"));
    EXPECT_FALSE(resolvesToLoopbackOnly("10.1.2.3"));
}

}  // namespace
}  // namespace veltrana::test

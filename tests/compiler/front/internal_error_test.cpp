// A case the checker rules out that still reaches the code generator stops
// the compile with the compiler's own place and a request for a report.
#include <gtest/gtest.h>

#include <string>

#include "internal_error.h"

namespace {

TEST(InternalError, NamesItsPlaceAndAsksForAReport) {
    int line = __LINE__ + 2;
    try {
        QXC_INTERNAL_ERROR("an expression with no text");
        FAIL() << "internal_error returned";
    } catch (const qxc::InternalError& fault) {
        std::string message = fault.what();
        EXPECT_NE(message.find("internal_error_test.cpp:" + std::to_string(line)), std::string::npos) << message;
        EXPECT_NE(message.find("an expression with no text"), std::string::npos) << message;
        EXPECT_NE(message.find("please report"), std::string::npos) << message;
    }
}

}  // namespace

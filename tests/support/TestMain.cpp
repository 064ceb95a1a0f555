/*
 * Turns on standard error logging, then runs the GoogleTest tests.
 */
#include "engine/core/StandardErrorLog.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    engine::LogToStandardError();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

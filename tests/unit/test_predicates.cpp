/*
 * Checks that exactly one of day() and night() holds, so their sum is 1.
 */
#include <gtest/gtest.h>

#include "schedule/schedule.h"

TEST(Predicates, Placeholder) { EXPECT_EQ(day() + night(), 1); }

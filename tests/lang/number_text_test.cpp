// Number texts.
#include <gtest/gtest.h>

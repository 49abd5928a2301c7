/*
 * Checks that TypeNameOf drops both named and unnamed namespaces, on a plain type and on a
 * template's argument alike.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeName.h"

namespace outer {
template <class T>
struct Box {};
namespace {
struct Hidden {};
}  // namespace
}  // namespace outer

namespace hf {
namespace {

TEST(TypeName, ReadableNamesCarryNoNamespaces) {
    EXPECT_EQ(TypeNameOf<outer::Hidden>(), "Hidden");
    EXPECT_EQ(TypeNameOf<outer::Box<outer::Hidden>>(), "Box<Hidden>");
}

}  // namespace
}  // namespace hf

/*
 * Checks the life of a page's resources through weak pointers, which show whether the table still
 * owns what it was given.
 */
#include "quillmere/host/resource_table.h"

#include <gtest/gtest.h>

namespace quillmere::host {
namespace {

struct Thing : Resource {};

TEST(ResourceTable, ARetiredTableKeepsNothingItIsGiven) {
  ResourceTable table;
  auto kept = std::make_shared<Thing>();
  const std::weak_ptr<Thing> keptWatch = kept;
  const std::uint32_t id = table.add(std::move(kept));
  EXPECT_NE(table.get(id), nullptr);

  // Retiring releases the table's only reference, so the object dies here and its id stops
  // resolving.
  table.retire();
  EXPECT_TRUE(table.retired());
  EXPECT_EQ(table.get(id), nullptr);
  EXPECT_TRUE(keptWatch.expired());

  // A command still running for the page adds its result afterwards.
  auto late = std::make_shared<Thing>();
  const std::weak_ptr<Thing> lateWatch = late;
  // The refused object must be destroyed as well, since no later cleanup would reach it.
  EXPECT_THROW(table.add(std::move(late)), PageGone);
  EXPECT_TRUE(lateWatch.expired());
  EXPECT_EQ(table.size(), 0u);
  EXPECT_FALSE(table.close(id));
}

TEST(ResourceTable, IdsAreNotReusedAfterAClose) {
  ResourceTable table;
  const std::uint32_t first = table.add(std::make_shared<Thing>());
  EXPECT_TRUE(table.close(first));
  EXPECT_FALSE(table.close(first));
  const std::uint32_t second = table.add(std::make_shared<Thing>());
  // With a reused id, a stale handle would reach the newer resource.
  EXPECT_NE(second, first);
  EXPECT_FALSE(table.retired());
}

}  // namespace
}  // namespace quillmere::host

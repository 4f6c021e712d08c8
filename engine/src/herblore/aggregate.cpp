/*
 * Sums classified bank items into pastes on hand and one record per herb, with herbs in the order
 * they first appear. Herb totals are taken once all items are in, and herbUnitsOf reduces the
 * records to id and total.
 */
#include "quillmere/herblore/aggregate.h"

#include "quillmere/herblore/yield.h"

namespace quillmere::herblore {

AggregateResult aggregate(const std::vector<BankItem>& items, const FarmingSetup& setup) {
  AggregateResult result;
  for (const BankItem& item : items) {
    switch (item.cls.kind) {
      case ItemKind::Mox:
        result.pasteOnHand.mox += item.qty;
        continue;
      case ItemKind::Aga:
        result.pasteOnHand.aga += item.qty;
        continue;
      case ItemKind::Lye:
        result.pasteOnHand.lye += item.qty;
        continue;
      case ItemKind::Ignore:
        continue;
      // The herb kinds leave the switch here; the cases above continue the loop and so skip the
      // herb lookup.
      default:
        break;
    }
    const Herb* herb = findHerb(item.cls.herbId);
    if (herb == nullptr) continue;
    // Looked up afresh for each item, because emplace_back may reallocate and move earlier
    // records.
    HerbAggregate* record = nullptr;
    for (HerbAggregate& existing : result.herbs) {
      if (existing.herbId == herb->id) record = &existing;
    }
    if (record == nullptr) record = &result.herbs.emplace_back(HerbAggregate{std::string(herb->id)});
    if (item.cls.kind == ItemKind::Grimy) record->fromGrimy += item.qty;
    if (item.cls.kind == ItemKind::Clean) record->fromClean += item.qty;
    if (item.cls.kind == ItemKind::Unf) record->fromUnf += item.qty;
    if (item.cls.kind == ItemKind::Seed) {
      record->seedCount += item.qty;
      // Ten seeds at an expected yield of 6.5 add 10 to seedCount and 65 to fromSeeds; the total
      // uses the latter.
      record->fromSeeds += item.qty * expectedYieldPerSeed(*herb, setup);
    }
  }
  for (HerbAggregate& record : result.herbs) {
    record.total = record.fromGrimy + record.fromClean + record.fromUnf + record.fromSeeds;
  }
  return result;
}

HerbUnits herbUnitsOf(const AggregateResult& aggregate) {
  HerbUnits units;
  units.reserve(aggregate.herbs.size());
  for (const HerbAggregate& record : aggregate.herbs) units.push_back({record.herbId, record.total});
  return units;
}

}  // namespace quillmere::herblore

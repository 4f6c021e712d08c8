/*
 * Runs the bank calculation as one pipeline: parse, aggregate, allocate herbs to potions, then
 * price the potions and the leftovers. Each stage reads what earlier ones stored in the result, so
 * the order matters.
 */
#include "quillmere/herblore/compute.h"

namespace quillmere::herblore {

ComputeResult compute(std::string_view bankText, const BankSettings& settings) {
  ComputeResult result;
  result.parse = parseBank(bankText);
  result.herbAggregate = aggregate(result.parse.items, settings.farming);
  result.herbUnits = herbUnitsOf(result.herbAggregate);
  result.allocation = allocate(result.herbUnits, settings.allocation, &result.parse.secondaries);
  // With the limit on, potion XP comes from the full allocation and the parsed secondaries;
  // otherwise the chosen potion per herb is enough.
  result.potions = settings.allocation.limitBySecondaries
                       ? computePotionXp(result.allocation, result.herbUnits, result.parse.secondaries)
                       : computePotionXp(result.allocation.choiceByHerb, result.herbUnits);
  result.mixology = computeMixology(result.allocation.leftoverUnitsByHerb, result.herbAggregate.pasteOnHand,
                                    {settings.allocation.herbloreLevel, settings.allocation.gateByLevel});
  result.potionXp = result.potions.subtotal;
  result.mixologyXp = result.mixology.totalXp;
  result.grandTotal = result.potionXp + result.mixologyXp;
  return result;
}

}  // namespace quillmere::herblore

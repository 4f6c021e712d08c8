import type { AllocationOptions, FarmingSetupInput, FarmRankEntry } from "quillmere-engine";
import { engine } from "~/lib/engine";
import { type PendingResult, ResultCache } from "./farm-ranking-cache";

export type FarmRanking = PendingResult<readonly FarmRankEntry[]>;

const RANKING_CACHE_CAPACITY = 24;

// Shared by every page of this script context; never stored.
const rankings = new ResultCache<readonly FarmRankEntry[]>(RANKING_CACHE_CAPACITY);

function keyOf(farming: FarmingSetupInput, bankSetup: AllocationOptions): string {
  return engine.herblore.rankingCacheKey(farming, bankSetup);
}

/**
 * The farmable monsters, best XP per kill first, for these setups. Equal
 * settings, in any order of the enabled set or the pins, give the one cached
 * result. The engine ranks them all in about a millisecond, so a new ranking
 * is worked out on the spot and is settled when it is returned: a change of
 * settings never shows a wait.
 */
export function rankFarmableMonsters(
  farming: FarmingSetupInput,
  bankSetup: AllocationOptions,
): FarmRanking {
  return rankings.get(keyOf(farming, bankSetup), () =>
    engine.herblore.rankFarmableMonsters(farming, bankSetup),
  );
}

/** Forgets these setups' ranking (one that failed), so that the next request ranks again. */
export function forgetFarmRanking(farming: FarmingSetupInput, bankSetup: AllocationOptions): void {
  rankings.forget(keyOf(farming, bankSetup));
}

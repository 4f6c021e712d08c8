// The herblore benchmark calls, timed against a loaded WebAssembly engine;
// shared by the Node and the Chromium runners. Reports the median time per
// call of each.

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const EXAMPLE_BANK = [
  "207\tGrimy ranarr weed\t87",
  "3051\tGrimy snapdragon\t40",
  "217\tGrimy dwarf weed\t51",
  "205\tGrimy harralander\t130",
  "5295\tRanarr seed\t60",
  "5300\tSnapdragon seed\t24",
  "5304\tTorstol seed\t12",
  "97\tHarralander potion (unf)\t24",
  "269\tTorstol\t31",
  "30007\tAga paste\t9276",
  "30009\tLye paste\t6410",
  "231\tSnape grass\t229",
  "995\tCoins\t1499195",
].join("\n");

// The same 2,000-line export as engine/bench/herblore_inputs.h.
function largeBank() {
  const herbIds = [
    199, 201, 203, 205, 207, 3049, 209, 211, 213, 3051, 215, 2485, 217, 219, 5291, 5295, 5300, 5304, 97, 111,
    30005, 30007, 30009,
  ];
  let text = "Item id\tItem name\tItem quantity\r\n";
  for (let line = 1; line < 2000; ++line) {
    if (line % 97 === 0) text += "not a row at all\r\n";
    else if (line % 5 === 0) text += `${herbIds[line % 23]}\tSome herb item\t${line * 7}\r\n`;
    else text += `${1000 + line}\tOther item ${line}\t1,234\r\n`;
  }
  return text;
}

export function runHerbloreBenchmarks(quillmere, log) {
  // Builds before the areas had their own members bound everything at the top.
  const engine = quillmere.herblore ?? quillmere;
  const settings = {
    farmingLevel: 99,
    compost: "ultracompost",
    magicSecateurs: true,
    herbloreLevel: 99,
    gateByLevel: false,
    enabledPotionIds: new Set(engine.defaultEnabledPotionIds()),
    overrides: new Map(),
  };
  const noPotions = { ...settings, enabledPotionIds: new Set() };
  const large = largeBank();
  const fullPool = new Map([
    ["guam", 300],
    ["irit", 200],
    ["ranarr", 250],
    ["torstol", 90],
  ]);

  function chunkedRanking(bank) {
    const entries = [];
    const count = engine.farmableMonsterCount();
    for (let begin = 0; begin < count; begin += 25) {
      entries.push(...engine.valueFarmableMonsters(settings, bank, begin, 25));
    }
    return entries.sort((a, b) => b.xpPerKill - a.xpPerKill);
  }

  const cases = [
    ["compute, example export", () => engine.compute(EXAMPLE_BANK, settings)],
    ["compute, 2,000-line export", () => engine.compute(large, settings)],
    [
      "computeMixology, full pool",
      () => engine.computeMixology(fullPool, { mox: 1500, aga: 9276, lye: 6410 }, settings),
    ],
    ["rankFarmableMonsters, default settings", () => engine.rankFarmableMonsters(settings, settings)],
    ["rankFarmableMonsters, every potion disabled", () => engine.rankFarmableMonsters(settings, noPotions)],
    ["ranking in chunks of 25, every potion disabled", () => chunkedRanking(noPotions)],
  ];

  for (const [name, run] of cases) {
    // Browsers coarsen performance.now(), so calls are timed in batches of at
    // least 5 ms and the median batch is divided by its size.
    let batch = 1;
    const timeBatch = () => {
      const start = performance.now();
      for (let i = 0; i < batch; ++i) run();
      return performance.now() - start;
    };
    for (let i = 0; i < 20; ++i) run();
    while (Math.min(timeBatch(), timeBatch(), timeBatch()) < 5) batch *= 2;
    const samples = [];
    const deadline = performance.now() + 1000;
    while (performance.now() < deadline || samples.length < 10) samples.push(timeBatch() / batch);
    const ms = median(samples);
    const shown = ms < 1 ? `${(ms * 1000).toFixed(1)} µs` : `${ms.toFixed(2)} ms`;
    log(`${name.padEnd(50)} ${shown.padStart(12)}  (${samples.length} batches of ${batch})`);
  }
}

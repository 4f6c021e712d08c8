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

// The lines of an export whose item ids the engine recognises, with the
// header: the same result objects as the whole export, almost no parsing.
function recognisedRowsOf(engine, bankExport) {
  const recognised = new Set(engine.parseBank(bankExport).items.map((item) => String(item.id)));
  const lines = bankExport.split("\r\n");
  return [lines[0], ...lines.filter((line) => recognised.has(line.split("\t")[0]))].join("\r\n");
}

function shown(ms) {
  return ms < 1 ? `${(ms * 1000).toFixed(1)} µs` : `${ms.toFixed(2)} ms`;
}

// bankExport: the text of engine/bench/bank_export_2000.tsv. cpuTime, when
// given, reads the CPU time of the thread that runs the engine, in ms: on a
// machine shared with other work it moves far less than wall time.
export async function runHerbloreBenchmarks(quillmere, log, bankExport, cpuTime) {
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
  const recognisedRows = recognisedRowsOf(engine, bankExport);
  const notARow = "x".repeat(bankExport.length);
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
    ["compute, 2,000-line export", () => engine.compute(bankExport, settings)],
    // What a keystroke in the bank box costs the Bank XP page: the result and its texts.
    ["computeBankPage, 2,000-line export", () => engine.computeBankPage?.(bankExport, settings)],
    // compute(export) - compute(recognised rows) is the parsing of the other
    // rows; parseBank of one unparsable line as long as the export is the cost
    // of handing the text to the engine.
    ["compute, the export's 26 recognised rows only", () => engine.compute(recognisedRows, settings)],
    ["parseBank, 2,000-line export", () => engine.parseBank(bankExport)],
    ["parseBank, one line as long as the export", () => engine.parseBank(notARow)],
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
    let cpu = "";
    if (cpuTime) {
      const cpuSamples = [];
      for (let i = 0; i < 5; ++i) {
        const start = await cpuTime();
        for (let j = 0; j < batch * 20; ++j) run();
        cpuSamples.push((await cpuTime() - start) / (batch * 20));
      }
      cpu = `${shown(median(cpuSamples)).padStart(10)} CPU`;
    }
    log(`${name.padEnd(50)} ${shown(ms).padStart(10)} wall ${cpu}  (${samples.length} batches of ${batch})`);
  }
}

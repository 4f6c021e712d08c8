// @vitest-environment happy-dom
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import type { ReactNode } from "react";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { planImport } from "~/lib/settings-file/import-plan";
import type { RestorableSetting } from "~/lib/settings-file/restorable-setting";
import { readSettingsFile, writeSettingsFile } from "~/lib/settings-file/settings-file";
import { storedText } from "~/lib/settings-file/stored-entries";
import { renderInto } from "~/lib/testing/mount";
import { applyImport } from "~/site/your-data/settings-transfer";
import {
  useValeTotemsPlan,
  ValeTotemsPlanProvider,
} from "~/tools/fletching/vale-totems-plan-provider";
import { FletchingSettingsProvider } from "~/tools/fletching/fletching-settings-provider";
import { BankProvider, useBank } from "~/tools/herblore/bank-provider";
import { HerbloreSettingsProvider } from "~/tools/herblore/herblore-settings-provider";
import { MonsterProvider, useMonster } from "~/tools/herblore/monster-provider";
import {
  BlastFurnacePlanProvider,
  useBlastFurnacePlan,
} from "~/tools/smithing/blast-furnace-plan-provider";
import { FoundryPlanProvider, usePlan } from "~/tools/smithing/foundry-plan-provider";
import { SmithingSettingsProvider } from "~/tools/smithing/smithing-settings-provider";
import {
  GatherTimePlanProvider,
  useGatherTimePlan,
} from "~/tools/woodcutting/gather-time-plan-provider";
import {
  LogsToLevelPlanProvider,
  useLogsToLevelPlan,
} from "~/tools/woodcutting/logs-to-level-plan-provider";
import { WoodcuttingSettingsProvider } from "~/tools/woodcutting/woodcutting-settings-provider";
import { loadRestorableSettings } from "./restorable-settings";

// The pages and `quillmere-cli --settings` read a settings file each by its
// own code: the stores' revive rules in TypeScript, the engine's in C++.
// Here both compute from the same files, odd ones included, and must give
// the same records.

const CLI = resolve(import.meta.dirname, "../../../../build/native/cli/quillmere-cli");
const WEBSITE_EXPORT = resolve(import.meta.dirname, "../../../e2e/settings-export.json");

/** What a tool's page computes from the stored settings, and the CLI's arguments for the same. */
interface ToolCheck {
  cli: string[];
  providers: (probe: ReactNode) => ReactNode;
  /** The page's record in the CLI's --json shape; null when the page computes nothing. */
  result: () => unknown;
  /** The CLI's --json output, cut to what the page holds. */
  fromCli?: (printed: Record<string, unknown>) => unknown;
}

const TOOLS: Record<string, ToolCheck> = {
  "Logs to Level": {
    cli: ["woodcutting", "logs-to-level"],
    providers: (probe) => (
      <WoodcuttingSettingsProvider>
        <LogsToLevelPlanProvider>{probe}</LogsToLevelPlanProvider>
      </WoodcuttingSettingsProvider>
    ),
    result: () => useLogsToLevelPlan().result,
  },
  "Gather Time": {
    cli: ["woodcutting", "gather-time"],
    providers: (probe) => (
      <WoodcuttingSettingsProvider>
        <GatherTimePlanProvider>{probe}</GatherTimePlanProvider>
      </WoodcuttingSettingsProvider>
    ),
    result: () => useGatherTimePlan().result,
  },
  "Vale Totems": {
    cli: ["fletching", "vale-totems"],
    providers: (probe) => (
      <FletchingSettingsProvider>
        <ValeTotemsPlanProvider>{probe}</ValeTotemsPlanProvider>
      </FletchingSettingsProvider>
    ),
    result: () => useValeTotemsPlan().result,
  },
  "Giants' Foundry": {
    cli: ["smithing", "giants-foundry"],
    providers: (probe) => (
      <SmithingSettingsProvider>
        <FoundryPlanProvider>{probe}</FoundryPlanProvider>
      </SmithingSettingsProvider>
    ),
    result: () => usePlan().result,
  },
  "Blast Furnace": {
    cli: ["smithing", "blast-furnace"],
    providers: (probe) => (
      <SmithingSettingsProvider>
        <BlastFurnacePlanProvider>{probe}</BlastFurnacePlanProvider>
      </SmithingSettingsProvider>
    ),
    result: () => useBlastFurnacePlan().result,
  },
  "Bank XP": {
    cli: ["herblore", "bank-xp"],
    providers: (probe) => (
      <HerbloreSettingsProvider>
        <BankProvider>{probe}</BankProvider>
      </HerbloreSettingsProvider>
    ),
    result: () => useBank().result,
  },
  "Monster XP": {
    cli: ["herblore", "monster"],
    providers: (probe) => (
      <HerbloreSettingsProvider>
        <MonsterProvider>{probe}</MonsterProvider>
      </HerbloreSettingsProvider>
    ),
    result: () => {
      const { monster, result } = useMonster();
      if (monster === null || result === null) return null;
      const { killsPerHour, totalHerbsPerHour, totalSeedsPerHour } = result;
      const { potionXpPerHour, mixologyXpPerHour, configured, rows } = result;
      return {
        monster: { id: monster.id },
        ...{ killsPerHour, totalHerbsPerHour, totalSeedsPerHour, potionXpPerHour },
        ...{ mixologyXpPerHour, configured, rows },
      };
    },
    fromCli: ({ monster, ...figures }) => ({
      monster: { id: (monster as { id: number }).id },
      ...figures,
    }),
  },
  "Farm ranking": {
    cli: ["herblore", "rank"],
    providers: (probe) => (
      <HerbloreSettingsProvider>
        <MonsterProvider>{probe}</MonsterProvider>
      </HerbloreSettingsProvider>
    ),
    result: () => useMonster().rankedPromise.value ?? "still ranking",
    fromCli: (printed) => printed.entries,
  },
};

function pageRecord(tool: ToolCheck): unknown {
  const seen: { value?: unknown } = {};
  function Probe() {
    seen.value = tool.result();
    return null;
  }
  renderInto(tool.providers(<Probe />));
  return seen.value;
}

function cliRecord(tool: ToolCheck, file: string): unknown {
  try {
    const printed = execFileSync(CLI, [...tool.cli, "--settings", file, "--json"], {
      encoding: "utf8",
      stdio: ["ignore", "pipe", "pipe"],
    });
    const parsed = JSON.parse(printed) as Record<string, unknown>;
    return tool.fromCli ? tool.fromCli(parsed) : parsed;
  } catch (error) {
    const { status, stderr } = error as { status?: number; stderr?: string };
    // No monster picked: the page shows its empty state, the CLI asks for one.
    if (status === 2 && stderr?.includes("needs a monster")) return null;
    throw error;
  }
}

let folder: string;
let settings: RestorableSetting[];

beforeAll(async () => {
  if (!existsSync(CLI)) throw new Error(`${CLI} is missing: build the native tree first`);
  folder = mkdtempSync(join(tmpdir(), "quillmere-settings-"));
  settings = await loadRestorableSettings();
});
afterAll(() => rmSync(folder, { recursive: true, force: true }));

// Every key the pages store holding the same odd text: each reads as its
// default, or as what its rule makes of it.
const ODD_TEXTS = [
  "5",
  "null",
  "[]",
  "{}",
  '"__proto__"',
  "not json",
  "",
  "-1e400",
  "true",
  '"light"',
  "[[1,2]]",
  '{"steel":5,"1":"bronze-iron-9-19"}',
];

// Values a player could have stored, at and past each rule's edges.
const EDGES: Record<string, string> = {
  "woodcutting:v1:level": "150.5",
  "woodcutting:v1:xp": "12.7",
  "woodcutting:v1:xpMode": "true",
  "woodcutting:v1:target": "-3",
  "woodcutting:v1:axe": '"rune"',
  "woodcutting:v1:gatherQuantity": "1e9",
  "fletching:v1:woodcuttingLevel": "0",
  "fletching:v1:supplyMode": '"selfSufficient"',
  "fletching:v1:xp": "300000000",
  "fletching:v1:xpMode": "true",
  "gf:v1:unlocks": '["sote",7,"members","members"]',
  "gf:v1:ownedBars": '{"steel":1e12,"iron":-5,"rune":"3","bronze":2.5}',
  "gf:v1:selections": '{"1":"bronze-iron-9-19","30":"nope"}',
  "gf:v1:mouldPreset": '"custom"',
  "gf:v1:mouldCustom": "33.9",
  "gf:v1:sort": '"totalCost"',
  "bf:v1:bar": '"gold"',
  "bf:v1:charos": "true",
  "hc:paste": JSON.stringify(
    "5295\tRanarr seed\t60\n231\tSnape grass\t3\n207\tGrimy ranarr weed\t9",
  ),
  "hc:overrides": '[["ranarr","defence-potion"],["ranarr",5],["irit","superantipoison"]]',
  "hc:enabled": '["prayer-potion","defence-potion","super-attack",42]',
  "hc:monsterId": "2",
  "hc:kph": "99.5",
  "hc:compost": '"none"',
  "hc:gate": '"yes"',
  "hc:herblore": "50.9",
  "hc:farming": "1e400",
  "hc:limitBySecondaries": "true",
};

const FILE_NAMES = [
  "the website's export",
  "values at the rules' edges",
  ...ODD_TEXTS.map((text) => `every key holding ${JSON.stringify(text)}`),
];

function filesToCheck(): [string, Map<string, string>][] {
  const website = readSettingsFile(readFileSync(WEBSITE_EXPORT, "utf8"));
  if (!website.ok) throw new Error(`${WEBSITE_EXPORT} ${website.problem}`);
  const files = [
    new Map(website.file.entries),
    new Map(Object.entries(EDGES)),
    ...ODD_TEXTS.map((text) => new Map(settings.map((setting) => [setting.key, text]))),
  ];
  return files.map((entries, index) => [FILE_NAMES[index], entries]);
}

describe("a settings file gives the pages and the CLI the same figures", () => {
  it("covers a key of every setting the pages store", () => {
    // The edges name real keys, so a renamed key cannot leave them unused.
    const keys = new Set(settings.map((setting) => setting.key));
    expect(Object.keys(EDGES).filter((key) => !keys.has(key))).toEqual([]);
  });

  it.each(FILE_NAMES.map((name, index) => [name, index] as const))("%s", (_, index) => {
    const [, entries] = filesToCheck()[index];
    const path = join(folder, `settings-${index}.json`);
    writeFileSync(path, writeSettingsFile(entries, new Date()));
    for (const [name, tool] of Object.entries(TOOLS)) {
      const printed = cliRecord(tool, path);

      // On the device that stored these texts.
      window.localStorage.clear();
      for (const [key, text] of entries) window.localStorage.setItem(key, text);
      expect(pageRecord(tool), `${name}, as stored`).toEqual(printed);

      // On a device the file was imported into.
      window.localStorage.clear();
      applyImport(planImport(settings, entries, storedText));
      expect(pageRecord(tool), `${name}, imported`).toEqual(printed);
    }
  });
});

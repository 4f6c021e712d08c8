import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import ts from "typescript";
import { describe, expect, it } from "vitest";
import type { DeclaredCall } from "~/test/declared-calls/declared-call";
import { engine, loadEngine } from "./engine";

// The engine's answers, written out as literals and typed by their
// declarations, type-check: each record has the fields its declaration
// lists, of the declared types, and no other (an object literal may hold no
// member its type lacks), and every constant and function an area binds is
// declared. The declarations are generated from the engine's field lists;
// this holds the generator to what the bindings really hand out.

// Each area lists its calls in src/test/declared-calls/<area>-calls.ts.
const CALL_FILES = import.meta.glob<{ declaredCalls: () => DeclaredCall[] }>(
  "/src/test/declared-calls/*-calls.ts",
  { eager: true },
);

function allCalls(): DeclaredCall[] {
  return Object.values(CALL_FILES).flatMap((file) => file.declaredCalls());
}

// The engine's areas: its members that hold bound functions (the top level
// also holds Emscripten's own). Read from the module itself: `engine` lists
// no members.
async function boundAreas(): Promise<[string, Record<string, unknown>][]> {
  const instance = (await loadEngine()) as unknown as Record<string, unknown>;
  return Object.entries(instance).flatMap(([area, members]) =>
    typeof members === "object" &&
    members !== null &&
    Object.getPrototypeOf(members) === Object.prototype &&
    Object.values(members).some((member) => typeof member === "function")
      ? [[area, members as Record<string, unknown>]]
      : [],
  );
}

// A value as TypeScript source; JSON but for the numbers it cannot hold.
function literal(value: unknown): string {
  if (value === null) return "null";
  if (typeof value === "number") {
    if (Number.isNaN(value)) return "NaN";
    if (!Number.isFinite(value)) return value > 0 ? "Infinity" : "-Infinity";
    return String(value);
  }
  if (typeof value === "string" || typeof value === "boolean") return JSON.stringify(value);
  if (Array.isArray(value)) return `[${value.map(literal).join(", ")}]`;
  if (typeof value === "object") {
    const members = Object.entries(value).map(
      ([key, item]) => `${JSON.stringify(key)}: ${literal(item)}`,
    );
    return `{ ${members.join(", ")} }`;
  }
  throw new Error(`no literal for a ${typeof value}`);
}

const ENGINE_DECLARATIONS = fileURLToPath(
  new URL("../../../../engine/wasm/quillmere-engine", import.meta.url),
);

// One constant per value, named after where it came from; the problems
// TypeScript finds, each under that name.
function typeCheck(values: { name: string; type: string; value: unknown }[]): string[] {
  const lines = [`import type { QuillmereEngine } from ${JSON.stringify(ENGINE_DECLARATIONS)};`];
  for (const { name, type, value } of values) {
    lines.push(`export const ${name}: ${type} = ${literal(value)};`);
  }
  const directory = mkdtempSync(join(tmpdir(), "declared-results-"));
  try {
    const file = join(directory, "results.ts");
    writeFileSync(file, lines.join("\n"));
    const program = ts.createProgram([file], {
      strict: true,
      noEmit: true,
      skipLibCheck: true,
      types: [],
      lib: ["lib.es2023.d.ts"],
      target: ts.ScriptTarget.ES2022,
      module: ts.ModuleKind.ESNext,
      moduleResolution: ts.ModuleResolutionKind.Bundler,
    });
    return ts.getPreEmitDiagnostics(program).map((diagnostic) => {
      const message = ts.flattenDiagnosticMessageText(diagnostic.messageText, "\n");
      if (diagnostic.file === undefined || diagnostic.start === undefined) return message;
      const { line } = diagnostic.file.getLineAndCharacterOfPosition(diagnostic.start);
      const where = diagnostic.file.fileName === file ? (values[line - 1]?.name ?? "import") : "";
      return `${where || diagnostic.file.fileName}: ${message}`;
    });
  } finally {
    rmSync(directory, { recursive: true, force: true });
  }
}

describe("the engine's answers", () => {
  it("are of the types their declarations give them", async () => {
    const values = allCalls().map(({ area, name, result }, index) => ({
      name: `${area}_${name}_${index}`,
      type: `ReturnType<QuillmereEngine["${area}"]["${name}"]>`,
      value: result(),
    }));
    for (const [area, members] of await boundAreas()) {
      for (const [name, value] of Object.entries(members)) {
        if (typeof value !== "function") {
          values.push({
            name: `${area}_${name}`,
            type: `QuillmereEngine["${area}"]["${name}"]`,
            value,
          });
        }
      }
    }
    expect(typeCheck(values)).toEqual([]);
  });

  it("come from every function an area binds, each declared", async () => {
    const called = new Set(allCalls().map(({ area, name }) => `${area}.${name}`));
    const areas = await boundAreas();
    // Every area a calls file names is one the engine binds, so none is missed here.
    const areaNames = new Set(areas.map(([area]) => area));
    expect(
      [...new Set(allCalls().map(({ area }) => area))].filter((area) => !areaNames.has(area)),
    ).toEqual([]);
    const uncalled = areas.flatMap(([area, members]) =>
      Object.entries(members)
        .filter(([name, value]) => typeof value === "function" && !called.has(`${area}.${name}`))
        .map(([name]) => `${area}.${name}`),
    );
    expect(uncalled).toEqual([]);
  });

  it("fail the check where a record holds a field its declaration lacks", () => {
    const plan = engine.woodcutting.calculateLogsToLevelPlan(engine.woodcutting.DEFAULT_SETTINGS);
    const withExtra = { ...plan, rows: [{ ...plan.rows[0]!, keptLogs: 1 }] };
    const withoutBanner = Object.fromEntries(
      Object.entries(plan).filter(([key]) => key !== "targetReachedBanner"),
    );
    const type = 'ReturnType<QuillmereEngine["woodcutting"]["calculateLogsToLevelPlan"]>';
    const problems = typeCheck([
      { name: "withExtra", type, value: withExtra },
      { name: "withoutBanner", type, value: withoutBanner },
      { name: "badAxe", type: 'QuillmereEngine["woodcutting"]["AXE_DEFAULT"]', value: "flint" },
    ]);
    expect(problems, problems.join("\n")).toHaveLength(3);
    expect(problems[0]).toMatch(
      /^withExtra: .*'"?keptLogs"?' does not exist in type 'LogsToLevelRow'/,
    );
    expect(problems[1]).toMatch(/^withoutBanner: .*'targetReachedBanner' is missing/);
    expect(problems[2]).toMatch(
      /^badAxe: Type '"flint"' is not assignable to type 'WoodcuttingAxeId'/,
    );
  });
});

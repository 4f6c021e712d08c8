import path from "node:path";
import type { Rolldown } from "vite";

type Group = NonNullable<
  Exclude<Rolldown.OutputOptions["codeSplitting"], boolean | undefined>["groups"]
>[number];
type ModuleGraph = { getModuleInfo(id: string): Rolldown.ModuleInfo | null };

const ENGINE = /quillmere-engine\.mjs$|[\\/]src[\\/]lib[\\/]engine[\\/]/;
const SHELL_ENTRY = /[\\/]src[\\/]app[\\/](entry\.client|root)\.tsx($|\?)/;
const SKILL_ENTRY = /[\\/]src[\\/]app[\\/]routes[\\/](\w+)[\\/]/;
// Packages whose entry re-exports every widget or icon: importing one name
// from them must not count as importing all the others.
const BARREL = /[\\/]node_modules[\\/](radix-ui|lucide-react)[\\/]dist[\\/](esm[\\/])?[\w-]+\.mjs$/;

// "Name" or "name as alias" in an import or export list.
const listed = (list: string) => list.split(",").map((item) => item.trim().split(/\s+as\s+/));

/** The names under which a barrel hands on one of its modules. */
function namesPassedOn(barrel: Rolldown.ModuleInfo, target: string): Set<string> {
  const names = new Set<string>();
  const resolvesTo = (spec: string) =>
    spec.startsWith(".")
      ? path.resolve(path.dirname(barrel.id), spec) === target
      : target.includes(`${path.sep}node_modules${path.sep}${spec}${path.sep}`);
  const code = barrel.code ?? "";
  for (const [, name, spec] of code.matchAll(/import\s*\*\s*as\s+(\w+)\s+from\s*["']([^"']+)["']/g))
    if (resolvesTo(spec)) names.add(name);
  for (const [, list, spec] of code.matchAll(/export\s*\{([^}]*)\}\s*from\s*["']([^"']+)["']/g))
    if (resolvesTo(spec)) for (const item of listed(list)) names.add(item.at(-1)!);
  return names;
}

/** Whether a module imports one of the names from a package by its bare name. */
function importsNameFrom(importer: Rolldown.ModuleInfo, pkg: string, names: Set<string>) {
  for (const [, list, spec] of (importer.code ?? "").matchAll(
    /import\s*\{([^}]*)\}\s*from\s*["']([^"']+)["']/g,
  )) {
    if (spec === pkg && listed(list).some(([name]) => names.has(name))) return true;
  }
  return false;
}

/** The entry modules (client entry, route modules) that import id, directly or through others. */
function entriesImporting(id: string, graph: ModuleGraph): string[] {
  // Each step: a module, and the names it is used by when it is a barrel.
  const queue: [string, Set<string> | null][] = [[id, null]];
  const seen = new Set([id]);
  const entries: string[] = [];
  while (queue.length) {
    const [current, names] = queue.pop()!;
    const info = graph.getModuleInfo(current);
    if (!info) continue;
    if (info.isEntry) entries.push(info.id);
    for (const importerId of info.importers) {
      const importer = graph.getModuleInfo(importerId);
      if (!importer || seen.has(importerId)) continue;
      let passed: Set<string> | null = null;
      if (BARREL.test(importerId)) {
        passed = namesPassedOn(importer, current);
        if (names) passed = new Set([...passed].filter((name) => names.has(name)));
        if (!passed.size) continue;
      } else if (names) {
        const pkg = BARREL.exec(current)![1];
        if (!importsNameFrom(importer, pkg, names)) continue;
      }
      // A barrel is walked once per name set, so it is not marked seen.
      if (!passed) seen.add(importerId);
      queue.push([importerId, passed]);
    }
  }
  return entries;
}

/**
 * Where a module goes: "shell" when every page loads it anyway (the client
 * entry, the root route, or shared between a tool page and the pages without
 * tools), "tools" when the pages of two skills or more share it, "skill-…"
 * when the pages of one skill do, else the route module's own chunk. Dynamic
 * imports are not followed, so what loads lazily (the charts' library) stays
 * lazy.
 */
export function groupOf(id: string, graph: ModuleGraph): string | null {
  const info = graph.getModuleInfo(id);
  if (!info || info.isEntry) return null;
  const entries = entriesImporting(id, graph);
  if (entries.some((entry) => SHELL_ENTRY.test(entry))) return "shell";
  const skills = new Set(entries.map((entry) => SKILL_ENTRY.exec(entry)?.[1]));
  const onPageWithoutTool = skills.delete(undefined);
  if (onPageWithoutTool) return skills.size > 0 ? "shell" : null;
  if (skills.size > 1) return "tools";
  // Shared by the pages of one skill: with its section layout, these are
  // loaded on every page of the skill.
  return entries.length > 1 ? `skill-${[...skills][0]}` : null;
}

/**
 * Few, larger chunks: each file costs a request and compresses on its own,
 * and dozens of small chunks (single icons, small widget pieces) cost more
 * bytes than the code they hold.
 */
export const chunkGroups: Group[] = [
  // The engine and its loader in one chunk of their own, so only the pages
  // that compute fetch the WebAssembly, and each skill shares the one copy.
  { name: "engine", test: ENGINE, priority: 3 },
  ...["shell", "tools", "skill-"].map((prefix, index) => ({
    debugName: prefix,
    name: (id: string, graph: ModuleGraph) => {
      const group = ENGINE.test(id) ? null : groupOf(id, graph);
      return group?.startsWith(prefix) ? group : null;
    },
    priority: 2 - index,
  })),
];

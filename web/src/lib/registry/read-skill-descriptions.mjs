// For what runs in Node (the route table, pre-rendering, end-to-end tests,
// benches); the pages take the same files through the bundler.
import { readFileSync, readdirSync } from "node:fs";
import { inSkillOrder } from "./skill-order.mjs";

const FOLDER = new URL("./skills/", import.meta.url);

/**
 * Every `skills/*.json`, in navigation order.
 * @returns {import("./skill-description").SkillDescription[]}
 */
export function readSkillDescriptions() {
  return inSkillOrder(
    readdirSync(FOLDER)
      .filter((name) => name.endsWith(".json"))
      .map((name) => JSON.parse(readFileSync(new URL(name, FOLDER), "utf8"))),
  );
}

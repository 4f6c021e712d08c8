import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { WebDriver } from "selenium-webdriver";

export interface AxeViolation {
  id: string;
  impact: string | null;
  help: string;
  targets: string[];
}

export interface AxeSummary {
  violations: AxeViolation[];
  /** The rules that found something to check and passed it. */
  passed: string[];
}

const AXE_SOURCE = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);

/** Runs axe-core in the page as it stands, injecting it when the page lacks it. */
export async function runAxe(driver: WebDriver): Promise<AxeSummary> {
  await driver.executeScript(`if (!window.axe) { ${AXE_SOURCE} }`);
  const summary = await driver.executeAsyncScript<AxeSummary | string>(
    (done: (summary: AxeSummary | string) => void) => {
      const axe = (window as unknown as { axe: typeof import("axe-core") }).axe;
      axe
        .run(document)
        .then((results) =>
          done({
            violations: results.violations.map((violation) => ({
              id: violation.id,
              impact: violation.impact ?? null,
              help: violation.help,
              targets: violation.nodes.map((node) => node.target.join(" ")),
            })),
            passed: results.passes.map((pass) => pass.id),
          }),
        )
        .catch((error: unknown) => done(`axe failed: ${String(error)}`));
    },
  );
  if (typeof summary === "string") throw new Error(summary);
  return summary;
}

import { describe, expect, it } from "vitest";
import { groupOf } from "./chunk-groups.ts";

const app = "/site/web/src/app";
const modules = "/site/web/node_modules";
const entry = (name: string) => `${app}/${name}?__react-router-build-client-route`;

// A small build: the root, the home page, two Woodcutting pages and one
// Smithing page, the widget package's re-exporting entry and two widgets.
const graph = new Map<string, { importers: string[]; isEntry?: boolean; code?: string }>([
  [entry("root.tsx"), { importers: [], isEntry: true }],
  [entry("routes/home.tsx"), { importers: [], isEntry: true }],
  [entry("routes/woodcutting/logs-to-level.tsx"), { importers: [], isEntry: true }],
  [entry("routes/woodcutting/gather-time.tsx"), { importers: [], isEntry: true }],
  [entry("routes/smithing/blast-furnace.tsx"), { importers: [], isEntry: true }],
  [
    "/site/web/src/components/ui/tooltip.tsx",
    {
      importers: [entry("root.tsx")],
      code: 'import { Tooltip as TooltipPrimitive } from "radix-ui";',
    },
  ],
  [
    "/site/web/src/components/ui/select.tsx",
    {
      importers: [
        entry("routes/woodcutting/logs-to-level.tsx"),
        entry("routes/smithing/blast-furnace.tsx"),
      ],
      code: 'import { Select as SelectPrimitive } from "radix-ui";',
    },
  ],
  [
    `${modules}/radix-ui/dist/index.mjs`,
    {
      importers: [
        "/site/web/src/components/ui/tooltip.tsx",
        "/site/web/src/components/ui/select.tsx",
      ],
      code: [
        'import * as Select from "@radix-ui/react-select";',
        'import * as Tooltip from "@radix-ui/react-tooltip";',
        "export { Select, Tooltip };",
      ].join("\n"),
    },
  ],
  [
    `${modules}/@radix-ui/react-select/dist/index.mjs`,
    { importers: [`${modules}/radix-ui/dist/index.mjs`] },
  ],
  [
    `${modules}/@radix-ui/react-tooltip/dist/index.mjs`,
    { importers: [`${modules}/radix-ui/dist/index.mjs`] },
  ],
  [
    "/site/web/src/lib/page-meta.ts",
    { importers: [entry("routes/home.tsx"), entry("routes/smithing/blast-furnace.tsx")] },
  ],
  ["/site/web/src/components/home-card.tsx", { importers: [entry("routes/home.tsx")] }],
  [
    "/site/web/src/tools/woodcutting/about.tsx",
    {
      importers: [
        entry("routes/woodcutting/logs-to-level.tsx"),
        entry("routes/woodcutting/gather-time.tsx"),
      ],
    },
  ],
  [
    "/site/web/src/tools/woodcutting/rate-table.tsx",
    { importers: [entry("routes/woodcutting/logs-to-level.tsx")] },
  ],
]);
const moduleGraph = {
  getModuleInfo: (id: string) => {
    const info = graph.get(id);
    return info ? ({ id, isEntry: false, code: "", ...info } as never) : null;
  },
};

describe("groupOf", () => {
  it.each([
    [
      "what the root imports goes with every page",
      "/site/web/src/components/ui/tooltip.tsx",
      "shell",
    ],
    [
      "a widget the root reaches through the package entry",
      `${modules}/@radix-ui/react-tooltip/dist/index.mjs`,
      "shell",
    ],
    // The root imports the package entry too, but not this widget from it.
    [
      "a widget only tool pages import through the package entry",
      `${modules}/@radix-ui/react-select/dist/index.mjs`,
      "tools",
    ],
    ["shared by a page without tools and a tool page", "/site/web/src/lib/page-meta.ts", "shell"],
    ["only the home page's", "/site/web/src/components/home-card.tsx", null],
    ["shared by two skills' pages", "/site/web/src/components/ui/select.tsx", "tools"],
    [
      "shared by one skill's pages",
      "/site/web/src/tools/woodcutting/about.tsx",
      "skill-woodcutting",
    ],
    ["only one tool page's", "/site/web/src/tools/woodcutting/rate-table.tsx", null],
    ["a route module itself", entry("routes/home.tsx"), null],
  ])("%s", (_, id, group) => {
    expect(groupOf(id, moduleGraph)).toBe(group);
  });
});

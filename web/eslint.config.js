import { readdirSync } from "node:fs";
import tsParser from "@typescript-eslint/parser";
import { createTypeScriptImportResolver } from "eslint-import-resolver-typescript";
import importX from "eslint-plugin-import-x";

// Code flows one way: lib → components → tools and site → app. A skill's
// folder never reaches into another skill's; what skills share goes down into
// components/ or lib/.
const TIERS = {
  "./src/lib": ["./src/components", "./src/tools", "./src/site", "./src/app"],
  "./src/components": ["./src/tools", "./src/site", "./src/app"],
  "./src/tools": ["./src/site", "./src/app"],
  "./src/site": ["./src/tools", "./src/app"],
};

const skills = readdirSync(new URL("./src/tools", import.meta.url), { withFileTypes: true })
  .filter((entry) => entry.isDirectory())
  .map((entry) => entry.name);

const zones = [
  ...Object.entries(TIERS).map(([target, from]) => ({
    target,
    from,
    message: "lib → components → tools and site → app: import only from a lower tier.",
  })),
  ...skills.map((skill) => ({
    target: `./src/tools/${skill}`,
    from: "./src/tools",
    except: [`./${skill}`],
    message: "A skill never imports another skill; move what they share into components/.",
  })),
];

export default [
  {
    ignores: [
      "dist/",
      "build/",
      "generated/",
      ".react-router/",
      "test-results/",
      "playwright-report/",
    ],
  },
  {
    files: ["src/**/*.{ts,tsx}"],
    languageOptions: { parser: tsParser },
    plugins: { "import-x": importX },
    settings: {
      "import-x/resolver-next": [createTypeScriptImportResolver({ project: "tsconfig.json" })],
    },
    rules: {
      "import-x/no-restricted-paths": ["error", { zones }],
      // An import the resolver cannot follow would slip past the zones.
      "import-x/no-unresolved": ["error", { ignore: ["^virtual:", "\\?url$"] }],
    },
  },
];

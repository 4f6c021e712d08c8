import { createHash } from "node:crypto";
import { readFileSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";
import type { Plugin, ResolvedConfig } from "vite";

export const SPRITE_MODULE = "virtual:line-icon-sprite";
const RESOLVED_MODULE = `\0${SPRITE_MODULE}`;

// Every use of an icon in the pages goes through `lineIcon("name")`; the
// sprite holds exactly the names written that way.
const ICON_CALL = /\blineIcon\(([^)]*)\)/g;
const LITERAL_NAME = /^\s*"([a-z0-9-]+)"\s*$/;

type IconNode = [tag: string, attributes: Record<string, string | number>, children?: IconNode[]];

interface IconData {
  name: string;
  size?: number;
  node: IconNode[];
  aliases?: string[];
}

/**
 * Icons per sprite file. For addresses whose scheme is not http(s), the
 * desktop's among them, WebKit keeps one document per `<use>` address, the
 * icon's name included: each icon a page shows costs a parse of its whole
 * file there (20 icons of a 65-icon sprite held 6.9 MiB). Smaller files cost
 * bytes instead, as each compresses on its own; at eight icons the home page
 * holds 4.2 MiB less and the site weighs 2.3 KB more.
 */
export const ICONS_PER_FILE = 8;

export interface SpriteFile {
  fileName: string;
  svg: string;
}

export interface LineIconSprite {
  files: SpriteFile[];
  /** The file that holds each icon, by icon name. */
  fileNames: Record<string, string>;
  /** The class list lucide gives each icon, by icon name. */
  classNames: Record<string, string>;
}

/** The `lineIcon` names in the code, with the file of each; a name that is not a plain literal is an error. */
export function iconNamesIn(files: Iterable<{ file: string; code: string }>): Map<string, string> {
  const names = new Map<string, string>();
  for (const { file, code } of files) {
    for (const call of code.matchAll(ICON_CALL)) {
      // The declaration `function lineIcon(name: …)` is not a use.
      if (/function\s+$/.test(code.slice(0, call.index))) continue;
      const name = LITERAL_NAME.exec(call[1] ?? "")?.[1];
      if (!name)
        throw new Error(`${file}: lineIcon needs a literal icon name, found lineIcon(${call[1]})`);
      if (!names.has(name)) names.set(name, file);
    }
  }
  return names;
}

/**
 * The icon names of skill descriptions (`skills/<skill>.json`): the section's
 * `icon` and each tool's, which the registry draws with `lineIconNamed`.
 */
export function descriptionIconNames(file: string, text: string): string[] {
  const skill = JSON.parse(text) as { icon?: unknown; tools?: { icon?: unknown }[] };
  const names = [skill.icon, ...(skill.tools ?? []).map((tool) => tool.icon)];
  return names.map((name) => {
    const literal = typeof name === "string" ? LITERAL_NAME.exec(`"${name}"`)?.[1] : undefined;
    if (!literal)
      throw new Error(`${file}: an icon needs a lucide name, found ${JSON.stringify(name)}`);
    return literal;
  });
}

/** The `lineIcon` names in the source files under root and its skill descriptions, tests left out. */
export function iconNamesUnder(root: string): Map<string, string> {
  const entries = readdirSync(root, { recursive: true, withFileTypes: true }).filter((entry) =>
    entry.isFile(),
  );
  const pathOf = (entry: (typeof entries)[number]) => path.join(entry.parentPath, entry.name);
  const files = entries
    .filter((entry) => /\.tsx?$/.test(entry.name) && !/\.test\./.test(entry.name))
    .map(pathOf)
    .sort()
    .map((file) => ({ file, code: readFileSync(file, "utf8") }));
  const names = iconNamesIn(files);
  const descriptions = entries
    .filter((entry) => path.basename(entry.parentPath) === "skills" && entry.name.endsWith(".json"))
    .map(pathOf)
    .sort();
  for (const file of descriptions)
    for (const name of descriptionIconNames(file, readFileSync(file, "utf8")))
      if (!names.has(name)) names.set(name, file);
  return names;
}

async function loadIcon(iconsFolder: string, name: string, usedIn: string): Promise<IconData> {
  const file = path.join(iconsFolder, `${name}.mjs`);
  let module: { __iconData?: IconData };
  try {
    module = await import(pathToFileURL(file).href);
  } catch {
    throw new Error(`${usedIn}: the installed lucide icons have no "${name}"`);
  }
  const data = module.__iconData;
  if (!data) {
    // Old names are kept in lucide as modules that only forward to the icon.
    const target = /from '\.\/([a-z0-9-]+)\.mjs'/.exec(readFileSync(file, "utf8"))?.[1];
    throw new Error(
      target
        ? `${usedIn}: "${name}" is lucide's old name for "${target}"; use "${target}"`
        : `${usedIn}: lucide's "${name}" module has no icon data; its layout has changed`,
    );
  }
  return data;
}

const escapeAttribute = (value: string | number) =>
  String(value).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");

function elementText([tag, attributes, children = []]: IconNode): string {
  const attributeText = Object.entries(attributes)
    .filter(([attribute]) => attribute !== "key")
    .map(([attribute, value]) => ` ${attribute}="${escapeAttribute(value)}"`)
    .join("");
  return children.length
    ? `<${tag}${attributeText}>${children.map(elementText).join("")}</${tag}>`
    : `<${tag}${attributeText}/>`;
}

/**
 * SVG files of `<symbol>`s, `ICONS_PER_FILE` used icons each in name order,
 * taken from the installed lucide package.
 */
export async function buildSprite(names: ReadonlyMap<string, string>): Promise<LineIconSprite> {
  const require = createRequire(import.meta.url);
  const iconsFolder = path.join(
    path.dirname(require.resolve("lucide-react/package.json")),
    "dist/esm/icons",
  );
  const symbols: { name: string; symbol: string }[] = [];
  const classNames: Record<string, string> = {};
  for (const name of [...names.keys()].sort()) {
    const icon = await loadIcon(iconsFolder, name, names.get(name) ?? "");
    const size = icon.size ?? 24;
    symbols.push({
      name,
      symbol: `<symbol id="${name}" viewBox="0 0 ${size} ${size}">${icon.node.map(elementText).join("")}</symbol>`,
    });
    classNames[name] = [
      "lucide",
      ...[name, ...(icon.aliases ?? [])].map((n) => `lucide-${n}`),
    ].join(" ");
  }
  const files: SpriteFile[] = [];
  const fileNames: Record<string, string> = {};
  for (let start = 0; start < symbols.length; start += ICONS_PER_FILE) {
    const part = symbols.slice(start, start + ICONS_PER_FILE);
    const svg = `<svg xmlns="http://www.w3.org/2000/svg">${part.map((s) => s.symbol).join("")}</svg>\n`;
    const hash = createHash("sha256").update(svg).digest("hex").slice(0, 10);
    const fileName = `assets/line-icons-${hash}.svg`;
    files.push({ fileName, svg });
    for (const { name } of part) fileNames[name] = fileName;
  }
  return { files, fileNames, classNames };
}

/**
 * Builds the sprite of line icons from the `lineIcon` calls under `src/`, adds
 * its files to the browser's bundle under content-hashed names, and gives the
 * pages each icon's file and class list through `virtual:line-icon-sprite`.
 * The build stops on an icon that lucide lacks or that the sprite would miss.
 */
export function lineIconSprite(): Plugin {
  let config: ResolvedConfig;
  let sprite: Promise<LineIconSprite> | undefined;
  const sourceRoot = () => path.join(config.root, "src");
  const currentSprite = () => (sprite ??= buildSprite(iconNamesUnder(sourceRoot())));

  return {
    name: "quillmere-line-icon-sprite",
    configResolved(resolved) {
      config = resolved;
    },
    buildStart() {
      sprite = undefined;
    },
    resolveId(id) {
      return id === SPRITE_MODULE ? RESOLVED_MODULE : null;
    },
    async load(id) {
      if (id !== RESOLVED_MODULE) return null;
      const { fileNames, classNames } = await currentSprite();
      const spriteUrls = Object.fromEntries(
        Object.entries(fileNames).map(([name, fileName]) => [name, config.base + fileName]),
      );
      return [
        `export const spriteUrls = ${JSON.stringify(spriteUrls)};`,
        `export const classNames = ${JSON.stringify(classNames)};`,
      ].join("\n");
    },
    async transform(code, id) {
      if (!id.startsWith(sourceRoot()) || !code.includes("lineIcon(")) return null;
      const { classNames } = await currentSprite();
      for (const [name] of iconNamesIn([{ file: id, code }]))
        if (!(name in classNames)) this.error(`the line-icon sprite has no "${name}"`);
      return null;
    },
    async generateBundle() {
      if (this.environment.name !== "client") return;
      const { files } = await currentSprite();
      for (const { fileName, svg } of files)
        this.emitFile({ type: "asset", fileName, source: svg });
    },
    configureServer(server) {
      server.watcher.on("all", (_event, file) => {
        if (!file.startsWith(sourceRoot())) return;
        sprite = undefined;
        const module = server.moduleGraph.getModuleById(RESOLVED_MODULE);
        if (module) server.moduleGraph.invalidateModule(module);
      });
      server.middlewares.use((request, response, next) => {
        currentSprite().then(({ files }) => {
          const address = request.url?.split("?")[0];
          const file = files.find(({ fileName }) => address === config.base + fileName);
          if (!file) return next();
          response.setHeader("Content-Type", "image/svg+xml");
          response.end(file.svg);
        }, next);
      });
    },
  };
}

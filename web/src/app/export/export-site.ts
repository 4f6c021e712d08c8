import { cp, readdir, rename, rm, rmdir } from "node:fs/promises";
import path from "node:path";

interface ExportOptions {
  clientDirectory: string;
  exportDirectory: string;
}

// The router writes "<path>/index.html"; the site and the desktop host look
// pages up as "<path>.html", so each page moves up one level.
export async function exportSite({ clientDirectory, exportDirectory }: ExportOptions) {
  await rm(exportDirectory, { recursive: true, force: true });
  await cp(clientDirectory, exportDirectory, { recursive: true });
  await rm(path.join(exportDirectory, "__spa-fallback.html"), { force: true });
  for (const page of await findNestedIndexPages(exportDirectory)) {
    const folder = path.dirname(page);
    await rename(page, `${folder}.html`);
    await rmdir(folder).catch(() => {});
  }
}

async function findNestedIndexPages(root: string): Promise<string[]> {
  const entries = await readdir(root, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile() && entry.name === "index.html")
    .map((entry) => path.join(entry.parentPath, entry.name))
    .filter((page) => path.dirname(page) !== root)
    .sort((a, b) => b.length - a.length);
}

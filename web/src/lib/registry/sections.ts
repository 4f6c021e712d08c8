import type { LineIcon } from "~/lib/icons/line-icon";
import { lineIconNamed } from "~/lib/icons/line-icon";
import type { SectionStorage, SkillDescription, ToolPageMetadata } from "./skill-description";
import { toolAddressesOf } from "./skill-lists";
import { SKILLS } from "./skills";
import { inSkillOrder } from "./skill-order.mjs";

export type { SectionStorage } from "./skill-description";

export interface ToolEntry {
  slug: string;
  href: string;
  label: string;
  description: string;
  icon: LineIcon;
  keywords: readonly string[];
  page: ToolPageMetadata;
}

export interface SectionEntry {
  id: string;
  label: string;
  icon: LineIcon;
  tools: readonly ToolEntry[];
  storage: SectionStorage;
}

/** The sections of `skills`, in navigation order, with their icons. */
export function sectionsOf(skills: Iterable<SkillDescription>): SectionEntry[] {
  return inSkillOrder(skills).map((skill) => ({
    id: skill.id,
    label: skill.label,
    icon: lineIconNamed(skill.icon),
    storage: skill.storage,
    tools: toolAddressesOf([skill]).map((tool) => ({
      slug: tool.slug,
      href: tool.href,
      label: tool.label,
      description: tool.description,
      icon: lineIconNamed(tool.icon),
      keywords: tool.keywords,
      page: tool.page,
    })),
  }));
}

export const SECTIONS: readonly SectionEntry[] = sectionsOf(SKILLS);

export const TOOLS: readonly ToolEntry[] = SECTIONS.flatMap((section) => section.tools);

/** The section whose pages `path` is under ("/herblore/bank-xp": Herblore), if any. */
export function findSection(path: string): SectionEntry | undefined {
  return SECTIONS.find((section) => path.split("/")[1] === section.id);
}

/** The tool whose href is exactly `path`; callers strip trailing slashes first. */
export function findTool(path: string): ToolEntry | undefined {
  return TOOLS.find((tool) => tool.href === path);
}

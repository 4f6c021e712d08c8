import type { SkillDescription, ToolDescription } from "./skill-description";

export interface ToolAddress extends ToolDescription {
  section: string;
  href: string;
}

/** Every tool, in navigation order, with its address. */
export function toolAddressesOf(skills: readonly SkillDescription[]): ToolAddress[] {
  return skills.flatMap((skill) =>
    skill.tools.map((tool) => ({ ...tool, section: skill.id, href: `/${skill.id}/${tool.slug}` })),
  );
}

/** Every page of the site; "/404" is the catch-all route, exported as "404.html". */
export function prerenderedPathsOf(skills: readonly SkillDescription[]): string[] {
  return ["/", "/download", ...toolAddressesOf(skills).map((tool) => tool.href), "/404"];
}

/** The route modules of a skill's section: its layout and one page per tool, by address. */
export function routeModulesOf(skill: SkillDescription): {
  layout: string;
  pages: { path: string; file: string }[];
} {
  return {
    layout: `routes/${skill.id}/layout.tsx`,
    pages: skill.tools.map((tool) => ({
      path: `${skill.id}/${tool.slug}`,
      file: `routes/${skill.id}/${tool.slug}.tsx`,
    })),
  };
}

import type { EngineCall, SkillDescription, ToolDescription } from "./skill-description";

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

/** The value at a dotted path into an area's bindings ("MONSTER_OPTIONS.0.id"). */
export function valueAt(bindings: unknown, path: string): unknown {
  return path
    .split(".")
    .reduce<unknown>(
      (value, key) =>
        value !== null && typeof value === "object"
          ? (value as Record<string, unknown>)[key]
          : undefined,
      bindings,
    );
}

/** `call` bound to the area's bindings, its arguments read from them when it runs. */
export function boundCall(bindings: object, { call, args }: EngineCall): () => unknown {
  return () => {
    const fn = valueAt(bindings, call);
    if (typeof fn !== "function") throw new Error(`the engine binds no ${call}`);
    return Reflect.apply(
      fn,
      bindings,
      args.map((path) => valueAt(bindings, path)),
    );
  };
}

import type { SkillDescription } from "./skill-description";
import { inSkillOrder } from "./skill-order.mjs";

/** Every skill of `skills/*.json`, in navigation order. */
export const SKILLS: readonly SkillDescription[] = inSkillOrder(
  Object.values(
    import.meta.glob<SkillDescription>("./skills/*.json", { eager: true, import: "default" }),
  ),
);

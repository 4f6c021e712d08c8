import type { EngineCall, SkillDescription } from "./skill-description";
import { inSkillOrder } from "./skill-order.mjs";

/** Every skill of `skills/*.json`, in navigation order. */
export const SKILLS: readonly SkillDescription[] = inSkillOrder(
  Object.values(
    import.meta.glob<SkillDescription>("./skills/*.json", { eager: true, import: "default" }),
  ),
);

/** The warm-up calls of the skill `id` (the first part of its pages' paths); none for another. */
export function warmUpOf(id: string): readonly EngineCall[] {
  return SKILLS.find((skill) => skill.id === id)?.warmUp ?? [];
}

/**
 * The skills in navigation order.
 * @template {{ position: number }} Skill
 * @param {Iterable<Skill>} skills
 * @returns {Skill[]}
 */
export function inSkillOrder(skills) {
  return [...skills].sort((a, b) => a.position - b.position);
}

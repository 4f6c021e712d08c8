import { readSkillDescriptions } from "../lib/registry/read-skill-descriptions.mjs";
import { prerenderedPathsOf } from "../lib/registry/skill-lists";

// Every page of the site; "/404" is the catch-all route, exported as "404.html".
export const PRERENDERED_PATHS: readonly string[] = prerenderedPathsOf(readSkillDescriptions());

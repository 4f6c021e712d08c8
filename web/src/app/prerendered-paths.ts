// Every page of the site; "/404" is the catch-all route, exported as "404.html".
export const PRERENDERED_PATHS = [
  "/",
  "/download",
  "/herblore/bank-xp",
  "/herblore/monster-xp",
  "/smithing/giants-foundry",
  "/smithing/blast-furnace",
  "/fletching/vale-totems",
  "/woodcutting/logs-to-level",
  "/woodcutting/gather-time",
  "/404",
] as const;

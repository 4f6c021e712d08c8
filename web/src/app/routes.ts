import { type RouteConfig, index, layout, route } from "@react-router/dev/routes";

export default [
  index("routes/home.tsx"),
  route("download", "routes/download.tsx"),
  layout("routes/herblore/layout.tsx", [
    route("herblore/bank-xp", "routes/herblore/bank-xp.tsx"),
    route("herblore/monster-xp", "routes/herblore/monster-xp.tsx"),
  ]),
  layout("routes/smithing/layout.tsx", [
    route("smithing/giants-foundry", "routes/smithing/giants-foundry.tsx"),
    route("smithing/blast-furnace", "routes/smithing/blast-furnace.tsx"),
  ]),
  layout("routes/fletching/layout.tsx", [
    route("fletching/vale-totems", "routes/fletching/vale-totems.tsx"),
  ]),
  layout("routes/woodcutting/layout.tsx", [
    route("woodcutting/logs-to-level", "routes/woodcutting/logs-to-level.tsx"),
    route("woodcutting/gather-time", "routes/woodcutting/gather-time.tsx"),
  ]),
  route("*", "routes/not-found.tsx"),
] satisfies RouteConfig;

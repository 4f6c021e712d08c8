import { type RouteConfig, index, layout, route } from "@react-router/dev/routes";

// Addresses match as the pre-rendered files do, case and all: the router
// must not turn "/Woodcutting/Logs-To-Level", answered with the not-found
// page, into the tool while it hydrates.
const exact = { caseSensitive: true };

export default [
  index("routes/home.tsx"),
  route("download", "routes/download.tsx", exact),
  layout("routes/herblore/layout.tsx", [
    route("herblore/bank-xp", "routes/herblore/bank-xp.tsx", exact),
    route("herblore/monster-xp", "routes/herblore/monster-xp.tsx", exact),
  ]),
  layout("routes/smithing/layout.tsx", [
    route("smithing/giants-foundry", "routes/smithing/giants-foundry.tsx", exact),
    route("smithing/blast-furnace", "routes/smithing/blast-furnace.tsx", exact),
  ]),
  layout("routes/fletching/layout.tsx", [
    route("fletching/vale-totems", "routes/fletching/vale-totems.tsx", exact),
  ]),
  layout("routes/woodcutting/layout.tsx", [
    route("woodcutting/logs-to-level", "routes/woodcutting/logs-to-level.tsx", exact),
    route("woodcutting/gather-time", "routes/woodcutting/gather-time.tsx", exact),
  ]),
  route("*", "routes/not-found.tsx"),
] satisfies RouteConfig;

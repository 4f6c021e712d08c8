import { type RouteConfig, index, layout, route } from "@react-router/dev/routes";
import { readSkillDescriptions } from "../lib/registry/read-skill-descriptions.mjs";
import { routeModulesOf } from "../lib/registry/skill-lists";

// Addresses match as the pre-rendered files do, case and all: the router
// must not turn "/Woodcutting/Logs-To-Level", answered with the not-found
// page, into the tool while it hydrates.
const exact = { caseSensitive: true };

export default [
  index("routes/home.tsx"),
  route("download", "routes/download.tsx", exact),
  ...readSkillDescriptions().map((skill) => {
    const { layout: frame, pages } = routeModulesOf(skill);
    return layout(
      frame,
      pages.map((page) => route(page.path, page.file, exact)),
    );
  }),
  route("*", "routes/not-found.tsx"),
] satisfies RouteConfig;

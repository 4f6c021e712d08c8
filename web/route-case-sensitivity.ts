import type { Plugin } from "vite";

const CLIENT_ROUTE =
  /(let dataRoute = \{\s*id: route\.id,)(\s*index: route\.index,\s*path: route\.path\s*\})/;

/**
 * React Router 7 drops each route's `caseSensitive` flag when it builds the
 * browser's routes from the manifest, so the browser would match
 * "/Woodcutting/Logs-To-Level", which the site answers with the not-found
 * page, to the tool, and hydration would fail. This hands the flag through;
 * the build stops if the router's code no longer has the expected shape.
 */
export function routeCaseSensitivity(): Plugin {
  let patched = false;
  return {
    name: "quillmere-route-case-sensitivity",
    apply: "build",
    transform(code, id) {
      if (
        !/[\\/]react-router[\\/]dist[\\/]/.test(id) ||
        !code.includes("function createClientRoutes(")
      )
        return null;
      if (!CLIENT_ROUTE.test(code))
        this.error("createClientRoutes changed shape; check that routes keep caseSensitive");
      patched = true;
      return {
        code: code.replace(CLIENT_ROUTE, "$1 caseSensitive: route.caseSensitive,$2"),
        map: null,
      };
    },
    generateBundle() {
      // Only the browser bundle carries the router's client routes.
      if (this.environment.name === "client" && !patched)
        this.error("the router's createClientRoutes was not found to patch");
    },
  };
}

import type { Plugin } from "vite";

// cmdk runs the work it schedules for after the next render in a layout
// effect, by walking its map of jobs and then emptying it.
const RUN_SCHEDULED = /\{(\w+)\.current\.forEach\((\w+)=>\2\(\)\),\1\.current=new Map\}/;

/**
 * cmdk 1.1 marks the highlighted item for screen readers
 * (`aria-activedescendant`) in a job it schedules for after a render. Typing
 * a search highlights the first match from inside that walk, so the marking
 * job joins the map being walked and runs at once, before the match has
 * rendered: the search box then names no item, or one that the search hid,
 * and lags one step behind from there. This runs the jobs of one render from
 * a map of their own, so what they schedule waits for the next render, as
 * cmdk means it to; the build stops if cmdk's code no longer has this shape.
 */
export function cmdkSelectionAfterRender(): Plugin {
  let patched = false;
  return {
    name: "quillmere-cmdk-selection-after-render",
    transform(code, id) {
      if (!/[\\/]cmdk[\\/]dist[\\/]index\.m?js$/.test(id)) return null;
      if (!RUN_SCHEDULED.test(code))
        this.error("cmdk's scheduled jobs changed shape; check aria-activedescendant after typing");
      patched = true;
      return {
        code: code.replace(
          RUN_SCHEDULED,
          "{let jobs=$1.current;$1.current=new Map;jobs.forEach($2=>$2())}",
        ),
        map: null,
      };
    },
    generateBundle() {
      if (this.environment?.name === "client" && !patched)
        this.error("cmdk was not found to patch");
    },
  };
}

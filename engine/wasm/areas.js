// Gathers each area's bindings into its own member of the engine object
// (engine/wasm/js_area.h): "woodcutting.calculateLogsToLevelPlan" becomes
// engine.woodcutting.calculateLogsToLevelPlan, and "<area>.$constants", JSON
// text, becomes that member's constants. Runs once the bindings exist and
// before anyone awaiting the module gets it.
addOnPostRun(function gatherAreas() {
  Object.keys(Module).forEach(function (name) {
    var dot = name.lastIndexOf(".");
    var member = name.slice(dot + 1);
    if (dot < 0 && member !== "$constants") return;
    var areaName = name.slice(0, Math.max(dot, 0));
    var area = Module;
    if (areaName) area = Module[areaName] = Module[areaName] || {};
    if (member === "$constants") {
      Object.assign(area, JSON.parse(Module[name]));
    } else {
      area[member] = Module[name];
    }
    delete Module[name];
  });
});

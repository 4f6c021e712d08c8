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
      var text = Module[name];
      Object.assign(area, JSON.parse(text, text.indexOf(NAN_MARKER) < 0 ? undefined : reviveNaN));
    } else {
      area[member] = Module[name];
    }
    delete Module[name];
  });
});

// The engine writes a NaN, which JSON cannot carry, as this string: a lone
// surrogate escape, which no text decoded from UTF-8 can hold.
var NAN_MARKER = '"\\ud800"';

function reviveNaN(key, value) {
  return value === "\ud800" ? NaN : value;
}

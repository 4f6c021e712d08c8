// Written from the skill descriptions (web/src/lib/registry/skills) by
// engine/wasm/write-engine-declaration.cmake:
//   cmake --build build/native --target declarations
//
// This Emscripten cannot emit declarations for embind modules. The records
// the bindings hand out are generated from the engine's field lists into
// records/<area>.d.ts (engine/wasm/declarations); each area declares its
// bindings by hand in <area>.d.ts, in terms of those records, and has its own
// member of the engine object; the core sits at the top.
import type { CoreBindings } from "./core";
import type { FletchingBindings } from "./fletching";
import type { HerbloreBindings } from "./herblore";
import type { SmithingBindings } from "./smithing";
import type { WoodcuttingBindings } from "./woodcutting";

export type { CoreBindings } from "./core";
export type * from "./fletching";
export type * from "./herblore";
export type * from "./smithing";
export type * from "./woodcutting";

export interface QuillmereEngine extends CoreBindings {
  readonly fletching: FletchingBindings;
  readonly herblore: HerbloreBindings;
  readonly smithing: SmithingBindings;
  readonly woodcutting: WoodcuttingBindings;
}

declare function createQuillmereEngine(options?: Record<string, unknown>): Promise<QuillmereEngine>;
export default createQuillmereEngine;

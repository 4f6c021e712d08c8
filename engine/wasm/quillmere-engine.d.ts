// Hand-written: this Emscripten cannot emit declarations for embind modules.
// Each engine area declares its bindings in its own file.
import type { CoreBindings } from "./core";
import type { HerbloreBindings } from "./herblore";
import type { WoodcuttingBindings } from "./woodcutting";

export type { EmbindVector } from "./embind";
export type { CoreBindings } from "./core";
export * from "./herblore";
export type * from "./woodcutting";

export interface QuillmereEngine extends CoreBindings, HerbloreBindings, WoodcuttingBindings {}

declare function createQuillmereEngine(options?: Record<string, unknown>): Promise<QuillmereEngine>;
export default createQuillmereEngine;

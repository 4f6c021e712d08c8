import createQuillmereEngine, { type QuillmereEngine } from "quillmere-engine";
import { engineLoadOptions } from "./load-options";
import { warmUpWhenIdle } from "./warm-up";

// Loaded once, before anything renders: every module that imports the engine
// waits here, so pre-rendering and hydration both start with it in place and
// every call after this line is synchronous. Each skill is a member of it
// (`engine.woodcutting`, `engine.herblore`); the core sits at the top.
export const engine: QuillmereEngine = await createQuillmereEngine(engineLoadOptions());

// Only pages that compute load this chunk, so only they warm the engine.
if (typeof window !== "undefined") warmUpWhenIdle(engine, window.location.pathname);

export const MIN_LEVEL = engine.MIN_LEVEL;
export const MAX_LEVEL = engine.MAX_LEVEL;
/** The highest experience any input or stored XP may hold. */
export const XP_INPUT_MAX = engine.XP_INPUT_MAX;

export function xpForLevel(level: number): number {
  return engine.xpForLevel(level);
}

export function levelForXp(xp: number): number {
  return engine.levelForXp(xp);
}

export function formatInteger(value: number): string {
  return engine.formatInteger(value);
}

// embind has no default arguments, so the defaults live here.
export function formatNumber(value: number, digits = 1): string {
  return engine.formatNumber(value, digits);
}

export function formatSignedGp(value: number): string {
  return engine.formatSignedGp(value);
}

export function formatSignedNumber(value: number, digits = 1): string {
  return engine.formatSignedNumber(value, digits);
}

export function formatDuration(seconds: number): string {
  return engine.formatDuration(seconds);
}

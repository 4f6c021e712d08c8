import createQuillmereEngine, { type QuillmereEngine } from "quillmere-engine";

// Loaded once, before anything renders: every module that imports the engine
// waits here, so pre-rendering and hydration both start with it in place and
// every call after this line is synchronous.
export const engine: QuillmereEngine = await createQuillmereEngine();

export const MAX_LEVEL = engine.MAX_LEVEL;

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

export function capitalize(text: string): string {
  return engine.capitalize(text);
}

export function finiteOrZero(value: number): number {
  return engine.finiteOrZero(value);
}

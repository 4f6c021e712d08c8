import type { EmbindVector } from "./embind";

/** The experience table, number formats and shared numeric helpers. */
export interface CoreBindings {
  readonly MAX_LEVEL: number;
  xpForLevel(level: number): number;
  levelForXp(xp: number): number;
  experienceTable(): EmbindVector<number>;
  formatInteger(value: number): string;
  formatNumber(value: number, digits: number): string;
  formatSignedGp(value: number): string;
  formatSignedNumber(value: number, digits: number): string;
  formatDuration(seconds: number): string;
  capitalize(text: string): string;
  finiteOrZero(value: number): number;
}
